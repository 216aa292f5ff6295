// Gingerbreads that climb and are made at the end of a turn; marshmallows and
// collectibles that the refill makes while the targets need them. Column 1 is a
// column of holes, so lines on the right never reach the gingerbread column.
#include <algorithm>

#include "tests/turn/TurnFixture.h"

namespace {

const char* kGingerbreadProps = R"(moves: 20
target_1: 11,3
gingerbread: 1,0,0,0,0,0
gingerbread_weight: 1,0,0,0,0,0
gingerbread_generate_marker: 0
)";

}  // namespace

class SpawnTest : public TurnFixture {
protected:
    // A line in the bottom row, right of the hole column, made by one drag.
    void LineOnTheRight() {
        int rows = board().Rows();
        Paint(rows - 1, 2, 1);
        Paint(rows - 1, 3, 1);
        Paint(rows - 2, 4, 1);
        Paint(rows - 1, 4, 2);
        Drag(rows - 2, 4, Dir::down);
        Settle();
    }
    // A line down column c (rows 1-3) made by dragging the top piece down; only
    // column c moves and is refilled. Returns false when c holds a piece of `keep`.
    bool LineDownColumn(int c, bool (Item::*keep)() const) {
        for (int i = 0; i < 4; ++i)
            if (Item* p = At(i, c); !p || (p->*keep)()) return false;
        Paint(0, c, 1);
        Paint(1, c, 2);
        Paint(2, c, 1);
        Paint(3, c, 1);
        Drag(0, c, Dir::down);
        Settle();
        return true;
    }
    int Count(bool (Item::*is)() const) {
        int n = 0;
        for (int i = 0; i < board().Rows(); ++i)
            for (int j = 0; j < board().Columns(); ++j)
                if (Item* p = At(i, j); p && (p->*is)()) ++n;
        return n;
    }
};

TEST_F(SpawnTest, AGingerbreadClimbsOneRowATurnAndEscapesAtTheTop) {
    Play(std::string(kGingerbreadProps) + R"(gingerbread_max_on_board: 0
y. ## o. g. y.
o. ## r. p. r.
Gb ## b. o. y.
r. ## p. b. b.
)");
    LineOnTheRight();
    EXPECT_EQ(Code(1, 0), "Gb");
    EXPECT_EQ(Code(2, 0), "o.");  // the piece it swapped with
    EXPECT_TRUE(Near(At(1, 0)->gameObject()->localPosition(), board().NodeLocalPosition(1, 0)));
    EXPECT_TRUE(Near(At(2, 0)->gameObject()->localPosition(), board().NodeLocalPosition(2, 0)));
    LineOnTheRight();
    EXPECT_EQ(Code(0, 0), "Gb");
    EXPECT_EQ(Code(1, 0), "y.");
    // Nothing above the top row: it gets away as a plain cookie, and counts for nothing.
    LineOnTheRight();
    Item* escaped = At(0, 0);
    ASSERT_NE(escaped, nullptr);
    EXPECT_TRUE(escaped->IsCookie()) << Code(0, 0);
    EXPECT_EQ(board().target1Left, 3);
    EXPECT_TRUE(board().skipGenerateGingerbread);
}

TEST_F(SpawnTest, AClimbThatMakesALineStillReleasesTheLockOnceAtTheEnd) {
    Play(std::string(kGingerbreadProps) + R"(gingerbread_max_on_board: 1
y. ## o. g. y.
o. ## r. p. r.
Gb ## b. o. y.
o. ## r. p. g.
o. ## p. b. b.
)");
    // The climb brings the orange cookie down into a line, which a routine of its own
    // destroys; the gingerbread falls back to the bottom.
    LineOnTheRight();
    EXPECT_EQ(Code(4, 0), "Gb");
    // The next swap, made as soon as the board has settled, runs to its end (here it
    // makes no line and goes back): no routine of the last turn releases the lock under it.
    int colours[2][3] = {{5, 6, 3}, {1, 2, 4}};
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 3; ++j) Paint(i, j + 2, colours[i][j]);
    Drag(0, 2, Dir::right);
    Settle();
    for (int i = 0; i < board().Rows(); ++i)
        for (int j = 0; j < board().Columns(); ++j)
            if (Item* p = At(i, j)) {
                EXPECT_TRUE(Near(p->gameObject()->localPosition(), board().NodeLocalPosition(i, j)))
                    << "(" << i << ", " << j << ")";
            }
}

TEST_F(SpawnTest, AGingerbreadHeldByAnObstacleOrACageStays) {
    Play(std::string(kGingerbreadProps) + R"(gingerbread_max_on_board: 0
C1 ## b.^ ## o. ## y. g. y.
Gb ## Gb ## Gb^ ## r. p. r.
o. ## o. ## b. ## b. o. y.
r. ## r. ## g. ## p. b. b.
)");
    // Under a chocolate, under a caged cookie, inside a cage.
    const std::string before[] = {Code(1, 0), Code(1, 2), Code(1, 4)};
    Paint(3, 6, 1);
    Paint(3, 7, 1);
    Paint(2, 8, 1);
    Paint(3, 8, 2);
    Drag(2, 8, Dir::down);
    Settle();
    EXPECT_EQ(Code(1, 0), before[0]);
    EXPECT_EQ(Code(1, 2), before[1]);
    EXPECT_EQ(Code(1, 4), before[2]);
    EXPECT_EQ(Code(0, 0), "C1");
}

