// Targets counting down as the board destroys pieces, lifts waffle layers, opens
// cages and collects collectibles. Boards closed at the top by holes, so nothing
// new drops in and the counts are exact.
#include "board/ItemSprite.h"
#include "board/targets/TargetArt.h"
#include "tests/targets/TargetsFixture.h"

class TargetCountTest : public TargetsFixture {};

TEST_F(TargetCountTest, CookiesOfAColourFillTheFirstSlotThenTheNextAndTheShownNumberWaitsForTheIcons) {
    Play(R"(target_1: 2,2,1
target_2: 2,5,1
target_3: 2,4,2
## ## ## ##
b. b. p. o.
o. g. b. g.
)");
    EXPECT_EQ(Shown(1), "2");
    EXPECT_EQ(Shown(2), "5");
    EXPECT_EQ(Shown(3), "4");
    Drag(2, 2, Dir::up);
    UntilMatching();
    UntilShrinking();
    // The slots drop at once when the blue line starts going: two for slot 1, one for slot 2.
    EXPECT_EQ(Left(1), 0);
    EXPECT_EQ(Left(2), 4);
    EXPECT_EQ(Left(3), 4);
    ASSERT_EQ(Icons("Flying Cookie"), 3);
    EXPECT_EQ(Icon("Flying Cookie")->GetComponent<eng::SpriteRenderer>()->sprite, SpriteOfTemplate(Configure::Cookie1()));
    // The numbers shown wait for the icons: 0.9 s for the first.
    Step(0.8);
    EXPECT_GT(board().flyingItems, 0);
    EXPECT_EQ(Shown(1), "2");
    EXPECT_EQ(Shown(2), "5");
    Settle();
    EXPECT_EQ(board().flyingItems, 0);
    EXPECT_EQ(Icons("Flying Cookie"), 0);
    EXPECT_EQ(Shown(1), "done");
    EXPECT_EQ(Shown(2), "4");
    EXPECT_EQ(Shown(3), "4");
}

TEST_F(TargetCountTest, ASlotDoneTakesNothingMoreAndNeverGoesBelowZero) {
    // The second slot stays open, so the level plays on.
    Play(R"(target_1: 2,1,1
target_2: 2,99,6
## ## ## ##
b. b. p. o.
o. g. b. g.
)");
    Drag(2, 2, Dir::up);
    Settle();
    EXPECT_EQ(Left(1), 0);
    EXPECT_EQ(Shown(1), "done");
    // Another blue going makes no icon and no count.
    Paint(2, 0, 1);
    At(2, 0)->Destroy(false);
    Step(1.5);
    EXPECT_EQ(Left(1), 0);
    EXPECT_EQ(Icons("Flying Cookie"), 0);
    // A label asked to drop below zero stays at the tick.
    panel().UpdateTargetAmount(1);
    EXPECT_EQ(Amount(1)->text, "0");
    EXPECT_EQ(Shown(1), "done");
}

TEST_F(TargetCountTest, APieceHitTwiceInOneFrameCountsOnce) {
    Play(R"(target_1: 3,5
## ## ## ##
mm p. o. g.
o. g. b. p.
)");
    Item* marshmallow = At(1, 0);
    marshmallow->Destroy(false);
    marshmallow->Destroy(false);
    Frame();
    marshmallow->Destroy(true);
    Step(1.5);
    EXPECT_EQ(Left(1), 4);
    EXPECT_EQ(Shown(1), "4");
    EXPECT_EQ(board().flyingItems, 0);
}

