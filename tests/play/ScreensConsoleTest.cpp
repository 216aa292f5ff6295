// A console session through the game binary: splash -> map -> play -> settings
// popup -> map, each step seen through `scene` and `popups`.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/Shell.h"

namespace fs = std::filesystem;

namespace {
// Drives the game binary as a separate process in console mode and checks what it prints. A helper
// writes the commands to a script file, feeds that file to standard input and returns the output
// once it has checked for exit code 0. One test compares the whole output of a walk through the
// scenes; the other keeps only the status lines of a session on a hand-made board. Both use a
// temporary folder with the process id in its name, so test processes running at once do not share
// files.
std::string RunConsole(const std::string& script, const fs::path& dir) {
    fs::create_directories(dir);
    std::ofstream(dir / "script.txt") << script;
    auto r = testsupport::Shell("SDL_AUDIODRIVER=dummy '" + std::string(COOKIE_BINARY) + "' --console --data-dir '" +
                                (dir / "data").string() + "' <'" + (dir / "script.txt").string() + "'");
    EXPECT_EQ(r.code, 0) << r.output;
    return r.output;
}
}  // namespace

TEST(ScreensConsole, SplashToMapToPlayToTheSettingsPopupAndBackToTheMap) {
    fs::path dir = fs::temp_directory_path() / ("cookie-screens-console-" + std::to_string(::getpid()));
    std::string out = RunConsole(
        "seed 4\n"
        "scene\npopups\n"
        "click TouchStart\nscene\n"
        "click Level 1\nclick LevelPopup(Clone)/Play\nscene\nsettle\n"
        "click Settings\npopups\n"
        "click SettingsPopup(Clone)/Map\nscene\npopups\n"
        "click Nothing/Here\n"
        "open Nowhere\n"
        "open Splash\nscene\n"
        "quit\n",
        dir);
    // The comparison is exact, so the order counts: a query prints its value and then its status,
    // as `scene` gives "Splash" and "ok". The two error answers do not end the session, since
    // `open Splash` after them still works.
    EXPECT_EQ(out,
              "ok\n"
              "Splash\nok\nnone\nok\n"
              "ok\nMap\nok\n"
              "ok\nok\nPlay\nok\nok\n"
              "ok\nSettingsPopup(Clone)\nok\n"
              "ok\nMap\nok\nnone\nok\n"
              "error: no button Nothing/Here\n"
              "error: no scene named Nowhere\n"
              "ok\nSplash\nok\n"
              "ok\n");
    std::error_code ec;
    fs::remove_all(dir, ec);
}

TEST(ScreensConsole, DragAndTapSayWhatHappenedAndEveryAnswerEndsOnAStatusLine) {
    fs::path dir = fs::temp_directory_path() / ("cookie-screens-drag-" + std::to_string(::getpid()));
    // The level file is written before RunConsole creates the folder, so it has to exist here
    // already.
    fs::create_directories(dir);
    // Two reds in a row with a third below the blue beside them.
    std::ofstream(dir / "level.txt") << "target_1: 2,99,6\n"
                                        "o. p. o. p.\n"
                                        "g. o. p. o.\n"
                                        "p. b. r. r.\n"
                                        "b. r. p. o.\n";
    // Cells are given as row, then column, from 0 at the top left. Dragging 3 1 up puts its red
    // into row 2, which then reads p r r r.
    std::string out = RunConsole(
        "seed 1\nload " + (dir / "level.txt").string() + "\nsettle\n"
        "drag 0 0 right\n"   // no line: back again
        "drag 0 0 up\n"      // the edge: nothing to swap with
        "tap 1 1\n"
        "drag 3 1 up\n"      // the red joins the two beside it
        "drag 0 0 right\n"   // while that turn runs
        "settle\n"
        "click Settings\n"
        "drag 0 0 right\n"   // under the popup
        "help\n"
        "quit\n",
        dir);
    std::istringstream in(out);
    std::vector<std::string> status;
    // Keeps one line for each of the 13 commands; other text, such as the body of `help`, is
    // dropped.
    for (std::string l; std::getline(in, l);)
        if (l == "ok" || l.rfind("ok ", 0) == 0 || l.rfind("ignored: ", 0) == 0 || l.rfind("error: ", 0) == 0)
            status.push_back(l);
    EXPECT_EQ(status, (std::vector<std::string>{"ok", "ok", "ok", "ok swapped back", "ignored: no swap there",
                                                "ok tapped", "ok swapped", "ignored: the board is busy", "ok", "ok",
                                                "ignored: a popup is open", "ok", "ok"}))
        << out;
    EXPECT_NE(out.find("click NAME|PARENT/CHILD"), std::string::npos) << "help lists the commands";
    std::error_code ec;
    fs::remove_all(dir, ec);
}
