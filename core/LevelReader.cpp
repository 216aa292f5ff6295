/*
 * Turns level text into a LevelDefinition plus lists of errors and warnings. ReadLevelFile and
 * ReadLevelDocument choose between the JSON form and the plain text form; JSON goes through
 * Reader, which takes the grid size, then the tile sets, the layers and the properties, because
 * the later parts are checked against the earlier ones. Reading goes on after most problems, so
 * one run reports as many as it can. CheckLevelRules then tests the finished level as a whole, but
 * only when the parts had no errors.
 */
#include "core/LevelReader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <set>

#include "core/ItemTypeRules.h"
#include "core/LevelText.h"
#include "core/LevelTiles.h"
#include "engine/AtomicFile.h"
#include "engine/JsonText.h"

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

// ReadLayers skips a layer with another name without a message, so a level may carry extra layers.
constexpr const char* kLayerNames[] = {"tile_layer", "waffle_layer", "item_layer", "cage_layer"};
// The editor keeps flips and rotations in the top bits of a cell value.
constexpr int64_t kFlipBits = 0xF0000000LL;

// Strips only space, tab, line feed and carriage return; a blank text becomes an empty one.
std::string Trim(std::string_view s) {
    size_t a = 0, b = s.size();
    while (a < b && (s[a] == ' ' || s[a] == '\t' || s[a] == '\n' || s[a] == '\r')) ++a;
    while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t' || s[b - 1] == '\n' || s[b - 1] == '\r')) --b;
    return std::string(s.substr(a, b - a));
}

// Empty items are kept, so positions stay meaningful: "1,,0" gives three items, and an empty text
// gives one empty item. ReadTarget and ColorFlags depend on both.
std::vector<std::string> Split(const std::string& s) {
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        size_t comma = s.find(',', start);
        out.push_back(s.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return out;
}

// The text form of a value: a text as it is, anything else as JSON writes it.
std::string TextForm(const json& v) { return v.is_string() ? v.get<std::string>() : v.dump(); }

// Reads a whole 32-bit number, or gives nothing for blank, malformed or too large text. outOfRange
// separates "too large" from "not a number" so that the message can say which.
std::optional<int> ParseInt(std::string_view text, bool* outOfRange = nullptr) {
    if (outOfRange) *outOfRange = false;
    std::string t = Trim(text);
    if (t.empty()) return std::nullopt;
    const char* b = t.data();
    const char* e = t.data() + t.size();
    // from_chars takes a minus sign but no plus sign, so "+5" needs its sign skipped.
    if (*b == '+') ++b;
    int v;
    // The parse must also end at the last character; otherwise "12abc" would pass as 12 and "4.5"
    // as 4.
    auto [p, ec] = std::from_chars(b, e, v);
    if (ec == std::errc() && p == e) return v;
    if (outOfRange) {
        // Digits too many for 32 bits, or a number such as 1e+20 that JSON writes with an exponent.
        if (ec == std::errc::result_out_of_range && p == e) *outOfRange = true;
        // A second parse as a floating-point number catches 1e+20: the integer parse stops at the
        // "e", yet the value is plainly too large. 4.5 also parses here but lies within the range,
        // so it is reported as not whole.
        double d;
        auto [q, dec] = std::from_chars(b, e, d);
        if ((dec == std::errc::result_out_of_range || (dec == std::errc() && std::fabs(d) > 2147483647.0)) && q == e)
            *outOfRange = true;
    }
    return std::nullopt;
}

std::string NotAnInteger(const std::string& text, bool outOfRange) {
    return eng::Printable(text, 60) +
           (outOfRange ? " is out of range (a whole number from -2147483648 to 2147483647)" : " is not a whole number");
}

// The level properties this game reads; any other name is most likely a typing mistake.
const std::set<std::string>& KnownProperties() {
    // A property that ReadRules starts to read has to be added here too, or levels that use it get
    // a warning, and in strict mode an error.
    static const std::set<std::string> known{
        "cookies", "cookies_weight", "gingerbread", "gingerbread_weight", "gingerbread_max_on_board",
        "gingerbread_generate_marker", "moves", "target_1", "target_2", "target_3", "target_4", "score_1_star",
        "score_2_star", "score_3_star", "cake", "target_text", "collectible_collect_marker",
        "collectible_collect_node_marker", "collectible_generate_marker", "collectible_max_on_board",
        "marshmallow_more_than_target"};
    return known;
}

// The number of single-character insertions, deletions and replacements that turn a into b; "move"
// and "moves" are 1 apart. One row of the usual table is enough, because each cell needs only its
// left, upper and upper-left neighbours.
size_t EditDistance(const std::string& a, const std::string& b) {
    std::vector<size_t> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        // Holds the upper-left neighbour, which row itself no longer has once the cell to the left
        // is overwritten.
        size_t diag = row[0];
        row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            // Saved before the overwrite, because it is the upper-left neighbour of the next
            // column.
            size_t up = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diag + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diag = up;
        }
    }
    return row[b.size()];
}

