#pragma once
#include "core/Enums.h"
#include "engine/Math.h"

// What kind of piece a type is, and the same-colour conversions between the
// members of a cookie family. The family of colour c is COOKIE_c and its column,
// row, bomb and X breakers. `Item` offers these as its own operations.
namespace ItemTypeRules {

inline constexpr int Value(ITEM_TYPE t) { return static_cast<int>(t); }
inline constexpr ITEM_TYPE FromValue(int v) {
    return v >= 0 && v < kItemTypeCount ? static_cast<ITEM_TYPE>(v) : ITEM_TYPE::NONE;
}

bool IsCookie(ITEM_TYPE t);         // COOKIE_1 ... COOKIE_6 only
bool IsCollectible(ITEM_TYPE t);    // COLLECTIBLE_1 ... COLLECTIBLE_20
bool IsGingerbread(ITEM_TYPE t);    // GINGERBREAD_1 ... GINGERBREAD_6
bool IsMarshmallow(ITEM_TYPE t);
bool IsChocolate(ITEM_TYPE t);      // CHOCOLATE_1_LAYER ... CHOCOLATE_6_LAYER
bool IsRockCandy(ITEM_TYPE t);      // ROCK_CANDY_1 ... ROCK_CANDY_6
bool IsBombBreaker(ITEM_TYPE t);
bool IsColumnBreaker(ITEM_TYPE t);
bool IsRowBreaker(ITEM_TYPE t);
bool IsXBreaker(ITEM_TYPE t);
bool IsBreaker(ITEM_TYPE t);        // any of the four breakers; not the rainbow

// The plain cookie, gingerbread and rock candy of a colour 1-6; NONE for other numbers.
ITEM_TYPE CookieOfColor(int color);
ITEM_TYPE GingerbreadOfColor(int color);
ITEM_TYPE RockCandyOfColor(int color);

// The colour (1-6) of a member of a cookie family, else 0.
int FamilyColor(ITEM_TYPE t);
// The wanted variant of t's cookie family; NONE when t is not in one.
ITEM_TYPE GetCookie(ITEM_TYPE t);
ITEM_TYPE GetColumnBreaker(ITEM_TYPE t);
ITEM_TYPE GetRowBreaker(ITEM_TYPE t);
ITEM_TYPE GetBombBreaker(ITEM_TYPE t);
ITEM_TYPE GetXBreaker(ITEM_TYPE t);
// A horizontal swap (|x| strictly greater than |y|) gives the row breaker,
// anything else (a zero vector too) the column breaker.
ITEM_TYPE GetColRowBreaker(ITEM_TYPE t, eng::Vec3 direction);

// Rainbows, marshmallows, chocolates, rock candies and collectibles never match;
// everything else does (NONE and the placeholders included).
bool Matchable(ITEM_TYPE t);
// Collectibles cannot be destroyed; everything else can.
bool Destroyable(ITEM_TYPE t);
// Chocolates and rock candies never move (a cage is the cell's business).
bool MovableType(ITEM_TYPE t);

// The colour a piece of type t is given when it is created: c for a cookie family,
// gingerbread or rock candy of colour c, k for COLLECTIBLE_k, 0 otherwise.
int CreationColor(ITEM_TYPE t);
// The colour a piece placed by the level always has and that nothing at level start
// changes: the cookie families and gingerbread of a colour; 0 for anything else.
int FixedMatchColor(ITEM_TYPE t);

}  // namespace ItemTypeRules
