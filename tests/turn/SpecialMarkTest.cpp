// Which piece of a line turns special, and into what. The boards are closed at
// the top by a row of holes, so nothing new falls in and the result is exact.
#include "tests/turn/TurnFixture.h"

namespace {
struct SwapCase {
    const char* name;
    const char* board;
    int row, column;
    app::PlayConsole::Direction direction;
    int markRow, markColumn;  // the piece that carries the mark after the swap's matching pass
    ITEM_TYPE mark;
    const char* after;        // the board once the turn has settled
};

using D = app::PlayConsole::Direction;
const SwapCase kSwapCases[] = {
    {"horizontal swap making four: row breaker on the dragged piece, which then falls",
     "## ## ## ##\n"
     "p. b. o. g.\n"
     "o. b. g. p.\n"
     "b. g. o. p.\n"
     "g. b. p. o.\n",
     3, 0, D::right, 3, 1, ITEM_TYPE::COOKIE_1_ROW_BREAKER,
     // The gap in column 1 takes the upper-left piece first, then the upper-right one.
     "## ## ## ##\n"
     ".. .. .. g.\n"
     "o. o. g. p.\n"
     "g. p. o. p.\n"
     "g. b- p. o.\n"},
    {"vertical swap, four in a row: column breaker on the dragged piece",
     "## ## ## ##\n"
     "p. b. o. g.\n"
     "b. o. b. b.\n",
     1, 1, D::down, 2, 1, ITEM_TYPE::COOKIE_1_COLUMN_BREAKER,
     "## ## ## ##\n"
     ".. o. .. ..\n"
     "p. b| o. g.\n"},
    {"four at the other piece: it is marked, by the direction of the drag",
     "## ## ## ##\n"
     "p. g. b. g.\n"
     "b. b. o. b.\n",
     2, 2, D::up, 2, 2, ITEM_TYPE::COOKIE_1_COLUMN_BREAKER,
     "## ## ## ##\n"
     ".. .. o. ..\n"
     "p. g. b| g.\n"},
    {"five at the dragged piece: rainbow",
     "## ## ## ## ##\n"
     "p. o. b. g. r.\n"
     "b. b. o. b. b.\n",
     1, 2, D::down, 2, 2, ITEM_TYPE::COOKIE_RAINBOW,
     "## ## ## ## ##\n"
     ".. .. o. .. ..\n"
     "p. o. @@ g. r.\n"},
    {"L shape: bomb breaker on the crossing piece",
     "## ## ## ##\n"
     "p. b. o. g.\n"
     "o. b. g. p.\n"
     "b. g. b. b.\n"
     "g. o. p. o.\n",
     3, 0, D::right, 3, 1, ITEM_TYPE::COOKIE_1_BOMB_BREAKER,
     "## ## ## ##\n"
     ".. .. .. ..\n"
     "o. p. o. g.\n"
     "g. b* g. p.\n"
     "g. o. p. o.\n"},
    {"T shape: X breaker on the crossing piece, which then falls",
     "## ## ## ##\n"
     "o. b. o. g.\n"
     "b. g. b. p.\n"
     "p. b. o. g.\n"
     "g. b. p. o.\n",
     1, 1, D::down, 2, 1, ITEM_TYPE::COOKIE_1_X_BREAKER,
     "## ## ## ##\n"
     ".. .. .. g.\n"
     "o. .. o. p.\n"
     "p. g. o. g.\n"
     "g. bx p. o.\n"},
    {"four at the dragged piece and five at the other: the swap marks only the dragged piece",
     "## ## ## ## ## ##\n"
     "g. g. b. g. g. p.\n"
     "b. b. g. b. o. r.\n",
     1, 2, D::down, 2, 2, ITEM_TYPE::COOKIE_1_COLUMN_BREAKER,
     nullptr},
};
}  // namespace

class SpecialMarkTest : public TurnFixture, public ::testing::WithParamInterface<SwapCase> {};

TEST_P(SpecialMarkTest, SwapMarksTheRightPiece) {
    const SwapCase& c = GetParam();
    Play(std::string("target_1: 2,99,6\n") + c.board);
    Drag(c.row, c.column, c.direction);
    UntilMatching();
    Item* marked = At(c.markRow, c.markColumn);
    ASSERT_NE(marked, nullptr);
    EXPECT_EQ(marked->next, c.mark);
    // No other piece carries a mark, unless the case says otherwise.
    int marks = MarkedCount();
    if (c.after) {
        EXPECT_EQ(marks, 1);
    }
    Settle();
    if (c.after) {
        EXPECT_EQ(Text(), c.after);
    }
    EXPECT_FALSE(board().lockSwap);
    EXPECT_TRUE(board().GetMatches(FIND_DIRECTION::NONE, 3).empty());
}

INSTANTIATE_TEST_SUITE_P(Shapes, SpecialMarkTest, ::testing::ValuesIn(kSwapCases),
                         [](const auto& info) { return std::to_string(info.index); });

// The pass leaves the five-line of the last case its own rainbow: the swap took the four.
class SwapAndPassMarkTest : public TurnFixture {};

