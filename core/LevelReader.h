#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/LevelDefinition.h"

// Reads level files: JSON in the tile-map editor's layout (map properties, tile
// sets, the four grid layers). Besides the plain layout it reads what the editor
// writes on save: properties as a list of {name, type, value}, tiles as a list of
// {id, image, ...}, several tile sets each with its own "firstgid", and tile sets
// kept in their own file ("source", relative to the level file).
//
// Reading never stops at the first problem: every problem found is reported, each
// naming the file and the key or cell at fault. A level with problems is not used.

// Limits no sensible level comes near; past them a file is refused with a message
// instead of costing the machine memory it may not have.
inline constexpr int kMaxGridSide = 40;                        // cells a side
inline constexpr std::uintmax_t kMaxLevelFileBytes = 2u << 20;  // a level or tile-set file
inline constexpr size_t kMaxTileSets = 16;
inline constexpr size_t kMaxTiles = 4096;  // tiles of one tile set
inline constexpr size_t kMaxLayers = 64;
inline constexpr size_t kMaxProperties = 256;
inline constexpr size_t kMaxListItems = 1600;  // items of one marker list

// Where a level document comes from.
struct LevelSource {
    std::string name;                 // shown in every message: "Levels/12" or a file path
    std::filesystem::path file;       // the level file; tile-set sources are relative to it
    std::filesystem::path confineTo;  // when set, tile-set files must lie inside this folder
    bool strict = false;              // an unknown property is an error, not a warning (the checker)
};

struct LevelReadResult {
    LevelDefinition level;
    std::vector<std::string> errors;    // the level cannot be used
    std::vector<std::string> warnings;  // it loads, but something is probably a mistake
    bool ok() const { return errors.empty(); }
};

// A level document in JSON.
LevelReadResult ReadLevelText(const std::string& text, const LevelSource& source);
LevelReadResult ReadLevelJson(const nlohmann::json& doc, const LevelSource& source);
// A level document in either form: JSON (a ".json" file, or text starting with '{'
// or '['), otherwise level text (see LevelText.h).
bool LooksLikeJson(const std::string& text, const std::filesystem::path& file);
LevelReadResult ReadLevelDocument(const std::string& text, const LevelSource& source);
// A level file on disk, named by its path, read once; tile sets may lie anywhere.
LevelReadResult ReadLevelFile(const std::filesystem::path& file, bool strict = false);

// The rules a level's data must keep for the board to start: a colour bag to draw
// new cookies from, gingerbread weights when gingerbread is used, and no line of
// three fixed-colour pieces (which the start-of-level recolouring cannot break).
std::vector<std::string> CheckLevelRules(const LevelDefinition& level);
