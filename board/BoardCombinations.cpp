// A swap of two special pieces (or of a rainbow and a cookie) fires their combined
// effect. The roles, not the types, decide who carries it: thisItem is the dragged
// piece, now standing in the other piece's cell.
#include "board/Board.h"
#include "board/Item.h"
#include "board/ItemCallbacks.h"
#include "board/Tuning.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Tween.h"

namespace {
bool IsLineBreaker(ITEM_TYPE t) { return Item::IsRowBreaker(t) || Item::IsColumnBreaker(t); }

// Goes through the piece's board and does nothing for a piece without one. The breaker pairs call
// it after both pieces are destroyed, to start the board's destroy routine.
void FindMatches(Item* piece) {
    if (Board* b = piece->board.get()) b->FindMatches();
}

// The piece stays where it is, as the plain cookie of its colour; its picture stays too.
void BecomePlainCookie(Item* piece) { piece->type = Item::GetCookie(piece->type); }
}  // namespace

// Accepts the rainbow on either side of the swap and returns without effect when neither piece is
// one. Unlike the breaker pairs, it requests no matching pass itself.
void Item::RainbowDestroy(Item* thisItem, Item* otherItem) {
    if (!thisItem || !otherItem || thisItem->IsCollectible() || otherItem->IsCollectible()) return;
    bool thisRainbow = thisItem->type == ITEM_TYPE::COOKIE_RAINBOW;
    bool otherRainbow = otherItem->type == ITEM_TYPE::COOKIE_RAINBOW;
    if (thisRainbow && otherRainbow) {
        if (Board* b = thisItem->board.get()) b->DoubleRainbowDestroy();
        thisItem->Destroy(false);
        otherItem->Destroy(false);
        return;
    }
    if (!thisRainbow && !otherRainbow) return;
    // From here exactly one piece is a rainbow, so the partner's colour and type decide the effect
    // whichever piece was dragged.
    Item* rainbow = thisRainbow ? thisItem : otherItem;
    Item* partner = thisRainbow ? otherItem : thisItem;
    if (partner->IsCookie()) {
        rainbow->DestroyItemsSameColor(partner->color);
        rainbow->Destroy(false);
    } else if (IsBreaker(partner->type)) {
        // The breaker itself is not a plain cookie: it stays on the board.
        rainbow->ChangeItemsType(partner->color, partner->type);
        rainbow->Destroy(false);
    }
}

// The dragged piece carries the whole cross and the other's effect is cleared, so a row and a
// column breaker act the same as two row breakers. Both effects must be set before the Destroy
// calls.
void Item::TwoColRowBreakerDestroy(Item* thisItem, Item* otherItem) {
    if (!thisItem || !otherItem) return;
    if (!IsLineBreaker(thisItem->type) || !IsLineBreaker(otherItem->type)) return;
    thisItem->effect = BREAKER_EFFECT::CROSS;
    otherItem->effect = BREAKER_EFFECT::NONE;
    thisItem->Destroy(false);
    otherItem->Destroy(false);
    FindMatches(thisItem);
}

// No effect is assigned and neither piece is demoted to a cookie: both are destroyed as the bomb
// breakers they are.
void Item::TwoBombBreakerDestroy(Item* thisItem, Item* otherItem) {
    if (!thisItem || !otherItem) return;
    if (!IsBombBreaker(thisItem->type) || !IsBombBreaker(otherItem->type)) return;
    thisItem->Destroy(false);
    otherItem->Destroy(false);
    FindMatches(thisItem);
}

void Item::TwoXBreakerDestory(Item* thisItem, Item* otherItem) {
    if (!thisItem || !otherItem) return;
    if (!IsXBreaker(thisItem->type) || !IsXBreaker(otherItem->type)) return;
    thisItem->Destroy(false);
    otherItem->Destroy(false);
    FindMatches(thisItem);
}

// Here the line breaker carries the effect even when the bomb was dragged, because its direction
// picks the big row or big column. Nothing is destroyed yet: ChangeToBig first plays the growth,
// and its completion destroys the line breaker and looks for matches.
void Item::ColRowBreakerAndBombBreakerDestroy(Item* thisItem, Item* otherItem) {
    if (!thisItem || !otherItem) return;
    Item* line = nullptr;
    Item* bomb = nullptr;
    if (IsLineBreaker(thisItem->type) && IsBombBreaker(otherItem->type)) line = thisItem, bomb = otherItem;
    else if (IsBombBreaker(thisItem->type) && IsLineBreaker(otherItem->type)) line = otherItem, bomb = thisItem;
    else return;
    line->effect = IsRowBreaker(line->type) ? BREAKER_EFFECT::BIG_ROW_BREAKER : BREAKER_EFFECT::BIG_COLUMN_BREAKER;
    // The bomb is not destroyed here; it stays on the board as a cookie of its colour.
    BecomePlainCookie(bomb);
    line->ChangeToBig();
}

namespace {
// Tests both orders, so a line breaker dragged onto an X breaker and the reverse swap both pass.
bool Pair(ITEM_TYPE a, ITEM_TYPE b, bool (*first)(ITEM_TYPE), bool (*second)(ITEM_TYPE)) {
    return (first(a) && second(b)) || (second(a) && first(b));
}
}  // namespace

// The dragged piece carries the effect whichever of the two kinds it is. The other turns into a
// plain cookie before its Destroy, so it no longer counts as a breaker when it goes.
void Item::ColRowBreakerAndXBreakerDestroy(Item* thisItem, Item* otherItem) {
    if (!thisItem || !otherItem) return;
    if (!Pair(thisItem->type, otherItem->type, IsLineBreaker, IsXBreaker)) return;
    thisItem->effect = BREAKER_EFFECT::CROSS_X_BREAKER;
    BecomePlainCookie(otherItem);
    thisItem->Destroy(false);
    otherItem->Destroy(false);
    FindMatches(thisItem);
}

void Item::BombBreakerAndXBreakerDestroy(Item* thisItem, Item* otherItem) {
    if (!thisItem || !otherItem) return;
    if (!Pair(thisItem->type, otherItem->type, IsBombBreaker, IsXBreaker)) return;
    thisItem->effect = BREAKER_EFFECT::BOMB_X_BREAKER;
    BecomePlainCookie(otherItem);
    thisItem->Destroy(false);
    otherItem->Destroy(false);
    FindMatches(thisItem);
}

void Item::ChangeToBig() {
    // A second call while the piece is growing would start another tween and so a second
    // completion; the flag is set before the tween to stop that.
    if (changing) return;
    changing = true;
    // The search includes inactive children, and a piece without a sprite still grows and
    // completes.
    if (auto* sprite = gameObject()->GetComponentInChildren<eng::SpriteRenderer>(true)) sprite->sortingLayerName = "Effect";
    // The completion step hangs on this tween, so the blast comes only after changingTime. The
    // callback holds a handle to the piece, not a bare pointer.
    eng::Tween::ScaleTo(gameObject(), {2.5f, 2.5f, 0},
                        {.time = Tuning().changingTime,
                         .easetype = eng::EaseType::linear,
                         .oncomplete = Call(eng::MakeHandle(this), &Item::CompleteChangeToBig)});
}

// The effect chosen before the growth must still be set on the piece here, since this Destroy is
// the one that uses it up.
void Item::CompleteChangeToBig() {
    Destroy(false);
    FindMatches(this);
}