TEST_F(SwapAndPassMarkTest, FourAtTheDraggedPieceFiveAtTheOtherTheFiveGetsItsRainbowInThePass) {
    Play(std::string("target_1: 2,99,6\n") + kSwapCases[6].board);
    Drag(1, 2, D::down);
    UntilMatching();
    // The dragged blue (now in the bottom row) has the column breaker; the green five
    // in the top row leaves its rainbow on its third piece from the left.
    EXPECT_EQ(At(2, 2)->next, ITEM_TYPE::COOKIE_1_COLUMN_BREAKER);
    EXPECT_EQ(At(1, 2)->next, ITEM_TYPE::COOKIE_RAINBOW);
}

// Lines that a pass finds without a swap (as after a refill): the pass alone decides.
struct PassCase {
    const char* name;
    const char* board;
    std::vector<std::tuple<int, int, int>> paint;  // row, column, colour
    std::vector<std::tuple<int, int, ITEM_TYPE>> marks;
};

class PassMarkTest : public TurnFixture, public ::testing::WithParamInterface<PassCase> {};

const PassCase kPassCases[] = {
    {"horizontal four: column breaker on the leftmost piece",
     "## ## ## ## ##\n"
     "p. o. g. r. p.\n"
     "o. b. g. b. o.\n",
     {{2, 1, 1}, {2, 2, 1}, {2, 3, 1}, {2, 0, 1}},
     {{2, 0, ITEM_TYPE::COOKIE_1_COLUMN_BREAKER}}},
    {"vertical four: row breaker on the top piece",
     "## ## ##\n"
     "p. o. g.\n"
     "g. r. o.\n"
     "p. o. g.\n"
     "g. r. o.\n",
     {{1, 1, 5}, {3, 1, 5}},
     {{1, 1, ITEM_TYPE::COOKIE_5_ROW_BREAKER}}},
    {"horizontal six: rainbow on the third piece from the left",
     "## ## ## ## ## ##\n"
     "p. o. g. r. p. o.\n"
     "o. b. o. b. o. b.\n",
     {{2, 0, 1}, {2, 2, 1}, {2, 4, 1}},
     {{2, 2, ITEM_TYPE::COOKIE_RAINBOW}}},
    {"vertical five: rainbow on the top piece",
     "## ##\n"
     "p. o.\n"
     "g. r.\n"
     "p. o.\n"
     "g. r.\n"
     "p. o.\n",
     {{1, 0, 6}, {2, 0, 6}, {3, 0, 6}, {4, 0, 6}, {5, 0, 6}},
     {{1, 0, ITEM_TYPE::COOKIE_RAINBOW}}},
    {"plus: X breaker on the crossing piece",
     "## ## ## ##\n"
     "p. o. g. r.\n"
     "o. g. r. p.\n"
     "p. r. g. o.\n"
     "g. p. o. r.\n",
     {{1, 1, 3}, {2, 0, 3}, {2, 1, 3}, {2, 2, 3}, {3, 1, 3}},
     {{2, 1, ITEM_TYPE::COOKIE_3_X_BREAKER}}},
    {"L at the bottom edge: bomb breaker",
     "## ## ## ##\n"
     "p. o. g. r.\n"
     "o. g. r. p.\n"
     "p. r. g. o.\n",
     {{1, 0, 4}, {2, 0, 4}, {3, 0, 4}, {3, 1, 4}, {3, 2, 4}},
     {{3, 0, ITEM_TYPE::COOKIE_4_BOMB_BREAKER}}},
    {"two separate lines of three: nothing special",
     "## ## ## ## ## ## ##\n"
     "p. o. g. r. p. o. g.\n"
     "o. g. r. p. o. g. r.\n",
     {{2, 0, 1}, {2, 1, 1}, {2, 2, 1}, {2, 4, 6}, {2, 5, 6}, {2, 6, 6}},
     {}},
    {"three cookies and a gingerbread of their colour are a line of four",
     "## ## ## ## ##\n"
     "p. o. g. r. p.\n"
     "o. b. Gb p. o.\n",
     {{2, 0, 1}, {2, 3, 1}},
     {{2, 0, ITEM_TYPE::COOKIE_1_COLUMN_BREAKER}}},
};

TEST_P(PassMarkTest, PassMarksTheRightPiece) {
    const PassCase& c = GetParam();
    Play(std::string("target_1: 2,99,6\n") + c.board);
    for (auto [i, j, colour] : c.paint) Paint(i, j, colour);
    board().FindMatches();  // the pass runs at once, up to the first wait
    int marks = MarkedCount();
    EXPECT_EQ(marks, int(c.marks.size()));
    for (auto [i, j, type] : c.marks) {
        ASSERT_NE(At(i, j), nullptr);
        EXPECT_EQ(At(i, j)->next, type) << "at (" << i << ", " << j << ")";
    }
    Settle();
    EXPECT_FALSE(board().lockSwap);
}

INSTANTIATE_TEST_SUITE_P(Shapes, PassMarkTest, ::testing::ValuesIn(kPassCases),
                         [](const auto& info) { return std::to_string(info.index); });
