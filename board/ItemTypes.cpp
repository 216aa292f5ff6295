/*
 * Answers questions about a piece's type, mostly by passing them on to ItemTypeRules, so that the
 * rules stay in one place. Movable and OriginCookieType need more than the type: they also look at
 * the piece's cell, and the latter at the level data.
 */
#include "board/Board.h"
#include "board/Cage.h"
#include "board/Item.h"
#include "board/Node.h"
#include "core/ItemTypeRules.h"
#include "core/LevelLoader.h"

namespace R = ItemTypeRules;

bool Item::IsCookie() const { return R::IsCookie(type); }
bool Item::IsCollectible() const { return R::IsCollectible(type); }
bool Item::IsGingerbread() const { return R::IsGingerbread(type); }
bool Item::IsMarshmallow() const { return R::IsMarshmallow(type); }
bool Item::IsChocolate() const { return R::IsChocolate(type); }
bool Item::IsRockCandy() const { return R::IsRockCandy(type); }
bool Item::Matchable() const { return R::Matchable(type); }
bool Item::Destroyable() const { return R::Destroyable(type); }

// Both the type and the cell have a say: a piece of a movable type is held while its cell has a
// CAGE_1 cage. A piece without a cell is judged by its type alone.
bool Item::Movable() const {
    if (!R::MovableType(type)) return false;
    Node* n = node.get();
    if (n && n->cage && n->cage->type == CAGE_TYPE::CAGE_1) return false;
    return true;
}

// The type that the level data lists for the cell the piece is in now, which need not be where it
// started. The entry is returned as stored, and a missing level, cell or board gives NONE.
ITEM_TYPE Item::OriginCookieType() const {
    LevelLoader* level = LevelLoader::instance.get();
    Node* n = node.get();
    Board* b = board.get();
    if (!level || !n || !b) return ITEM_TYPE::NONE;
    int cell = b->NodeOrder(n->i, n->j);
    // The layer may be shorter than the board, so the index is checked at both ends.
    if (cell < 0 || size_t(cell) >= level->itemLayerData.size()) return ITEM_TYPE::NONE;
    return level->itemLayerData[cell];
}

bool Item::IsBombBreaker(ITEM_TYPE t) { return R::IsBombBreaker(t); }
bool Item::IsColumnBreaker(ITEM_TYPE t) { return R::IsColumnBreaker(t); }
bool Item::IsRowBreaker(ITEM_TYPE t) { return R::IsRowBreaker(t); }
bool Item::IsXBreaker(ITEM_TYPE t) { return R::IsXBreaker(t); }
bool Item::IsBreaker(ITEM_TYPE t) { return R::IsBreaker(t); }
ITEM_TYPE Item::GetCookie(ITEM_TYPE t) { return R::GetCookie(t); }
ITEM_TYPE Item::GetColumnBreaker(ITEM_TYPE t) { return R::GetColumnBreaker(t); }
ITEM_TYPE Item::GetRowBreaker(ITEM_TYPE t) { return R::GetRowBreaker(t); }
ITEM_TYPE Item::GetBombBreaker(ITEM_TYPE t) { return R::GetBombBreaker(t); }
ITEM_TYPE Item::GetXBreaker(ITEM_TYPE t) { return R::GetXBreaker(t); }
ITEM_TYPE Item::GetColRowBreaker(ITEM_TYPE t, eng::Vec3 direction) { return R::GetColRowBreaker(t, direction); }
