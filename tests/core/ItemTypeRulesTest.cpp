/*
 * Checks the item type rules against a second source, the names of the enumeration's members.
 * FromName works out colour and variant from a name alone, and the first test walks all values and
 * compares each predicate and conversion with that reading. The tests after it pin single cases:
 * creation colours, placeholders, values outside the enumeration, the swap direction and fixed
 * numbers. The functions take plain values, so no engine is set up and the tests can run in any
 * order.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/Colors.h"
#include "core/Enums.h"
#include "core/ItemTypeRules.h"

namespace R = ItemTypeRules;
using T = ITEM_TYPE;

namespace {

// Every member name in value order, as the level data and tables number them.
const char* const kNames[] = {
    "NONE", "COOKIE_RAMDOM", "COOKIE_RAINBOW",
    "COOKIE_1", "COOKIE_1_COLUMN_BREAKER", "COOKIE_1_ROW_BREAKER", "COOKIE_1_BOMB_BREAKER",
    "COOKIE_2", "COOKIE_2_COLUMN_BREAKER", "COOKIE_2_ROW_BREAKER", "COOKIE_2_BOMB_BREAKER",
    "COOKIE_3", "COOKIE_3_COLUMN_BREAKER", "COOKIE_3_ROW_BREAKER", "COOKIE_3_BOMB_BREAKER",
    "COOKIE_4", "COOKIE_4_COLUMN_BREAKER", "COOKIE_4_ROW_BREAKER", "COOKIE_4_BOMB_BREAKER",
    "COOKIE_5", "COOKIE_5_COLUMN_BREAKER", "COOKIE_5_ROW_BREAKER", "COOKIE_5_BOMB_BREAKER",
    "COOKIE_6", "COOKIE_6_COLUMN_BREAKER", "COOKIE_6_ROW_BREAKER", "COOKIE_6_BOMB_BREAKER",
    "MARSHMALLOW", "GINGERBREAD_RANDOM",
    "GINGERBREAD_1", "GINGERBREAD_2", "GINGERBREAD_3", "GINGERBREAD_4", "GINGERBREAD_5", "GINGERBREAD_6",
    "CHOCOLATE_1_LAYER", "CHOCOLATE_2_LAYER", "CHOCOLATE_3_LAYER", "CHOCOLATE_4_LAYER", "CHOCOLATE_5_LAYER",
    "CHOCOLATE_6_LAYER", "ROCK_CANDY_RANDOM",
    "ROCK_CANDY_1", "ROCK_CANDY_2", "ROCK_CANDY_3", "ROCK_CANDY_4", "ROCK_CANDY_5", "ROCK_CANDY_6",
    "COOKIE_1_X_BREAKER", "COOKIE_2_X_BREAKER", "COOKIE_3_X_BREAKER", "COOKIE_4_X_BREAKER", "COOKIE_5_X_BREAKER",
    "COOKIE_6_X_BREAKER",
    "COLLECTIBLE_1", "COLLECTIBLE_2", "COLLECTIBLE_3", "COLLECTIBLE_4", "COLLECTIBLE_5", "COLLECTIBLE_6",
    "COLLECTIBLE_7", "COLLECTIBLE_8", "COLLECTIBLE_9", "COLLECTIBLE_10", "COLLECTIBLE_11", "COLLECTIBLE_12",
    "COLLECTIBLE_13", "COLLECTIBLE_14", "COLLECTIBLE_15", "COLLECTIBLE_16", "COLLECTIBLE_17", "COLLECTIBLE_18",
    "COLLECTIBLE_19", "COLLECTIBLE_20"};
// Stops the build when the enumeration and the list differ in length. It does not see the order:
// two names exchanged here would pass and label the wrong values.
static_assert(std::size(kNames) == kItemTypeCount);

// Searching backwards from position 0 can match just at the start, so the rest of the string is
// not scanned.
bool Starts(const std::string& s, const std::string& p) { return s.rfind(p, 0) == 0; }
// The length test has to come first: with a longer p the subtraction would wrap and compare would
// throw.
bool Ends(const std::string& s, const std::string& p) {
    return s.size() >= p.size() && s.compare(s.size() - p.size(), p.size(), p) == 0;
}

// What a member's name says about it, worked out from the name alone.
struct FromName {
    // Stays 0 for anything outside the six colour families, the rainbow and the random cookie
    // included.
    int color = 0;           // of a cookie family member
    std::string variant;     // "", "COLUMN", "ROW", "BOMB", "X"
    explicit FromName(const std::string& n) {
        // Without the two exceptions the letter R would be read as a digit, giving colour 34.
        if (!Starts(n, "COOKIE_") || n == "COOKIE_RAMDOM" || n == "COOKIE_RAINBOW") return;
        // "COOKIE_" has seven characters, so index 7 is the colour digit: COOKIE_3_BOMB_BREAKER
        // gives 3. One digit is enough for six colours.
        color = n[7] - '0';
        // At most one of the four endings fits a name; a plain COOKIE_3 has none and its variant
        // stays empty.
        if (Ends(n, "_COLUMN_BREAKER")) variant = "COLUMN";
        if (Ends(n, "_ROW_BREAKER")) variant = "ROW";
        if (Ends(n, "_BOMB_BREAKER")) variant = "BOMB";
        if (Ends(n, "_X_BREAKER")) variant = "X";
    }
    // Builds the relative's name and returns its place in the list. Colour 3 with "BOMB" becomes
    // COOKIE_3_BOMB_BREAKER, value 14; with "" it becomes COOKIE_3, value 11. Without a colour the
    // answer is NONE, as the conversions are expected to give.
    T Member(const std::string& v) const {
        if (!color) return T::NONE;
        std::string want = "COOKIE_" + std::to_string(color) + (v.empty() ? "" : "_" + v + "_BREAKER");
        // A search by name, because the families are not in one block: COOKIE_3 to its bomb
        // breaker are 11 to 14, but its X breaker is 50.
        for (int i = 0; i < kItemTypeCount; ++i)
            if (want == kNames[i]) return static_cast<T>(i);
        return T::NONE;
    }
};

}  // namespace

TEST(ItemTypeRulesTest, EveryTypeAgreesWithWhatItsNameSays) {
    for (int v = 0; v < kItemTypeCount; ++v) {
        SCOPED_TRACE(kNames[v]);
        std::string n = kNames[v];
        T t = static_cast<T>(v);
        FromName f(n);
        EXPECT_EQ(R::IsCookie(t), f.color && f.variant.empty());
        EXPECT_EQ(R::IsColumnBreaker(t), f.variant == "COLUMN");
        EXPECT_EQ(R::IsRowBreaker(t), f.variant == "ROW");
        EXPECT_EQ(R::IsBombBreaker(t), f.variant == "BOMB");
        EXPECT_EQ(R::IsXBreaker(t), f.variant == "X");
        // A breaker needs both a colour and a variant, which leaves out the rainbow.
        EXPECT_EQ(R::IsBreaker(t), f.color && !f.variant.empty());
        // The random placeholder shares the prefix but is not yet a gingerbread; the same holds
        // for rock candy on the next line.
        EXPECT_EQ(R::IsGingerbread(t), Starts(n, "GINGERBREAD_") && n != "GINGERBREAD_RANDOM");
        EXPECT_EQ(R::IsRockCandy(t), Starts(n, "ROCK_CANDY_") && n != "ROCK_CANDY_RANDOM");
        EXPECT_EQ(R::IsChocolate(t), Starts(n, "CHOCOLATE_"));
        EXPECT_EQ(R::IsCollectible(t), Starts(n, "COLLECTIBLE_"));
        EXPECT_EQ(R::IsMarshmallow(t), n == "MARSHMALLOW");
        // The conversions stay inside the family of the same colour.
        EXPECT_EQ(R::GetCookie(t), f.Member(""));
        // Asked from any member of the family, the X breaker included, and not just from the plain
        // cookie.
        EXPECT_EQ(R::GetColumnBreaker(t), f.Member("COLUMN"));
        EXPECT_EQ(R::GetRowBreaker(t), f.Member("ROW"));
        EXPECT_EQ(R::GetBombBreaker(t), f.Member("BOMB"));
        EXPECT_EQ(R::GetXBreaker(t), f.Member("X"));
        // Uses the rules' own predicates, which were compared with the names just above.
        // ROCK_CANDY_RANDOM is not a rock candy by that reading, so it is expected to match and to
        // move.
        bool neverMatches = n == "COOKIE_RAINBOW" || n == "MARSHMALLOW" || R::IsChocolate(t) || R::IsRockCandy(t) ||
                            R::IsCollectible(t);
        EXPECT_EQ(R::Matchable(t), !neverMatches);
        // Collectibles are the one exception; even NONE counts as destroyable.
        EXPECT_EQ(R::Destroyable(t), !R::IsCollectible(t));
        EXPECT_EQ(R::MovableType(t), !(R::IsChocolate(t) || R::IsRockCandy(t)));
    }
}

// The number follows the position within each family, so collectibles run on to 20, past the six
// colours. Types without a colour give 0.
TEST(ItemTypeRulesTest, ColourAtCreationFollowsTheValueLayout) {
    struct Case { T type; int color; };
    for (auto [type, color] : {Case{T::COOKIE_1, 1}, Case{T::COOKIE_3_BOMB_BREAKER, 3}, Case{T::COOKIE_6_ROW_BREAKER, 6},
                               Case{T::GINGERBREAD_4, 4}, Case{T::ROCK_CANDY_2, 2}, Case{T::COOKIE_5_X_BREAKER, 5},
                               Case{T::COLLECTIBLE_3, 3}, Case{T::COLLECTIBLE_20, 20}, Case{T::COOKIE_RAINBOW, 0},
                               Case{T::MARSHMALLOW, 0}, Case{T::CHOCOLATE_6_LAYER, 0}, Case{T::NONE, 0}}) {
        EXPECT_EQ(R::CreationColor(type), color) << ToInt(type);
    }
    // A collectible shares its number with a colour; only matching keeps them apart.
    EXPECT_EQ(R::CreationColor(T::COLLECTIBLE_3), R::CreationColor(T::COOKIE_3));
    EXPECT_FALSE(R::Matchable(T::COLLECTIBLE_3));
    EXPECT_TRUE(R::Matchable(T::COOKIE_3));
}

TEST(ItemTypeRulesTest, EdgeCasesOfTheRules) {
    EXPECT_FALSE(R::IsCookie(T::COOKIE_RAMDOM));
    EXPECT_FALSE(R::IsCookie(T::COOKIE_RAINBOW));
    EXPECT_FALSE(R::IsBreaker(T::COOKIE_RAINBOW));
    // GetCookie converts breakers back to their cookie but gives NONE to pieces outside the colour
    // families.
    for (T t : {T::NONE, T::COOKIE_RAINBOW, T::MARSHMALLOW, T::COLLECTIBLE_1}) EXPECT_EQ(R::GetCookie(t), T::NONE);
    EXPECT_EQ(R::GetCookie(T::COOKIE_6_X_BREAKER), T::COOKIE_6);
    EXPECT_EQ(R::GetBombBreaker(T::COOKIE_2_X_BREAKER), T::COOKIE_2_BOMB_BREAKER);
    EXPECT_EQ(R::GetColumnBreaker(T::COOKIE_5_ROW_BREAKER), T::COOKIE_5_COLUMN_BREAKER);
    EXPECT_EQ(R::GetXBreaker(T::GINGERBREAD_3), T::NONE);
    // Placeholders and gingerbread match; a gingerbread moves.
    EXPECT_TRUE(R::Matchable(T::NONE));
    EXPECT_TRUE(R::Matchable(T::COOKIE_RAMDOM));
    EXPECT_TRUE(R::Matchable(T::GINGERBREAD_2));
    EXPECT_TRUE(R::MovableType(T::GINGERBREAD_2));
    EXPECT_TRUE(R::MovableType(T::MARSHMALLOW));
    EXPECT_TRUE(R::MovableType(T::COLLECTIBLE_5));
    // Values outside the enumeration are nobody's family.
    EXPECT_EQ(R::GetCookie(static_cast<T>(74)), T::NONE);
    // The list has 74 members, 0 to 73: 74 is the first value past it and -3 lies before it.
    EXPECT_EQ(R::GetCookie(static_cast<T>(-3)), T::NONE);
}

// A row breaker needs the sideways part to be strictly the larger, whatever the sign: (0.6, -0.5)
// gives a row. A tie such as (0.5, 0.5) and no movement at all give a column.
TEST(ItemTypeRulesTest, SwapDirectionPicksRowOrColumnBreaker) {
    struct Case { eng::Vec3 d; T want; };
    for (auto [d, want] : {Case{{1, 0, 0}, T::COOKIE_1_ROW_BREAKER}, Case{{-1, 0, 0}, T::COOKIE_1_ROW_BREAKER},
                           Case{{0, -1, 0}, T::COOKIE_1_COLUMN_BREAKER}, Case{{0.5f, 0.5f, 0}, T::COOKIE_1_COLUMN_BREAKER},
                           Case{{0, 0, 0}, T::COOKIE_1_COLUMN_BREAKER}, Case{{0.6f, -0.5f, 0}, T::COOKIE_1_ROW_BREAKER}})
        EXPECT_EQ(R::GetColRowBreaker(T::COOKIE_1, d), want) << d.x << "," << d.y;
    // The type is checked as well as the direction: a piece without a colour has no breaker to
    // turn into.
    EXPECT_EQ(R::GetColRowBreaker(T::MARSHMALLOW, {1, 0, 0}), T::NONE);
}

// Pins numbers that a member inserted earlier in its enumeration would shift. BREAKER_EFFECT::NONE
// is 6, so a zeroed value does not mean NONE there.
TEST(ItemTypeRulesTest, FixedEnumerationValues) {
    EXPECT_EQ(ToInt(BREAKER_EFFECT::NONE), 6);
    EXPECT_EQ(ToInt(TILE_TYPE::DARD_TILE), 3);
    EXPECT_EQ(ToInt(TARGET_TYPE::ROCK_CANDY), 13);
    EXPECT_EQ(ToInt(BOOSTER_TYPE::BEGIN_BOMB_BREAKER), 8);
    EXPECT_EQ(ToInt(GAME_STATE::DESTROYING_ITEMS), 5);
    EXPECT_EQ(ToInt(SWAP_DIRECTION::LEFT), 4);
    EXPECT_EQ(ToInt(MAP_LEVEL_STATUS::OPENED), 2);
    EXPECT_EQ(Colors::Name(1), "blue");
    EXPECT_EQ(Colors::EffectName(6), "Yellow");
    EXPECT_EQ(Colors::Name(0), "");
}
