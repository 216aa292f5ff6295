// What the boosters do on the board: the five in-level boosters fired by a touch
// while one is armed, and the boosters chosen before the level, applied when the
// board starts. A booster costs no move; its stock is taken when it acts.
#include <vector>

#include "board/Board.h"
#include "board/Item.h"
#include "board/LaterParts.h"
#include "board/Node.h"
#include "board/Tuning.h"
#include "board/boosters/Booster.h"
#include "core/Configure.h"
#include "core/LevelLoader.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Tween.h"
#include "meta/GameData.h"
#include "services/AudioManager.h"

namespace {
int LevelNumber() {
    LevelLoader* level = LevelLoader::instance.get();
    return level ? level->level : 0;
}

int RandomColor() {
    LevelLoader* level = LevelLoader::instance.get();
    return level ? level->RandomColor() : 0;
}

AudioManager* Audio() { return AudioManager::instance.get(); }

// The armed booster has acted: disarm it and take one from its stock.
void Complete(Board& board) {
    if (Booster* bar = Booster::instance.get(); bar && bar->board == &board) {
        bar->BoosterComplete();
        return;
    }
    BOOSTER_TYPE used = board.booster;
    board.booster = BOOSTER_TYPE::NONE;
    Booster::SpendStock(used);
}

void TutorialOnFire(BOOSTER_TYPE used) {
    if (Help* help = Help::instance.get()) Booster::TutorialOnFire(*help, LevelNumber(), used);
}

// A rainbow in the way takes a random colour with it.
void DestroyInLine(Item& piece) {
    if (piece.type == ITEM_TYPE::COOKIE_RAINBOW) piece.DestroyItemsSameColor(RandomColor());
    piece.Destroy(false);
}

std::vector<eng::Handle<Item>> Handles(const std::vector<Item*>& items) {
    std::vector<eng::Handle<Item>> out;
    out.reserve(items.size());
    for (Item* p : items) out.push_back(eng::MakeHandle(p));
    return out;
}

// Plain, movable cookies in board order: where a begin booster may land.
std::vector<Item*> BeginCandidates(const Board& board) {
    std::vector<Item*> out;
    for (Item* p : board.GetListItems())
        if (p && p->IsCookie() && p->Movable()) out.push_back(p);
    return out;
}
}  // namespace

// --- the in-level boosters

void Board::DestroyBoosterItems(Item* boosterItem) {
    if (!boosterItem || !boosterItem->node) return;
    // A piece on its way out or still falling takes no booster: it would be spent for nothing.
    if (boosterItem->destroying || boosterItem->dropping) return;
    const BOOSTER_TYPE armed = booster;
    if (armed == BOOSTER_TYPE::NONE) return;
    eng::Handle<Item> piece = eng::MakeHandle(boosterItem);
    if (boosterItem->Destroyable() && armed != BOOSTER_TYPE::OVEN_BREAKER) {
        if (armed == BOOSTER_TYPE::RAINBOW_BREAKER && !boosterItem->IsCookie()) return;
        lockSwap = true;
        switch (armed) {
            case BOOSTER_TYPE::SINGLE_BREAKER: DestroySingleBooster(boosterItem); break;
            case BOOSTER_TYPE::COLUMN_BREAKER: StartCoroutine(DestroyColumnBooster(piece)); break;
            case BOOSTER_TYPE::ROW_BREAKER: StartCoroutine(DestroyRowBooster(piece)); break;
            case BOOSTER_TYPE::RAINBOW_BREAKER: StartCoroutine(DestroyRainbowBooster(piece)); break;
            default: break;
        }
        Complete(*this);
        TutorialOnFire(armed);
        return;
    }
    if (armed == BOOSTER_TYPE::OVEN_BREAKER && boosterItem->Movable()) StartCoroutine(DestroyOvenBooster(piece));
}

void Board::DestroySingleBooster(Item* boosterItem) {
    HideHint();
    if (AudioManager* audio = Audio()) audio->SingleBoosterAudio();
    if (boosterItem->type == ITEM_TYPE::COOKIE_RAINBOW) boosterItem->DestroyItemsSameColor(RandomColor());
    boosterItem->Destroy(false);
    FindMatches();
}

eng::Routine Board::DestroyRowBooster(eng::Handle<Item> boosterItem) {
    HideHint();
    if (AudioManager* audio = Audio()) audio->RowBoosterAudio();
    Node* node = boosterItem ? boosterItem->node.get() : nullptr;
    // Held weakly: a blast along the way may take pieces further along the row first.
    std::vector<eng::Handle<Item>> row = node ? Handles(RowItems(node->i)) : std::vector<eng::Handle<Item>>{};
    for (auto& entry : row) {
        if (Item* p = entry.get()) DestroyInLine(*p);
        co_await eng::WaitForSeconds{0.1f};
    }
    FindMatches();
}

eng::Routine Board::DestroyColumnBooster(eng::Handle<Item> boosterItem) {
    HideHint();
    if (AudioManager* audio = Audio()) audio->ColumnBoosterAudio();
    Node* node = boosterItem ? boosterItem->node.get() : nullptr;
    std::vector<eng::Handle<Item>> column = node ? Handles(ColumnItems(node->j)) : std::vector<eng::Handle<Item>>{};
    for (auto& entry : column) {
        if (Item* p = entry.get()) DestroyInLine(*p);
        co_await eng::WaitForSeconds{0.1f};
    }
    FindMatches();
}

