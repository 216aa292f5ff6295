// The game binary's play console: a level in a file, a drag, settle, the board and
// the state as plain text; bad commands answer "error: ..." and the session goes on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {
// A temporary directory for one test, made on construction and removed with its contents at the
// end. It is passed by reference, because the destructor of a copy would delete the directory
// while the test still uses it.
struct Scratch {
    fs::path path;
    Scratch() {
        std::random_device rd;
        path = fs::temp_directory_path() / ("cookie-console-" + std::to_string(rd()));
        fs::create_directories(path);
    }
    ~Scratch() {
        // With an error code remove_all reports a failure instead of throwing; an exception
        // leaving a destructor would end the whole test program.
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

// The temporary stream closes at the end of the statement, so the text is on disk before the game
// process opens the file. Binary mode keeps the line ends as written.
void Write(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }
// A file that cannot be opened reads as an empty string.
std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs `cookie --console` on the script; returns standard output.
std::string RunScript(const Scratch& dir, const std::string& script, int* status = nullptr) {
    // The script reaches the console through standard input. Errors go to a file of their own, so
    // the returned text holds just the answers; the quotes keep paths with spaces whole.
    Write(dir.path / "script.txt", script);
    std::string cmd = std::string("'") + COOKIE_BINARY + "' --console --data-dir '" + (dir.path / "data").string() +
                      "' <'" + (dir.path / "script.txt").string() + "' >'" + (dir.path / "out.txt").string() +
                      "' 2>'" + (dir.path / "err.txt").string() + "'";
    int rc = std::system(cmd.c_str());
    // This is the raw result of std::system, which callers can only compare with 0 for success.
    if (status) *status = rc;
    return Read(dir.path / "out.txt");
}

// Dragging (3, 0) right brings the blue of (3, 1) above the blues at (4, 0) and (5, 0). Once they
// are gone, the green of (2, 0) falls to (5, 0) beside two greens and makes a second line. The
// holes on top keep new cookies out, so the final board is exact.
const char* kLevel = R"(target_1: 2,99,6
## ## ## ##
o. p. o. p.
g. o. p. o.
p. b. o. p.
b. o. p. o.
b. g. g. o.
)";
}  // namespace

TEST(PlayConsole, PlaysALevelFileThroughThePointerAndAnswersBadCommands) {
    Scratch dir;
    Write(dir.path / "cascade.txt", kLevel);
    int status = -1;
    std::string out = RunScript(dir,
                                "seed 3\n"
                                "load " + (dir.path / "cascade.txt").string() + "\n"
                                "settle\n"
                                "drag 3 0 right\n"
                                "settle\n"
                                "board\n"
                                "state\n"
                                "# a comment, and a blank line\n"
                                "\n"
                                "bogus\n"
                                "drag 9 9 left\n"
                                "drag 1 1 sideways\n"
                                "step -1\n"
                                "set noSuchValue 3\n"
                                "load 0\n"
                                "step 0.5\n"
                                "quit\n"
                                "state\n",
                                &status);
    // Bad commands must not change the exit status.
    EXPECT_EQ(status, 0) << Read(dir.path / "err.txt");
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    // The settings object words its own complaint; only its form is checked here.
    const size_t setLine = 32;
    // Before the answer to "set" come 5 answers, 6 board rows and an ok, 15 state values and an
    // ok, and 4 errors: 32 lines, so its index is 32.
    ASSERT_GT(lines.size(), setLine);
    EXPECT_EQ(lines[setLine].rfind("error: ", 0), 0u) << lines[setLine];
    // Taken out after its check, so the rest can be compared as one list.
    lines.erase(lines.begin() + setLine);
    std::vector<std::string> expected = {
        "ok", "ok", "ok", "ok swapped", "ok",
        "## ## ## ##",
        ".. .. .. p.",
        ".. .. o. o.",
        ".. o. p. p.",
        "p. p. o. o.",
        "o. o. p. o.",
        "ok",
        "state=WAITING_USER_SWAP",
        "lockSwap=false",
        "moveLeft=19",
        "score=540",
        "star=0",
        "target1Left=99",
        "target2Left=0",
        "target3Left=0",
        "target4Left=0",
        "dropTime=2",
        "destroyingItems=0",
        "droppingItems=0",
        "flyingItems=0",
        "matching=0",
        "booster=NONE",
        "ok",
        "error: unknown command bogus",
        "error: cell (9, 9) is not on the board",
        "error: usage: drag ROW COLUMN left|right|up|down",
        "error: usage: step SECONDS",
        "error: a level number is 1 or more",
        "ok",
        "ok",
    };
    // Comparing whole lists also fixes their length: the comment, the blank line and the "state"
    // after "quit" must print nothing.
    EXPECT_EQ(lines, expected);
}

