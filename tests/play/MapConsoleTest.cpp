// The map through the game binary's console: from a new player, splash -> map ->
// level 1's popup -> Play for a life; no life left: Play refused and the lives
// popup; half an hour away with a 30-minute period: exactly one life back.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/Shell.h"

namespace fs = std::filesystem;

namespace {
class MapConsoleTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("cookie-map-console-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string Run(const std::string& script) {
        std::ofstream(dir / "script.txt") << script;
        auto r = testsupport::Shell("SDL_AUDIODRIVER=dummy '" + std::string(COOKIE_BINARY) + "' --console --data-dir '" +
                                    (dir / "data").string() + "' <'" + (dir / "script.txt").string() + "'");
        EXPECT_EQ(r.code, 0) << r.output;
        return r.output;
    }
    // The lines of `player` that are about lives.
    static std::string Lives(const std::string& out, size_t from = 0) {
        std::string lives;
        for (const char* key : {"life=", "maxLife=", "timer="}) {
            size_t at = out.find(std::string("\n") + key, from);
            if (at == std::string::npos) return "missing " + std::string(key);
            lives += out.substr(at + 1, out.find('\n', at + 1) - at);
        }
        return lives;
    }
    fs::path dir;
};
}  // namespace

TEST_F(MapConsoleTest, ANewPlayerPlaysLevelOneForALifeAndWithoutLivesGetsTheLivesPopup) {
    std::string out = Run(
        "set lifeRecoveryMinute 30\n"
        "click TouchStart\nscene\n"
        "text TimerText\n"
        "click Level 2\n"  // locked
        "click Level 1\npopups\ntext LevelText\n"
        "click LevelPopup(Clone)/Play\nscene\nplayer\n"
        "open Map\nscene\n"
        "set life 0\n"
        "click Level 1\nclick LevelPopup(Clone)/Play\nscene\npopups\n"
        "text LifeRemain\n"
        "quit\n");
    const std::string start =
              "ok\n"                 // set
              "ok\nMap\nok\n"        // the splash's touch, the scene
              "5/5\nok\n"            // full lives
              "error: the button Level 2 cannot be pressed now\n"
              "ok\nLevelPopup(Clone)\nok\nLevel 1\nok\n"
              "ok\nPlay\nok\n";
    EXPECT_EQ(out.substr(0, start.size()), start) << out;
    EXPECT_EQ(Lives(out), "life=4\nmaxLife=5\ntimer=1800\n") << out;
    size_t back = out.find("Map\n", out.find("timer=1800"));
    ASSERT_NE(back, std::string::npos) << out;
    EXPECT_NE(out.find("ok\nok\nok\nMap\nok\nLevelPopup(Clone)\nLifePopup(Clone)\nok\nLife: 0/5\nok\n", back),
              std::string::npos)
        << "Play without a life stays on the map and opens the lives popup\n" << out;
}

TEST_F(MapConsoleTest, HalfAnHourAwayWithAThirtyMinutePeriodGivesExactlyOneLife) {
    std::string out = Run(
        "set lifeRecoveryMinute 30\n"
        "click TouchStart\n"
        "set life 2\n"
        "step 10\n"   // the countdown starts and runs 10 s and a frame: 29:49 shown
        "player\ntext TimerText\n"
        "away 1800\n"
        "player\ntext LifeText\ntext TimerText\n"
        "quit\n");
    size_t first = out.find("life=");
    EXPECT_EQ(Lives(out, first - 1), "life=2\nmaxLife=5\ntimer=1790\n") << out;
    EXPECT_NE(out.find("\n29:49\nok\n"), std::string::npos) << out;
    size_t second = out.find("life=", out.find("29:49"));
    EXPECT_EQ(Lives(out, second - 1), "life=3\nmaxLife=5\ntimer=1790\n") << out;
    EXPECT_NE(out.find("\n3\nok\n29:49\nok\n"), std::string::npos) << "one life more, the countdown where it was\n"
                                                                    << out;
    // The next run reads the stored lives: the exit time was written when the game quit.
    std::string again = Run("set lifeRecoveryMinute 30\nclick TouchStart\nplayer\nquit\n");
    EXPECT_NE(again.find("\nlife=3\n"), std::string::npos) << again;
}