std::string Quote(const std::string& s) { return "\"" + s + "\""; }

// Reads one JSON document straight into out.level and reports problems as it goes. The level is
// left partly filled after an error, so it may be used only when the error list is empty. An
// instance serves a single document, since it keeps the state of that read.
class Reader {
public:
    // Only references are kept, so source and out must outlive the reader.
    Reader(const LevelSource& source, LevelReadResult& out) : src_(source), out_(out), lv_(out.level) {}

    // The order matters: ReadLayer compares cell counts with the size and looks up cell values in
    // the names that ReadTilesets collects. A missing section is reported and the others are still
    // read.
    void Read(const json& doc) {
        if (!doc.is_object()) return Error("the top level is not an object");
        ReadSize(doc);
        if (Require(doc, "tilesets")) ReadTilesets(doc["tilesets"]);
        if (Require(doc, "layers")) ReadLayers(doc["layers"]);
        if (Require(doc, "properties")) ReadProperties(doc["properties"]);
        // The rules look at cells by position, and a layer with rejected cells is short and
        // shifted, so checking it would produce misleading follow-on messages.
        if (out_.errors.empty())
            for (auto& e : CheckLevelRules(lv_)) Error(e);
    }

private:
    // Only records the message; stopping or going on is up to the caller.
    void Error(const std::string& msg) { out_.errors.push_back(src_.name + ": " + eng::Printable(msg, 300)); }
    void Warn(const std::string& msg) { out_.warnings.push_back(src_.name + ": " + eng::Printable(msg, 300)); }

    // Has to come before doc[key], because a const JSON object must not be indexed with a key it
    // lacks.
    bool Require(const json& obj, const char* key) {
        if (obj.contains(key)) return true;
        Error(std::string("no \"") + key + "\"");
        return false;
    }

    // Accepts a number or a text holding one, so 9 and "9" both give 9, while 9.0 is refused
    // because its text form has a fraction. The error is already recorded when nothing is
    // returned.
    std::optional<int> Integer(const json& v, const std::string& where) {
        bool outOfRange = false;
        auto n = ParseInt(TextForm(v), &outOfRange);
        if (!n) Error(where + ": " + NotAnInteger(TextForm(v), outOfRange));
        return n;
    }

    // --- size
    void ReadSize(const json& doc) {
        // A side that is missing or out of range leaves its field at 0, which marks it as unknown
        // below.
        for (auto [key, field] : {std::pair{"width", &lv_.column}, std::pair{"height", &lv_.row}}) {
            if (!Require(doc, key)) continue;
            if (auto n = Integer(doc[key], Quote(key))) {
                if (*n < 1)
                    Error(Quote(key) + ": " + std::to_string(*n) + " is not a grid size (at least 1)");
                else if (*n > kMaxGridSide)
                    Error(Quote(key) + ": " + std::to_string(*n) + " is larger than the largest grid side, " +
                          std::to_string(kMaxGridSide));
                else
                    *field = *n;
            }
        }
        // While this is false, cell counts are not compared and cells are named without row and
        // column, so a bad size does not cause a row of further errors.
        sizeKnown_ = lv_.column > 0 && lv_.row > 0;
    }

    // --- tile sets
    void ReadTilesets(const json& sets) {
        // An empty list is refused as well, since no cell above 0 could then be resolved.
        if (!sets.is_array() || sets.empty()) return Error("\"tilesets\" is not a list of tile sets");
        if (sets.size() > kMaxTileSets)
            return Error("\"tilesets\" lists " + std::to_string(sets.size()) + " tile sets, more than the limit of " +
                         std::to_string(kMaxTileSets));
        for (size_t k = 0; k < sets.size(); ++k) {
            std::string where = "tilesets[" + std::to_string(k) + "]";
            const json& entry = sets[k];
            if (!entry.is_object()) {
                Error(where + " is not an object");
                continue;
            }
            // The cell value that stands for tile id 0 of this set. Only the first set may leave
            // it out and start at 1; for a later set a default would collide with the first one's
            // values.
            int firstgid = 1;
            if (entry.contains("firstgid")) {
                auto g = Integer(entry["firstgid"], where + ".firstgid");
                if (!g) continue;
                if (*g < 1) {
                    Error(where + ".firstgid: " + std::to_string(*g) + " is below 1");
                    continue;
                }
                firstgid = *g;
            } else if (k > 0) {
                Error(where + " has no \"firstgid\"");
                continue;
            }
            // Declared outside the branch because ts may point to it until ReadTiles has finished.
            json external;
            const json* ts = &entry;
            if (entry.contains("source")) {
                // LoadExternal has already reported the reason, so the loop just moves on to the
                // next set.
                if (!LoadExternal(entry["source"], where, external)) continue;
                ts = &external;
                where += " (" + TextForm(entry["source"]) + ")";
            }
            ReadTiles(*ts, firstgid, where);
        }
    }

