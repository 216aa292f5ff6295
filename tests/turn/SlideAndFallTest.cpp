// Slides that pass more than one node, and pieces destroyed in the middle of a fall.
#include "tests/turn/TurnFixture.h"

class SlideAndFallTest : public TurnFixture {};

TEST_F(SlideAndFallTest, ASlideRecursesThroughEmptyCellsAndThenFallsStraight) {
    Play(R"(target_1: 2,99,6
## ## ##
p. C1 g.
r. .. o.
b. .. g.
)");
    Item* p = At(1, 0);
    board().Drop();
    // p. goes down the left diagonal into (2, 1) and on to (3, 1): two nodes of height.
    ASSERT_EQ(At(3, 1), p);
    ASSERT_EQ(p->dropPath.size(), 3u);
    EXPECT_TRUE(Near(p->dropPath[0], board().NodeLocalPosition(1, 0)));
    EXPECT_TRUE(Near(p->dropPath[1], board().NodeLocalPosition(2, 1)));
    EXPECT_TRUE(Near(p->dropPath[2], board().NodeLocalPosition(3, 1)));
    EXPECT_EQ(Text(),
              "## ## ##\n"
              ".. C1 ..\n"
              "r. g. o.\n"
              "b. p. g.\n");
    EXPECT_NEAR(FallTime(p), 2 * config().dropTime, 1.5 / 60);
    Step(1);
    EXPECT_EQ(board().droppingItems, 0);
    EXPECT_TRUE(p->dropPath.empty());
}

TEST_F(SlideAndFallTest, APieceDestroyedWhileFallingGivesBackItsFall) {
    Play(R"(target_1: 2,99,6
## ## ##
p. g. o.
.. r. g.
.. o. b.
)");
    Item* p = At(1, 0);
    board().Drop();
    Frame();
    // p. falls to the bottom, g. slides in above it from the upper right.
    ASSERT_TRUE(p->dropping);
    EXPECT_EQ(board().droppingItems, 2);
    p->Destroy(false);
    Step(1);
    EXPECT_EQ(board().droppingItems, 0);
    EXPECT_EQ(board().destroyingItems, 0);
    EXPECT_EQ(Code(3, 0), "..");
}

TEST_F(SlideAndFallTest, TheColumnASlideEmptiesRefillsFromAboveItsTopPiece) {
    Play(R"(target_1: 2,99,6
p. C1 g.
r. .. o.
)");
    Item* p = At(0, 0);
    board().Drop();
    ASSERT_EQ(At(1, 1), p);
    Item* fresh = At(0, 0);
    ASSERT_NE(fresh, nullptr);
    // One node above where p. stood before it slid away.
    EXPECT_TRUE(Near(fresh->gameObject()->localPosition(),
                     board().NodeLocalPosition(0, 0) + eng::Vec3{0, Board::NodeSize(), 0}));
    EXPECT_NEAR(FallTime(fresh), config().dropTime, 1.5 / 60);
}
