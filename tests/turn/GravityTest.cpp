// Closing the gaps: straight falls, new pieces from the top through pass-through
// cells, holes, and diagonal slides that take the upper left before the upper right.
#include "tests/turn/TurnFixture.h"

class GravityTest : public TurnFixture {
protected:
    // A destroy routine with nothing to match: it only refills (as a booster or the
    // hint would start it).
    void Refill() {
        board().FindMatches();
        Settle();
    }
};

TEST_F(GravityTest, GapsUnderImmovablePiecesAreFilledFromTheUpperLeftBeforeTheUpperRight) {
    Play(R"(target_1: 2,99,6
## ## ## ## ## ##
p. g. o. b. r. g.
b. C1 r. C2 C3 o.
o. .. p. g. .. b.
)");
    Refill();
    // (3, 1) could take b. or r.: it takes the left one, and the column above it
    // drops by one. (3, 4) has nothing movable upper left, so it takes o. on the right.
    EXPECT_EQ(Text(),
              "## ## ## ## ## ##\n"
              ".. g. o. b. r. ..\n"
              "p. C1 r. C2 C3 g.\n"
              "o. b. p. g. o. b.\n");
}

TEST_F(GravityTest, HolesStopFallsAndNewPiecesComeInThroughPassThroughRows) {
    // New pieces are all yellow here, so the refill is known.
    Play(R"(cookies: 0,0,0,0,0,1
target_1: 2,99,1
:: :: ::
b. g. o.
## p. r.
.. o. ..
)");
    Refill();
    // Under the hole only a slide can fill (3, 0); the column it came from refills
    // from the top, like the column whose bottom cell was empty.
    EXPECT_EQ(Text(),
              ":: :: ::\n"
              "b. y. y.\n"
              "## g. o.\n"
              "p. o. r.\n");
    EXPECT_EQ(board().droppingItems, 0);
}

TEST_F(GravityTest, NewPiecesStartStackedAboveTheFirstRowThatIsNotPassThrough) {
    Play(R"(target_1: 2,99,6
:: ::
:: ::
.. b.
.. g.
)");
    board().GenerateNewItems(true, {});
    ASSERT_NE(At(3, 0), nullptr);
    ASSERT_NE(At(2, 0), nullptr);
    // The lowest new piece one node above row 2, the next one above it.
    EXPECT_TRUE(Near(At(3, 0)->gameObject()->localPosition(), board().NodeLocalPosition(1, 0)));
    EXPECT_TRUE(Near(At(2, 0)->gameObject()->localPosition(), board().NodeLocalPosition(0, 0)));
    EXPECT_EQ(At(0, 0), nullptr);  // pass-through cells hold nothing
    Settle();
    board().DropItems();
    Step(1);
    EXPECT_TRUE(Near(At(3, 0)->gameObject()->localPosition(), board().NodeLocalPosition(3, 0)));
    EXPECT_EQ(board().droppingItems, 0);
}

TEST_F(GravityTest, AFallTakesDropTimePerNodeOfHeightStraightOrDiagonal) {
    Play(R"(target_1: 2,99,6
## ## ##
p. o. g.
r. C1 o.
b. .. g.
r. g. o.
)");
    // A vertical blue three in column 0 under p.: p. falls three nodes.
    Paint(2, 0, 1);
    Paint(4, 0, 1);
    Item* faller = At(1, 0);
    board().FindMatches();
    EXPECT_NEAR(FallTime(faller), 3 * config().dropTime, 1.5 / 60);
    Settle();
    // The gap under the chocolate: one node down and one across takes one dropTime.
    Play(R"(target_1: 2,99,6
## ## ##
p. o. g.
r. C1 o.
b. .. g.
r. g. o.
)");
    Item* slider = At(2, 0);
    board().FindMatches();
    EXPECT_NEAR(FallTime(slider), config().dropTime, 1.5 / 60);
    Settle();
    EXPECT_EQ(At(3, 1), slider);
}

TEST_F(GravityTest, APieceAlreadyInPlaceGetsNoFall) {
    Play(R"(target_1: 2,99,6
b. g.
g. b.
)");
    Item* piece = At(0, 0);
    piece->Drop();
    EXPECT_FALSE(piece->dropping);
    EXPECT_EQ(board().droppingItems, 0);
    // A few hundredths off still counts as in place.
    piece->gameObject()->SetLocalPosition(board().NodeLocalPosition(0, 0) + eng::Vec3{0.05f, 0.08f, 0});
    piece->Drop();
    EXPECT_FALSE(piece->dropping);
}