    // Fills out with the tile set stored in a separate file. Error returns nothing, so the failing
    // returns use a comma expression to report and give false in one step.
    bool LoadExternal(const json& sourceValue, const std::string& where, json& out) {
        if (!sourceValue.is_string()) return Error(where + ".source is not a text"), false;
        std::string rel = sourceValue.get<std::string>();
        if (src_.file.empty()) return Error(where + ": tile set file " + Quote(rel) + " cannot be found without a level file"), false;
        // A relative name is resolved from the level file's folder, not from the working
        // directory.
        fs::path path = src_.file.parent_path() / rel;
        std::error_code ec;
        // An empty confineTo turns this check off. Otherwise both paths are made canonical first,
        // so that ".." parts and symbolic links are resolved before the comparison.
        if (!src_.confineTo.empty()) {
            fs::path canon = fs::weakly_canonical(path, ec);
            fs::path root = fs::weakly_canonical(src_.confineTo, ec);
            // Compares path components rather than characters, so a folder "assets2" does not
            // count as lying inside "assets". The file is inside when every component of root has
            // been matched.
            auto mismatch = std::mismatch(root.begin(), root.end(), canon.begin(), canon.end());
            if (ec || mismatch.first != root.end())
                return Error(where + ": tile set file " + Quote(rel) + " lies outside the game's assets"), false;
        }
        std::string err;
        auto text = eng::ReadWholeFile(path, &err, kMaxLevelFileBytes);
        if (!text) return Error(where + ": tile set file " + Quote(rel) + " cannot be read (" + err + ")"), false;
        // Looks at the start of the text before parsing, so that an XML tile set gets advice on
        // how to save it instead of a JSON syntax error.
        std::string head = Trim(std::string_view(*text).substr(0, 64));
        if (path.extension() == ".tsx" || (!head.empty() && head[0] == '<'))
            return Error(where + ": tile set file " + Quote(rel) +
                         " is in XML form; save it as a JSON tile set (.json) in the editor"),
                   false;
        auto parsed = eng::ParseJsonText<json>(*text, err);
        if (!parsed) return Error(where + ": tile set file " + Quote(rel) + " is not valid JSON (" + err + ")"), false;
        out = std::move(*parsed);
        if (!out.is_object()) return Error(where + ": tile set file " + Quote(rel) + " is not an object"), false;
        return true;
    }

    // Adds the tile names of one set to lv_.names. A set with neither tiles nor an image is
    // accepted and adds nothing.
    void ReadTiles(const json& ts, int firstgid, const std::string& where) {
        if (!ts.contains("tiles")) {
            if (ts.contains("image"))
                Error(where + " is one picture cut into tiles; level tile sets need one picture per tile "
                              "(a collection of images)");
            return;
        }
        const json& tiles = ts["tiles"];
        // The type is tested first because size() of a plain JSON value such as a number is 1 and
        // says nothing about tiles.
        if ((tiles.is_array() || tiles.is_object()) && tiles.size() > kMaxTiles)
            return Error(where + ".tiles has " + std::to_string(tiles.size()) + " tiles, more than the limit of " +
                         std::to_string(kMaxTiles));
        // Shared by both shapes of the tile list below; a bad tile is reported and skipped while
        // the rest are still read.
        auto add = [&](const json& idValue, const json& tile, const std::string& at) {
            auto id = Integer(idValue, at + ".id");
            if (!id) return;
            if (*id < 0) return Error(at + ".id: " + std::to_string(*id) + " is negative");
            if (!tile.is_object() || !tile.contains("image") || !tile["image"].is_string())
                return Error(at + " (id " + std::to_string(*id) + ") has no \"image\" text");
            std::string image = tile["image"].get<std::string>();
            // The folder is removed before the text is cut at the first dot, because a path such
            // as "../items/a.png" has dots in its folders. That one gives the name "a".
            size_t slash = image.find_last_of('/');
            std::string name = slash == std::string::npos ? image : image.substr(slash + 1);
            name = name.substr(0, name.find('.'));
            // The key is the cell value minus 1: firstgid 41 and id 3 make cell value 44 and key
            // "43". The sum is done in 64 bits because two large ints could overflow.
            std::string key = std::to_string(int64_t(firstgid) + *id - 1);
            // emplace does not replace an existing entry, so the first name stays and the clash is
            // reported.
            if (!lv_.names.emplace(key, name).second)
                Error(at + " (id " + std::to_string(*id) + "): cell value " + std::to_string(int64_t(firstgid) + *id) +
                      " is already taken by another tile set");
        };
        // Tiles come either as a list of objects with an "id" or as an object whose keys are the
        // ids.
        if (tiles.is_array()) {
            for (size_t t = 0; t < tiles.size(); ++t) {
                std::string at = where + ".tiles[" + std::to_string(t) + "]";
                if (!tiles[t].is_object() || !tiles[t].contains("id")) {
                    Error(at + " has no \"id\"");
                    continue;
                }
                add(tiles[t]["id"], tiles[t], at);
            }
        } else if (tiles.is_object()) {
            // The key is wrapped as a JSON text so that Integer can parse it like any other id.
            for (auto& [id, tile] : tiles.items()) add(json(id), tile, where + ".tiles." + id);
        } else {
            Error(where + ".tiles is neither a list nor an object");
        }
    }

