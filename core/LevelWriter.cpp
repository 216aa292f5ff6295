/*
 * Builds the editor's JSON map from a level definition. Properties turns the rules into property
 * values, and Layer turns each cell into a tile name, then a shared tile-set id, then a grid
 * number. ToJson joins these with the tile set, either embedded or referred to by path, and
 * FileText prints the result with the grids laid out in rows. Grid numbers are right only while
 * the tile set's firstgid is 1, which both forms of it state.
 */
#include "core/LevelWriter.h"

#include "core/LevelTiles.h"

namespace LevelWriter {

namespace {
using json = nlohmann::json;
constexpr int kTileSize = 64;

// An empty list gives "", with no comma, so a property without markers is an empty text.
std::string Join(const std::vector<int>& v) {
    std::string s;
    for (size_t i = 0; i < v.size(); ++i) {
        if (i) s += ',';
        s += std::to_string(v[i]);
    }
    return s;
}

// Flags and weights per colour from the used colours.
void ColorLists(const std::vector<int>& colors, const std::vector<int>& weights, std::string& flags, std::string& ws) {
    // Turns a list of used colours into six fixed places. Colours {1, 3} with weights {5, 2} give
    // flags "1,0,1,0,0,0" and weights "5,0,2,0,0,0". A colour without a weight gets 0, and one
    // outside 1 to 6 is dropped without shifting the weights of the others.
    std::vector<int> f(6, 0), w(6, 0);
    for (size_t i = 0; i < colors.size(); ++i)
        if (colors[i] >= 1 && colors[i] <= 6) {
            f[colors[i] - 1] = 1;
            w[colors[i] - 1] = i < weights.size() ? weights[i] : 0;
        }
    flags = Join(f);
    ws = Join(w);
}

// The data array has one entry per grid cell even when the layer's vector is shorter; the lacking
// cells count as the type's zero value.
template <class T, class NameOf>
json Layer(int id, const char* name, const LevelDefinition& lv, const std::vector<T>& cells, NameOf nameOf) {
    json data = json::array();
    for (int c = 0; c < lv.CellCount(); ++c) {
        T v = size_t(c) < cells.size() ? cells[c] : T{};
        int tile = LevelTiles::SharedTileId(nameOf(v));
        // Ids start at 0 but 0 in a grid means no tile, so ids are shifted by the firstgid of 1:
        // "light_tile", id 2, is written as 3. A name outside the tile set, "" included, becomes
        // 0.
        data.push_back(tile >= 0 ? tile + 1 : 0);
    }
    return {{"id", id},         {"name", name},       {"type", "tilelayer"}, {"width", lv.column},
            {"height", lv.row}, {"x", 0},             {"y", 0},              {"opacity", 1},
            {"visible", true},  {"data", std::move(data)}};
}
// Holes are left empty in the editor rather than drawn with a tile.
std::string TileOrEmpty(TILE_TYPE t) { return t == TILE_TYPE::NONE ? "" : LevelTiles::TileName(t); }
}  // namespace

json Properties(const LevelDefinition& lv) {
    json p;
    std::string flags, weights;
    ColorLists(lv.usingColors, lv.cookieWeight, flags, weights);
    p["cookies"] = flags;
    p["cookies_weight"] = weights;
    std::vector<int> gColors;
    // The distance from GINGERBREAD_RANDOM is the colour number ColorLists expects.
    // GINGERBREAD_RANDOM itself would give 0, which ColorLists leaves out.
    for (ITEM_TYPE g : lv.usingGingerbreads) gColors.push_back(ToInt(g) - ToInt(ITEM_TYPE::GINGERBREAD_RANDOM));
    // A level without gingerbread gets empty texts, not six zeros.
    if (gColors.empty()) {
        p["gingerbread"] = "";
        p["gingerbread_weight"] = "";
    } else {
        ColorLists(gColors, lv.gingerbreadWeight, flags, weights);
        p["gingerbread"] = flags;
        p["gingerbread_weight"] = weights;
    }
    p["gingerbread_max_on_board"] = lv.maxGingerbread;
    p["gingerbread_generate_marker"] = Join(lv.gingerbreadMarkers);
    p["moves"] = lv.moves;
    for (int n = 1; n <= 4; ++n) {
        // Type, amount and, only when it is not 0, colour: type 4, amount 12, colour 2 gives
        // "4,12,2", and without a colour "4,12".
        std::string t = std::to_string(ToInt(lv.TargetType(n))) + "," + std::to_string(lv.TargetAmount(n));
        if (lv.TargetColor(n) != 0) t.append(",").append(std::to_string(lv.TargetColor(n)));
        p["target_" + std::to_string(n)] = t;
    }
    p["score_1_star"] = lv.score1Star;
    p["score_2_star"] = lv.score2Star;
    p["score_3_star"] = lv.score3Star;
    p["cake"] = lv.cake;
    p["target_text"] = lv.targetText;
    p["collectible_collect_marker"] = Join(lv.collectibleCollectColumnMarkers);
    p["collectible_collect_node_marker"] = Join(lv.collectibleCollectNodeMarkers);
    p["collectible_generate_marker"] = Join(lv.collectibleGenerateMarkers);
    p["collectible_max_on_board"] = lv.collectibleMaxOnBoard;
    p["marshmallow_more_than_target"] = lv.marshmallowMoreThanTarget;
    return p;
}

json SharedTileset(const std::string& imageFolder) {
    json tiles = json::array();
    const auto& names = LevelTiles::SharedTileNames();
    // The id is the position in SharedTileNames, the same number SharedTileId returns to Layer;
    // the two must stay in step or the grids would show other tiles.
    for (size_t i = 0; i < names.size(); ++i)
        tiles.push_back({{"id", i}, {"image", imageFolder + names[i] + ".png"}, {"imagewidth", kTileSize},
                         {"imageheight", kTileSize}});
    return {{"firstgid", 1},      {"name", "cookies"}, {"tilewidth", kTileSize},     {"tileheight", kTileSize},
            {"columns", 0},       {"margin", 0},       {"spacing", 0},               {"tilecount", names.size()},
            {"tiles", tiles}};
}

json ToJson(const LevelDefinition& lv, const std::string& tilesetSource) {
    json props = json::array();
    // Named because items() refers to the object without keeping it alive; a temporary would be
    // gone before the loop body ran.
    const json byName = Properties(lv);
    for (auto& [name, value] : byName.items())  // nlohmann keeps keys sorted, as the editor writes them
        props.push_back({{"name", name}, {"type", value.is_number() ? "int" : "string"}, {"value", value}});
    json tileset = tilesetSource.empty() ? SharedTileset() : json{{"firstgid", 1}, {"source", tilesetSource}};
    return {
        {"type", "map"},
        {"version", "1.8"},
        {"tiledversion", "1.8.2"},
        {"orientation", "orthogonal"},
        {"renderorder", "right-down"},
        {"infinite", false},
        {"compressionlevel", -1},
        {"width", lv.column},
        {"height", lv.row},
        {"tilewidth", kTileSize},
        {"tileheight", kTileSize},
        {"nextlayerid", 5},
        {"nextobjectid", 1},
        {"tilesets", json::array({tileset})},
        {"layers", json::array({Layer(1, "tile_layer", lv, lv.tileLayerData, TileOrEmpty),
                                Layer(2, "waffle_layer", lv, lv.waffleLayerData, LevelTiles::WaffleName),
                                Layer(3, "item_layer", lv, lv.itemLayerData, LevelTiles::ItemName),
                                Layer(4, "cage_layer", lv, lv.cageLayerData, LevelTiles::CageName)})},
        {"properties", props},
    };
}

// An indented dump would put every cell on a line of its own. So each grid is swapped for a marker
// string, the document is dumped, and the markers are then replaced by grids formatted by hand.
std::string FileText(const LevelDefinition& lv, const std::string& tilesetSource) {
    json doc = ToJson(lv, tilesetSource);
    std::vector<json> grids;
    for (auto& layer : doc["layers"]) {
        // The copy has to be taken before the next line overwrites the data with its marker.
        grids.push_back(layer["data"]);
        layer["data"] = "@grid" + std::to_string(grids.size() - 1) + "@";
    }
    std::string text = doc.dump(1);
    for (size_t k = 0; k < grids.size(); ++k) {
        std::string rows = "[";
        for (size_t c = 0; c < grids[k].size(); ++c) {
            // Breaks the line before each new grid row: with 3 columns, ahead of cells 3 and 6.
            // The test for a positive width comes first to avoid a remainder by zero.
            if (c) rows += (lv.column > 0 && c % size_t(lv.column) == 0) ? ",\n    " : ", ";
            rows += grids[k][c].dump();
        }
        rows += "]";
        // The quotes belong to the marker, so the grid goes in as an array and not inside a
        // string. The first match is the layer's own: keys are dumped in sorted order, so "layers"
        // precedes "properties", where a level's free text could hold the same characters.
        std::string marker = "\"@grid" + std::to_string(k) + "@\"";
        text.replace(text.find(marker), marker.size(), rows);
    }
    return text + "\n";
}

}  // namespace LevelWriter
