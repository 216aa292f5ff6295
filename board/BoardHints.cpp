// The hint routines: a search at the end of every turn, then, after the player
// has been idle for Configure.hintDelay, a shake of the suggested pieces, again
// and again while the player waits. A search that finds no move starts the
// reshuffle (BoardReshuffle.cpp).
#include <algorithm>

#include "board/Board.h"
#include "board/Item.h"
#include "board/Tuning.h"
#include "engine/Engine.h"
#include "engine/Tween.h"

namespace {
constexpr const char* kHintAnimation = "HintAnimation";

// Lowers one of the board's call guards when the routine holding it ends, also
// when the routine is stopped early (its owner destroyed or deactivated): a
// search that never finished must not block every later one.
class CallGuard {
public:
    CallGuard(Board& board, int Board::*counter) : board_(eng::MakeHandle(&board)), counter_(counter) {}
    ~CallGuard() { Lower(); }
    CallGuard(const CallGuard&) = delete;
    CallGuard& operator=(const CallGuard&) = delete;
    void Lower() {
        if (Board* b = armed_ ? board_.get() : nullptr) b->*counter_ -= 1;
        armed_ = false;
    }

private:
    eng::Handle<Board> board_;
    int Board::*counter_;
    bool armed_ = true;
};

template <class F>
struct AtExit {
    F f;
    ~AtExit() { f(); }
};
template <class F>
AtExit(F) -> AtExit<F>;
}  // namespace

void Board::Hint() { StartCoroutine(CheckHint()); }

eng::Routine Board::CheckHint() {
    checkHintCall += 1;
    if (checkHintCall >= 2) {
        checkHintCall -= 1;
        co_return;
    }
    // Hints off, or no move left: the guard stays raised, so no search starts
    // again until something clears it (buying more moves does).
    if (!Tuning().showHint || moveLeft < 1) co_return;
    CallGuard guard(*this, &Board::checkHintCall);
    HideHint();
    {
        eng::Handle<Board> self = eng::MakeHandle(this);
        hintSearchWaiting_ = true;
        AtExit done{[self] {
            if (Board* b = self.get()) b->hintSearchWaiting_ = false;
        }};
        while (state != GAME_STATE::WAITING_USER_SWAP) co_await eng::WaitForSeconds{0.1f};
        while (lockSwap) co_await eng::WaitForSeconds{0.1f};
    }
    if (FindHint()) {
        StartCoroutine(ShowHint());
        co_return;
    }
    if (gameObject()->engine().Find(kNoMatchesPopup)) co_return;
    co_await Reshuffle();
}

eng::Routine Board::ShowHint() {
    showHintCall += 1;
    if (showHintCall >= 2) {
        showHintCall -= 1;
        co_return;
    }
    if (!Tuning().showHint) co_return;
    CallGuard guard(*this, &Board::showHintCall);
    co_await eng::WaitForSeconds{Tuning().hintDelay};
    while (state != GAME_STATE::WAITING_USER_SWAP) co_await eng::WaitForSeconds{0.1f};
    while (lockSwap) co_await eng::WaitForSeconds{0.1f};

    std::vector<Item*> shown;
    for (auto& h : hintItems)
        if (Item* p = h.get()) shown.push_back(p);
    for (Item* p : GetListItems()) {
        if (!p || std::find(shown.begin(), shown.end(), p) != shown.end()) continue;
        eng::Tween::Stop(p->gameObject(), kHintAnimation);
        p->gameObject()->SetLocalRotation(0);
    }
    eng::Handle<Board> self = eng::MakeHandle(this);
    for (Item* p : shown) {
        eng::Handle<Item> item = eng::MakeHandle(p);
        eng::Tween::ShakeRotation(p->gameObject(), {0, 0, 50},
                                  {.name = kHintAnimation,
                                   .time = 1,
                                   .easetype = eng::EaseType::easeOutBack,
                                   .oncomplete =
                                       [self, item] {
                                           if (Board* b = self.get()) b->OnCompleteShowHint(item);
                                       },
                                   .oncompletetarget = this});
    }
    if (!shown.empty()) co_await eng::WaitForSeconds{1.5f};
    guard.Lower();
    StartCoroutine(CheckHint());
}

void Board::OnCompleteShowHint(const eng::Handle<Item>& item) {
    if (Item* p = item.get()) eng::Tween::RotateTo(p->gameObject(), {0, 0, 0}, {.time = 0.2f});
}

void Board::HideHint() {
    for (auto& h : hintItems) {
        Item* p = h.get();
        if (!p) continue;
        eng::Tween::Stop(p->gameObject(), kHintAnimation);
        eng::Tween::RotateTo(p->gameObject(), {0, 0, 0}, {.time = 0.2f});
    }
    hintItems.clear();
}
