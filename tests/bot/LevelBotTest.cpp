// The level bot: the swaps it considers are exactly the ones the board keeps, it
// goes for the targets, and a play of a level replays exactly from its seed.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "app/BotMoves.h"
#include "app/BotReport.h"
#include "app/LevelBot.h"
#include "tests/support/Shell.h"
#include "tests/turn/TurnFixture.h"

namespace fs = std::filesystem;

namespace {

// Closed at the top so no piece falls in; a rainbow, two breakers side by side, a
// caged piece and a chocolate among plain cookies.
const char* kMixed = R"(
## ## ## ## ## ##
o. g. b. p. y. @@
b. b. y. r|^ g. r.
g. p. C2 o. p. y.
r. o. b- b* g. o.
)";

using bot::Move;

// Keeps just the four coordinates, so two moves between the same cells merge and lookups are
// directed: {1, 2, 1, 3} is found by itself but not by {1, 3, 1, 2}.
std::set<std::tuple<int, int, int, int>> Keys(const std::vector<Move>& moves) {
    std::set<std::tuple<int, int, int, int>> out;
    for (const Move& m : moves) out.insert({m.row, m.column, m.toRow, m.toColumn});
    return out;
}

}  // namespace

class LevelBotMovesTest : public TurnFixture {};

// Asks the board about each neighbouring pair once, from its upper or left cell, and compares the
// answer with the bot's list. The comparison runs both ways: a kept swap missing from the list
// fails, and so does a listed swap the board refuses.
TEST_F(LevelBotMovesTest, TheLegalMovesAreExactlyTheSwapsTheBoardKeeps) {
    Play(kMixed);
    auto legal = Keys(bot::LegalMoves(bot::ReadGrid(board())));
    EXPECT_FALSE(legal.empty());
    int rows = board().Rows(), columns = board().Columns();
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < columns; ++j)
            for (auto [di, dj] : {std::pair{0, 1}, std::pair{1, 0}}) {
                // The bounds come first, so At is not asked for a cell outside the grid: with 6
                // columns, j = 5 has no right-hand neighbour.
                if (i + di >= rows || j + dj >= columns || !At(i, j) || !At(i + di, j + dj)) continue;
                // A fresh board for each pair, because a kept swap changes the pieces and the next
                // pair would be judged on another grid than the one the list was read from.
                Play(kMixed);
                std::string answer = console.Execute("drag " + std::to_string(i) + " " + std::to_string(j) +
                                                     (di ? " down" : " right"));
                // The whole text has to match, newline included; any other answer counts as a
                // refused swap.
                bool kept = answer == "ok swapped\n";
                EXPECT_EQ(kept, legal.count({i, j, i + di, j + dj}) == 1)
                    << "(" << i << ", " << j << ") " << (di ? "down" : "right") << ": " << answer;
            }
}

// The board is the same for both colours and just the target differs. Swapping (1,2) with (2,2)
// brings a blue beside the two in row 2; swapping (3,2) with (4,2) brings a red beside the two in
// row 3.
TEST_F(LevelBotMovesTest, ThePlayerGoesForTheTargetColour) {
    // Two lines to make: blue in row 1 by (1,2) down, red in row 3 by (3,2) up.
    const char* text = R"(
## ## ## ## ##
o. g. b. p. y.
b. b. y. o. g.
r. r. g. p. o.
g. p. r. y. p.
)";
    for (int colour : {1, 5}) {
        // "2,10,5" asks for ten cookies of colour 5, which is red; colour 1 is blue.
        Play("target_1: 2,10," + std::to_string(colour) + "\n" + text);
        bot::Grid grid = bot::ReadGrid(board());
        bot::Wants wants = bot::ReadWants(board(), LevelLoader::instance->definition());
        // Seeded alike in both passes, so a different choice comes from the wants and not from the
        // draw.
        std::mt19937 random(7);
        Move m;
        ASSERT_TRUE(bot::Choose(grid, wants, random, 0.0, m));
        if (colour == 1) EXPECT_EQ(std::tuple(m.row, m.column, m.toRow, m.toColumn), std::tuple(1, 2, 2, 2));
        else EXPECT_EQ(std::tuple(m.row, m.column, m.toRow, m.toColumn), std::tuple(3, 2, 4, 2));
    }
}

// One engine plays three times in a row, so equal results for seed 42 also show that what the
// first play leaves behind does not change the second. Seed 43 has to win, but its figures are not
// compared.
TEST(LevelBotTest, APlayOfAnEasyLevelIsWonAndReplaysExactlyFromItsSeed) {
    fs::path dir = fs::temp_directory_path() / ("cookie-bot-test-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    {
        // The inner block ends the engine's life before its data folder is removed.
        eng::Engine engine;
        engine.SetDataDir(dir);
        bot::PrepareEngine(engine);
        bot::RunResult a = bot::PlayOnce(engine, {1, {}}, 42);
        bot::RunResult b = bot::PlayOnce(engine, {1, {}}, 42);
        bot::RunResult c = bot::PlayOnce(engine, {1, {}}, 43);
        EXPECT_TRUE(a.won) << a.error;
        EXPECT_FALSE(a.stuck);
        EXPECT_GE(a.stars, 1);
        EXPECT_GT(a.swaps, 0);
        EXPECT_EQ(std::tuple(a.won, a.stars, a.score, a.movesLeft, a.swaps),
                  std::tuple(b.won, b.stars, b.score, b.movesLeft, b.swaps));
        EXPECT_TRUE(c.won);
        engine.ApplicationQuit();
    }
    fs::remove_all(dir);
}

