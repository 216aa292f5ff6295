// What a destroyed piece does to the layers of its cell and to the obstacles next
// to it. Boards closed at the top by holes, so the result is exact.
#include "tests/turn/TurnFixture.h"

class ObstacleTest : public TurnFixture {};

TEST_F(ObstacleTest, ALineHitsTheObstaclesAroundItAndTheWafflesUnderIt) {
    Play(R"(target_1: 2,99,6
## ## ## ## ##
mm C3 Rb Rg p.
mm~1 b.~2 o. b.~1 C5~3
g. p. b. o. g.
)");
    // The blue line in row 2 hits: the marshmallow on its left (not the one above that),
    // a layer of the chocolate above, the blue rock candy above (not the green one) and
    // the five-layer chocolate on its right. Waffles lose a layer under the cookies only.
    Drag(2, 2, Dir::down);
    Settle();
    EXPECT_EQ(Text(),
              "## ## ## ## ##\n"
              ".. C2 .. Rg ..\n"
              "mm~1 ..~1 .. .. p.~3\n"
              "g. p. o. o. g.\n");
    // Three cookies, a marshmallow, a chocolate layer, a rock candy and a chocolate.
    EXPECT_EQ(board().score, 7 * config().scoreItem);
}

TEST_F(ObstacleTest, ACageTakesTheHitAndItsPieceIgnoresHitsForAWhile) {
    Play(R"(target_1: 2,99,6
## ## ## ##
b. p. o. g.
o. b.^ Gb~2 g.
C1 o. p. o.
)");
    Drag(1, 0, Dir::down);
    UntilMatching();
    Item* caged = At(2, 1);
    ASSERT_NE(caged, nullptr);
    EXPECT_EQ(board().GetNode(2, 1)->cage, nullptr);
    EXPECT_TRUE(caged->Movable());
    // A second hit at once does nothing.
    int shrinking = board().destroyingItems;
    caged->Destroy(false);
    EXPECT_EQ(board().destroyingItems, shrinking);
    Settle();
    // The caged cookie stays; the gingerbread's waffle keeps its layers; the one-layer
    // chocolate under the line is gone.
    EXPECT_EQ(Text(),
              "## ## ## ##\n"
              ".. .. .. g.\n"
              "p. b. o.~2 g.\n"
              "o. o. p. o.\n");
    EXPECT_EQ(board().score, 3 * config().scoreItem);
    // Later, the freed cookie is destroyed like any other.
    At(2, 1)->Destroy(false);
    EXPECT_EQ(board().destroyingItems, 1);
    Step(config().destroyTime + 0.05);
    EXPECT_EQ(board().destroyingItems, 0);
    EXPECT_EQ(Code(2, 1), "..");
}

TEST_F(ObstacleTest, CollectiblesAreOnlyDestroyedWhenForced) {
    Play(R"(target_1: 5,1,1
## ## ##
K1 p. o.
)");
    Item* collectible = At(1, 0);
    collectible->Destroy(false);
    EXPECT_FALSE(collectible->destroying);
    EXPECT_EQ(board().destroyingItems, 0);
    collectible->Destroy(true);
    EXPECT_TRUE(collectible->destroying);
    Step(config().destroyTime + 0.05);
    EXPECT_EQ(Code(1, 0), "..");
}

TEST_F(ObstacleTest, AMarkedPieceLeavesItsSpecialPieceAndAChocolateLosesOneLayerInPlace) {
    Play(R"(target_1: 2,99,6
## ## ##
C4 p. o.
)");
    Item* chocolate = At(1, 0);
    chocolate->Destroy(false);
    Item* cookie = At(1, 1);
    cookie->next = ITEM_TYPE::COOKIE_4_X_BREAKER;
    cookie->Destroy(false);
    Step(config().destroyTime + 0.05);
    EXPECT_EQ(Text(), "## ## ##\nC3 px o.\n");
    EXPECT_EQ(At(1, 0)->gameObject()->localPosition(), board().NodeLocalPosition(1, 0));
    EXPECT_EQ(At(1, 1)->gameObject()->localScale(), eng::Vec3(1, 1, 1));
}

TEST_F(ObstacleTest, DuringThePlayOutObstaclesAreNotHitAndPiecesScoreTheFinishedValue) {
    Play(R"(target_1: 2,99,6
## ## ##
mm p. C2
)");
    board().state = GAME_STATE::PRE_WIN_AUTO_PLAYING;
    board().dropTime = 2;
    At(1, 1)->Destroy(false);
    Step(config().destroyTime + 0.05);
    EXPECT_EQ(Text(), "## ## ##\nmm .. C2\n");
    EXPECT_EQ(board().score, 2 * config().finishedScoreItem);
}
