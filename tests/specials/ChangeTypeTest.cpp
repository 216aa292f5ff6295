// A piece changing its type in place: which pieces may change, into what, and
// with which picture.
#include "tests/board/BoardFixture.h"

#include <set>

namespace {
// Reads the sprite from the renderer itself, so a type change that leaves the old picture behind
// is noticed.
std::string Sprite(Item* p) { return p->gameObject()->GetComponent<eng::SpriteRenderer>()->sprite; }
}  // namespace

class ChangeTypeTest : public BoardFixture {};

TEST_F(ChangeTypeTest, OnlyPlainCookiesBecomeBreakersOfTheirColour) {
    Build("r. g. r- b. Gr r. mm\n");
    At(0, 0)->ChangeToBombBreaker();
    EXPECT_EQ(At(0, 0)->type, ITEM_TYPE::COOKIE_5_BOMB_BREAKER);
    EXPECT_EQ(Sprite(At(0, 0)), "Sprites/Prefabs/Cookies/red_bomb_breaker");
    At(0, 5)->ChangeToXBreaker();
    EXPECT_EQ(At(0, 5)->type, ITEM_TYPE::COOKIE_5_X_BREAKER);
    EXPECT_EQ(Sprite(At(0, 5)), "Sprites/Prefabs/Cookies/red_x_breaker");
    // The pieces in these columns are not plain cookies, so all three calls must be refused and
    // leave both type and picture as they were.
    for (int j : {2, 4, 6}) {
        Item* p = At(0, j);
        ITEM_TYPE before = p->type;
        std::string picture = Sprite(p);
        p->ChangeToBombBreaker();
        p->ChangeToXBreaker();
        p->ChangeToColRowBreaker();
        EXPECT_EQ(p->type, before) << j;
        EXPECT_EQ(Sprite(p), picture) << j;
    }
}

TEST_F(ChangeTypeTest, ARowOrAColumnBreakerIsDrawnForEachCookie) {
    Build("b. g. b. g. b. g. b. g. b. g. b. g. b. g. b. g.\n"
          "g. b. g. b. g. b. g. b. g. b. g. b. g. b. g. b.\n");
    std::set<ITEM_TYPE> made;
    for (int j = 0; j < 16; ++j) {
        // The two rows alternate in opposite order, so stepping the row with the column picks a
        // blue cookie each time: (0,0), (1,1), (0,2) and so on.
        Item* p = At(j % 2, j);
        p->ChangeToColRowBreaker();
        made.insert(p->type);
        EXPECT_EQ(Sprite(p), p->type == ITEM_TYPE::COOKIE_1_ROW_BREAKER ? "Sprites/Prefabs/Cookies/blue_row_breaker"
                                                                        : "Sprites/Prefabs/Cookies/blue_column_breaker");
    }
    // Both kinds must turn up among the sixteen draws. If they are equally likely, a run misses
    // one of them once in 32768 times.
    EXPECT_EQ(made, (std::set<ITEM_TYPE>{ITEM_TYPE::COOKIE_1_ROW_BREAKER, ITEM_TYPE::COOKIE_1_COLUMN_BREAKER}));
}

TEST_F(ChangeTypeTest, AnyPieceBecomesAColourlessRainbow) {
    Build("mm g|\n");
    for (int j : {0, 1}) {
        At(0, j)->ChangeToRainbow();
        EXPECT_EQ(At(0, j)->type, ITEM_TYPE::COOKIE_RAINBOW);
        // Colour 0 means no colour; the green breaker in column 1 has one that must be cleared.
        EXPECT_EQ(At(0, j)->color, 0);
        EXPECT_EQ(Sprite(At(0, j)), "Sprites/Prefabs/Cookies/rainbow");
    }
}

TEST_F(ChangeTypeTest, AGingerbreadIsMadeUnlessThePieceOrThePieceAboveIsOne) {
    Build("Gb b. y.\n"
          "g. :: o.\n"
          "p. p. y|\n");
    // (1, 0) has a gingerbread above it; above (2, 1) the walk passes the
    // pass-through cell and finds a cookie.
    Item* below = At(1, 0);
    below->ChangeToGingerbread(ITEM_TYPE::GINGERBREAD_3);
    EXPECT_EQ(below->type, ITEM_TYPE::COOKIE_2);
    // A gingerbread keeps its own kind, so asking for number 3 leaves number 1.
    At(0, 0)->ChangeToGingerbread(ITEM_TYPE::GINGERBREAD_3);
    EXPECT_EQ(At(0, 0)->type, ITEM_TYPE::GINGERBREAD_1);

    Item* p = At(2, 1);
    // The effect is set by hand so that its return to NORMAL can be seen.
    p->effect = BREAKER_EFFECT::CROSS;
    p->ChangeToGingerbread(ITEM_TYPE::GINGERBREAD_6);
    EXPECT_EQ(p->type, ITEM_TYPE::GINGERBREAD_6);
    // The colour follows the new type, replacing the one the cookie had.
    EXPECT_EQ(p->color, 6);
    EXPECT_EQ(p->effect, BREAKER_EFFECT::NORMAL);
    EXPECT_EQ(Sprite(p), "Sprites/Prefabs/Items/gingerbread_6");

    // A breaker turns too; a type that is no gingerbread changes nothing.
    At(2, 2)->ChangeToGingerbread(ITEM_TYPE::GINGERBREAD_2);
    EXPECT_EQ(At(2, 2)->type, ITEM_TYPE::GINGERBREAD_2);
    // The target type is checked too, so this cookie keeps both its type and its colour.
    At(1, 2)->ChangeToGingerbread(ITEM_TYPE::COOKIE_1);
    EXPECT_EQ(At(1, 2)->type, ITEM_TYPE::COOKIE_3);
    EXPECT_EQ(At(1, 2)->color, 3);
}
