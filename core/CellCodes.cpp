/*
 * Translates board cells between their text codes and the enum values, in both directions. Format
 * writes the piece through ItemCode and then the modifiers; Parse works backwards, peeling
 * modifiers off the end before ParsePiece reads what remains. Both directions share the letter and
 * variant tables, so a change to either table alters reading and writing together.
 */
#include "core/CellCodes.h"

#include "core/ItemTypeRules.h"

namespace CellCodes {

namespace {
// The position is the colour number less one: 'o' at index 2 is colour 3.
constexpr char kLetters[] = "bgopry";  // colours 1-6
// The position is added to the plain cookie's enum value, so this order has to follow the enum's.
// The X breaker is handled apart, by the letter 'x'.
constexpr char kVariants[] = ".|-*";   // plain, column, row, bomb

int LetterColor(char c) {
    for (int i = 0; i < 6; ++i)
        if (kLetters[i] == c) return i + 1;
    return 0;
}

std::optional<ITEM_TYPE> ParsePiece(std::string_view p) {
    namespace R = ItemTypeRules;
    if (p == "..") return ITEM_TYPE::NONE;
    if (p == "?.") return ITEM_TYPE::COOKIE_RAMDOM;
    if (p == "@@") return ITEM_TYPE::COOKIE_RAINBOW;
    if (p == "mm") return ITEM_TYPE::MARSHMALLOW;
    if (p == "G?") return ITEM_TYPE::GINGERBREAD_RANDOM;
    if (p == "R?") return ITEM_TYPE::ROCK_CANDY_RANDOM;
    // Colour letters are lower case, so "Gb" and "Rb" pass this branch by and reach the
    // gingerbread and rock candy tests. "g|" gives colour 2 and v = 1, the column breaker.
    if (p.size() == 2 && LetterColor(p[0])) {
        int c = LetterColor(p[0]);
        if (p[1] == 'x') return R::GetXBreaker(R::CookieOfColor(c));
        for (int v = 0; v < 4; ++v)
            if (p[1] == kVariants[v]) return R::FromValue(R::Value(R::CookieOfColor(c)) + v);
        return std::nullopt;
    }
    if (p.size() == 2 && p[0] == 'G' && LetterColor(p[1])) return R::GingerbreadOfColor(LetterColor(p[1]));
    if (p.size() == 2 && p[0] == 'R' && LetterColor(p[1])) return R::RockCandyOfColor(LetterColor(p[1]));
    if (p.size() == 2 && p[0] == 'C' && p[1] >= '1' && p[1] <= '6')
        return R::FromValue(R::Value(ITEM_TYPE::CHOCOLATE_1_LAYER) + (p[1] - '1'));
    // Refusing a leading zero leaves one spelling per collectible. "K20" gives k = 20 and an
    // offset of 19; "K21" drops through to no result.
    if (p.size() >= 2 && p.size() <= 3 && p[0] == 'K' && p[1] != '0') {
        int k = 0;
        for (char ch : p.substr(1)) {
            if (ch < '0' || ch > '9') return std::nullopt;
            k = k * 10 + (ch - '0');
        }
        if (k >= 1 && k <= 20) return R::FromValue(R::Value(ITEM_TYPE::COLLECTIBLE_1) + k - 1);
    }
    return std::nullopt;
}
}  // namespace

std::string ItemCode(ITEM_TYPE t) {
    namespace R = ItemTypeRules;
    switch (t) {
        case ITEM_TYPE::NONE: return "..";
        case ITEM_TYPE::COOKIE_RAMDOM: return "?.";
        case ITEM_TYPE::COOKIE_RAINBOW: return "@@";
        case ITEM_TYPE::MARSHMALLOW: return "mm";
        case ITEM_TYPE::GINGERBREAD_RANDOM: return "G?";
        case ITEM_TYPE::ROCK_CANDY_RANDOM: return "R?";
        default: break;
    }
    int v = R::Value(t);
    if (int c = R::FamilyColor(t)) {
        std::string code(1, kLetters[c - 1]);
        // The X breaker is tested first because it has no place in kVariants. The index suits runs
        // of four values starting at 3: 3 gives 0, plain, and 5 gives 2, row.
        return code + (R::IsXBreaker(t) ? 'x' : kVariants[(v - 3) % 4]);
    }
    if (R::IsGingerbread(t)) return std::string("G") + kLetters[R::CreationColor(t) - 1];
    if (R::IsRockCandy(t)) return std::string("R") + kLetters[R::CreationColor(t) - 1];
    if (R::IsChocolate(t)) return std::string("C").append(std::to_string(v - R::Value(ITEM_TYPE::CHOCOLATE_1_LAYER) + 1));
    if (R::IsCollectible(t)) return std::string("K").append(std::to_string(R::CreationColor(t)));
    return "..";
}

// A waffle of 2 and a cage on a plain blue cookie give "b.~2^".
std::string Format(TILE_TYPE tile, ITEM_TYPE item, WAFFLE_TYPE waffle, CAGE_TYPE cage) {
    std::string code = tile == TILE_TYPE::NONE ? "##" : tile == TILE_TYPE::PASS_THROUGH ? "::" : ItemCode(item);
    if (waffle != WAFFLE_TYPE::NONE) code.append("~").append(std::to_string(ToInt(waffle)));
    if (cage == CAGE_TYPE::CAGE_1) code += "^";
    return code;
}

// "b.~2^" loses "^", then "~2", and leaves "b.". In "b.^^" the second cage mark stops the loop, so
// the piece "b.^" is refused, as is empty text. Holes and pass-through cells keep their modifiers,
// with item left at NONE.
std::optional<Cell> Parse(std::string_view code) {
    // The modifiers follow the piece code, in either order, each at most once.
    Cell cell;
    size_t end = code.size();
    bool sawWaffle = false, sawCage = false;
    while (end > 0) {
        if (code[end - 1] == '^' && !sawCage) {
            sawCage = true;
            cell.cage = CAGE_TYPE::CAGE_1;
            --end;
        } else if (end >= 2 && code[end - 2] == '~' && code[end - 1] >= '1' && code[end - 1] <= '3' && !sawWaffle) {
            sawWaffle = true;
            cell.waffle = static_cast<WAFFLE_TYPE>(code[end - 1] - '0');
            end -= 2;
        } else {
            break;
        }
    }
    std::string_view piece = code.substr(0, end);
    if (piece == "##") {
        cell.tile = TILE_TYPE::NONE;
        return cell;
    }
    if (piece == "::") {
        cell.tile = TILE_TYPE::PASS_THROUGH;
        return cell;
    }
    auto item = ParsePiece(piece);
    if (!item) return std::nullopt;
    cell.item = *item;
    return cell;
}

}  // namespace CellCodes
