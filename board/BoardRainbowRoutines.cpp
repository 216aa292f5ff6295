// The rainbow combinations destroy their pieces one after another: the pieces of
// one colour, the cookies turned into breakers, or the whole board column by column.
#include "board/Board.h"
#include "board/Item.h"
#include "board/PooledEffects.h"
#include "core/Configure.h"
#include "core/ItemTypeRules.h"
#include "engine/Engine.h"

namespace {
void ShowRainbowAt(const Item& piece) { ShowPooledEffect(Configure::RainbowExplosion(), piece.gameObject()->position()); }
}  // namespace

void Item::DestroyItemsSameColor(int color) {
    Board* b = board.get();
    if (!b) return;
    // Colour 0 names no colour (a level without cookies): it would sweep the
    // colourless pieces instead, so nothing is taken.
    if (color >= 1 && color <= 6)
        for (Item* p : b->GetListItems())
            if (p && p->color == color) b->sameColorList.push_back(eng::MakeHandle(p));
    b->DestroySameColorList();
}

void Item::ChangeItemsType(int color, ITEM_TYPE changeToType) {
    Board* b = board.get();
    if (!b) return;
    for (Item* p : b->GetListItems()) {
        if (!p || p->color != color || !p->IsCookie()) continue;
        ShowRainbowAt(*p);
        if (IsRowBreaker(changeToType) || IsColumnBreaker(changeToType)) p->ChangeToColRowBreaker();
        else if (IsBombBreaker(changeToType)) p->ChangeToBombBreaker();
        else if (IsXBreaker(changeToType)) p->ChangeToXBreaker();
        b->changingList.push_back(eng::MakeHandle(p));
    }
    b->DestroyChangingList();
}

void Board::DoubleRainbowDestroy() { StartCoroutine(DestroyWholeBoard()); }
void Board::DestroyChangingList() { StartCoroutine(StartDestroyChangingList()); }
void Board::DestroySameColorList() { StartCoroutine(StartDestroySameColorList()); }

// Each list routine counts as a destroy routine of the turn while it works: a
// destroy routine that ends meanwhile (one started by a list that a blast began)
// must not settle the turn and free the board under it.
void Board::BeginListRoutine() {
    matching += 1;
    if (sameColorRoutines_ + changingRoutines_ == 0) stateBeforeLists_ = state;
    state = GAME_STATE::DESTROYING_ITEMS;
}

void Board::EndListRoutine() {
    if (sameColorRoutines_ + changingRoutines_ == 0) state = stateBeforeLists_;
    matching -= 1;
}

eng::Routine Board::StartDestroySameColorList() {
    BeginListRoutine();
    sameColorRoutines_ += 1;
    co_await eng::WaitForSeconds{0.1f};
    // By index: a blast that reaches a rainbow meanwhile adds to the list.
    for (size_t k = 0; k < sameColorList.size(); ++k) {
        Item* p = sameColorList[k].get();
        if (!p || p->destroying) continue;
        ShowRainbowAt(*p);
        p->Destroy(false);
        co_await eng::WaitForSeconds{0.1f};
    }
    // The list is shared: the last routine working through it empties it.
    if (--sameColorRoutines_ == 0) sameColorList.clear();
    EndListRoutine();
    StartCoroutine(DestroyMatches());
}

eng::Routine Board::StartDestroyChangingList() {
    BeginListRoutine();
    changingRoutines_ += 1;
    co_await eng::WaitForSeconds{0.5f};
    for (size_t k = 0; k < changingList.size(); ++k) {
        if (Item* p = changingList[k].get()) p->Destroy(false);
        co_await WaitFor(destroyingItems);
        Drop();
        co_await WaitFor(droppingItems);
    }
    if (--changingRoutines_ == 0) changingList.clear();
    EndListRoutine();
    StartCoroutine(DestroyMatches());
}

eng::Routine Board::DestroyWholeBoard() {
    matching += 1;  // a routine of the turn, as the list routines
    const int columns = Columns();
    for (int c = 0; c < columns; ++c) {
        for (Item* p : ColumnItems(c))
            if (p && p->Destroyable()) {
                ShowRainbowAt(*p);
                p->Destroy(false);
            }
        co_await eng::WaitForSeconds{0.2f};
    }
    matching -= 1;
    StartCoroutine(DestroyMatches());
}
