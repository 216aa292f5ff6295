// Everything that leaves the board shrinks away through Item::Destroy: counted for
// the targets and hitting the waffle and the obstacles around it when the shrink
// starts, scored and replaced (special piece, thinner chocolate) when it ends.
#include "board/Board.h"
#include "board/Item.h"
#include "board/ItemCallbacks.h"
#include "board/LaterParts.h"
#include "board/Node.h"
#include "board/Tuning.h"
#include "core/ItemTypeRules.h"
#include "engine/Engine.h"
#include "engine/Tween.h"
#include "services/AudioManager.h"

namespace R = ItemTypeRules;

void Item::Destroy(bool forced) {
    if (IsCollectible() && !forced) return;
    // Overlapping blasts can hit the same piece more than once; a second pass would raise the
    // board's count again and start another shrink.
    if (destroying) return;
    destroying = true;
    Node* here = node.get();
    // A cage takes the hit in the piece's place: no shrink starts and the count is not raised. The
    // flag stays set on this path, so further hits are ignored until it is cleared, which is what
    // ResetDestroying does after the destroy time.
    if (here && here->cage) {
        here->CageExplode();
        return;
    }
    // Paired with the decrement in OnCompleteDestroy. Board::Update returns the board to the
    // player only when this count is zero, so a path that raises it must also lower it.
    if (Board* b = board.get()) b->destroyingItems += 1;
    eng::Handle<Item> self = eng::MakeHandle(this);
    eng::Tween::ScaleTo(gameObject(), {0, 0, 0},
                        {.time = Tuning().destroyTime,
                         .easetype = eng::EaseType::linear,
                         .onstart = Call(self, &Item::OnStartDestroy),
                         .oncomplete = Call(self, &Item::OnCompleteDestroy)});
}

// Runs when the shrink starts, while the piece still sits in its node, so the blasts below can
// work from its cell. Blasts may call Destroy on other pieces; this one is already flagged and is
// skipped if its own blast reaches it.
void Item::OnStartDestroy() {
    if (Node* here = node.get()) here->WaffleExplode();
    Board* b = board.get();
    if (b) {
        b->CollectItem(this);
        b->DestroyNeighborItems(this);
    }
    // `effect` outranks the type: only NORMAL looks at what the piece is, while the other values
    // force a blast shape whatever the type. NONE destroys the piece with no blast, sound or
    // picture.
    switch (effect) {
        case BREAKER_EFFECT::NORMAL:
            if (IsCookie()) CookieExplosion();
            else if (IsGingerbread()) GingerbreadExplosion();
            else if (type == ITEM_TYPE::MARSHMALLOW) MarshmallowExplosion();
            else if (IsChocolate()) ChocolateExplosion();
            else if (IsRockCandy()) RockCandyExplosion();
            else if (IsCollectible()) CollectibleExplosion();
            else if (IsBombBreaker(type)) BombBreakerExplosion();
            else if (IsXBreaker(type)) XBreakerExplosion();
            else if (type == ITEM_TYPE::COOKIE_RAINBOW) RainbowExplosion();
            else if (IsColumnBreaker(type)) ColumnBreakerExplosion();
            else if (IsRowBreaker(type)) RowBreakerExplosion();
            break;
        case BREAKER_EFFECT::BIG_ROW_BREAKER: BigRowBreakerExplosion(); break;
        case BREAKER_EFFECT::BIG_COLUMN_BREAKER: BigColumnBreakerExplosion(); break;
        case BREAKER_EFFECT::CROSS: CrossBreakerExplosion(); break;
        case BREAKER_EFFECT::CROSS_X_BREAKER:
            CrossBreakerExplosion();
            XBreakerExplosion();
            break;
        case BREAKER_EFFECT::BOMB_X_BREAKER:
            BombBreakerExplosion();
            XBreakerExplosion();
            break;
        case BREAKER_EFFECT::NONE: break;
    }
}

void Item::OnCompleteDestroy() {
    Board* b = board.get();
    Node* here = node.get();
    if (b) {
        const Configure& tuning = Tuning();
        int perPiece = b->state == GAME_STATE::PRE_WIN_AUTO_PLAYING ? tuning.finishedScoreItem : tuning.scoreItem;
        // `dropTime` here is the board's own multiplier, not the fall duration in the tuning: at
        // 3, a piece is worth three times its base score.
        b->score += b->dropTime * perPiece;
        if (::UITop* top = b->UITop.get()) {
            top->UpdateProgressBar(b->score);
            top->UpdateScoreAmount(b->score);
        }
    }
    if (here) {
        // A waiting special piece takes precedence over thinning chocolate, and both take
        // precedence over emptying the cell.
        if (next != ITEM_TYPE::NONE) {
            if (nextSound)
                if (AudioManager* audio = AudioManager::instance.get()) {
                    if (IsBombBreaker(next) || IsXBreaker(next)) audio->BombBreakerAudio();
                    else if (IsColumnBreaker(next) || IsRowBreaker(next)) audio->ColRowBreakerAudio();
                    else if (next == ITEM_TYPE::COOKIE_RAINBOW) audio->RainbowAudio();
                }
            here->GenerateItem(next);
        } else if (type == ITEM_TYPE::CHOCOLATE_4_LAYER || type == ITEM_TYPE::CHOCOLATE_3_LAYER ||
                   type == ITEM_TYPE::CHOCOLATE_2_LAYER) {
            // Relies on the chocolate layer types having consecutive values: four layers become
            // three, three become two, two become one. A single layer is not in the condition and
            // leaves the cell empty.
            here->GenerateItem(R::FromValue(R::Value(type) - 1));
            if (Item* thinner = here->item.get(); thinner && thinner != this && b)
                thinner->gameObject()->SetLocalPosition(b->NodeLocalPosition(here->i, here->j));
        } else if (here->item == this) {
            // Only our own entry: the cell may already hold the piece that replaced us.
            here->item.reset();
        }
    }
    // The counts are settled before the object goes, and only while the piece is still flagged as
    // being destroyed.
    if (destroying) {
        if (b) {
            b->destroyingItems -= 1;
            // A piece destroyed in mid-fall was counted by Drop, and its fall can't finish once
            // the object is gone, so its share is returned here; otherwise the board would keep
            // waiting for it.
            if (dropping) b->droppingItems -= 1;
        }
        gameObject()->engine().Destroy(gameObject());
    }
}

namespace {
// Holds the piece weakly: it may be gone by the time the wait is over.
eng::Routine ClearDestroyingLater(eng::Handle<Item> piece, float seconds) {
    // The handle and the delay are passed by value, so they live in the coroutine and stay valid
    // across the wait.
    co_await eng::WaitForSeconds{seconds};
    if (Item* p = piece.get()) p->destroying = false;
}
}  // namespace

// Delegates to a free function because a member coroutine would hold a raw `this` through the
// wait. The delay is read at the call, so a later tuning change does not affect a wait already
// begun.
eng::Routine Item::ResetDestroying() { return ClearDestroyingLater(eng::MakeHandle(this), Tuning().destroyTime); }