    // --- layers
    void ReadLayers(const json& layers) {
        // Reads each known layer once, then reports the required ones that were not found and
        // fills in the optional ones.
        if (!layers.is_array()) return Error("\"layers\" is not a list");
        if (layers.size() > kMaxLayers)
            return Error("\"layers\" lists " + std::to_string(layers.size()) + " layers, more than the limit of " +
                         std::to_string(kMaxLayers));
        std::set<std::string> seen;
        for (size_t k = 0; k < layers.size(); ++k) {
            std::string where = "layers[" + std::to_string(k) + "]";
            const json& layer = layers[k];
            if (!layer.is_object()) {
                Error(where + " is not an object");
                continue;
            }
            if (!layer.contains("name") || !layer["name"].is_string()) {
                Error(where + " has no \"name\" text");
                continue;
            }
            std::string name = layer["name"].get<std::string>();
            if (std::find(std::begin(kLayerNames), std::end(kLayerNames), name) == std::end(kLayerNames)) continue;
            where = "layer " + Quote(name);
            // A second copy is not read, because its cells would be appended to the first one's
            // list. The name is entered before ReadLayer runs, so a layer that is present but
            // faulty is not also reported as missing.
            if (!seen.insert(name).second) {
                Error(where + " appears more than once");
                continue;
            }
            ReadLayer(layer, name, where);
        }
        for (const char* required : {"tile_layer", "item_layer"})
            if (!seen.count(required)) Error(std::string("no layer named \"") + required + "\"");
        // A level may leave out the waffle and cage layers: no waffles, no cages.
        if (sizeKnown_) {
            // The list still gets one entry per cell, so it can be indexed by cell number like the
            // others.
            if (!seen.count("waffle_layer")) lv_.waffleLayerData.assign(lv_.CellCount(), WAFFLE_TYPE::NONE);
            if (!seen.count("cage_layer")) lv_.cageLayerData.assign(lv_.CellCount(), CAGE_TYPE::NONE);
        }
    }

    // Appends one entry per good cell to the list that belongs to name. The storage forms that
    // cannot be read are turned down first, each with a hint on which editor setting to change.
    void ReadLayer(const json& layer, const std::string& name, const std::string& where) {
        if (layer.contains("encoding") || layer.contains("compression") || (layer.contains("data") && layer["data"].is_string()))
            return Error(where + " is stored compressed or encoded; in the editor set the layer format to CSV "
                                 "(Map > Map Properties > Tile Layer Format) and save again");
        if (layer.contains("chunks"))
            return Error(where + " is stored in chunks (an infinite map); turn off \"Infinite\" and save again");
        if (!layer.contains("data")) return Error(where + " has no \"data\"");
        const json& data = layer["data"];
        if (!data.is_array()) return Error(where + ".data is not a list of cell values");
        // Applies even when the grid size is unknown, and so bounds the loop below in that case
        // too.
        if (data.size() > size_t(kMaxGridSide) * size_t(kMaxGridSide))
            return Error(where + " has " + std::to_string(data.size()) + " cells, more than the largest grid (" +
                         std::to_string(kMaxGridSide) + " x " + std::to_string(kMaxGridSide) + ")");
        // Does not return: the cells are still read so that their own problems show up in the same
        // run.
        if (sizeKnown_ && data.size() != size_t(lv_.CellCount()))
            Error(where + " has " + std::to_string(data.size()) + " cells; the grid has " +
                  std::to_string(lv_.column) + " x " + std::to_string(lv_.row) + " = " + std::to_string(lv_.CellCount()));
        // A rejected cell adds no entry, which shifts the cells after it. That does no harm only
        // because the recorded error keeps the level from being accepted.
        for (size_t c = 0; c < data.size(); ++c) {
            std::string cell = where + " " + CellName(c);
            std::string text = TextForm(data[c]);
            // 64 bits are needed because a cell value may use all 32 bits, more than an int can
            // hold.
            int64_t v = 0;
            std::string t = Trim(text);
            auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
            if (t.empty() || ec != std::errc() || p != t.data() + t.size() || v < 0 || v > 0xFFFFFFFFLL) {
                Error(cell + ": " + text + " is not a cell value");
                continue;
            }
            // Tested before the name lookup, where 2147483653, which is tile 5 with the top bit
            // set, would be reported as an undefined tile. It also limits v to 268435455, so the
            // conversion to int below loses nothing.
            if (v & kFlipBits) {
                Error(cell + ": the tile is flipped or rotated; pieces are drawn upright, so place it unturned");
                continue;
            }
            // 0 is an empty cell and needs no name. For other values this check guarantees that
            // names.at() below finds its entry and does not throw.
            if (v > 0 && !lv_.names.count(std::to_string(v - 1))) {
                Error(cell + ": tile " + std::to_string(v) + " is not defined by this file's tile sets");
                continue;
            }
            int key = int(v);
            std::string tileName = v > 0 ? lv_.names.at(std::to_string(v - 1)) : "";
            // Set when the tile has a name but this layer turns it into NONE. The NONE entry stays
            // and only a warning is given. In the tile layer "none_tile" is exempt, because there
            // NONE is what it asks for.
            bool meaningless = false;
            if (name == "tile_layer") {
                lv_.tileLayerData.push_back(lv_.DataToTileType(key));
                meaningless = v > 0 && tileName != "none_tile" && lv_.tileLayerData.back() == TILE_TYPE::NONE;
            } else if (name == "waffle_layer") {
                lv_.waffleLayerData.push_back(lv_.DataToWaffleType(key));
                meaningless = v > 0 && lv_.waffleLayerData.back() == WAFFLE_TYPE::NONE;
            } else if (name == "item_layer") {
                lv_.itemLayerData.push_back(lv_.DataToItemType(key));
                meaningless = v > 0 && lv_.itemLayerData.back() == ITEM_TYPE::NONE;
            } else {
                lv_.cageLayerData.push_back(lv_.DataToCageType(key));
                meaningless = v > 0 && lv_.cageLayerData.back() == CAGE_TYPE::NONE;
            }
            if (meaningless) Warn(cell + ": tile " + Quote(tileName) + " means nothing in this layer and is ignored");
        }
    }

