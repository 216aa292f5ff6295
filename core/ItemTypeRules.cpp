/*
 * Answers questions about piece types by arithmetic on their enum values, with no lookup table.
 * Cookies and their column, row and bomb breakers sit in blocks of four per colour, while X
 * breakers have a separate run with one value per colour. FamilyColor reduces a type from either
 * run to its colour, and the Get functions build the wanted variant from that colour. Nothing here
 * holds state, but the results depend on the enum keeping its present values.
 */
#include "core/ItemTypeRules.h"

#include <cmath>

namespace ItemTypeRules {

namespace {
// These bounds repeat the values of COOKIE_1, COOKIE_6_BOMB_BREAKER and the first and last X
// breaker, and must change together with the enum.
constexpr int kFirstFamily = 3, kLastFamily = 26;  // four variants per colour
constexpr int kFirstX = 48, kLastX = 53;

bool In(ITEM_TYPE t, ITEM_TYPE lo, ITEM_TYPE hi) { return Value(t) >= Value(lo) && Value(t) <= Value(hi); }

// Variant inside the four-member block of a colour: 0 plain, 1 column, 2 row, 3 bomb.
int BlockVariant(ITEM_TYPE t) {
    int v = Value(t);
    // COOKIE_2_ROW_BREAKER is 9, and (9 - 3) % 4 gives 2, a row breaker. The -1 for other types
    // matches none of the tests that call this.
    return v >= kFirstFamily && v <= kLastFamily ? (v - kFirstFamily) % 4 : -1;
}

// Colour 2 with variant 3 gives 3 + 4 + 3 = 10, COOKIE_2_BOMB_BREAKER. The callers make sure the
// colour is 1 to 6.
ITEM_TYPE BlockMember(int color, int variant) { return FromValue(kFirstFamily + 4 * (color - 1) + variant); }
}  // namespace

bool IsCookie(ITEM_TYPE t) { return BlockVariant(t) == 0; }
bool IsCollectible(ITEM_TYPE t) { return In(t, ITEM_TYPE::COLLECTIBLE_1, ITEM_TYPE::COLLECTIBLE_20); }
bool IsGingerbread(ITEM_TYPE t) { return In(t, ITEM_TYPE::GINGERBREAD_1, ITEM_TYPE::GINGERBREAD_6); }
bool IsMarshmallow(ITEM_TYPE t) { return t == ITEM_TYPE::MARSHMALLOW; }
bool IsChocolate(ITEM_TYPE t) { return In(t, ITEM_TYPE::CHOCOLATE_1_LAYER, ITEM_TYPE::CHOCOLATE_6_LAYER); }
bool IsRockCandy(ITEM_TYPE t) { return In(t, ITEM_TYPE::ROCK_CANDY_1, ITEM_TYPE::ROCK_CANDY_6); }
bool IsColumnBreaker(ITEM_TYPE t) { return BlockVariant(t) == 1; }
bool IsRowBreaker(ITEM_TYPE t) { return BlockVariant(t) == 2; }
bool IsBombBreaker(ITEM_TYPE t) { return BlockVariant(t) == 3; }
bool IsXBreaker(ITEM_TYPE t) { return In(t, ITEM_TYPE::COOKIE_1_X_BREAKER, ITEM_TYPE::COOKIE_6_X_BREAKER); }
bool IsBreaker(ITEM_TYPE t) { return IsColumnBreaker(t) || IsRowBreaker(t) || IsBombBreaker(t) || IsXBreaker(t); }

int FamilyColor(ITEM_TYPE t) {
    int v = Value(t);
    // For value 9 this is 6 / 4 + 1 = 2. COOKIE_3_X_BREAKER, value 50, takes the next line: 50 -
    // 48 + 1 = 3.
    if (v >= kFirstFamily && v <= kLastFamily) return (v - kFirstFamily) / 4 + 1;
    if (v >= kFirstX && v <= kLastX) return v - kFirstX + 1;
    return 0;
}

ITEM_TYPE CookieOfColor(int color) { return color >= 1 && color <= 6 ? BlockMember(color, 0) : ITEM_TYPE::NONE; }
ITEM_TYPE GingerbreadOfColor(int color) {
    // The random placeholder sits just before colour 1, so adding the colour lands on the right
    // piece: 28 + 2 = 30, GINGERBREAD_2. Rock candies below work the same way.
    return color >= 1 && color <= 6 ? FromValue(Value(ITEM_TYPE::GINGERBREAD_RANDOM) + color) : ITEM_TYPE::NONE;
}
ITEM_TYPE RockCandyOfColor(int color) {
    return color >= 1 && color <= 6 ? FromValue(Value(ITEM_TYPE::ROCK_CANDY_RANDOM) + color) : ITEM_TYPE::NONE;
}

ITEM_TYPE GetCookie(ITEM_TYPE t) {
    int c = FamilyColor(t);
    return c ? BlockMember(c, 0) : ITEM_TYPE::NONE;
}
ITEM_TYPE GetColumnBreaker(ITEM_TYPE t) {
    int c = FamilyColor(t);
    return c ? BlockMember(c, 1) : ITEM_TYPE::NONE;
}
ITEM_TYPE GetRowBreaker(ITEM_TYPE t) {
    int c = FamilyColor(t);
    return c ? BlockMember(c, 2) : ITEM_TYPE::NONE;
}
ITEM_TYPE GetBombBreaker(ITEM_TYPE t) {
    int c = FamilyColor(t);
    return c ? BlockMember(c, 3) : ITEM_TYPE::NONE;
}
ITEM_TYPE GetXBreaker(ITEM_TYPE t) {
    int c = FamilyColor(t);
    return c ? FromValue(kFirstX + c - 1) : ITEM_TYPE::NONE;
}

ITEM_TYPE GetColRowBreaker(ITEM_TYPE t, eng::Vec3 direction) {
    // Only the sizes are compared, so left and right swaps give the same result. A type outside
    // the cookie families still gives NONE.
    return std::fabs(direction.x) > std::fabs(direction.y) ? GetRowBreaker(t) : GetColumnBreaker(t);
}

bool Matchable(ITEM_TYPE t) {
    return !(t == ITEM_TYPE::COOKIE_RAINBOW || IsMarshmallow(t) || IsChocolate(t) || IsRockCandy(t) ||
             IsCollectible(t));
}

bool Destroyable(ITEM_TYPE t) { return !IsCollectible(t); }

bool MovableType(ITEM_TYPE t) { return !(IsChocolate(t) || IsRockCandy(t)); }

int CreationColor(ITEM_TYPE t) {
    if (int c = FamilyColor(t)) return c;
    if (IsGingerbread(t)) return Value(t) - Value(ITEM_TYPE::GINGERBREAD_RANDOM);
    if (IsRockCandy(t)) return Value(t) - Value(ITEM_TYPE::ROCK_CANDY_RANDOM);
    if (IsCollectible(t)) return Value(t) - Value(ITEM_TYPE::COLLECTIBLE_1) + 1;
    return 0;
}

// Rock candies and collectibles have a CreationColor but give 0 here, so LevelAdvice doesn't
// report them.
int FixedMatchColor(ITEM_TYPE t) {
    if (int c = FamilyColor(t)) return c;
    if (IsGingerbread(t)) return Value(t) - Value(ITEM_TYPE::GINGERBREAD_RANDOM);
    return 0;
}

}  // namespace ItemTypeRules