// Each kind of piece counts for its own target type, tested in the designed order,
// with the icon's name and picture; breakers never count for a cookie target.
TEST_F(TargetCountTest, EveryKindOfPieceCountsForItsTargetWithItsIcon) {
    struct Case {
        const char* code;
        const char* target;  // type,amount[,colour]
        TARGET_TYPE type;
        std::string iconTemplate;
    } cases[] = {
        {"b.", "2,5,1", TARGET_TYPE::COOKIE, Configure::Cookie1()},
        {"y.", "2,5,6", TARGET_TYPE::COOKIE, Configure::Cookie6()},
        {"mm", "3,5", TARGET_TYPE::MARSHMALLOW, Configure::Marshmallow()},
        {"b|", "6,5", TARGET_TYPE::COLUMN_ROW_BREAKER, Configure::ColumnRowBreaker()},
        {"b-", "6,5", TARGET_TYPE::COLUMN_ROW_BREAKER, Configure::ColumnRowBreaker()},
        {"b*", "7,5", TARGET_TYPE::BOMB_BREAKER, Configure::GenericBombBreaker()},
        {"bx", "8,5", TARGET_TYPE::X_BREAKER, Configure::GenericXBreaker()},
        {"@@", "10,5", TARGET_TYPE::RAINBOW, Configure::CookieRainbow()},
        {"Gb", "11,5", TARGET_TYPE::GINGERBREAD, Configure::GingerbreadGeneric()},
        {"C2", "12,5", TARGET_TYPE::CHOCOLATE, Configure::Chocolate1()},
        {"Rb", "13,5", TARGET_TYPE::ROCK_CANDY, Configure::RockCandyGeneric()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Slot 2 wants blue cookies: only a plain blue cookie may count for it.
        Play(std::string("target_1: ") + c.target + "\ntarget_2: 2,5,1\n## ## ##\n" + c.code + " p. o.\ng. o. p.\n");
        board().CollectItem(At(1, 0));
        EXPECT_EQ(Left(1), 4);
        EXPECT_EQ(Left(2), 5) << "slot 2 counted it too";
        eng::GameObject* icon = Icon(TargetArt::IconName(c.type));
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->GetComponent<eng::SpriteRenderer>()->sprite, SpriteOfTemplate(c.iconTemplate));
        EXPECT_FALSE(SpriteOfTemplate(c.iconTemplate).empty());
        EXPECT_EQ(icon->GetComponent<eng::SpriteRenderer>()->sortingLayerName, "On Top UI");
        Step(1.2);
        EXPECT_EQ(Shown(1), "4");
        EXPECT_EQ(board().flyingItems, 0);
    }
}

TEST_F(TargetCountTest, CollectiblesAndOtherPiecesNotWantedMakeNoIcon) {
    Play(R"(target_1: 2,5,1
target_2: 5,5,3
## ## ##
K3 g. b|
p. o. C1
)");
    for (auto [i, j] : {std::pair{1, 0}, {1, 1}, {1, 2}, {2, 2}}) board().CollectItem(At(i, j));
    EXPECT_EQ(Left(1), 5);
    EXPECT_EQ(Left(2), 5);
    Frame();
    EXPECT_EQ(board().flyingItems, 0);
}

TEST_F(TargetCountTest, ALineCountsItsObstaclesAndTheWaffleLayersUnderItsCookies) {
    Play(R"(target_1: 3,5
target_2: 4,10
target_3: 12,5
target_4: 13,5
## ## ## ## ##
mm C3 Rb Rg p.
mm~1 b.~2 o. b.~1 C5~3
g. p. b. o. g.
)");
    Drag(2, 2, Dir::down);
    Settle();
    // One marshmallow, two waffle layers, two chocolate layers, one rock candy.
    EXPECT_EQ(Left(1), 4);
    EXPECT_EQ(Left(2), 8);
    EXPECT_EQ(Left(3), 3);
    EXPECT_EQ(Left(4), 4);
    EXPECT_EQ(Shown(1), "4");
    EXPECT_EQ(Shown(2), "8");
    EXPECT_EQ(Shown(3), "3");
    EXPECT_EQ(Shown(4), "4");
}

