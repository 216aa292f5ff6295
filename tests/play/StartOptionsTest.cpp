// How `cookie` starts: the play scene on the showcase level without options, the
// level that --level or --level-file names, and a clear failure for a bad one.
#include <gtest/gtest.h>

#include "tests/support/Shell.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/AtomicFile.h"

namespace fs = std::filesystem;

namespace {

using testsupport::ErrorLines;
using testsupport::Shell;
using RunResult = testsupport::ShellResult;

// Runs the game binary with different start options and judges it by exit code, error lines and
// screenshots. The fixture gives each test a temporary folder that holds the game's data, the
// written level files and the pictures. Good options are checked by comparing whole picture files
// taken with the same seed and running time, so two ways to start the same level must give
// identical bytes. Bad levels must end in exit code 1 with an error that names them.
class StartOptionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("cookie-start-" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // The arguments go into the shell command as they are, so a caller must quote paths itself, as
    // for "a folder.json" with its space. Runs within one test share the data folder.
    RunResult Cookie(const std::string& args) const {
        return Shell("SDL_AUDIODRIVER=dummy '" + std::string(COOKIE_BINARY) + "' --data-dir '" + (dir / "data").string() +
                     "' " + args);
    }
    // The picture after the level has started, on a fixed seed; empty when the run failed.
    std::string Shot(const std::string& args, const std::string& name) {
        // Each call in a test needs its own name; with a repeated one, a run that wrote no picture
        // could hand back the earlier one.
        fs::path png = dir / (name + ".png");
        RunResult r = Cookie("--seed 5 --seconds 3 --screenshot '" + png.string() + "' " + args);
        EXPECT_EQ(r.code, 0) << args << "\n" << r.output;
        EXPECT_TRUE(ErrorLines(r.output).empty()) << r.output;
        auto bytes = eng::ReadWholeFile(png);
        return bytes ? *bytes : std::string();
    }
    fs::path Write(const std::string& name, const std::string& text) {
        fs::path f = dir / name;
        std::ofstream(f) << text;
        return f;
    }
    fs::path dir;
};

TEST_F(StartOptionsTest, WithoutOptionsTheStartScreenShowsAndALevelNumberPlaysThatLevel) {
    std::string plain = Shot("", "plain");
    // Stops here on an empty result, because two missing pictures would compare as equal below.
    ASSERT_FALSE(plain.empty());
    EXPECT_TRUE(plain == Shot("--scene Splash", "splash")) << "the start without options is not the start screen";
    std::string showcase = Shot("--level 999", "showcase");
    EXPECT_FALSE(plain == showcase) << "the start screen looks like the showcase level";
    EXPECT_TRUE(showcase == Shot("--scene Play", "play")) << "the play scene without a level is not level 999";
    EXPECT_FALSE(showcase == Shot("--level 1", "first")) << "level 1 looks like the showcase";
}

TEST_F(StartOptionsTest, ALevelFileIsPlayedLikeTheLevelItHolds) {
    fs::path file = fs::path(COOKIE_SOURCE_DIR) / "assets/Levels/2.json";
    std::string fromFile = Shot("--level-file '" + file.string() + "'", "file");
    ASSERT_FALSE(fromFile.empty());
    EXPECT_TRUE(fromFile == Shot("--level 2", "numbered"));
    // Level text (the board as text) is read as well.
    fs::path text = Write("small.txt", "moves: 9\n\n?. ?. ?. ?.\n?. ?. ?. ?.\n?. ?. ?. ?.\n");
    // No numbered level matches this text, so the test asks only that a picture comes out.
    EXPECT_FALSE(Shot("--level-file '" + text.string() + "'", "text").empty());
}

TEST_F(StartOptionsTest, ABadLevelFailsNamingItWithoutACrash) {
    fs::create_directories(dir / "a folder.json");
    // `named` is the text that an error line must contain. The Write calls run while the array is
    // being filled, so the broken files exist before the first run.
    struct Case {
        const char* what;
        std::string args, named;
    } cases[] = {
        {"missing file", "--level-file '" + (dir / "none.json").string() + "'", "none.json"},
        {"broken JSON", "--level-file '" + Write("broken.json", "{\"width\": 9,").string() + "'", "broken.json"},
        {"JSON that is no level", "--level-file '" + Write("list.json", "[1, 2, 3]").string() + "'", "list.json"},
        {"level text with a bad cell", "--level-file '" + Write("bad.txt", "b. zz b.\n").string() + "'", "bad.txt"},
        {"a folder", "--level-file '" + (dir / "a folder.json").string() + "'", "a folder.json"},
        {"no such level number", "--level 77", "Levels/77"},
    };
    for (const Case& c : cases) {
        // Each bad level is tried both without a window and with a screenshot, as both ways of
        // running must fail alike.
        for (std::string mode : {std::string("--headless --frames 2"), "--screenshot '" + (dir / "x.png").string() + "'"}) {
            RunResult r = Cookie(c.args + " " + mode);
            EXPECT_EQ(r.code, 1) << c.what << " (" << mode << "):\n" << r.output;
            auto errors = ErrorLines(r.output);
            // Ends the whole test at the first case without an error line, so later cases are not
            // run then.
            ASSERT_FALSE(errors.empty()) << c.what << ":\n" << r.output;
            bool named = false;
            for (auto& e : errors) named = named || e.find(c.named) != std::string::npos;
            EXPECT_TRUE(named) << c.what << ": no message names " << c.named << ":\n" << r.output;
        }
    }
    // All cases share this picture path, so one check after the loop covers every screenshot run.
    EXPECT_FALSE(fs::exists(dir / "x.png")) << "a picture of a level that did not load";
}

}  // namespace