TEST_F(SpawnTest, GingerbreadsAreMadeInTheMarkerColumnUpToTheMostOnTheBoard) {
    Play(std::string(kGingerbreadProps) + R"(gingerbread_max_on_board: 1
y. ## o. g. y.
o. ## r. p. r.
g. ## b. o. y.
r. ## p. b. b.
)");
    // Two chance skips at most: the third eligible turn makes one.
    for (int turn = 0; turn < 3 && Count(&Item::IsGingerbread) == 0; ++turn) LineOnTheRight();
    ASSERT_EQ(Count(&Item::IsGingerbread), 1);
    EXPECT_EQ(Code(3, 0), "Gb");
    EXPECT_EQ(board().skipGingerbreadCount, 0);
    // One on the board is the most: it climbs, and none comes after it.
    LineOnTheRight();
    EXPECT_EQ(Code(2, 0), "Gb");
    EXPECT_EQ(Count(&Item::IsGingerbread), 1);
}

TEST_F(SpawnTest, TheGenerationRulesOnASettledBoard) {
    Play(std::string(kGingerbreadProps) + R"(gingerbread_max_on_board: 9
y. ## o. g. y.
o. ## r. p. r.
g. ## b. o. y.
r. ## p. b. b.
)");
    Board& b = board();
    auto attempt = [&] {
        b.generatingGingerbread = false;  // as after a touch
        return b.GenerateGingerbread();
    };
    // Never three eligible turns in a row without one.
    int inARow = 0, longest = 0;
    for (int k = 0; k < 40; ++k) {
        bool made = attempt();
        inARow = made ? 0 : inARow + 1;
        longest = std::max(longest, inARow);
        if (made) {
            EXPECT_TRUE(At(3, 0)->IsGingerbread());
            Paint(3, 0, 4);  // room for the next one
        }
    }
    EXPECT_EQ(longest, 2);
    // None after an escape since the last touch, none once it was tried, none when the target is met.
    b.skipGingerbreadCount = 2;
    b.skipGenerateGingerbread = true;
    EXPECT_FALSE(attempt());
    b.skipGenerateGingerbread = false;
    b.generatingGingerbread = true;
    EXPECT_FALSE(b.GenerateGingerbread());
    b.target1Left = 0;
    EXPECT_FALSE(attempt());
    b.target1Left = 3;
    EXPECT_TRUE(attempt());
}

TEST_F(SpawnTest, MarshmallowsComeWithTheRefillUntilTheTargetAndItsMarginAreOnTheBoard) {
    Play(R"(moves: 60
target_1: 3,2
marshmallow_more_than_target: 1
?. ?. ?. ?. ?.
?. ?. ?. ?. ?.
?. ?. ?. ?. ?.
?. ?. ?. ?. ?.
)",
         7);
    EXPECT_TRUE(board().CheckGenerateMarshmallow());
    // Destroyed marshmallows count for the target, so the bound falls as play goes on.
    bool reached = false;
    for (int turn = 0; turn < 40; ++turn) {
        for (int k = 0; k < 5 && !LineDownColumn((turn + k) % 5, &Item::IsMarshmallow); ++k) {
        }
        int bound = std::max(board().target1Left, 0) + 1;
        int now = Count(&Item::IsMarshmallow);
        // Never more than the target and its margin asked for at the start.
        ASSERT_LE(now, 3) << Text();
        reached = reached || now >= bound;
        if (now >= bound) {
            EXPECT_FALSE(board().CheckGenerateMarshmallow());
        }
    }
    EXPECT_TRUE(reached);
}

TEST_F(SpawnTest, MarshmallowAndCollectibleDecisionsFollowTheCountsLeft) {
    Play(R"(target_1: 3,4
target_2: 5,2,3
marshmallow_more_than_target: 1
collectible_max_on_board: 2
mm mm mm mm b.
mm K3 g. r. y.
)");
    Board& b = board();
    // Four left and a margin of one: five on the board are enough, four are not.
    EXPECT_FALSE(b.CheckGenerateMarshmallow());
    Paint(1, 0, 2);
    EXPECT_TRUE(b.CheckGenerateMarshmallow());
    // Two of colour 3 needed, one on the board: one more.
    auto wanted = b.CheckGenerateCollectible();
    ASSERT_TRUE(wanted);
    EXPECT_EQ(*wanted, std::vector<ITEM_TYPE>{ITEM_TYPE(int(ITEM_TYPE::COLLECTIBLE_1) + 2)});
    EXPECT_EQ(b.CollectibleOnBoard(3), 1);
    EXPECT_EQ(b.CollectibleOnBoard(0), 1);
    // The most on the board reached: none.
    b.GetNode(1, 4)->item->type = ITEM_TYPE::COLLECTIBLE_1;
    b.GetNode(1, 4)->item->color = 1;
    EXPECT_FALSE(b.CheckGenerateCollectible());
    EXPECT_EQ(Board::ColorToCollectible(20), ITEM_TYPE::COLLECTIBLE_20);
    EXPECT_EQ(Board::ColorToCollectible(21), ITEM_TYPE::NONE);
}

TEST_F(SpawnTest, CollectiblesEnterOnlyInTheMarkerColumnsOfTheTopRowUpToTheMost) {
    Play(R"(moves: 30
target_1: 5,9,2
collectible_max_on_board: 2
collectible_generate_marker: 1,3
?. ?. ?. ?. ?.
?. ?. ?. ?. ?.
?. ?. ?. ?. ?.
?. ?. ?. ?. ?.
)",
         3);
    for (int turn = 0; turn < 30; ++turn) {
        for (int k = 0; k < 5 && !LineDownColumn((turn + k) % 5, &Item::IsCollectible); ++k) {
        }
        ASSERT_LE(Count(&Item::IsCollectible), 2) << Text();
        for (int i = 0; i < 4; ++i)
            for (int j : {0, 2, 4}) ASSERT_FALSE(At(i, j) && At(i, j)->IsCollectible()) << Text();
    }
    EXPECT_EQ(Count(&Item::IsCollectible), 2) << Text();
}
