// The level files we ship: they load cleanly, they open in the level editor and
// come back from it unchanged, and the checker agrees.
#include <gtest/gtest.h>

#include "tests/support/Shell.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>

#include "LogCapture.h"
#include "app/LevelBot.h"
#include "core/LevelAdvice.h"
#include "core/LevelText.h"
#include "core/LevelLoader.h"
#include "core/LevelReader.h"
#include "core/LevelTiles.h"
#include "engine/AtomicFile.h"
#include "engine/Engine.h"
#include "engine/Resources.h"

namespace fs = std::filesystem;

namespace {
// Absolute, because the paths are also handed to other programs and written into a level file in
// another directory.
fs::path LevelsDir() { return fs::absolute(eng::Resources::root() / "Levels"); }

// Level numbers in ascending order, taken from the file names. The iterator does not descend, so
// the tile set under Tiles is not picked up. A .json file here whose name does not start with a
// number makes std::stoi throw and fails the test.
std::vector<int> ShippedLevels() {
    std::vector<int> out;
    for (auto& e : fs::directory_iterator(LevelsDir()))
        if (e.path().extension() == ".json") out.push_back(std::stoi(e.path().stem().string()));
    std::sort(out.begin(), out.end());
    return out;
}

// Runs a command; its output and exit status.
std::pair<std::string, int> RunCommand(const std::string& cmd) {
    auto r = testsupport::Shell(cmd);
    return {r.output, r.code};
}

// Gives an empty directory, deleting what an earlier run left there. The process id keeps parallel
// runs apart, but a second call with the same name in one process wipes the first one's files.
// Callers remove it themselves, so a failed ASSERT leaves it behind.
fs::path TempDir(const std::string& what) {
    fs::path d = fs::temp_directory_path() / ("cookie-" + what + "-" + std::to_string(::getpid()));
    fs::remove_all(d);
    fs::create_directories(d);
    return d;
}
}  // namespace

TEST(ShippedLevelsTest, EveryLevelLoadsWithoutAProblem) {
    auto levels = ShippedLevels();
    // Guards against a listing that is empty or incomplete, which would let the loop below pass
    // without checking much.
    for (int n : {1, 2, 3, 999}) EXPECT_NE(std::find(levels.begin(), levels.end(), n), levels.end()) << n;
    eng::Engine engine;
    // One loader serves all levels in turn, so values left over from the previous level would show
    // up here too.
    auto* loader = engine.CreateObject("LevelLoader")->AddComponent<LevelLoader>();
    for (int n : levels) {
        // Created anew for each level, so a logged problem is counted against the level that
        // caused it.
        LogCapture log;
        loader->level = n;
        EXPECT_TRUE(loader->LoadLevel(false)) << n;
        EXPECT_TRUE(log.errors.empty() && log.warnings.empty()) << n;
        EXPECT_GE(loader->moves, 1) << n;
        EXPECT_EQ(loader->names.size(), LevelTiles::SharedTileNames().size()) << n << ": the shared tile set";
        EXPECT_LT(loader->score1Star, loader->score2Star);
        EXPECT_LT(loader->score2Star, loader->score3Star);
    }
}

TEST(ShippedLevelsTest, SharedTileSetNamesEveryTileInOrder) {
    auto text = eng::ReadWholeFile(LevelsDir() / "Tiles" / "cookies.json");
    ASSERT_TRUE(text);
    auto ts = nlohmann::json::parse(*text);
    const auto& names = LevelTiles::SharedTileNames();
    ASSERT_EQ(ts["tiles"].size(), names.size());
    for (size_t i = 0; i < names.size(); ++i) {
        // Ids must equal positions, so inserting or reordering a name in one list without the
        // other fails here.
        EXPECT_EQ(ts["tiles"][i]["id"], i);
        std::string image = ts["tiles"][i]["image"];
        // The slash and the extension pin the whole file name; a name that is merely the tail of
        // another would otherwise match.
        EXPECT_NE(image.find("/" + names[i] + ".png"), std::string::npos) << image;
    }
    EXPECT_EQ(ts["type"], "tileset");
    EXPECT_TRUE(ts.contains("tilewidth") && ts.contains("tileheight"));
    // 4 floors + 3 waffles + 1 cage + 73 pieces.
    EXPECT_EQ(names.size(), 81u);
    // A set drops duplicates, so equal sizes mean that no name occurs twice.
    std::set<std::string> unique(names.begin(), names.end());
    EXPECT_EQ(unique.size(), names.size());
}

