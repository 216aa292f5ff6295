// The matching pass on shapes where the order of the lists matters: a line taken
// first is destroyed before the crossing search sees it.
#include "tests/turn/TurnFixture.h"

namespace {
// No line anywhere and no yellow: painting yellows makes exactly the shape wanted.
const char* kBase =
    "target_1: 2,99,6\n"
    "## ## ## ##\n"
    "p. o. g. r.\n"
    "o. g. r. p.\n"
    "g. r. p. o.\n"
    "r. p. o. g.\n";

struct Case {
    const char* name;
    std::vector<std::pair<int, int>> yellow;
    std::vector<std::tuple<int, int, ITEM_TYPE>> marks;
};

const Case kCases[] = {
    // The column of four comes first in the scan, is marked and destroyed; the row of
    // three through its third piece is then broken for the crossing search.
    {"column of four through a row of three: only the row breaker",
     {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {3, 2}, {3, 3}},
     {{1, 1, ITEM_TYPE::COOKIE_6_ROW_BREAKER}}},
    {"row of three ending inside a column of three: X breaker at the crossing",
     {{1, 2}, {2, 2}, {3, 2}, {2, 0}, {2, 1}},
     {{2, 2, ITEM_TYPE::COOKIE_6_X_BREAKER}}},
    {"row of three inside which a column of three ends from below: X breaker",
     {{2, 1}, {3, 1}, {4, 1}, {2, 0}, {2, 2}},
     {{2, 1, ITEM_TYPE::COOKIE_6_X_BREAKER}}},
};
}  // namespace

class MatchPassTest : public TurnFixture, public ::testing::WithParamInterface<Case> {};

TEST_P(MatchPassTest, MarksFollowTheOrderOfTheLists) {
    const Case& c = GetParam();
    Play(kBase);
    for (auto [i, j] : c.yellow) Paint(i, j, 6);
    board().FindMatches();
    int marks = MarkedCount();
    EXPECT_EQ(marks, int(c.marks.size()));
    for (auto [i, j, type] : c.marks) {
        ASSERT_NE(At(i, j), nullptr);
        EXPECT_EQ(At(i, j)->next, type) << "at (" << i << ", " << j << ")";
    }
    Settle();
    EXPECT_FALSE(board().lockSwap);
}

INSTANTIATE_TEST_SUITE_P(Shapes, MatchPassTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::to_string(info.index); });
