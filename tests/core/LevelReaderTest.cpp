/*
 * Checks the way of a level from JSON or short board text into a LevelDefinition, and from there
 * into the LevelLoader. Most tests take a correct document from Doc, change one part and read it
 * again; the result is either a level to compare or errors that have to name the place. Edits by
 * index rely on the writer's layer order: 0 is the tile layer, 1 the waffles, 2 the items. The
 * loader tests move the process-wide asset root to a temporary folder and put it back afterwards.
 * Files with outsized or mistyped content come from the fixtures folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "LogCapture.h"
#include "core/LevelLoader.h"
#include "core/LevelReader.h"
#include "core/LevelText.h"
#include "core/LevelTiles.h"
#include "core/LevelWriter.h"
#include "engine/Engine.h"
#include "engine/Resources.h"

namespace fs = std::filesystem;
using json = nlohmann::json;
using T = ITEM_TYPE;

namespace {

// A small level with every layer, over the embedded shared tile set.
json Doc(const std::string& text = "b. g.~1\n?.^ ##\n") {
    // The default text is a 2 by 2 board: a blue, a green on a waffle, a caged random cookie and a
    // hole.
    auto r = LevelText::Parse(text);
    // EXPECT and not ASSERT, because ASSERT can return just from a function without a result.
    EXPECT_TRUE(r.ok()) << (r.errors.empty() ? "" : r.errors[0]);
    return LevelWriter::ToJson(r.level, "");
}

// The properties of a document as an object (the writer makes the editor's list).
json& Props(json& doc) {
    // A document already converted is handed back as it is, so repeated calls edit the same
    // object. The reference points into doc and does not outlive a new assignment to it.
    if (doc["properties"].is_object()) return doc["properties"];
    json obj = json::object();
    for (auto& p : doc["properties"]) obj[p["name"].get<std::string>()] = p["value"];
    doc["properties"] = obj;
    return doc["properties"];
}

// The source has a name but no path and no folder; the name is what error messages start from.
LevelReadResult Read(const json& doc) { return ReadLevelJson(doc, LevelSource{"test.json", {}, {}}); }

// All the pieces have to stand in one message. Spread over two messages they do not count, and
// with no errors the answer is false.
bool Mentions(const LevelReadResult& r, std::initializer_list<std::string> pieces) {
    for (auto& e : r.errors) {
        bool all = true;
        for (auto& p : pieces) all = all && e.find(p) != std::string::npos;
        if (all) return true;
    }
    return false;
}

std::string AllErrors(const LevelReadResult& r) {
    std::string s;
    for (auto& e : r.errors) s += e + "\n";
    return s;
}

// A cell's number is the tile's id plus 1, because 0 means an empty cell: the tile with id 0 is
// written as 1.
int Gid(const std::string& name) { return LevelTiles::SharedTileId(name) + 1; }

}  // namespace

TEST(LevelReaderTest, ColourFlagsAndWeights) {
    json doc = Doc();
    // Flags and weights are read by position. Colours 1, 3, 5 and 6 are on, so the weights 3, 1, 2
    // and 1 are kept and those of colours 2 and 4 dropped.
    Props(doc)["cookies"] = "1,0,1,0,1,1";
    Props(doc)["cookies_weight"] = "3,1,1,1,2,1";
    auto r = Read(doc);
    ASSERT_TRUE(r.ok()) << AllErrors(r);
    EXPECT_EQ(r.level.usingCookies, (std::vector<T>{T::COOKIE_1, T::COOKIE_3, T::COOKIE_5, T::COOKIE_6}));
    EXPECT_EQ(r.level.usingColors, (std::vector<int>{1, 3, 5, 6}));
    EXPECT_EQ(r.level.cookieWeight, (std::vector<int>{3, 1, 2, 1}));

    // Weights are relative: blue comes up 3 times in 7.
    eng::Engine engine;
    // A fixed seed, so the share measured below does not vary from run to run.
    engine.random().Seed(11);
    int blue = 0, n = 7000;
    for (int i = 0; i < n; ++i) {
        T t = r.level.RandomCookie();
        ASSERT_NE(t, T::COOKIE_2);
        blue += t == T::COOKIE_1;
    }
    // About 3000 of the 7000 draws should be blue; 0.03 allows 210 either way, some five standard
    // deviations.
    EXPECT_NEAR(blue / double(n), 3.0 / 7.0, 0.03);
    for (int i = 0; i < 100; ++i) {
        int c = r.level.RandomColor();
        EXPECT_TRUE(c == 1 || c == 3 || c == 5 || c == 6) << c;
    }
}

// A target is type, amount and colour. A text that is short or too long is still read without an
// error: a fourth part drops the colour, an unknown type 14 becomes NONE but keeps its amount of
// 5, and a type alone becomes NONE.
TEST(LevelReaderTest, TargetTexts) {
    struct Case { const char* text; TARGET_TYPE type; int amount, color; };
    for (auto c : {Case{"2,30,4", TARGET_TYPE::COOKIE, 30, 4}, Case{"2,30", TARGET_TYPE::COOKIE, 30, 0},
                   Case{"2,30,4,9", TARGET_TYPE::COOKIE, 30, 0}, Case{"0,0", TARGET_TYPE::NONE, 0, 0},
                   Case{"14,5", TARGET_TYPE::NONE, 5, 0}, Case{"5", TARGET_TYPE::NONE, 0, 0},
                   Case{" 5 , 3 , 2 ", TARGET_TYPE::COLLECTIBLE, 3, 2}}) {
        json doc = Doc();
        Props(doc)["target_2"] = c.text;
        auto r = Read(doc);
        ASSERT_TRUE(r.ok()) << c.text << "\n" << AllErrors(r);
        EXPECT_EQ(r.level.target2Type, c.type) << c.text;
        EXPECT_EQ(r.level.target2Amount, c.amount) << c.text;
        EXPECT_EQ(r.level.target2Color, c.color) << c.text;
    }
}

TEST(LevelReaderTest, OptionalListsAndNumbers) {
    json doc = Doc();
    json& p = Props(doc);
    p["gingerbread"] = "";
    p.erase("gingerbread_weight");  // not needed while gingerbread is ""
    // The empty entry between the commas is skipped, not read as column 0.
    p["collectible_generate_marker"] = "2,,5";
    // An empty text for a number means 0, and blanks around one are ignored.
    p["gingerbread_max_on_board"] = "";
    p["marshmallow_more_than_target"] = " 4 ";
    // A JSON number is taken as well as a text.
    p["moves"] = 25;
    auto r = Read(doc);
    ASSERT_TRUE(r.ok()) << AllErrors(r);
    EXPECT_TRUE(r.level.usingGingerbreads.empty());
    EXPECT_EQ(r.level.collectibleGenerateMarkers, (std::vector<int>{2, 5}));
    EXPECT_EQ(r.level.maxGingerbread, 0);
    EXPECT_EQ(r.level.marshmallowMoreThanTarget, 4);
    EXPECT_EQ(r.level.moves, 25);

    // With flags set the weights are needed again. A 0 for a kind that is off does no harm; kinds
    // 2 and 6 keep 2 and 1.
    p["gingerbread"] = "0,1,0,0,0,1";
    p["gingerbread_weight"] = "0,2,0,0,0,1";
    r = Read(doc);
    ASSERT_TRUE(r.ok()) << AllErrors(r);
    EXPECT_EQ(r.level.usingGingerbreads, (std::vector<T>{T::GINGERBREAD_2, T::GINGERBREAD_6}));
    EXPECT_EQ(r.level.gingerbreadWeight, (std::vector<int>{2, 1}));
}

// Cells are stored row by row, so index 2 on this board is row 1, column 0. The functions named
// DataTo look a cell number up through the tile's name, apart from DataToTargetType, which takes
// the target's own number.
TEST(LevelReaderTest, CellsAndTheirLayers) {
    auto r = LevelText::Parse("b. g.~1\n?.^ ##\n");
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.level.column, 2);
    EXPECT_EQ(r.level.row, 2);
    EXPECT_EQ(r.level.tileLayerData, (std::vector<TILE_TYPE>{TILE_TYPE::LIGHT_TILE, TILE_TYPE::LIGHT_TILE,
                                                             TILE_TYPE::LIGHT_TILE, TILE_TYPE::NONE}));
    EXPECT_EQ(r.level.itemLayerData, (std::vector<T>{T::COOKIE_1, T::COOKIE_2, T::COOKIE_RAMDOM, T::NONE}));
    EXPECT_EQ(r.level.waffleLayerData[1], WAFFLE_TYPE::WAFFLE_1);
    EXPECT_EQ(r.level.cageLayerData[2], CAGE_TYPE::CAGE_1);
    EXPECT_EQ(r.level.DataToItemType(0), T::NONE);
    EXPECT_EQ(r.level.DataToItemType(Gid("blue_row_breaker")), T::COOKIE_1_ROW_BREAKER);
    EXPECT_EQ(r.level.DataToTileType(Gid("dark_tile")), TILE_TYPE::DARD_TILE);
    EXPECT_EQ(r.level.DataToItemType(Gid("dark_tile")), T::NONE);  // a name the layer does not know
    EXPECT_EQ(LevelDefinition::DataToTargetType(13), TARGET_TYPE::ROCK_CANDY);
    // 13 is the last target type, so 14 is the first number past it.
    EXPECT_EQ(LevelDefinition::DataToTargetType(14), TARGET_TYPE::NONE);

    // Numbers as texts, and a tile the layer cannot use is only a warning.
    json doc = Doc();
    doc["width"] = "2";
    // The first cell is a number written as text. The second is a floor tile, which is no item, so
    // that cell ends as NONE with one warning and the level still loads.
    doc["layers"][2]["data"] = {std::to_string(Gid("blue")), Gid("light_tile"), 0, 0};
    r = Read(doc);
    ASSERT_TRUE(r.ok()) << AllErrors(r);
    EXPECT_EQ(r.level.itemLayerData[0], T::COOKIE_1);
    EXPECT_EQ(r.level.itemLayerData[1], T::NONE);
    ASSERT_EQ(r.warnings.size(), 1u);
    EXPECT_NE(r.warnings[0].find("light_tile"), std::string::npos);
}

TEST(LevelReaderTest, EditorFormsReadTheSame) {
    json plain = Doc();
    auto base = Read(plain);
    ASSERT_TRUE(base.ok()) << AllErrors(base);

    // Properties as an object instead of the editor's list.
    json asObject = plain;
    // Called for its effect: it turns the property list into an object within the document.
    Props(asObject);
    EXPECT_EQ(Read(asObject).level, base.level);

    // Tiles as an object keyed by id.
    json tilesObject = plain;
    json tiles = json::object();
    // The id moves from the entry into the key, as text, and just the picture is left inside.
    for (auto& t : plain["tilesets"][0]["tiles"]) tiles[std::to_string(t["id"].get<int>())] = {{"image", t["image"]}};
    tilesObject["tilesets"][0]["tiles"] = tiles;
    EXPECT_EQ(Read(tilesObject).level, base.level);

    // Two tile sets: floors in one, the rest renumbered from firstgid 101 in another.
    json two = plain;
    json floors = json::array(), rest = json::array();
    for (auto& t : plain["tilesets"][0]["tiles"]) {
        int id = t["id"];
        // The first four tiles keep their ids; the others start again from 0 in the second set, so
        // id 4 becomes 0.
        if (id < 4)
            floors.push_back(t);
        else
            rest.push_back({{"id", id - 4}, {"image", t["image"]}});
    }
    two["tilesets"] = {{{"firstgid", 1}, {"tiles", floors}}, {{"firstgid", 101}, {"tiles", rest}}};
    // The cells follow the renumbering: 5 was id 4, now id 0 of the second set, and becomes 5 - 5
    // + 101 = 101. Numbers up to 4, with 0 for an empty cell, stay.
    for (auto& layer : two["layers"])
        for (auto& v : layer["data"])
            if (v.get<int>() > 4) v = v.get<int>() - 5 + 101;
    auto r = Read(two);
    ASSERT_TRUE(r.ok()) << AllErrors(r);
    LevelDefinition a = r.level, b = base.level;
    // The names belong to the cell numbers, which differ between the two documents. Everything
    // else has to be equal.
    a.names.clear();
    b.names.clear();
    EXPECT_EQ(a, b);
}

TEST(LevelReaderTest, TileSetInItsOwnFile) {
    fs::path dir = fs::temp_directory_path() / ("cookie-tileset-" + std::to_string(::getpid()));
    fs::create_directories(dir / "Tiles");
    json ts = LevelWriter::SharedTileset();
    // The first number belongs to the level's reference to the set, not to the set's own file.
    ts.erase("firstgid");
    std::ofstream(dir / "Tiles" / "set.json") << ts.dump();
    std::ofstream(dir / "Tiles" / "set.tsx") << "<?xml version=\"1.0\"?><tileset/>";
    json doc = Doc();
    auto base = Read(doc);
    doc["tilesets"] = {{{"firstgid", 1}, {"source", "Tiles/set.json"}}};
    // This file is not written; its path tells the reader which folder the set's path is relative
    // to.
    fs::path file = dir / "7.json";
    auto r = ReadLevelJson(doc, LevelSource{"7.json", file, {}});
    ASSERT_TRUE(r.ok()) << AllErrors(r);
    EXPECT_EQ(r.level, base.level);

    // The XML form of a tile set is refused, with a message that names the file and the form
    // wanted.
    doc["tilesets"][0]["source"] = "Tiles/set.tsx";
    r = ReadLevelJson(doc, LevelSource{"7.json", file, {}});
    EXPECT_TRUE(Mentions(r, {"7.json", "set.tsx", "JSON"})) << AllErrors(r);

    doc["tilesets"][0]["source"] = "Tiles/missing.json";
    r = ReadLevelJson(doc, LevelSource{"7.json", file, {}});
    EXPECT_TRUE(Mentions(r, {"missing.json"})) << AllErrors(r);

    // A level shipped in the assets may not reach out of them.
    doc["tilesets"][0]["source"] = "../Tiles/set.json";
    // The third field is the folder that references may not leave. "../Tiles/set.json" leads from
    // Levels to a file that does exist, so the refusal is about its place and not about its
    // absence.
    r = ReadLevelJson(doc, LevelSource{"Levels/7", dir / "Levels" / "7.json", dir / "Levels"});
    EXPECT_TRUE(Mentions(r, {"outside"})) << AllErrors(r);
    fs::remove_all(dir);
}

// Six faults in one document, and each has to be reported: reading goes on after the first one.
TEST(LevelReaderTest, EveryProblemIsReportedWithItsPlace) {
    json doc = Doc();
    json& p = Props(doc);
    p["moves"] = "twenty";
    p["target_3"] = "2,x";
    // A number where text is required; as flags it would look right, but its kind is wrong.
    p["cookies"] = 111111;
    p.erase("cake");
    // Index 1 in a grid two wide is row 0, column 1, the place the message gives.
    doc["layers"][2]["data"][1] = 500;               // a tile no tile set defines
    doc["layers"][0]["data"] = {Gid("light_tile")};  // too few cells
    auto r = Read(doc);
    EXPECT_FALSE(r.ok());
    EXPECT_TRUE(Mentions(r, {"test.json", "moves", "twenty"})) << AllErrors(r);
    EXPECT_TRUE(Mentions(r, {"target_3", "x"})) << AllErrors(r);
    EXPECT_TRUE(Mentions(r, {"cookies", "text"})) << AllErrors(r);
    EXPECT_TRUE(Mentions(r, {"cake", "missing"})) << AllErrors(r);
    EXPECT_TRUE(Mentions(r, {"item_layer", "row 0, column 1", "500", "not defined"})) << AllErrors(r);
    // One cell was given where 2 by 2 needs 4, and the message says both numbers.
    EXPECT_TRUE(Mentions(r, {"tile_layer", "1 cells", "4"})) << AllErrors(r);
}

TEST(LevelReaderTest, EncodedAndMalformedDocuments) {
    json doc = Doc();
    // An encoded layer is refused for its form. The error names the layer and the form the editor
    // should save in.
    doc["layers"][1]["data"] = "eJxjYGBgAAAABAAB";
    doc["layers"][1]["encoding"] = "base64";
    doc["layers"][1]["compression"] = "zlib";
    auto r = Read(doc);
    EXPECT_TRUE(Mentions(r, {"waffle_layer", "CSV"})) << AllErrors(r);

    doc = Doc();
    // 2147483648 + 1: the top bit is the editor's mark for a flipped tile, set here on tile 1.
    doc["layers"][2]["data"][0] = 2147483649LL;  // a flipped tile
    EXPECT_TRUE(Mentions(Read(doc), {"flipped"}));

    doc = Doc();
    doc["layers"].erase(0);
    EXPECT_TRUE(Mentions(Read(doc), {"tile_layer"}));

    doc = Doc();
    doc["layers"].push_back(doc["layers"][2]);
    EXPECT_TRUE(Mentions(Read(doc), {"item_layer", "more than once"}));

    // A wrong top-level type, missing parts, a negative size and text that is no JSON end in an
    // error with the source's name, not in an exception.
    for (const char* text : {"[]", "{}", "{\"width\": -2}", "not json"}) {
        auto bad = ReadLevelText(text, LevelSource{"odd.json", {}, {}});
        EXPECT_FALSE(bad.ok()) << text;
        EXPECT_TRUE(Mentions(bad, {"odd.json"})) << text;
    }
    // A value 25.0 is not a whole number; blanks around one are fine.
    doc = Doc();
    Props(doc)["moves"] = 25.5;
    EXPECT_TRUE(Mentions(Read(doc), {"moves"}));
    Props(doc)["moves"] = " 25 ";
    EXPECT_TRUE(Read(doc).ok());
}

TEST(LevelReaderTest, LevelsTheBoardCannotStartAreRejected) {
    // No colour to draw new cookies from.
    json doc = Doc();
    // Colours are switched on but none has any weight, so the draw would have nothing to pick.
    Props(doc)["cookies_weight"] = "0,0,0,0,0,0";
    EXPECT_TRUE(Mentions(Read(doc), {"cookies", "weight"}));
    // The opposite case: good weights, but no colour switched on.
    Props(doc)["cookies"] = "0,0,0,0,0,0";
    Props(doc)["cookies_weight"] = "1,1,1,1,1,1";
    EXPECT_TRUE(Mentions(Read(doc), {"cookies"}));
    doc = Doc();
    // The list needs one weight for each of the six colours, like the flags; two are not filled up
    // with zeros.
    Props(doc)["cookies_weight"] = "1,1";
    EXPECT_TRUE(Mentions(Read(doc), {"cookies_weight", "2 items"}));
    doc = Doc();
    // The same rule for gingerbread, which applies once a kind is switched on.
    Props(doc)["gingerbread"] = "1,0,0,0,0,0";
    Props(doc)["gingerbread_weight"] = "0,0,0,0,0,0";
    EXPECT_TRUE(Mentions(Read(doc), {"gingerbread", "weight"}));

    // A line of fixed colours that the start-of-level recolouring could never break.
    auto fixed = LevelText::Parse("b. b| Gb ?.\n?. ?. ?. ?.\n");
    // The line is made by colour and not by kind: a plain cookie, a breaker and a gingerbread, all
    // blue. The random fourth cell does not help, because the first three are already a line.
    EXPECT_TRUE(Mentions(fixed, {"row 0, columns 0-2", "fixed"})) << AllErrors(fixed);
    auto column = LevelText::Parse("?. rx\n?. r.\n?. r*\n");
    EXPECT_TRUE(Mentions(column, {"column 1, rows 0-2"})) << AllErrors(column);
    // A random cell, a hole or a non-matching piece breaks the line.
    for (const char* ok : {"b. b. ?. b.\n", "b. b. ## b.\n", "b. b. :: b.\n", "b. b. @@ b.\n", "b. b. mm b.\n",
                           "b. b. Rb b.\n", "b. g. b. b.\n"})
        EXPECT_TRUE(LevelText::Parse(ok).ok()) << ok;
}

namespace {
// Points the asset root at a temporary folder, so LevelLoader finds the levels a test writes under
// the numbers it gives them.
class LevelLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("cookie-loader-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "Levels");
        // Copied while root() still gives the real assets; after SetRoot the same call would give
        // the temporary folder.
        fs::copy(eng::Resources::root() / "Levels" / "Tiles", dir / "Levels" / "Tiles");
        savedRoot = eng::Resources::root();
        eng::Resources::SetRoot(dir);
        loader = engine.CreateObject("LevelLoader")->AddComponent<LevelLoader>();
    }
    void TearDown() override {
        // The root outlives the fixture, so it goes back before the folder is removed; later tests
        // would otherwise look for assets in a folder that is gone.
        eng::Resources::SetRoot(savedRoot);
        fs::remove_all(dir);
    }
    // The unnamed stream closes at the end of the statement, so the file is complete before a
    // load.
    void Write(int level, const std::string& text) { std::ofstream(dir / "Levels" / (std::to_string(level) + ".json")) << text; }
    // A failed ASSERT leaves just this helper. The test itself goes on and fails at its load.
    void WriteText(int level, const std::string& boardText) {
        auto r = LevelText::Parse(boardText);
        ASSERT_TRUE(r.ok());
        Write(level, LevelWriter::FileText(r.level));
    }

    fs::path dir, savedRoot;
    eng::Engine engine;
    LevelLoader* loader = nullptr;
};
}  // namespace

TEST_F(LevelLoaderTest, MalformedLevelLeavesThePreviousOneIntact) {
    WriteText(1, "moves: 17\n\nb. g. ?.\n");
    loader->level = 1;
    ASSERT_TRUE(loader->LoadLevel(false));
    // A copy and not a reference, which would follow the loader and be equal to itself.
    LevelDefinition before = loader->definition();
    EXPECT_EQ(before.moves, 17);

    // The second file breaks half way: its first layers read fine, then a cell is bad.
    json doc = json::parse(LevelWriter::FileText(LevelText::Parse("moves: 9\n\ng. g. b. y.\n").level));
    // The fault lies in the third layer, after the size and two layers have been read. The file's
    // 9 moves and four columns would show in the comparison if any of it had been taken over.
    doc["layers"][2]["data"][3] = 999;
    Write(2, doc.dump());
    loader->level = 2;
    LogCapture log;
    EXPECT_FALSE(loader->LoadLevel(false));
    EXPECT_EQ(loader->definition(), before);
    // The number asked for stays, although the content is still that of level 1.
    EXPECT_EQ(loader->level, 2);
    EXPECT_TRUE(log.ErrorMentions({"Levels/2", "item_layer", "column 3", "999"}));

    // A level number without a file changes nothing either.
    loader->level = 3;
    EXPECT_FALSE(loader->LoadLevel(false));
    EXPECT_EQ(loader->definition(), before);
    EXPECT_TRUE(log.ErrorMentions({"Levels/3"}));
}

TEST_F(LevelLoaderTest, EachFileNamesItsOwnTiles) {
    // Loaded first, so names left over from its tile set would show when level 2 is read.
    WriteText(1, "b. b. g.\n");
    // Level 2 numbers its pictures differently: id 0 is "red", id 1 is "light_tile".
    json doc = LevelWriter::ToJson(LevelText::Parse("r. r. y.\n").level, "");
    doc["tilesets"][0]["tiles"] = {{{"id", 0}, {"image", "x/red.png"}},
                                   {{"id", 1}, {"image", "x/light_tile.png"}},
                                   {{"id", 2}, {"image", "x/yellow.png"}}};
    // Cell numbers are the id plus 1: 2 is light_tile, 1 is red and 3 is yellow. Under the shared
    // numbering they would mean other pictures.
    doc["layers"][0]["data"] = {2, 2, 2};
    doc["layers"][1]["data"] = {0, 0, 0};
    doc["layers"][2]["data"] = {1, 1, 3};
    doc["layers"][3]["data"] = {0, 0, 0};
    Write(2, doc.dump());
    loader->level = 1;
    ASSERT_TRUE(loader->LoadLevel(false));
    loader->level = 2;
    ASSERT_TRUE(loader->LoadLevel(false));
    EXPECT_EQ(loader->itemLayerData, (std::vector<T>{T::COOKIE_5, T::COOKIE_5, T::COOKIE_6}));
    // Level 2 defines three tiles, so the names of level 1 were replaced and not added to.
    EXPECT_EQ(loader->names.size(), 3u);
}

TEST_F(LevelLoaderTest, DebugLoadPlaysTheShowcaseLevel) {
    WriteText(999, "moves: 31\n\n?. ?. ?.\n");
    // Level 5 has no file here. With true the loader passes over this number, loads 999 and stores
    // 999 as the level.
    loader->level = 5;
    ASSERT_TRUE(loader->LoadLevel(true));
    EXPECT_EQ(loader->level, 999);
    EXPECT_EQ(loader->moves, 31);
}

TEST_F(LevelLoaderTest, ClearEmptiesTheListsAndKeepsTheRest) {
    // Sets a target and markers, so Clear has something to empty in each place looked at below.
    WriteText(1, "moves: 12\ntarget_1: 2,10,3\ncollectible_collect_marker: 1,2\n\nb. g. ?.\n");
    loader->level = 1;
    ASSERT_TRUE(loader->LoadLevel(false));
    loader->Clear();
    EXPECT_TRUE(loader->itemLayerData.empty());
    EXPECT_TRUE(loader->usingColors.empty());
    EXPECT_TRUE(loader->collectibleCollectColumnMarkers.empty());
    EXPECT_EQ(loader->target1Type, TARGET_TYPE::NONE);
    EXPECT_EQ(loader->target1Amount, 0);
    // The moves and the grid's size are kept, so after Clear the column count no longer says that
    // there are cells.
    EXPECT_EQ(loader->moves, 12);
    EXPECT_EQ(loader->column, 3);
    EXPECT_EQ(loader->RandomCookie(), T::NONE);  // an empty bag draws nothing
}

namespace {
// Built from the source folder given at compile time, so the test does not depend on the directory
// it is started in.
fs::path Regress(const std::string& name) { return fs::path(COOKIE_SOURCE_DIR) / "tests/fixtures/regress" / name; }
}  // namespace

// The sides sit at the edges of integer arithmetic. 46340 is the largest whose square, 2147395600,
// still fits a signed 32-bit number, so an overflow check alone would let it through. 3037000500
// is the smallest whose square passes a signed 64-bit number. The limit of 40 a side has to be
// applied before cells are counted or made.
TEST(LevelReaderTest, OutsizedGridsAndListsAreRefusedBeforeAnythingIsMade) {
    struct Case {
        std::string file;
        std::initializer_list<std::string> says;
    } cases[] = {
        // A 42-byte file that used to ask for two thousand million cells.
        {"level-huge-grid.json", {"\"width\"", "46340", "largest grid side, 40"}},
        // 65536 x 65536 wrapped to 0 cells.
        {"level-grid-wraps-to-zero.json", {"65536", "largest grid side"}},
        {"level-cell-count-overflow.json", {"\"height\"", "3037000500 is out of range"}},
    };
    for (const Case& c : cases) {
        auto r = ReadLevelFile(Regress(c.file));
        EXPECT_FALSE(r.ok()) << c.file;
        EXPECT_TRUE(Mentions(r, c.says)) << c.file << ":\n" << AllErrors(r);
        // A product that wrapped to zero may not appear in a message as the cell count.
        for (auto& e : r.errors) EXPECT_EQ(e.find("= 0"), std::string::npos) << e;
    }
    json doc = Doc();
    doc["layers"][0]["data"] = json::array();
    // The largest grid has 40 x 40 = 1600 cells, so 2000 fit no grid at all, whatever size the
    // document gives.
    for (int i = 0; i < 2000; ++i) doc["layers"][0]["data"].push_back(1);
    auto r = Read(doc);
    EXPECT_TRUE(Mentions(r, {"tile_layer", "2000 cells", "largest grid"})) << AllErrors(r);
    EXPECT_LT(r.errors.size(), 5u) << "one message, not one a cell";

    // Twenty thousand arrays inside one another: the depth has to be limited, because code that
    // follows them by recursion could run out of stack.
    std::string deep = std::string(20000, '[') + std::string(20000, ']');
    EXPECT_TRUE(Mentions(ReadLevelText(deep, LevelSource{"deep.json", {}, {}}), {"deep.json", "nested more than"}));
}

TEST(LevelReaderTest, MessagesSayWhatIsWrongAndShowNoRawBytes) {
    json doc = Doc();
    // 1e20 is a whole number but fits no integer field, so the message has to speak of the range;
    // calling it not whole would mislead.
    Props(doc)["moves"] = 1e20;
    EXPECT_TRUE(Mentions(Read(doc), {"moves", "out of range"})) << AllErrors(Read(doc));
    EXPECT_FALSE(Mentions(Read(doc), {"is not a whole number"}));
    // The escape byte would be obeyed by a terminal that shows the message, so it has to come out
    // as the visible text \x1B.
    Props(doc)["moves"] = "9\x1b[31m";
    auto r = Read(doc);
    EXPECT_TRUE(Mentions(r, {"moves", "\\x1B[31m"})) << AllErrors(r);
    for (auto& e : r.errors) EXPECT_EQ(e.find('\x1b'), std::string::npos);
    // The bytes FE and FF do not occur in UTF-8, so they have to be written as codes too.
    auto text = LevelText::Parse("b. \xfe\xff b.\n", "t");
    ASSERT_FALSE(text.ok());
    EXPECT_NE(text.errors[0].find("\\xFE\\xFF"), std::string::npos) << text.errors[0];
}

TEST(LevelReaderTest, UnknownPropertiesAreReportedAndErrorsWhenStrict) {
    json doc = Doc();
    // The misspelt key stands beside the real "moves", so nothing is missing and the level still
    // reads; the stray key brings a warning with the nearest known name.
    Props(doc)["mvoes"] = 15;
    auto r = Read(doc);
    ASSERT_TRUE(r.ok()) << AllErrors(r);
    ASSERT_EQ(r.warnings.size(), 1u);
    EXPECT_NE(r.warnings[0].find("test.json: property \"mvoes\""), std::string::npos) << r.warnings[0];
    EXPECT_NE(r.warnings[0].find("did you mean \"moves\""), std::string::npos) << r.warnings[0];
    LevelSource strict{"test.json", {}, {}};
    // The same document again: strict turns the warning into an error.
    strict.strict = true;
    EXPECT_TRUE(Mentions(ReadLevelJson(doc, strict), {"mvoes"}));

    // Level text goes through the same rules, read from a file as it is.
    auto fromFile = ReadLevelFile(Regress("level-text-typo.txt"));
    ASSERT_TRUE(fromFile.ok()) << AllErrors(fromFile);
    ASSERT_EQ(fromFile.warnings.size(), 1u);
    EXPECT_NE(fromFile.warnings[0].find("level-text-typo.txt: property \"mvoes\""), std::string::npos);
    EXPECT_EQ(fromFile.level.row, 2);
    // The second argument asks for strict reading, so the typo that was a warning above now fails
    // the file.
    EXPECT_FALSE(ReadLevelFile(Regress("level-text-typo.txt"), true).ok());
}

TEST(LevelReaderTest, SpawningMarkersMustNameUsableColumns) {
    const std::string gingerbread = "target_1: 11,3\ngingerbread: 1,0,0,0,0,0\ngingerbread_weight: 1,0,0,0,0,0\n";
    const std::string collectible = "target_1: 5,3,1\ncollectible_max_on_board: 2\n";
    // Three columns and two rows, with holes at row 0, column 0 and row 1, column 2. The two kinds
    // are held to different rows: a gingerbread column needs a cell in row 1, the last, and a
    // collectible column one in row 0, the first. So column 0 suits gingerbread but not
    // collectibles, column 2 the reverse, and column 1 both.
    const std::string rows = "\n## b. g.\nb. g. ##\n";
    struct Case {
        std::string props;
        const char* says;  // nullptr: fine
    } cases[] = {
        {gingerbread + "gingerbread_generate_marker: 0,1", nullptr},
        {gingerbread + "gingerbread_generate_marker: 3", "column 3 is outside the grid"},
        {gingerbread + "gingerbread_generate_marker: -1", "column -1 is outside the grid"},
        {gingerbread + "gingerbread_generate_marker: 2", "column 2 has a hole in row 1"},
        {collectible + "collectible_generate_marker: 1,2", nullptr},
        {collectible + "collectible_generate_marker: 0", "column 0 has a hole in row 0"},
        {collectible + "collectible_generate_marker: 7", "column 7 is outside the grid"},
        // Markers of a target the level does not have are not used.
        {"collectible_generate_marker: 9\ngingerbread_generate_marker: 9", nullptr},
    };
    for (const Case& c : cases) {
        // The second argument is the source's name, which has to appear in the same message as the
        // complaint.
        auto r = LevelText::Parse(c.props + rows, "markers");
        if (!c.says) {
            EXPECT_TRUE(r.ok()) << c.props << "\n" << AllErrors(r);
        } else {
            EXPECT_TRUE(Mentions(r, {"markers", c.says})) << c.props << "\n" << AllErrors(r);
        }
    }
}
