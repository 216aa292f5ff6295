/*
 * Converts level text to a level definition and back. Parse lays the properties it finds over a
 * set of defaults, builds the four grid layers from the board rows, then turns that into a level
 * document and hands it to ReadLevelJson, so property values are interpreted there and not here.
 * Text errors found on the way end the read before that last step. Write goes the other way: the
 * property lines from LevelWriter, one line that sums up the dark cells, then the rows from
 * BoardRows.
 */
#include "core/LevelText.h"

#include <set>
#include <sstream>

#include "core/CellCodes.h"
#include "core/LevelWriter.h"
#include "engine/JsonText.h"

namespace LevelText {

namespace {
using json = nlohmann::json;

// Strips '\r' too, so text with Windows line ends reads the same after std::getline has split it
// at '\n'. A string of blanks only gives "".
std::string Trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return "";
    size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

// "key: value" where the key is a property name.
bool SplitProperty(const std::string& line, std::string& key, std::string& value) {
    // The colon must follow at least one character, each a letter, digit or underscore. A board
    // row starting with "::" is therefore not taken for a property, while "moves: 15" splits into
    // "moves" and "15".
    size_t colon = line.find(':');
    if (colon == std::string::npos || colon == 0) return false;
    for (size_t i = 0; i < colon; ++i) {
        char c = line[i];
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
    }
    key = line.substr(0, colon);
    value = Trim(line.substr(colon + 1));
    return true;
}

bool Playable(TILE_TYPE t) { return t == TILE_TYPE::LIGHT_TILE || t == TILE_TYPE::DARD_TILE; }

// Values are texts, as a property line would give them. Parse copies this object and overwrites
// keys in the copy, so the shared one stays unchanged between calls.
const json& Defaults() {
    static const json d = {{"cookies", "1,1,1,1,1,1"}, {"cookies_weight", "1,1,1,1,1,1"}, {"moves", "20"},
                           {"target_1", "0,0"},        {"target_2", "0,0"},               {"target_3", "0,0"},
                           {"target_4", "0,0"},        {"score_1_star", "1000"},          {"score_2_star", "2000"},
                           {"score_3_star", "3000"},   {"cake", "1"},                     {"target_text", ""}};
    return d;
}
}  // namespace

LevelReadResult Parse(const std::string& text, const std::string& name, bool strict) {
    LevelReadResult out;
    json props = Defaults();
    std::string dark = "none";
    std::vector<std::vector<std::string>> rows;
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        std::string t = Trim(line);
        if (t.empty()) continue;
        std::string key, value;
        // Properties are looked for only until the first board row; after it every line that is
        // not blank is read as cells, even one with a colon in it. When a key is repeated the last
        // value wins. "dark" is kept apart because it changes the tile layer and is not a property
        // of the level document.
        if (rows.empty() && SplitProperty(t, key, value)) {
            if (key == "dark")
                dark = value;
            else
                props[key] = value;
            continue;
        }
        // Passing a size limit ends the read at once, unlike the errors further down, which are
        // collected. This keeps a huge text from filling memory: the 41st row is refused before it
        // is stored.
        if (rows.size() >= size_t(kMaxGridSide)) {
            out.errors.push_back(name + ": more than " + std::to_string(kMaxGridSide) + " board rows (the largest grid side)");
            return out;
        }
        std::istringstream cells(t);
        std::vector<std::string> row;
        for (std::string c; cells >> c;) {
            if (row.size() >= size_t(kMaxGridSide)) {
                out.errors.push_back(name + ": line " + std::to_string(lineNo) + " has more than " +
                                     std::to_string(kMaxGridSide) + " cells (the largest grid side)");
                return out;
            }
            row.push_back(c);
        }
        rows.push_back(std::move(row));
    }
    LevelDefinition lv;
    // Must come before the width is taken from rows[0], which does not exist when there are no
    // rows.
    if (rows.empty()) {
        out.errors.push_back(name + ": no board rows");
        return out;
    }
    lv.row = int(rows.size());
    lv.column = int(rows[0].size());
    std::set<int> darkCells;
    bool darkAll = dark == "all", checkerOdd = dark == "checker", checkerEven = dark == "checker2";
    if (!darkAll && !checkerOdd && !checkerEven && dark != "none") {
        // An empty "dark" value yields no items here, so it acts like "none".
        std::istringstream list(dark);
        for (std::string item; std::getline(list, item, ',');) {
            try {
                size_t used = 0;
                int n = std::stoi(Trim(item), &used);
                // std::stoi stops at the first character that is not part of a number, so "12x"
                // would pass as 12. Comparing the count of characters used with the trimmed length
                // rejects it, and the throw lands in the same handler as stoi's own errors for
                // text without digits or numbers too large for an int.
                if (used != Trim(item).size()) throw std::invalid_argument(item);
                darkCells.insert(n);
            } catch (const std::exception&) {
                out.errors.push_back(name + ": dark: \"" + eng::Printable(item, 40) +
                                     "\" is not a cell number (or all, checker, checker2, none)");
            }
        }
    }
    for (int i = 0; i < lv.row; ++i) {
        if (int(rows[i].size()) != lv.column) {
            out.errors.push_back(name + ": row " + std::to_string(i) + " has " + std::to_string(rows[i].size()) +
                                 " cells; row 0 has " + std::to_string(lv.column));
            // A row of the wrong width adds no cells, which leaves the layers shorter than the
            // grid. That does no harm, because the error just recorded makes Parse return before
            // the layers are used.
            continue;
        }
        for (int j = 0; j < lv.column; ++j) {
            auto cell = CellCodes::Parse(rows[i][j]);
            if (!cell) {
                out.errors.push_back(name + ": row " + std::to_string(i) + ", column " + std::to_string(j) + ": \"" +
                                     eng::Printable(rows[i][j], 20) + "\" is not a cell code");
                // An empty cell stands in for the bad one, so the rest of the board is still
                // examined and one run reports every bad code.
                cell = CellCodes::Cell{};
            }
            int n = lv.Cell(i, j);
            bool isDark = darkAll || (checkerOdd && (i + j) % 2 == 1) || (checkerEven && (i + j) % 2 == 0) ||
                          darkCells.count(n);
            // Only light tiles are darkened; holes and pass-through tiles keep their kind even
            // under "all" or a checker pattern.
            if (isDark && cell->tile == TILE_TYPE::LIGHT_TILE) cell->tile = TILE_TYPE::DARD_TILE;
            lv.tileLayerData.push_back(cell->tile);
            lv.itemLayerData.push_back(cell->item);
            lv.waffleLayerData.push_back(cell->waffle);
            lv.cageLayerData.push_back(cell->cage);
        }
    }
    if (!out.ok()) return out;
    // The empty tile-set source embeds the shared tile set in the document, so the reader needs no
    // file beside the text. The properties ToJson wrote come from a definition with only its grid
    // filled in, so they are replaced by the ones gathered above, as a plain object of key and
    // value.
    json doc = LevelWriter::ToJson(lv, "");
    doc["properties"] = props;
    LevelSource source{name, {}, {}};
    source.strict = strict;
    return ReadLevelJson(doc, source);
}

