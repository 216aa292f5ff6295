// Levels won and lost through the game binary's console, and what the save file
// keeps of them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/Shell.h"

namespace fs = std::filesystem;

namespace {

// One swap, (1, 2) down, makes a line of three blue cookies; holes close the top.
const char* kBoard = "\n## ## ## ## ##\no. g. b. p. y.\nb. b. y. r. g.\ng. p. r. o. p.\n";

class LevelEndConsoleTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("cookie-level-end-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    // A level file named by its number, so it plays as that level.
    std::string Level(int number, const std::string& props) {
        fs::path f = dir / (std::to_string(number) + ".txt");
        std::ofstream(f) << props << kBoard;
        return f.string();
    }
    std::string Run(const std::string& script) {
        std::ofstream(dir / "script.txt") << script;
        auto r = testsupport::Shell("SDL_AUDIODRIVER=dummy '" + std::string(COOKIE_BINARY) + "' --console --data-dir '" +
                                    (dir / "data").string() + "' <'" + (dir / "script.txt").string() + "'");
        EXPECT_EQ(r.code, 0) << r.output;
        EXPECT_TRUE(testsupport::ErrorLines(r.output).empty()) << r.output;
        return r.output;
    }
    static bool Has(const std::string& out, const std::string& piece) { return out.find(piece) != std::string::npos; }
    fs::path dir;
};

// Level 8 has no tutorial to hold the swap back.
TEST_F(LevelEndConsoleTest, AWinOnTheLastMoveIsRecordedInTheSaveFile) {
    std::string win = Level(8, "moves: 1\ntarget_1: 2,3,1\nscore_1_star: 10\nscore_2_star: 20\nscore_3_star: 30\n");
    std::string out = Run("load " + win + "\nsettle\ndrag 1 2 down\nsettle\npopups\nstate\nplayer\nquit\n");
    EXPECT_TRUE(Has(out, "WinPopup(Clone)\n")) << out;
    EXPECT_TRUE(Has(out, "state=OPENING_POPUP\n")) << out;
    EXPECT_TRUE(Has(out, "star=3\n")) << out;
    EXPECT_TRUE(Has(out, "coins=30\n")) << out;
    EXPECT_TRUE(Has(out, "level.8=180,3\n")) << out;
    // A new run reads the same from the save file; a poorer replay keeps the best.
    std::string again = Run("player\nquit\n");
    EXPECT_TRUE(Has(again, "coins=30\n")) << again;
    EXPECT_TRUE(Has(again, "level.8=180,3\n")) << again;
    std::string poorer = Level(8, "moves: 1\ntarget_1: 2,3,1\nscore_1_star: 10\nscore_2_star: 500\nscore_3_star: 900\n");
    std::string replay = Run("load " + poorer + "\nsettle\ndrag 1 2 down\nsettle\nplayer\nquit\n");
    EXPECT_TRUE(Has(replay, "coins=40\n")) << replay;  // one star pays again
    EXPECT_TRUE(Has(replay, "level.8=180,3\n")) << replay;
}

TEST_F(LevelEndConsoleTest, AWinWithMovesLeftPlaysTheBonusOutFirst) {
    std::string win = Level(8, "moves: 5\ntarget_1: 2,3,1\n");
    std::string out = Run("load " + win + "\nsettle\ndrag 1 2 down\nstep 0.5\nstate\nsettle\npopups\nstate\nquit\n");
    // After the line: targets done, four moves left; after the play-out: none, and more score.
    size_t first = out.find("moveLeft=4\nscore=");
    ASSERT_NE(first, std::string::npos) << out;
    int before = std::stoi(out.substr(first + 17));
    size_t last = out.find("moveLeft=0\nscore=");
    ASSERT_NE(last, std::string::npos) << out;
    EXPECT_GT(std::stoi(out.substr(last + 17)), before) << out;
    EXPECT_TRUE(Has(out, "WinPopup(Clone)\n")) << out;
}

TEST_F(LevelEndConsoleTest, KeepPlayingTakesItsPriceOnlyWhenThePlayerHasIt) {
    // Thirty coins from a first win.
    Run("load " + Level(8, "moves: 1\ntarget_1: 2,3,1\nscore_1_star: 10\nscore_2_star: 20\nscore_3_star: 30\n") +
        "\nsettle\ndrag 1 2 down\nsettle\nquit\n");
    std::string lose = Level(11, "moves: 1\ntarget_1: 2,9,1\n");
    std::string out = Run("set keepPlayingCost 31\nload " + lose +
                          "\nsettle\ndrag 1 2 down\nsettle\npopups\n"
                          "click LosePopup(Clone)/Keep\nplayer\npopups\n"
                          "set keepPlayingCost 30\nclick LosePopup(Clone)/Keep\nstep 0.6\nplayer\npopups\nsettle\nstate\nquit\n");
    // One coin short: nothing taken, the popup stays; then the exact price.
    size_t kept = out.find("coins=30\n");
    ASSERT_NE(kept, std::string::npos) << out;
    size_t still = out.find("LosePopup(Clone)\n", kept);
    size_t paid = out.find("coins=0\n", kept);
    ASSERT_NE(still, std::string::npos) << out;
    ASSERT_NE(paid, std::string::npos) << out;
    EXPECT_LT(still, paid) << out;
    // The lose popup has gone; the no-matches popup may show, as the board, with no
    // move left on it, is reshuffled before play goes on with five moves.
    EXPECT_EQ(out.find("LosePopup(Clone)\n", paid), std::string::npos) << out;
    EXPECT_TRUE(Has(out, "state=WAITING_USER_SWAP\nlockSwap=false\nmoveLeft=5\n")) << out;
}

}  // namespace