    // Names a cell for messages. With 9 columns, cell 21 is row 2, column 3. Without a known size
    // the column count may be 0, so the division is avoided.
    std::string CellName(size_t c) const {
        if (!sizeKnown_) return "cell " + std::to_string(c);
        return "cell " + std::to_string(c) + " (row " + std::to_string(c / lv_.column) + ", column " +
               std::to_string(c % lv_.column) + ")";
    }

    // --- properties
    void ReadProperties(const json& props) {
        // Both shapes of the property section are brought into this one object, so the code after
        // it handles a single form.
        json obj = json::object();
        if ((props.is_array() || props.is_object()) && props.size() > kMaxProperties)
            return Error("\"properties\" has " + std::to_string(props.size()) + " entries, more than the limit of " +
                         std::to_string(kMaxProperties));
        if (props.is_array()) {
            for (size_t k = 0; k < props.size(); ++k) {
                const json& p = props[k];
                std::string where = "properties[" + std::to_string(k) + "]";
                if (!p.is_object() || !p.contains("name") || !p["name"].is_string() || !p.contains("value")) {
                    Error(where + " is not a {\"name\", \"value\"} pair");
                    continue;
                }
                std::string name = p["name"].get<std::string>();
                // The first value is kept; the error refuses the level anyway, so neither value
                // wins silently.
                if (obj.contains(name))
                    Error("property " + Quote(name) + " is given more than once");
                else
                    obj[name] = p["value"];
            }
        } else if (props.is_object()) {
            obj = props;
        } else {
            return Error("\"properties\" is neither a list nor an object");
        }
        for (auto& [name, value] : obj.items()) {
            if (KnownProperties().count(name)) continue;
            std::string msg = "property " + Quote(name) + " is not a level property and is ignored";
            // Suggests the first name in alphabetical order that is at most two edits away, not
            // the closest one: "target_5" leads to "target_1".
            for (const std::string& known : KnownProperties())
                if (EditDistance(name, known) <= 2) {
                    msg += " (did you mean " + Quote(known) + "?)";
                    break;
                }
            // Strict mode refuses a level for an unknown property; otherwise it is only mentioned.
            if (src_.strict)
                Error(msg);
            else
                Warn(msg);
        }
        // Points to a local object, so it is valid only during ReadRules and is cleared straight
        // afterwards.
        props_ = &obj;
        ReadRules();
        props_ = nullptr;
    }

    // Gives null for an absent property and reports it only when it is required. May be called
    // only while props_ is set.
    const json* Prop(const std::string& key, bool required) {
        if (props_->contains(key)) return &(*props_)[key];
        if (required) Error("property " + Quote(key) + " is missing");
        return nullptr;
    }
    std::string Where(const std::string& key) const { return "property " + Quote(key); }

    // Null means either absent or not a text. Callers can simply stop, since whatever had to be
    // reported has been. A bare number is refused too: 1 must be written as "1".
    const json* ListText(const std::string& key, bool required) {
        const json* v = Prop(key, required);
        if (v && !v->is_string()) {
            Error(Where(key) + " must be a text of comma-separated items, not " + v->dump());
            return nullptr;
        }
        return v;
    }

