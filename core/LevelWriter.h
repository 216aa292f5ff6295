#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "core/LevelDefinition.h"

// Writes a level as a level file the editor opens: a map of the four tile layers
// in CSV form over the shared tile set, and the rules as typed map properties
// sorted by name. Reading the result gives back the same definition (with the
// shared tile set's names).
namespace LevelWriter {
// The relative path from a level in assets/Levels/ to the shared tile set.
inline const std::string kSharedTileset = "Tiles/cookies.json";

// `tilesetSource` is the shared tile set's path relative to where the file will be
// written; empty embeds the tile set in the map.
nlohmann::json ToJson(const LevelDefinition& level, const std::string& tilesetSource = kSharedTileset);
// The level file's text: the JSON of ToJson, each layer's cells one grid row a line.
std::string FileText(const LevelDefinition& level, const std::string& tilesetSource = kSharedTileset);
// The embedded form of the shared tile set (firstgid 1); `imageFolder` prefixes its pictures.
nlohmann::json SharedTileset(const std::string& imageFolder = "../Sprites/Tiles/");
// The rules as property texts, keyed by property name, as a level file holds them.
nlohmann::json Properties(const LevelDefinition& level);
}  // namespace LevelWriter