std::string BoardRows(const LevelDefinition& lv) {
    std::string out;
    for (int i = 0; i < lv.row; ++i) {
        for (int j = 0; j < lv.column; ++j) {
            size_t n = size_t(lv.Cell(i, j));
            // A layer shorter than the grid reads as its type's zero value past its end, so a
            // definition with unfilled layers can still be printed.
            auto at = [&](const auto& layer) { return n < layer.size() ? layer[n] : std::decay_t<decltype(layer[0])>{}; };
            if (j) out += ' ';
            out += CellCodes::Format(at(lv.tileLayerData), at(lv.itemLayerData), at(lv.waffleLayerData),
                                     at(lv.cageLayerData));
        }
        out += '\n';
    }
    return out;
}

std::string Write(const LevelDefinition& lv) {
    std::string out;
    // Held in a named variable because items() only refers to the object; called on a temporary,
    // it would be left dangling during the loop.
    const json props = LevelWriter::Properties(lv);
    for (auto& [key, value] : props.items())
        out += key + ": " + (value.is_string() ? value.get<std::string>() : value.dump()) + "\n";
    // Sets of cell numbers, so the dark cells can be compared as a whole with each pattern Parse
    // knows. Only playable cells enter them: a hole at an odd position must not stop a board from
    // matching "checker".
    std::set<int> dark, playable, odd, even;
    for (int i = 0; i < lv.row; ++i)
        for (int j = 0; j < lv.column; ++j) {
            size_t n = size_t(lv.Cell(i, j));
            TILE_TYPE t = n < lv.tileLayerData.size() ? lv.tileLayerData[n] : TILE_TYPE::NONE;
            if (!Playable(t)) continue;
            playable.insert(int(n));
            ((i + j) % 2 ? odd : even).insert(int(n));
            if (t == TILE_TYPE::DARD_TILE) dark.insert(int(n));
        }
    // Without dark cells the line is left out, since Parse starts from "none". "all" is tried
    // first, then the checker patterns, and a list such as "3,7,12" is the last resort.
    if (!dark.empty()) {
        std::string d;
        if (dark == playable)
            d = "all";
        else if (dark == odd)
            d = "checker";
        else if (dark == even)
            d = "checker2";
        else
            for (int n : dark) d += (d.empty() ? "" : ",") + std::to_string(n);
        out += "dark: " + d + "\n";
    }
    return out + "\n" + BoardRows(lv);
}

}  // namespace LevelText