TEST(ShippedLevelsTest, TheEditorOpensAndSavesEveryLevelUnchanged) {
    if (RunCommand("command -v tiled").second != 0) GTEST_SKIP() << "the level editor (tiled) is not installed";
    fs::path out = TempDir("tiled");
    for (int n : ShippedLevels()) {
        fs::path in = LevelsDir() / (std::to_string(n) + ".json");
        LevelReadResult shipped = ReadLevelFile(in);
        ASSERT_TRUE(shipped.ok()) << n;
        // Two saves per level, one that refers to the tile set and one that carries it inside the
        // file; the reader has to accept both.
        for (const char* flags : {"", "--embed-tilesets "}) {
            // An empty flags string starts with the terminating zero, which counts as false, so
            // level 7 gives 7.json and then 7-embedded.json.
            fs::path saved = out / (std::to_string(n) + (*flags ? "-embedded" : "") + ".json");
            // The offscreen platform lets the editor run without a display.
            auto [log, status] = RunCommand("QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=" + out.string() + " tiled " + flags +
                                     "--export-map json '" + in.string() + "' '" + saved.string() + "'");
            ASSERT_EQ(status, 0) << log;
            LevelReadResult back = ReadLevelFile(saved);
            ASSERT_TRUE(back.ok()) << n << flags << ": " << (back.errors.empty() ? "" : back.errors[0]);
            EXPECT_TRUE(back.warnings.empty()) << n << flags;
            EXPECT_EQ(back.level, shipped.level) << n << " " << flags;
            auto doc = nlohmann::json::parse(*eng::ReadWholeFile(saved));
            EXPECT_TRUE(doc["properties"].is_array());  // the editor's own form was read
        }
    }
    fs::remove_all(out);
}

TEST(ShippedLevelsTest, CheckerPassesShippedLevelsAndReportsEveryProblem) {
    std::string levels;
    // All paths go into one command, so a single failing level makes the exit status nonzero.
    for (int n : ShippedLevels()) levels += " '" + (LevelsDir() / (std::to_string(n) + ".json")).string() + "'";
    auto [good, goodStatus] = RunCommand(std::string(COOKIE_BINARY) + " --check-level" + levels);
    EXPECT_EQ(goodStatus, 0) << good;

    fs::path dir = TempDir("check");
    std::ofstream(dir / "broken.json") << "{ nope";
    auto text = *eng::ReadWholeFile(LevelsDir() / "1.json");
    auto doc = nlohmann::json::parse(text);
    // This file stays valid JSON but gets three separate faults, and the checker must name all of
    // them rather than stop at the first.
    for (auto& p : doc["properties"]) {
        if (p["name"] == "moves") p["value"] = "lots";
        if (p["name"] == "target_1") p["value"] = "2,x";
    }
    // Far beyond the 81 tiles of the shared set.
    doc["layers"][2]["data"][4] = 4242;
    // The copy lives in the temporary directory, where a relative reference to the tile set would
    // no longer resolve.
    doc["tilesets"][0]["source"] = (LevelsDir() / "Tiles" / "cookies.json").string();
    std::ofstream(dir / "bad.json") << doc.dump();
    auto [bad, badStatus] = RunCommand(std::string(COOKIE_BINARY) + " --check-level '" + (dir / "broken.json").string() +
                                "' '" + (dir / "bad.json").string() + "'");
    EXPECT_NE(badStatus, 0);
    EXPECT_NE(bad.find("broken.json: not valid JSON"), std::string::npos) << bad;
    EXPECT_NE(bad.find("\"moves\""), std::string::npos) << bad;
    EXPECT_NE(bad.find("\"target_1\""), std::string::npos) << bad;
    EXPECT_NE(bad.find("4242"), std::string::npos) << bad;
    EXPECT_NE(bad.find("2 of 2 level files"), std::string::npos) << bad;
    fs::remove_all(dir);
}

