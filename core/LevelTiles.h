#pragma once
#include <string>
#include <vector>

#include "core/Enums.h"

// The tile names of level files (the picture name of a tile-set tile) and the
// value each layer gives them. A name a layer does not know gives NONE.
namespace LevelTiles {

TILE_TYPE TileFromName(const std::string& name);      // "light_tile", "dark_tile", ...
WAFFLE_TYPE WaffleFromName(const std::string& name);  // "waffle_1" ... "waffle_3"
CAGE_TYPE CageFromName(const std::string& name);      // "cage_1"
ITEM_TYPE ItemFromName(const std::string& name);      // the 73 piece names

// The name of a value; "" for NONE (and for TILE_TYPE::NONE: "none_tile").
std::string TileName(TILE_TYPE t);
std::string WaffleName(WAFFLE_TYPE t);
std::string CageName(CAGE_TYPE t);
std::string ItemName(ITEM_TYPE t);

// The tiles of the shared tile set, in id order: floors, waffles, cage, pieces.
const std::vector<std::string>& SharedTileNames();
// The shared tile set's id of a tile name; -1 when it has none.
int SharedTileId(const std::string& name);

}  // namespace LevelTiles
