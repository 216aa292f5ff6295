#pragma once
#include <string>

class Board;

// The board as text (see core/CellCodes.h): one line per row, top row first, each
// cell the code of its piece followed by its waffle and cage. Playable cells print
// the same whatever their shade.
namespace BoardText {
std::string Print(const Board& board);
}
