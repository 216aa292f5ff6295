#pragma once
#include <string>

#include "core/LevelDefinition.h"
#include "core/LevelReader.h"

// A level as text, for tests, tools and bug reports: the level's properties as
// "key: value" lines (the level file's property names and texts), then the board
// text, one line per row. Every property may be left out (defaults: six colours
// of weight 1, 20 moves, no targets, stars at 1000 / 2000 / 3000, cake 1), so a
// test can give only the rows:
//
//   moves: 15
//   target_1: 4,12
//   dark: checker
//
//   ## b. b. ?. ##
//   :: g.~2 ?.^ ?. ..
//
// Playable cells are light unless "dark" says otherwise: "all", "checker" (cells
// whose row + column is odd), "checker2" (even), or a list of cell numbers.
namespace LevelText {

// Reads level text through the level reader, so it follows the same rules as a
// level file; `name` prefixes the messages. With `strict` an unknown key is an error.
LevelReadResult Parse(const std::string& text, const std::string& name = "level text", bool strict = false);
// Writes a level as level text; Parse of the result gives the same level.
std::string Write(const LevelDefinition& level);
// Only the board text of a level's layers (no properties).
std::string BoardRows(const LevelDefinition& level);

}  // namespace LevelText