TEST(ShippedLevelsTest, LevelsOneToThirtyAreShippedAndTheBotWinsEachOfThem) {
    auto levels = ShippedLevels();
    fs::path dir = TempDir("bot");
    {
        // The inner block destroys the engine before its data directory is removed.
        eng::Engine engine;
        // Keeps the bot's runs away from real player data; set before the engine is prepared.
        engine.SetDataDir(dir);
        bot::PrepareEngine(engine);
        for (int n = 1; n <= 30; ++n) {
            ASSERT_NE(std::find(levels.begin(), levels.end(), n), levels.end()) << "level " << n << " is missing";
            // Without boosters, a handful of tries: a level the bot never wins is a
            // level a player may never win.
            bool won = false;
            std::string why;
            // Stops at the first win, so six tries are the worst case.
            for (uint64_t seed = 1; seed <= 6 && !won; ++seed) {
                // Seeds are fixed, so a result can be repeated. With levels up to 30 and steps of
                // 101, no two level and try pairs share a seed: level 1 starts at 102, and level
                // 30 ends at 636.
                bot::RunResult r = bot::PlayOnce(engine, {n, {}}, seed * 101 + uint64_t(n));
                won = r.won;
                // Keeps the reason of the latest stuck try, shown if none of the tries wins.
                if (r.stuck) why = r.error.empty() ? "stuck" : r.error;
            }
            EXPECT_TRUE(won) << "level " << n << " was never won " << why;
        }
        engine.ApplicationQuit();
    }
    fs::remove_all(dir);
}

TEST(ShippedLevelsTest, TheCheckerWarnsAboutLevelsThatCannotBeFinished) {
    struct Case {
        const char* text;
        const char* warning;  // empty: no advice
    };
    // Waffle layers are summed over the board: 2 + 1 + 1 = 4, one short of the 5 asked for in the
    // third case. The last case asks for exactly the 4 layers and 1 cage it holds, so meeting a
    // target exactly must give no advice.
    const Case cases[] = {
        {"cookies: 1,1,1,1,1,0\ntarget_1: 2,10,1\n\nb. g. y.\no. p. r.\n", "cell (0, 2) holds a yellow piece"},
        {"cookies: 1,1,1,1,1,0\ntarget_1: 1,2500\n\nb. g. o.\n", "is a score target"},
        {"target_1: 4,5\n\nb.~2 g.~1 o.\np. r.~1 y.\n", "asks for 5 waffle layers, but the board holds 4"},
        {"target_1: 9,2\n\nb.^ g. o.\n", "asks for 2 cages, but the board holds 1"},
        {"cookies: 1,1,1,1,1,0\ntarget_1: 4,4\ntarget_2: 9,1\n\nb.~2 g.~1^ o.\np. r.~1 ?.\n", ""},
    };
    for (const Case& c : cases) {
        auto r = LevelText::Parse(c.text);
        ASSERT_TRUE(r.ok()) << c.text;
        auto advice = LevelAdvice(r.level, "x");
        if (!*c.warning) {
            EXPECT_TRUE(advice.empty()) << c.text << advice.front();
            continue;
        }
        // Exactly one, so a case must not set off a second, unrelated warning.
        ASSERT_EQ(advice.size(), 1u) << c.text;
        EXPECT_NE(advice[0].find(c.warning), std::string::npos) << advice[0];
        // Searching backwards from position 0 can match only at the start, so this checks that the
        // advice begins with the name passed in.
        EXPECT_EQ(advice[0].rfind("x: ", 0), 0u) << advice[0];
    }
    // The checker says so and fails.
    fs::path dir = TempDir("advice");
    std::ofstream(dir / "score.txt") << cases[1].text;
    // A level in text form is accepted here as well, and a warning alone is enough for a nonzero
    // status.
    auto [out, status] = RunCommand(std::string(COOKIE_BINARY) + " --check-level '" + (dir / "score.txt").string() + "'");
    EXPECT_NE(status, 0);
    EXPECT_NE(out.find("warning: " + (dir / "score.txt").string() + ": \"target_1\" is a score target"), std::string::npos)
        << out;
    fs::remove_all(dir);
}