TEST_F(TargetCountTest, AWaffleOfThreeLayersCountsThreeTimesAndItsIconIsSmaller) {
    Play(R"(target_1: 4,3
## ## ## ##
b.~3 p. o. g.
o. g. b. p.
)");
    int flown = 0;
    for (int hit = 0; hit < 3; ++hit) {
        Paint(1, 0, 1);
        board().GetNode(1, 0)->WaffleExplode();
        if (eng::GameObject* icon = Icon("Flying Waffle")) {
            EXPECT_FLOAT_EQ(icon->localScale().x, 0.75f);
            ++flown;
        }
        Step(1.2);
    }
    EXPECT_EQ(flown, 3);
    EXPECT_EQ(Left(1), 0);
    EXPECT_EQ(Shown(1), "done");
    EXPECT_EQ(board().GetNode(1, 0)->waffle, nullptr);
}

TEST_F(TargetCountTest, ACageCountsWhenItBreaks) {
    Play(R"(target_1: 9,3
## ## ## ##
b. p. o. g.
o. b.^ Gb~2 g.
C1 o. p. o.
)");
    Drag(1, 0, Dir::down);
    Settle();
    EXPECT_EQ(Left(1), 2);
    EXPECT_EQ(Shown(1), "2");
}

// A breaker in a line counts for its breaker target, not for the cookie target of
// its colour; only the plain blue cookies of the line count there.
TEST_F(TargetCountTest, EachBreakerKindCountsForItsOwnTargetWhenALineSetsItOff) {
    struct Case {
        const char* code;
        int slot;
    } cases[] = {{"b|", 2}, {"b-", 2}, {"b*", 3}, {"bx", 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        Play(std::string("target_1: 2,9,1\ntarget_2: 6,1\ntarget_3: 7,1\ntarget_4: 8,1\n"
                         "## ## ## ##\ng. o. b. p.\n") +
             c.code + " b. o. g.\np. g. p. o.\n");
        Drag(1, 2, Dir::down);
        Settle();
        EXPECT_EQ(Left(1), 7);
        for (int k = 2; k <= 4; ++k) EXPECT_EQ(Left(k), k == c.slot ? 0 : 1) << "slot " << k;
        EXPECT_EQ(Shown(c.slot), "done");
        EXPECT_EQ(Shown(1), "7");
    }
}

TEST_F(TargetCountTest, ACollectibleOnACollectPlaceIsCollectedAndOneNobodyWantsStays) {
    Play(R"(target_1: 5,2,1
collectible_collect_marker: 1,2
## ## ## ##
b. b. o. g.
o. g. b. p.
g. K1 K2 o.
)");
    Drag(2, 2, Dir::up);
    UntilMatching();
    Settle();
    EXPECT_EQ(Left(1), 1);
    EXPECT_EQ(Shown(1), "1");
    EXPECT_EQ(Code(3, 2), "K2");
    EXPECT_NE(Code(3, 1), "K1");
    EXPECT_EQ(board().flyingItems, 0);
    // Nothing more to collect.
    EXPECT_FALSE(board().CollectCollectible());
}

TEST_F(TargetCountTest, ACollectPlaceByCellNumberCollectsTooOnePerCall) {
    Play(R"(target_1: 5,3,4
collectible_collect_node_marker: 4,6
## ## ## ##
g. K4 o. K4
o. g. b. p.
)");
    // The collectibles stand on cells 5 and 7, neither of them a collect place here.
    EXPECT_FALSE(board().CollectCollectible());
    Play(R"(target_1: 5,3,4
collectible_collect_node_marker: 5,7
## ## ## ##
g. K4 o. K4
o. g. b. p.
)");
    EXPECT_TRUE(board().CollectCollectible());
    EXPECT_EQ(Left(1), 2);
    ASSERT_EQ(Icons("Flying Collectible"), 1);
    EXPECT_EQ(Icon("Flying Collectible")->GetComponent<eng::SpriteRenderer>()->sprite,
              SpriteOfTemplate(Configure::Collectible4()));
    Frame();
    EXPECT_TRUE(board().CollectCollectible());
    EXPECT_EQ(Left(1), 1);
    Frame();
    EXPECT_FALSE(board().CollectCollectible());
    Settle();
    EXPECT_EQ(Shown(1), "1");
}
