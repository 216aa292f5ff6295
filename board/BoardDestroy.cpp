// The destroy routine that carries a turn: match, destroy, refill, repeat while
// lines appear, then settle the end of the turn. And the hits a destroyed piece
// deals to the obstacles next to it.
#include "board/Board.h"
#include "board/Item.h"
#include "board/LaterParts.h"
#include "board/Node.h"
#include "board/Tuning.h"
#include "core/LevelLoader.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "services/AudioManager.h"

eng::Routine Board::WaitFor(const int& counter) {
    // Written as if/do-while: clang 14 crashes at -O2 on a while loop of waits
    // followed by another wait.
    if (counter > 0) {
        do co_await eng::WaitForSeconds{0.1f};
        while (counter > 0);
    }
    co_await eng::WaitForEndOfFrame{};
}

namespace {
// A level whose colours cannot avoid lines (a single colour, say) refills into new
// lines for ever; after this many rounds the turn ends with the lines standing.
// Real cascades end after a handful of rounds.
constexpr int kMaxCascadeRounds = 100;
}  // namespace

eng::Routine Board::DestroyMatches() {
    matching += 1;
    for (int round = 1;; ++round) {
        MatchingPass();
        co_await WaitFor(destroyingItems);
        Drop();
        co_await WaitFor(droppingItems);
        if (!GetMatches(FIND_DIRECTION::NONE, 3).empty() || CollectCollectible()) {
            if (round >= kMaxCascadeRounds) {
                int level = LevelLoader::instance ? LevelLoader::instance->level : 0;
                eng::Log::Warning(eng::Str("level ", level, ": the cascade stopped after ", kMaxCascadeRounds,
                                           " rounds; the level's colours keep refilling into lines"));
                break;
            }
            dropTime += 1;
            continue;
        }
        break;
    }
    co_await WaitFor(flyingItems);
    if (matching > 1) {
        matching -= 1;
        co_return;
    }
    if (state == GAME_STATE::WAITING_USER_SWAP) {
        bool targetsLeft = !IsLevelCompleted();
        AudioManager* audio = AudioManager::instance.get();
        if (moveLeft > 0 && targetsLeft) {
            // A climb or a new gingerbread may make a line: the routine started for it
            // ends the turn (it finds the flags set) and releases the lock. This one
            // stops here, so the lock is released once, after the last routine.
            if (MoveGingerbread()) {
                co_await eng::WaitForSeconds{Tuning().swapTime};
                co_await eng::WaitForSeconds{0.2f};
                FindMatches();
                matching -= 1;
                co_return;
            }
            if (GenerateGingerbread()) {
                co_await eng::WaitForSeconds{0.2f};
                FindMatches();
                matching -= 1;
                co_return;
            }
            if (Help* help = Help::instance.get(); help && help->help)
                help->Show();
            else
                StartCoroutine(CheckHint());
        } else if (moveLeft > 0) {
            StartCoroutine(PreWinAutoPlay());
        } else if (moveLeft == 0 && targetsLeft) {
            state = GAME_STATE::OPENING_POPUP;
            if (PopupOpener* popup = losePopup.get()) popup->OpenPopup();
            if (audio) audio->PopupLoseAudio();
        } else if (moveLeft == 0) {
            SaveLevelInfo();
            state = GAME_STATE::OPENING_POPUP;
            if (PopupOpener* popup = winPopup.get()) popup->OpenPopup();
            if (audio) audio->PopupWinAudio();
            eng::Log::Info("完成任务");
            StartCoroutine(ShowPopupAds());
        }
    }
    matching -= 1;
    if (dropTime >= Tuning().encouragingPopup && state == GAME_STATE::WAITING_USER_SWAP && !showingInspiringPopup)
        ShowInspiringPopup();
    co_await eng::WaitForSeconds{0.2f};
    lockSwap = false;
}

void Board::DestroyNeighborItems(Item* item) {
    DestroyMarshmallow(item);
    DestroyChocolate(item);
    DestroyRockCandy(item);
}

namespace {
// Obstacles never pass a hit on, and nothing is hit while the won level plays out.
bool DealsHits(const Board& board, const Item& item) {
    return !(item.IsMarshmallow() || item.IsCollectible() || item.IsGingerbread() || item.IsChocolate() ||
             item.IsRockCandy() || board.state == GAME_STATE::PRE_WIN_AUTO_PLAYING);
}

// Destroys the pieces around `item` (top, right, bottom, left) that `hit` picks.
template <class Pick>
void HitNeighbors(const Board& board, const Item* item, Pick hit) {
    if (!item || !DealsHits(board, *item)) return;
    Node* n = item->node.get();
    if (!n) return;
    std::vector<Item*> struck;
    for (Node* side : {n->TopNeighbor(), n->RightNeighbor(), n->BottomNeighbor(), n->LeftNeighbor()})
        if (Item* p = side ? side->item.get() : nullptr; p && hit(*p)) struck.push_back(p);
    for (Item* p : struck) p->Destroy(false);
}
}  // namespace

void Board::DestroyMarshmallow(Item* item) {
    HitNeighbors(*this, item, [](const Item& p) { return p.type == ITEM_TYPE::MARSHMALLOW; });
}

void Board::DestroyChocolate(Item* item) {
    HitNeighbors(*this, item, [](const Item& p) { return p.IsChocolate(); });
}

void Board::DestroyRockCandy(Item* item) {
    HitNeighbors(*this, item, [item](const Item& p) { return p.IsRockCandy() && p.color == item->color; });
}
