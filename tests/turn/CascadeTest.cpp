// One turn as a cascade: each further matching pass raises dropTime, which
// multiplies the score; several destroy routines settle the turn once.
#include "tests/turn/TurnFixture.h"

namespace {
// Dragging (3, 0) right makes three blues in column 0; their removal drops g. into
// the bottom row next to two more greens.
const char* kCascade = R"(target_1: 2,99,6
## ## ## ##
o. p. o. p.
g. o. p. o.
p. b. o. p.
b. o. p. o.
b. g. g. o.
)";
const char* kAfterCascade =
    "## ## ## ##\n"
    ".. .. .. p.\n"
    ".. .. o. o.\n"
    ".. o. p. p.\n"
    "p. p. o. o.\n"
    "o. o. p. o.\n";
}  // namespace

class CascadeTest : public TurnFixture {};

TEST_F(CascadeTest, EachPassOfATurnScoresDropTimeTimesThePieceScore) {
    Play(kCascade);
    Drag(3, 0, Dir::right);
    UntilMatching();
    EXPECT_EQ(board().dropTime, 1);
    Settle();
    EXPECT_EQ(Text(), kAfterCascade);
    EXPECT_EQ(board().dropTime, 2);
    // Three blues in the first pass, three greens in the second.
    EXPECT_EQ(board().score, 3 * config().scoreItem * 1 + 3 * config().scoreItem * 2);
    EXPECT_EQ(board().moveLeft, 19);
    EXPECT_EQ(board().matching, 0);
    EXPECT_FALSE(board().lockSwap);
}

TEST_F(CascadeTest, ASecondDestroyRoutineLetsTheLastOneSettleTheTurnOnce) {
    Play(kCascade);
    Drag(3, 0, Dir::right);
    UntilMatching();
    // As a combination would: another routine while the first one waits.
    board().FindMatches();
    EXPECT_EQ(board().matching, 2);
    int unlocks = 0, maxMatching = 0;
    double lastRoutineEnd = -1, unlockedAt = -1;
    bool wasLocked = board().lockSwap, sawOneRoutineEndFirst = false;
    for (int f = 0; f < 600 && (board().lockSwap || board().matching > 0); ++f) {
        int before = board().matching;
        Frame();
        maxMatching = std::max(maxMatching, board().matching);
        if (before == 2 && board().matching == 1) sawOneRoutineEndFirst = true;
        if (before > 0 && board().matching == 0) lastRoutineEnd = engine.time().time;
        // The lock is never released while a routine still runs.
        if (board().matching > 0) {
            EXPECT_TRUE(board().lockSwap);
        }
        if (wasLocked && !board().lockSwap) ++unlocks, unlockedAt = engine.time().time;
        wasLocked = board().lockSwap;
    }
    EXPECT_TRUE(sawOneRoutineEndFirst);
    EXPECT_EQ(maxMatching, 2);
    EXPECT_EQ(unlocks, 1);
    EXPECT_NEAR(unlockedAt - lastRoutineEnd, 0.2, 1.5 / 60);
    EXPECT_EQ(Text(), kAfterCascade);
    EXPECT_EQ(board().score, 3 * config().scoreItem * 1 + 3 * config().scoreItem * 2);
}

TEST_F(CascadeTest, TheLastMoveEndsTheLevelWithTheLosePopupState) {
    Play(std::string("moves: 1\n") + kCascade);
    Drag(3, 0, Dir::right);
    Settle();
    EXPECT_EQ(board().moveLeft, 0);
    EXPECT_EQ(board().state, GAME_STATE::OPENING_POPUP);
    EXPECT_FALSE(board().lockSwap);
    // No further press is taken.
    Drag(4, 1, Dir::right);
    EXPECT_FALSE(board().lockSwap);
}

TEST_F(CascadeTest, ABoardLeftDestroyingReturnsToWaitingOnceEverythingIsStill) {
    Play(kCascade);
    board().state = GAME_STATE::DESTROYING_ITEMS;
    board().lockSwap = true;
    Frame();
    EXPECT_EQ(board().state, GAME_STATE::DESTROYING_ITEMS);
    board().lockSwap = false;
    board().droppingItems = 1;
    Frame();
    EXPECT_EQ(board().state, GAME_STATE::DESTROYING_ITEMS);
    board().droppingItems = 0;
    Frame();
    EXPECT_EQ(board().state, GAME_STATE::WAITING_USER_SWAP);
}