    // The field keeps its default when the property is missing or bad; both cases are errors.
    void IntegerProp(const std::string& key, int& field) {
        if (const json* v = Prop(key, true))
            if (auto n = Integer(*v, Where(key))) field = *n;
    }
    // An empty text counts as not given and leaves the default, but a text of blanks only is an
    // error.
    void OptionalIntegerProp(const std::string& key, int& field) {
        const json* v = Prop(key, false);
        if (!v || TextForm(*v).empty()) return;
        if (auto n = Integer(*v, Where(key))) field = *n;
    }
    // Reads a list of numbers in which blank items are allowed: "2,,5" gives 2 and 5, and an empty
    // text gives an empty list. Whether the numbers fit the grid is not checked here.
    void MarkerList(const std::string& key, std::vector<int>& field) {
        const json* v = ListText(key, false);
        if (!v) return;
        auto items = Split(v->get<std::string>());
        for (size_t i = 0; i < items.size(); ++i) {
            if (Trim(items[i]).empty()) continue;
            // Stops at the limit, so an overlong list gives one message rather than one per item.
            if (field.size() >= kMaxListItems)
                return Error(Where(key) + " has more than " + std::to_string(kMaxListItems) + " items");
            bool outOfRange = false;
            // Items are counted from 1 with blanks included, so in "2,,x" the faulty one is item
            // 3.
            if (auto n = ParseInt(items[i], &outOfRange))
                field.push_back(*n);
            else
                Error(Where(key) + " item " + std::to_string(i + 1) + ": " + NotAnInteger(Quote(items[i]), outOfRange));
        }
    }

    // Flags per colour plus a weight per flag; adds the used types of a family.
    void ColorFlags(const std::string& flagsKey, const std::string& weightsKey, ITEM_TYPE (*typeOfColor)(int),
                    std::vector<ITEM_TYPE>& types, std::vector<int>* colors, std::vector<int>& weights) {
        // The position in the list is the colour: flags "1,0,1" with weights "10,20,30" give
        // colours 1 and 3 with weights 10 and 30. The weights become required once flags are read.
        const json* f = ListText(flagsKey, false);
        const json* w = ListText(weightsKey, true);
        if (!f || !w) return;
        auto flags = Split(f->get<std::string>());
        auto ws = Split(w->get<std::string>());
        // Too few weights is an error; surplus ones at the end are ignored.
        if (ws.size() < flags.size())
            Error(Where(weightsKey) + " has " + std::to_string(ws.size()) + " items; " + Quote(flagsKey) + " has " +
                  std::to_string(flags.size()));
        for (size_t i = 0; i < flags.size(); ++i) {
            // A blank flag is an error as well, unlike a blank item in MarkerList, because
            // skipping it would move the later colours.
            auto flag = ParseInt(flags[i]);
            if (!flag) Error(Where(flagsKey) + " item " + std::to_string(i + 1) + ": " + Quote(flags[i]) + " is not a whole number");
            std::optional<int> weight;
            // The weight is checked even when its flag is 0, so a mistake shows before the colour
            // is switched on.
            if (i < ws.size()) {
                weight = ParseInt(ws[i]);
                if (!weight)
                    Error(Where(weightsKey) + " item " + std::to_string(i + 1) + ": " + Quote(ws[i]) + " is not a whole number");
                else if (*weight < 0)
                    Error(Where(weightsKey) + " item " + std::to_string(i + 1) + ": a weight cannot be negative");
            }
            // Only a flag of exactly 1 switches a colour on, and only the first six positions are
            // colours. The lists are filled together here so that they stay parallel.
            if (flag && weight && *flag == 1 && i <= 5) {
                types.push_back(typeOfColor(int(i) + 1));
                if (colors) colors->push_back(int(i) + 1);
                weights.push_back(*weight);
            }
        }
    }

    void ReadRules() {
        // cookies (required) and their weights
        if (ListText("cookies", true))
            ColorFlags("cookies", "cookies_weight", ItemTypeRules::CookieOfColor, lv_.usingCookies, &lv_.usingColors,
                       lv_.cookieWeight);
        // Absent or empty means no gingerbread, and then no weights are asked for. The empty text
        // has to be caught here, since ColorFlags would take it for one blank flag and report it.
        // The type is tested before get, which throws on a value that is not a text.
        if (const json* g = Prop("gingerbread", false)) {
            if (!g->is_string())
                Error(Where("gingerbread") + " must be a text of comma-separated items, not " + g->dump());
            else if (!g->get<std::string>().empty())
                ColorFlags("gingerbread", "gingerbread_weight", ItemTypeRules::GingerbreadOfColor, lv_.usingGingerbreads, nullptr,
                           lv_.gingerbreadWeight);
        }
        OptionalIntegerProp("gingerbread_max_on_board", lv_.maxGingerbread);
        MarkerList("gingerbread_generate_marker", lv_.gingerbreadMarkers);
        IntegerProp("moves", lv_.moves);
        for (int n = 1; n <= 4; ++n) ReadTarget(n);
        IntegerProp("score_1_star", lv_.score1Star);
        IntegerProp("score_2_star", lv_.score2Star);
        IntegerProp("score_3_star", lv_.score3Star);
        IntegerProp("cake", lv_.cake);
        // Any JSON value is accepted; a number is stored as its written form.
        if (const json* t = Prop("target_text", true)) lv_.targetText = TextForm(*t);
        MarkerList("collectible_collect_marker", lv_.collectibleCollectColumnMarkers);
        MarkerList("collectible_collect_node_marker", lv_.collectibleCollectNodeMarkers);
        MarkerList("collectible_generate_marker", lv_.collectibleGenerateMarkers);
        OptionalIntegerProp("collectible_max_on_board", lv_.collectibleMaxOnBoard);
        OptionalIntegerProp("marshmallow_more_than_target", lv_.marshmallowMoreThanTarget);
    }