eng::Routine Board::DestroyRainbowBooster(eng::Handle<Item> boosterItem) {
    HideHint();
    if (AudioManager* audio = Audio()) audio->RainbowBoosterAudio();
    if (Item* p = boosterItem.get()) p->DestroyItemsSameColor(p->color);
    co_await eng::WaitForFixedUpdate{};
}

void Board::ClearOvenTouch() {
    if (Item* first = ovenTouchItem.get())
        if (Node* n = first->node.get()) n->RemoveOvenBoosterActive();
    ovenTouchItem.reset();
}

eng::Routine Board::DestroyOvenBooster(eng::Handle<Item> boosterItem) {
    HideHint();
    Item* piece = boosterItem.get();
    if (!piece || !piece->node) co_return;
    Item* first = ovenTouchItem.get();
    if (!first || !first->node) {
        ovenTouchItem = boosterItem;
        piece->node->AddOvenBoosterActive();
        if (AudioManager* audio = Audio()) audio->ButtonClickAudio();
        co_return;
    }
    if (first->node->OrderOnBoard() == piece->node->OrderOnBoard()) {
        ClearOvenTouch();
        if (AudioManager* audio = Audio()) audio->ButtonClickAudio();
        co_return;
    }
    // A second piece, anywhere: the two change places, whatever that makes.
    lockSwap = true;
    TutorialOnFire(BOOSTER_TYPE::OVEN_BREAKER);
    piece->node->AddOvenBoosterActive();
    if (AudioManager* audio = Audio()) {
        audio->OvenBoosterAudio();
        audio->ButtonClickAudio();
    }
    eng::Handle<Item> a = ovenTouchItem, b = boosterItem;
    const float time = Tuning().swapTime;
    eng::Vec3 aAt = first->gameObject()->position(), bAt = piece->gameObject()->position();
    eng::Tween::MoveTo(first->gameObject(), bAt, {.time = time, .easetype = eng::EaseType::linear});
    eng::Tween::MoveTo(piece->gameObject(), aAt, {.time = time, .easetype = eng::EaseType::linear});
    co_await eng::WaitForSeconds{time};

    Item* x = a.get();
    Item* y = b.get();
    Node* nx = x ? x->node.get() : nullptr;
    Node* ny = y ? y->node.get() : nullptr;
    if (nx) nx->RemoveOvenBoosterActive();
    if (ny) ny->RemoveOvenBoosterActive();
    if (!nx || !ny) {
        // A piece went meanwhile: nothing was exchanged, so nothing is spent.
        ovenTouchItem.reset();
        lockSwap = false;
        co_return;
    }
    nx->item = b;
    ny->item = a;
    x->node = eng::MakeHandle(ny);
    y->node = eng::MakeHandle(nx);
    x->gameObject()->SetParent(ny->gameObject(), true);
    y->gameObject()->SetParent(nx->gameObject(), true);
    x->gameObject()->SetLocalPosition(NodeLocalPosition(ny->i, ny->j));
    y->gameObject()->SetLocalPosition(NodeLocalPosition(nx->i, nx->j));

    co_await eng::WaitForEndOfFrame{};
    ovenTouchItem.reset();
    Complete(*this);
    co_await eng::WaitForSeconds{0.1f};
    FindMatches();
}

void Node::AddOvenBoosterActive() {
    Board* b = board.get();
    if (!b || ovenActive) return;
    eng::GameObject* mark = gameObject()->engine().Instantiate(Configure::BoosterActive(), gameObject());
    if (!mark) return;
    mark->SetLocalPosition(b->NodeLocalPosition(i, j));
    ovenActive = eng::MakeHandle(mark);
}

void Node::RemoveOvenBoosterActive() {
    if (eng::GameObject* mark = ovenActive.get()) gameObject()->engine().Destroy(mark);
    ovenActive.reset();
}

// --- the boosters chosen before the level

void Board::BeginBooster() {
    Configure* config = Configure::instance.get();
    GameData* data = GameData::instance.get();
    if (!config) return;
    // As with the in-level boosters, a stock of 0 or less is left as it is: a flag
    // set without one (a console session) never drives the stock below zero.
    auto spend = [data](int32_t GameData::*stock, void (GameData::*save)(int32_t)) {
        if (data && data->*stock >= 1) (data->*save)(data->*stock - 1);
    };
    if (config->beginFiveMoves) {
        // The flag stays: the level display shows the added moves, the level popup clears it.
        spend(&GameData::beginFiveMoves, &GameData::SaveBeginFiveMoves);
        moveLeft += config->plusMoves;
    }
    struct Placed {
        bool& flag;
        int32_t GameData::*stock;
        void (GameData::*save)(int32_t);
        void (Item::*change)();
        const char* what;
    } placed[] = {
        {config->beginRainbow, &GameData::beginRainbow, &GameData::SaveBeginRainbow, &Item::ChangeToRainbow, "rainbow"},
        {config->beginBombBreaker, &GameData::beginBombBreaker, &GameData::SaveBeginBombBreaker,
         &Item::ChangeToBombBreaker, "bomb breaker"},
    };
    for (Placed& p : placed) {
        if (!p.flag) continue;
        p.flag = false;
        // Collected again for each: the rainbow placed first is no plain cookie any more.
        std::vector<Item*> candidates = BeginCandidates(*this);
        if (candidates.empty()) {
            // Kept in stock: a board without a plain cookie has nowhere to put it.
            eng::Log::Info(std::string("begin booster ") + p.what + ": no plain cookie on the board, not used");
            continue;
        }
        spend(p.stock, p.save);
        Item* chosen = candidates[size_t(eng::Rng().Range(0, int(candidates.size())))];
        (chosen->*p.change)();
    }
}