// Two wins and two losses with figures chosen so each mean has its own base. Stars are averaged
// over all runs, (3 + 1 + 0 + 0) / 4 = 1; moves left over the wins, (6 + 2) / 2 = 4; targets left
// over the losses, (5 + 1) / 2 = 3.
TEST(LevelBotTest, TheReportSummarisesRunsAndHoldsThemAgainstThePlan) {
    std::vector<bot::RunResult> runs(4);
    runs[0].won = true, runs[0].stars = 3, runs[0].movesLeft = 6, runs[0].score = 9000;
    runs[1].won = true, runs[1].stars = 1, runs[1].movesLeft = 2, runs[1].score = 3000;
    runs[2].targetsLeft = 5, runs[2].score = 1000;
    runs[3].targetsLeft = 1, runs[3].stuck = true;
    bot::LevelStats s = bot::Summarise(7, runs);
    EXPECT_DOUBLE_EQ(s.PassRate(), 0.5);
    EXPECT_DOUBLE_EQ(s.AverageStars(), 1.0);
    EXPECT_DOUBLE_EQ(s.movesLeftOnWins, 4.0);
    EXPECT_DOUBLE_EQ(s.targetsLeftOnLosses, 3.0);
    EXPECT_DOUBLE_EQ(s.winScore, 6000.0);
    EXPECT_EQ(s.stuck, 1);
    std::map<int, bot::Planned> plan{{7, {0.4, 0.6}}, {8, {0.7, 0.9}}};
    EXPECT_TRUE(bot::InBand(s, plan));
    // The same figures under another level number: 0.5 lies within level 7's band of 0.4 to 0.6
    // but below level 8's 0.7.
    s.level = 8;
    EXPECT_FALSE(bot::InBand(s, plan));
    // The row holds both score means: 3250 is 13000 over four runs, 6000 is 12000 over the two
    // wins. The last field is the band's answer.
    EXPECT_NE(bot::Csv({s}, plan).find("8,4,2,0.500,0.70,0.90,1.00,1,0,1,4.0,3.0,3250,6000,1,no"), std::string::npos)
        << bot::Csv({s}, plan);

    fs::path bad = fs::temp_directory_path() / ("cookie-plan-" + std::to_string(::getpid()) + ".csv");
    // The entry for level 2 lacks its upper bound and stands on the third line, the heading
    // counted, hence ":3:" below. The unnamed stream closes at the end of the statement, so the
    // file is complete when ReadPlan opens it.
    std::ofstream(bad) << "# level,low,high\n1,0.9,1\n2,0.8\n";
    std::string error;
    plan.clear();
    EXPECT_FALSE(bot::ReadPlan(bad, plan, error));
    EXPECT_NE(error.find(":3:"), std::string::npos) << error;
    fs::remove(bad);
}

TEST(LevelBotTest, TheToolReportsAndFailsOnRunsItCouldNotPlay) {
    fs::path dir = fs::temp_directory_path() / ("cookie-bot-tool-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::string bot = COOKIE_BOT_BINARY;
    auto good = testsupport::Shell(bot + " --level 1 --runs 3 --jobs 2 --seed 5 --csv '" + (dir / "r.csv").string() +
                                   "' --plot '" + (dir / "r.png").string() + "'");
    EXPECT_EQ(good.code, 0) << good.output;
    EXPECT_NE(good.output.find("1 of 1 levels in the planned band; 3 of 3 runs played"), std::string::npos) << good.output;
    std::ifstream csv(dir / "r.csv");
    std::string header, row;
    std::getline(csv, header);
    std::getline(csv, row);
    // A prefix test: level 1, three runs, three wins, pass rate 1.000. The later columns are left
    // open.
    EXPECT_EQ(row.rfind("1,3,3,1.000,", 0), 0u) << row;
    EXPECT_GT(fs::file_size(dir / "r.png"), 1000u);
    // A level that does not load is not a level the bot lost.
    auto bad = testsupport::Shell(bot + " --level-file '" + (dir / "none.json").string() + "' --runs 2 --jobs 1 2>&1");
    // Both runs fail to load, so the tool exits with 1 and counts them apart from losses.
    EXPECT_EQ(bad.code, 1) << bad.output;
    EXPECT_NE(bad.output.find("2 runs could not be played to the end"), std::string::npos) << bad.output;
    fs::remove_all(dir);
}