TEST(PlayConsole, ASessionReplaysExactlyFromItsSeedAndCommands) {
    Scratch dir;
    std::string script =
        "seed 11\n"
        "load 1\n"
        "settle\n"
        "drag 4 4 right\n"
        "settle\n"
        "drag 5 3 down\n"
        "settle\n"
        "drag 2 6 left\n"
        "settle\n"
        "board\n"
        "state\n"
        "quit\n";
    // Both runs use the same data directory, so whatever the first one leaves there must not
    // change the second.
    std::string first = RunScript(dir, script);
    std::string second = RunScript(dir, script);
    EXPECT_EQ(first, second);
    // Two runs failing in the same way would also be equal, so errors are ruled out separately.
    EXPECT_EQ(first.find("error"), std::string::npos) << first;
}

TEST(PlayConsole, SettleWithoutALevelIsAnError) {
    Scratch dir;
    // One answer for each command shows that the session survives both errors.
    EXPECT_EQ(RunScript(dir, "settle\nboard\nquit\n"), "error: no level loaded\nerror: no level loaded\nok\n");
}

TEST(PlayConsole, HintPrintsTheCellsOfTheSuggestionOrNone) {
    Scratch dir;
    // One move: the red at (3, 2) up, next to the reds at (2, 1) and (2, 0).
    Write(dir.path / "one.txt",
          "cookies: 1,1,1,1,1,0\n"
          "b. g. b. g. b.\n"
          "o. p. o. p. o.\n"
          "r. r. b. g. b.\n"
          "o. p. r. p. o.\n"
          "b. g. b. g. b.\n");
    std::string noMoves = (fs::path(COOKIE_SOURCE_DIR) / "tests/hints/NoMoves.txt").string();
    std::string out = RunScript(dir,
                                "hint\n"
                                "seed 2\n"
                                "load " + (dir.path / "one.txt").string() + "\n"
                                "settle\n"
                                "hint\n"
                                "hint 3\n"
                                "set showHint false\n"
                                "load " + noMoves + "\n"
                                "settle\n"
                                "hint\n"
                                "set showHint true\n"
                                "load " + noMoves + "\n"
                                "settle\n"
                                "state\n"
                                "hint\n"
                                "quit\n");
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    // The checks below use fixed indices, so a wrong count must stop the test here. The second
    // "state" alone takes 16 lines, 15 to 30.
    ASSERT_EQ(lines.size(), 34u) << out;
    EXPECT_EQ(lines[0], "error: no level loaded");
    // The mover comes first, then the two cookies it joins: going up to (2, 2), it completes the
    // run (2, 0) to (2, 2).
    EXPECT_EQ(lines[4], "3,2 2,1 2,0");
    EXPECT_EQ(lines[5], "ok");
    EXPECT_EQ(lines[6], "error: usage: hint");
    // Without hints a board without a move stays so; with them settle waits for the
    // reshuffle, after which there is a move.
    EXPECT_EQ(lines[10], "none");
    EXPECT_EQ(lines[11], "ok");
    EXPECT_EQ(lines[15], "state=WAITING_USER_SWAP");
    EXPECT_EQ(lines[17], "moveLeft=20");
    EXPECT_NE(lines[31], "none");
    // Each cell is printed as "row,column", so three commas mean three cells, a plain line of
    // three. Which cells they are is left open.
    EXPECT_EQ(std::count(lines[31].begin(), lines[31].end(), ','), 3) << lines[31];
    EXPECT_EQ(lines[32], "ok");
    EXPECT_EQ(lines[33], "ok");
}
