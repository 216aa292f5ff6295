// The game binary given what a careless author or a broken machine gives it:
// it stops with a message naming the problem, never hangs or crashes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "tests/support/Shell.h"

namespace fs = std::filesystem;
using testsupport::ErrorLines;
using testsupport::Shell;
using testsupport::ShellResult;

namespace {

// Runs the built binary as a child process and judges it by exit code and printed text alone. Each
// test gets a temporary directory, named by process id so that parallel runs stay apart, which
// holds its input files and the game's data folder and is deleted afterwards. Every run goes
// through one helper that adds the dummy audio driver, the time limit and the data folder.
class BadInputBinaryTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("cookie-bad-input-" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    // `timeout` turns a hang into a failure instead of a stuck test run.
    ShellResult Cookie(const std::string& args, const std::string& env = "") const {
        // The env argument lands before timeout, so it may be a whole "env -u NAME" command that
        // wraps the rest. The paths are quoted for the shell, and args is passed on as written, so
        // callers quote their own.
        return Shell("SDL_AUDIODRIVER=dummy " + env + " timeout 20 " + std::string(COOKIE_BINARY) + " --data-dir '" +
                     (dir / "data").string() + "' " + args);
    }
    fs::path Regress(const std::string& name) const {
        return fs::path(COOKIE_SOURCE_DIR) / "tests/fixtures/regress" / name;
    }
    fs::path dir;
};

TEST_F(BadInputBinaryTest, AWindowRunWithoutADisplayFailsAtOnce) {
    ShellResult r = Cookie("", "env -u DISPLAY -u WAYLAND_DISPLAY");
    EXPECT_EQ(r.code, 1) << r.output;  // 124 would be the timeout: a busy loop
    std::string said;
    for (auto& e : ErrorLines(r.output))
        if (e.find("cannot open a window: ") != std::string::npos) said = e;
    ASSERT_FALSE(said.empty()) << r.output;
    EXPECT_NE(said.find("--screenshot"), std::string::npos) << said;
    EXPECT_NE(said.find("--console"), std::string::npos) << said;
}

TEST_F(BadInputBinaryTest, LevelFilesThatAreNoFilesOrTooLargeAreRefused) {
    // A pipe without a writer blocks whoever opens it for reading, and /dev/zero never ends, so a
    // plain read of either would run into the time limit.
    ASSERT_EQ(::mkfifo((dir / "pipe.json").c_str(), 0644), 0);
    const std::string files[] = {"/dev/zero", (dir / "pipe.json").string(), Regress("level-huge-grid.json").string()};
    for (const std::string& f : files) {
        for (const std::string& args : {"--check-level '" + f + "'", "--headless --frames 2 --level-file '" + f + "'"}) {
            ShellResult r = Cookie(args);
            EXPECT_EQ(r.code, 1) << args << ":\n" << r.output;
            EXPECT_NE(r.output.find(f), std::string::npos) << args << ":\n" << r.output;
        }
    }
}

TEST_F(BadInputBinaryTest, TheCheckerReadsLevelTextAndRefusesUnknownKeys) {
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // binary starts. Two rows of three cells are reported as 3 x 2.
    std::ofstream(dir / "small.txt") << "moves: 9\n\nb. g. r.\ng. r. b.\n";
    ShellResult ok = Cookie("--check-level '" + (dir / "small.txt").string() + "'");
    EXPECT_EQ(ok.code, 0) << ok.output;
    EXPECT_NE(ok.output.find("small.txt: ok (3 x 2, 9 moves)"), std::string::npos) << ok.output;

    std::string typo = Regress("level-text-typo.txt").string();
    ShellResult checked = Cookie("--check-level '" + typo + "'");
    EXPECT_EQ(checked.code, 1) << checked.output;
    EXPECT_NE(checked.output.find("error: " + typo + ": property \"mvoes\""), std::string::npos) << checked.output;
    // Played, the same file starts with a warning naming the key.
    ShellResult played = Cookie("--headless --frames 2 --level-file '" + typo + "'");
    EXPECT_EQ(played.code, 0) << played.output;
    EXPECT_NE(played.output.find("warning: " + typo + ": property \"mvoes\""), std::string::npos) << played.output;
}

}  // namespace
