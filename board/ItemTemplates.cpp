/*
 * Maps a concrete piece type to the path of the template it is built from. Each family has a table
 * of getter functions, indexed by colour or by the type's distance from the first of its family.
 * ItemTemplate picks the table through the rules in ItemTypeRules and calls one getter. A type
 * that no rule claims gives an empty string, which Node::CreateItem takes as nothing to create.
 */
#include "board/ItemTemplates.h"

#include "core/Configure.h"
#include "core/ItemTypeRules.h"

namespace {
using Getter = std::string (*)();
// The position is the colour minus one, so the order must follow the colour numbers in this table
// and in the four breaker tables below. The entries are functions, so a path is fetched when it is
// asked for.
constexpr Getter kCookie[] = {Configure::Cookie1, Configure::Cookie2, Configure::Cookie3,
                              Configure::Cookie4, Configure::Cookie5, Configure::Cookie6};
constexpr Getter kColumn[] = {Configure::Cookie1ColumnBreaker, Configure::Cookie2ColumnBreaker,
                              Configure::Cookie3ColumnBreaker, Configure::Cookie4ColumnBreaker,
                              Configure::Cookie5ColumnBreaker, Configure::Cookie6ColumnBreaker};
constexpr Getter kRow[] = {Configure::Cookie1RowBreaker, Configure::Cookie2RowBreaker, Configure::Cookie3RowBreaker,
                           Configure::Cookie4RowBreaker, Configure::Cookie5RowBreaker, Configure::Cookie6RowBreaker};
constexpr Getter kBomb[] = {Configure::Cookie1BombBreaker, Configure::Cookie2BombBreaker,
                            Configure::Cookie3BombBreaker, Configure::Cookie4BombBreaker,
                            Configure::Cookie5BombBreaker, Configure::Cookie6BombBreaker};
constexpr Getter kX[] = {Configure::Cookie1XBreaker, Configure::Cookie2XBreaker, Configure::Cookie3XBreaker,
                         Configure::Cookie4XBreaker, Configure::Cookie5XBreaker, Configure::Cookie6XBreaker};
constexpr Getter kGingerbread[] = {Configure::Gingerbread1, Configure::Gingerbread2, Configure::Gingerbread3,
                                   Configure::Gingerbread4, Configure::Gingerbread5, Configure::Gingerbread6};
constexpr Getter kChocolate[] = {Configure::Chocolate1, Configure::Chocolate2, Configure::Chocolate3,
                                 Configure::Chocolate4, Configure::Chocolate5, Configure::Chocolate6};
constexpr Getter kRockCandy[] = {Configure::RockCandy1, Configure::RockCandy2, Configure::RockCandy3,
                                 Configure::RockCandy4, Configure::RockCandy5, Configure::RockCandy6};
// Indexed by the distance from COLLECTIBLE_1, so the entries must keep the order of the enum.
constexpr Getter kCollectible[] = {
    Configure::Collectible1,  Configure::Collectible2,  Configure::Collectible3,  Configure::Collectible4,
    Configure::Collectible5,  Configure::Collectible6,  Configure::Collectible7,  Configure::Collectible8,
    Configure::Collectible9,  Configure::Collectible10, Configure::Collectible11, Configure::Collectible12,
    Configure::Collectible13, Configure::Collectible14, Configure::Collectible15, Configure::Collectible16,
    Configure::Collectible17, Configure::Collectible18, Configure::Collectible19, Configure::Collectible20};
}  // namespace

std::string ItemTemplate(ITEM_TYPE type) {
    namespace R = ItemTypeRules;
    int v = R::Value(type);
    if (type == ITEM_TYPE::COOKIE_RAINBOW) return Configure::CookieRainbow();
    if (type == ITEM_TYPE::MARSHMALLOW) return Configure::Marshmallow();
    // A colour of 0 means that the type belongs to no coloured family. Colour 3 of a plain cookie
    // reads kCookie[2], which is Cookie3.
    if (int c = R::FamilyColor(type)) {
        if (R::IsCookie(type)) return kCookie[c - 1]();
        if (R::IsColumnBreaker(type)) return kColumn[c - 1]();
        if (R::IsRowBreaker(type)) return kRow[c - 1]();
        if (R::IsBombBreaker(type)) return kBomb[c - 1]();
        // Whatever coloured type is left is taken for an X breaker, so a new coloured family needs
        // its own test above this line.
        return kX[c - 1]();
    }
    // This and the next three lookups rely on consecutive enum values within a family: a value 2
    // above GINGERBREAD_1 reads entry 2, Gingerbread3.
    if (R::IsGingerbread(type)) return kGingerbread[v - R::Value(ITEM_TYPE::GINGERBREAD_1)]();
    if (R::IsChocolate(type)) return kChocolate[v - R::Value(ITEM_TYPE::CHOCOLATE_1_LAYER)]();
    if (R::IsRockCandy(type)) return kRockCandy[v - R::Value(ITEM_TYPE::ROCK_CANDY_1)]();
    if (R::IsCollectible(type)) return kCollectible[v - R::Value(ITEM_TYPE::COLLECTIBLE_1)]();
    return "";
}
