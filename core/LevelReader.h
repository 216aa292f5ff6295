#pragma once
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

// Where a level document comes from.
struct LevelSource {
    std::string name;                 // shown in every message: "Levels/12" or a file path
    std::filesystem::path file;       // the level file; tile-set sources are relative to it
    std::filesystem::path confineTo;  // when set, tile-set files must lie inside this folder
};

struct LevelReadResult {
    LevelDefinition level;
    std::vector<std::string> errors;    // the level cannot be used
    std::vector<std::string> warnings;  // it loads, but something is probably a mistake
    bool ok() const { return errors.empty(); }
};

LevelReadResult ReadLevelText(const std::string& text, const LevelSource& source);
LevelReadResult ReadLevelJson(const nlohmann::json& doc, const LevelSource& source);
// A level file on disk, named by its path; tile sets may lie anywhere.
LevelReadResult ReadLevelFile(const std::filesystem::path& file);

// The rules a level's data must keep for the board to start: a colour bag to draw
// new cookies from, gingerbread weights when gingerbread is used, and no line of
// three fixed-colour pieces (which the start-of-level recolouring cannot break).
std::vector<std::string> CheckLevelRules(const LevelDefinition& level);
