/*
 * Translates between the tile names of level files and the enum values of the layers, and numbers
 * the names for the shared tile set. The piece names are built once by arithmetic on the enum
 * values; the lookups by name, by value and by id all draw on that one table, so they cannot
 * disagree. The name lists are built on first use and not changed afterwards.
 */
#include "core/LevelTiles.h"

#include <map>

#include "core/Colors.h"
#include "core/ItemTypeRules.h"

namespace LevelTiles {

namespace {
// Indexed by TILE_TYPE value, so the order must follow the enum; TileFromName and TileName both
// cast between index and value.
const char* const kTiles[] = {"none_tile", "pass_through_tile", "light_tile", "dark_tile"};

// The numbering must match ITEM_TYPE. The blocks leave room for exactly six colours: basic cookies
// and their breakers fill 3 to 26, gingerbread 29 to 34, chocolate 35 to 40, rock candy 42 to 47,
// x breakers 48 to 53 and collectibles 54 to 73. A seventh colour would run into the next block.
const std::vector<std::string>& ItemNames() {  // indexed by ITEM_TYPE value; [0] unused
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n(kItemTypeCount);
        n[1] = "random_item";
        n[2] = "rainbow";
        const char* suffix[] = {"", "_column_breaker", "_row_breaker", "_bomb_breaker"};
        for (int c = 1; c <= Colors::kCount; ++c) {
            // Four variants per colour in a row: colour 2 with the column breaker (v = 1) lands at
            // 3 + 4 + 1 = 8.
            for (int v = 0; v < 4; ++v) n[3 + 4 * (c - 1) + v] = Colors::Name(c) + suffix[v];
            n[28 + c] = Colors::Name(c) + "_gingerbread";
            n[34 + c] = "chocolate_" + std::to_string(c);
            n[41 + c] = Colors::Name(c) + "_rock_candy";
            n[47 + c] = Colors::Name(c) + "_x_breaker";
        }
        n[27] = "marshmallow";
        n[28] = "generic_gingerbread";
        n[41] = "generic_rock_candy";
        for (int k = 1; k <= 20; ++k) n[53 + k] = "collectible_" + std::to_string(k);
        return n;
    }();
    return names;
}
}  // namespace

TILE_TYPE TileFromName(const std::string& name) {
    for (int t = 1; t < 4; ++t)
        if (name == kTiles[t]) return static_cast<TILE_TYPE>(t);
    return TILE_TYPE::NONE;
}

WAFFLE_TYPE WaffleFromName(const std::string& name) {
    for (int w = 1; w <= 3; ++w)
        if (name == "waffle_" + std::to_string(w)) return static_cast<WAFFLE_TYPE>(w);
    return WAFFLE_TYPE::NONE;
}

CAGE_TYPE CageFromName(const std::string& name) { return name == "cage_1" ? CAGE_TYPE::CAGE_1 : CAGE_TYPE::NONE; }

// Inverts ItemNames into a map on the first call. Index 0 is skipped because it holds no name, so
// an empty name finds nothing and gives NONE.
ITEM_TYPE ItemFromName(const std::string& name) {
    static const std::map<std::string, ITEM_TYPE> byName = [] {
        std::map<std::string, ITEM_TYPE> m;
        for (int v = 1; v < kItemTypeCount; ++v) m[ItemNames()[v]] = ItemTypeRules::FromValue(v);
        return m;
    }();
    auto it = byName.find(name);
    return it == byName.end() ? ITEM_TYPE::NONE : it->second;
}

std::string TileName(TILE_TYPE t) {
    int v = ToInt(t);
    return v >= 0 && v < 4 ? kTiles[v] : "";
}
std::string WaffleName(WAFFLE_TYPE t) {
    int v = ToInt(t);
    return v >= 1 && v <= 3 ? "waffle_" + std::to_string(v) : "";
}
std::string CageName(CAGE_TYPE t) { return t == CAGE_TYPE::CAGE_1 ? "cage_1" : ""; }
std::string ItemName(ITEM_TYPE t) {
    int v = ToInt(t);
    return v >= 1 && v < kItemTypeCount ? ItemNames()[v] : "";
}

// A name's position is its id, and level files store ids, so reordering or inserting names changes
// what existing numbers mean. Floors take 0 to 3, waffles 4 to 6 and the cage 7, so piece value v
// gets id v + 7: "rainbow", value 2, is 9.
const std::vector<std::string>& SharedTileNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n(std::begin(kTiles), std::end(kTiles));
        for (int w = 1; w <= 3; ++w) n.push_back(WaffleName(static_cast<WAFFLE_TYPE>(w)));
        n.push_back(CageName(CAGE_TYPE::CAGE_1));
        for (int v = 1; v < kItemTypeCount; ++v) n.push_back(ItemNames()[v]);
        return n;
    }();
    return names;
}

// LevelWriter passes "" for an empty cell and relies on the -1 it gets back.
int SharedTileId(const std::string& name) {
    const auto& n = SharedTileNames();
    for (size_t i = 0; i < n.size(); ++i)
        if (n[i] == name) return int(i);
    return -1;
}

}  // namespace LevelTiles