    // Reads "type,amount" or "type,amount,colour": "3,20,4" sets type 3, amount 20 and colour 4,
    // and "3,20" leaves the colour at 0.
    void ReadTarget(int n) {
        std::string key = "target_" + std::to_string(n);
        const json* v = ListText(key, true);
        if (!v) return;
        auto items = Split(v->get<std::string>());
        // Fewer than two items, such as an empty text or "0", leave the slot at its default of no
        // target.
        if (items.size() < 2) return;  // an empty slot
        std::optional<int> parsed[3];
        bool bad = false;
        for (size_t i = 0; i < std::min<size_t>(items.size(), 3); ++i) {
            // The third item counts as the colour only when there are exactly three; with more,
            // just type and amount are used.
            if (i == 2 && items.size() != 3) break;
            parsed[i] = ParseInt(items[i]);
            if (!parsed[i]) {
                Error(Where(key) + " item " + std::to_string(i + 1) + ": " + Quote(items[i]) + " is not a whole number");
                bad = true;
            }
        }
        // The slot is set as a whole or not at all, and the values dereferenced below are known to
        // be present.
        if (bad) return;
        lv_.SetTarget(n, LevelDefinition::DataToTargetType(*parsed[0]), *parsed[1], items.size() == 3 ? *parsed[2] : 0);
    }

    const LevelSource& src_;
    LevelReadResult& out_;
    // The same object as out_.level, so what is written here is already in the result.
    LevelDefinition& lv_;
    bool sizeKnown_ = false;
    // Null except while ReadRules runs.
    const json* props_ = nullptr;
};

}  // namespace

// Each call starts from a fresh result, so nothing is carried over from an earlier level.
LevelReadResult ReadLevelJson(const json& doc, const LevelSource& source) {
    LevelReadResult out;
    Reader(source, out).Read(doc);
    return out;
}

// Text that does not parse gives an untouched default level and one error, so callers handle it
// like any other refused level.
LevelReadResult ReadLevelText(const std::string& text, const LevelSource& source) {
    std::string err;
    auto doc = eng::ParseJsonText<json>(text, err);
    if (!doc) {
        LevelReadResult out;
        out.errors.push_back(source.name + ": not valid JSON (" + err + ")");
        return out;
    }
    return ReadLevelJson(*doc, source);
}

// A .json file counts as JSON whatever it holds, so a damaged one gets a JSON error. For other
// files the first character that is not blank decides. A "[" counts too, although a list is
// refused later, because its message then fits the format. Blank text is left to the plain text
// parser.
bool LooksLikeJson(const std::string& text, const fs::path& file) {
    if (file.extension() == ".json") return true;
    size_t first = text.find_first_not_of(" \t\r\n");
    return first != std::string::npos && (text[first] == '{' || text[first] == '[');
}

LevelReadResult ReadLevelDocument(const std::string& text, const LevelSource& source) {
    if (LooksLikeJson(text, source.file)) return ReadLevelText(text, source);
    return LevelText::Parse(text, source.name, source.strict);
}

// Reads a level from any path, with the path itself as the name in front of each message.
LevelReadResult ReadLevelFile(const fs::path& file, bool strict) {
    std::string err;
    auto text = eng::ReadWholeFile(file, &err, kMaxLevelFileBytes);
    if (!text) {
        LevelReadResult out;
        out.errors.push_back(file.string() + ": cannot be read (" + err + ")");
        return out;
    }
    // The file is passed along so that tile sets are found next to it. The empty last value means
    // that their location is not restricted.
    LevelSource source{file.string(), file, {}};
    source.strict = strict;
    return ReadLevelDocument(*text, source);
}

// Checks what no single property or layer can show by itself and returns one message per problem;
// an empty list means the level passes. The weights come first because they do not depend on the
// layers.
std::vector<std::string> CheckLevelRules(const LevelDefinition& lv) {
    std::vector<std::string> errors;
    // Summed in 64 bits, since two weights of 2000000000 already exceed an int. Negative weights
    // count as 0, so they cannot cancel out positive ones.
    long long cookieTotal = 0;
    for (int w : lv.cookieWeight) cookieTotal += std::max(w, 0);
    if (cookieTotal <= 0)
        errors.push_back("properties \"cookies\" / \"cookies_weight\": no colour is used with a weight above 0, "
                         "so new cookies cannot be drawn");
    if (cookieTotal > INT32_MAX) errors.push_back("property \"cookies_weight\": the weights add up to more than 2147483647");
    // Without any gingerbread type in use there is nothing to draw, so an empty weight list is
    // fine.
    if (!lv.usingGingerbreads.empty()) {
        long long total = 0;
        for (int w : lv.gingerbreadWeight) total += std::max(w, 0);
        if (total <= 0)
            errors.push_back("properties \"gingerbread\" / \"gingerbread_weight\": gingerbread is used but every "
                             "weight is 0");
    }
    // Everything after this indexes both layers by cell number, so a layer of the wrong length has
    // to end the checks here.
    if (lv.tileLayerData.size() != size_t(lv.CellCount()) || lv.itemLayerData.size() != size_t(lv.CellCount()))
        return errors;
    // The columns where a target's pieces are made lie on the grid, and the cell they
    // are made in is no hole: a gingerbread replaces the bottom piece, a collectible
    // enters at the top. (Collect places off the grid are only skipped.)
    auto usable = [&](int i, int j) { return lv.tileLayerData[size_t(lv.Cell(i, j))] != TILE_TYPE::NONE; };
    // Lets one loop check both marker lists, which differ only in their target, property name and
    // row. columns refers to a list inside lv and is not a copy.
    struct ColumnMarkers {
        bool used;
        const char* key;
        const std::vector<int>& columns;
        int row;  // where the pieces are made
    };
    const bool gingerbread = lv.HasTarget(TARGET_TYPE::GINGERBREAD), collectible = lv.HasTarget(TARGET_TYPE::COLLECTIBLE);
    for (const ColumnMarkers& m :
         {ColumnMarkers{gingerbread, "gingerbread_generate_marker", lv.gingerbreadMarkers, lv.row - 1},
          ColumnMarkers{collectible, "collectible_generate_marker", lv.collectibleGenerateMarkers, 0}}) {
        // Markers for a target the level does not have are not checked, so leftovers do not refuse
        // it.
        if (!m.used) continue;
        for (int c : m.columns) {
            // The column range has to be tested before usable, which would otherwise read a wrong
            // cell or one beyond the layer. An empty marker list passes.
            if (c < 0 || c >= lv.column)
                errors.push_back(std::string("property \"") + m.key + "\": column " + std::to_string(c) +
                                 " is outside the grid (columns 0-" + std::to_string(lv.column - 1) + ")");
            else if (!usable(m.row, c))
                errors.push_back(std::string("property \"") + m.key + "\": column " + std::to_string(c) +
                                 " has a hole in row " + std::to_string(m.row) + ", where its pieces are made");
        }
    }
    // A run of three or more fixed pieces of one colour along a row or a column.
    auto colorAt = [&](int i, int j) {
        // Gives 0 for a cell that cannot be part of a run, which includes one whose tile is
        // neither LIGHT_TILE nor DARD_TILE, whatever item lies on it.
        int cell = lv.Cell(i, j);
        TILE_TYPE t = lv.tileLayerData[cell];
        if (t != TILE_TYPE::LIGHT_TILE && t != TILE_TYPE::DARD_TILE) return 0;
        return ItemTypeRules::FixedMatchColor(lv.itemLayerData[cell]);
    };
    // Goes along every row, or along every column when rows is false; a is the line and b the
    // position in it, and only the index order passed to colorAt changes.
    auto scan = [&](bool rows) {
        int lines = rows ? lv.row : lv.column, len = rows ? lv.column : lv.row;
        for (int a = 0; a < lines; ++a) {
            // The position where the current stretch of equal colours began.
            int start = 0;
            // Goes one step past the end, where cur is 0, so that a run touching the edge is
            // closed as well.
            for (int b = 1; b <= len; ++b) {
                int prev = rows ? colorAt(a, b - 1) : colorAt(b - 1, a);
                int cur = b < len ? (rows ? colorAt(a, b) : colorAt(b, a)) : 0;
                if (cur != 0 && cur == prev) continue;
                // A run is judged when it ends. For the colours 0 4 4 4 4 start becomes 1 at b =
                // 1, and at b = 5 the length is 5 - 1 = 4, reported as 1-4. The test on prev keeps
                // stretches of 0 from counting as runs.
                if (prev != 0 && b - start >= 3) {
                    errors.push_back(rows ? "row " + std::to_string(a) + ", columns " + std::to_string(start) + "-" +
                                                std::to_string(b - 1)
                                          : "column " + std::to_string(a) + ", rows " + std::to_string(start) + "-" +
                                                std::to_string(b - 1));
                    errors.back() += ": " + std::to_string(b - start) +
                                     " fixed pieces of one colour in a line; the board would start with a match "
                                     "that it cannot recolour (make one of them random_item)";
                }
                // Reached only when the colour changes, or after a 0, so the next stretch starts
                // at this cell.
                start = b;
            }
        }
    };
    // Rows and columns are scanned separately, so pieces that form a run both ways give two
    // messages.
    scan(true);
    scan(false);
    return errors;
}
