// A drag becomes a swap: the direction, the tutorial's one allowed swap, the
// exchange animation and the decision whether the swap stands.
#include <cmath>

#include "board/Board.h"
#include "board/Item.h"
#include "board/ItemCallbacks.h"
#include "board/LaterParts.h"
#include "board/Node.h"
#include "board/Tuning.h"
#include "core/ItemTypeRules.h"
#include "core/LevelLoader.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/SpriteRenderer.h"
#include "engine/Tween.h"
#include "services/AudioManager.h"

namespace {
// Compares the squared length, which saves the root: 1e-10 stands for a length of 0.00001.
bool IsZero(eng::Vec3 v) { return v.x * v.x + v.y * v.y + v.z * v.z < 1e-10f; }

void SetDrawingOrder(eng::GameObject* obj, int order) {
    if (auto* sprite = obj->GetComponentInChildren<eng::SpriteRenderer>(true)) sprite->sortingOrder = order;
}

// The one swap each tutorial step allows, as (level, step, direction, cell) of the
// two ways of dragging it.
struct AllowedSwap {
    // The cell is the OrderOnBoard number of the dragged piece, so one swap needs two rows. On a
    // board of 9 columns, cell 5 dragged down and cell 14 dragged up (5 + 9) exchange the same two
    // pieces.
    int level, step;
    SWAP_DIRECTION direction;
    int cell;
};
constexpr SWAP_DIRECTION kTop = SWAP_DIRECTION::TOP, kBottom = SWAP_DIRECTION::BOTTOM,
                         kLeft = SWAP_DIRECTION::LEFT, kRight = SWAP_DIRECTION::RIGHT;
constexpr AllowedSwap kTutorialSwaps[] = {
    {1, 2, kBottom, 5},  {1, 2, kTop, 14},   {2, 1, kBottom, 10}, {2, 1, kTop, 17},   {2, 2, kBottom, 19},
    {2, 2, kTop, 26},    {3, 1, kBottom, 14}, {3, 1, kTop, 22},   {3, 2, kBottom, 38}, {3, 2, kTop, 46},
    {3, 3, kBottom, 18}, {3, 3, kTop, 26},   {3, 4, kBottom, 26}, {3, 4, kTop, 34},   {4, 1, kRight, 36},
    {4, 1, kLeft, 37},   {4, 2, kRight, 52}, {4, 2, kLeft, 53},   {5, 1, kRight, 42}, {5, 1, kLeft, 43},
    {6, 1, kRight, 45},  {6, 1, kLeft, 46},
};
}  // namespace

// Follows the pointer while the piece is dragged. Once a direction is set it is not worked out
// again until Reset clears it, so one drag starts at most one swap.
void Item::Update() {
    if (!drag) return;
    deltaPosition = mousePostion - GetMousePosition();
    if (IsZero(swapDirection)) SwapDirection(deltaPosition);
}

// The z is dropped so that the drag distance is measured in the board's plane only.
eng::Vec3 Item::GetMousePosition() const {
    eng::Camera* camera = eng::Camera::main();
    if (!camera) return {};
    eng::Vec3 p = camera->ScreenToWorldPoint(gameObject()->engine().input().mousePosition());
    return {p.x, p.y, 0};
}

// Turns the drag into one of four directions and starts the swap if the neighbour and the tutorial
// allow it, else ends the drag.
void Item::SwapDirection(eng::Vec3 delta) {
    deltaPosition = delta;
    // Too short a drag decides nothing; swapDirection stays zero and Update tries again on its
    // next call.
    if (delta.Length() <= 0.1f) return;
    // delta is press point minus pointer: +x means the pointer went left, +y down.
    if (std::abs(delta.x) > std::abs(delta.y)) {
        // The longer axis wins. With delta (0.3, -0.1) x is longer and positive, so the left
        // neighbour is taken. An exact diagonal sets no direction, finds no neighbour and ends in
        // Reset.
        if (delta.x > 0) swapDirection.x = 1;
        else if (delta.x < 0) swapDirection.x = -1;
    } else if (std::abs(delta.x) < std::abs(delta.y)) {
        if (delta.y > 0) swapDirection.y = 1;
        else if (delta.y < 0) swapDirection.y = -1;
    }
    Node* here = node.get();
    Node* neighbor = nullptr;
    SWAP_DIRECTION direction = SWAP_DIRECTION::NONE;
    if (here) {
        if (swapDirection.x > 0) neighbor = here->LeftNeighbor(), direction = SWAP_DIRECTION::LEFT;
        else if (swapDirection.x < 0) neighbor = here->RightNeighbor(), direction = SWAP_DIRECTION::RIGHT;
        else if (swapDirection.y > 0) neighbor = here->BottomNeighbor(), direction = SWAP_DIRECTION::BOTTOM;
        else if (swapDirection.y < 0) neighbor = here->TopNeighbor(), direction = SWAP_DIRECTION::TOP;
    }
    // An empty cell, or a piece that cannot move (a caged one, for example), is no partner, so
    // neighborNode is not set.
    if (neighbor && neighbor->item && neighbor->item->Movable()) neighborNode = eng::MakeHandle(neighbor);

    Node* other = neighborNode.get();
    Item* otherItem = other ? other->item.get() : nullptr;
    if (otherItem && CheckHelpSwapable(direction)) {
        swapItem = eng::MakeHandle(otherItem);
        // The board learns both pieces before the animation starts: the dragged one as touched,
        // its partner as swapped.
        if (Board* b = board.get()) {
            b->touchedItem = eng::MakeHandle(this);
            b->swappedItem = swapItem;
        }
        Swap(false);
    } else {
        Reset();
    }
}

// Tells whether the tutorial lets this piece go that way. Without a level, a tutorial or a cell
// there is nothing to restrict, so the swap is allowed.
bool Item::CheckHelpSwapable(SWAP_DIRECTION direction) const {
    const LevelLoader* level = LevelLoader::instance.get();
    const Help* help = Help::instance.get();
    const Node* here = node.get();
    if (!level || !help || !here) return true;
    // Becomes true when the table has a row for this level and step. Level 4, step 1 then accepts
    // only cell 36 to the right or cell 37 to the left, while a step without rows accepts every
    // swap.
    bool listed = false;
    for (const AllowedSwap& s : kTutorialSwaps) {
        if (s.level != level->level || s.step != help->step) continue;
        listed = true;
        if (s.direction == direction && s.cell == here->OrderOnBoard()) return true;
    }
    return !listed;
}

// Animates the exchange; the cells are not touched until OnCompleteSwap. The direction,
// neighborNode and swapItem must be set beforehand, or nothing happens. A forced swap stands
// without a match and costs no move.
void Item::Swap(bool forced) {
    Item* other = swapItem.get();
    if (IsZero(swapDirection) || !neighborNode || !other) return;
    float time = Tuning().swapTime;
    eng::Handle<Item> self = eng::MakeHandle(this);
    eng::Tween::MoveTo(gameObject(), other->gameObject()->position(),
                       {.time = time,
                        .easetype = eng::EaseType::linear,
                        .onstart = Call(self, &Item::OnStartSwap),
                        .oncomplete = [self, forced] {
                            // The handle is looked up only when the move ends, so a piece that is
                            // gone by then is skipped. The partner's tween has no callbacks, which
                            // makes the decision run once for the pair.
                            if (Item* it = self.get()) it->OnCompleteSwap(forced);
                        }});
    eng::Tween::MoveTo(other->gameObject(), gameObject()->position(),
                       {.time = time, .easetype = eng::EaseType::linear});
}

// Locks the board for the length of the exchange. OnCompleteSwapBack releases the lock after a
// refused swap; OnCompleteSwap does not release it itself when the swap stands.
void Item::OnStartSwap() {
    SetDrawingOrder(gameObject(), 1);
    if (AudioManager* audio = AudioManager::instance.get()) audio->SwapAudio();
    if (Board* b = board.get()) {
        b->lockSwap = true;
        b->HideHint();
        b->dropTime = 1;
    }
    if (Help* help = Help::instance.get()) help->Hide();
}

void Item::OnCompleteSwap(bool forced) {
    SetDrawingOrder(gameObject(), 0);
    // The cells must be exchanged before the matches are counted, since FindMatches reads the
    // pieces from the cells. From here on node is the cell this piece moved to, and the partner's
    // node is the one it left.
    SwapItem();
    Item* other = swapItem.get();
    Node* here = node.get();
    Board* b = board.get();
    if (!other || !here || !b) {
        // The partner vanished mid-swap: nothing can be decided, so free the board.
        Reset();
        if (b) b->lockSwap = false;
        return;
    }
    // Each count is the length of a line of three or more through that cell, or 0. The row is
    // taken before the column, and the two are not added together.
    size_t hereCount = here->FindMatches(FIND_DIRECTION::NONE, 3).size();
    Node* thereNode = other->node.get();
    size_t thereCount = thereNode ? thereNode->FindMatches(FIND_DIRECTION::NONE, 3).size() : 0;

    ITEM_TYPE t1 = type, t2 = other->type;
    auto plain = [](ITEM_TYPE t) { return ItemTypeRules::IsCookie(t); };
    bool special = false;
    // A rainbow works with a plain cookie, a breaker or another rainbow. The second branch need
    // not test for two rainbows, as the first has already taken that case.
    if (t1 == ITEM_TYPE::COOKIE_RAINBOW)
        special = plain(t2) || IsBreaker(t2) || t2 == ITEM_TYPE::COOKIE_RAINBOW;
    else if (t2 == ITEM_TYPE::COOKIE_RAINBOW)
        special = plain(t1) || IsBreaker(t1);
    else
        special = IsBreaker(t1) && IsBreaker(t2);

    // Any single reason is enough. With checkSwap off, every swap stands.
    bool stands = hereCount > 0 || thereCount > 0 || special || forced || !Tuning().checkSwap;
    if (!stands) {
        float time = Tuning().swapTime;
        eng::Handle<Item> self = eng::MakeHandle(this);
        eng::Tween::MoveTo(gameObject(), other->gameObject()->position(),
                           {.time = time,
                            .easetype = eng::EaseType::linear,
                            .onstart = Call(self, &Item::OnStartSwapBack),
                            .oncomplete = Call(self, &Item::OnCompleteSwapBack)});
        eng::Tween::MoveTo(other->gameObject(), gameObject()->position(),
                           {.time = time, .easetype = eng::EaseType::linear});
        // No Reset here: the way back still needs swapItem and neighborNode. The cells stay
        // exchanged until OnCompleteSwapBack undoes them.
        return;
    }
    if (!forced) {
        b->moveLeft -= 1;
        if (::UITop* top = b->UITop.get()) top->DecreaseMoves(false);
    }
    // A special pair returns before the line lengths are looked at, so no next type is chosen for
    // it here.
    if (special) {
        RainbowDestroy(this, other);
        TwoColRowBreakerDestroy(this, other);
        TwoBombBreakerDestroy(this, other);
        TwoXBreakerDestory(this, other);
        ColRowBreakerAndBombBreakerDestroy(this, other);
        ColRowBreakerAndXBreakerDestroy(this, other);
        BombBreakerAndXBreakerDestroy(this, other);
        Reset();
        return;
    }
    // Both pieces have arrived, so d runs along the swap, from the partner to this piece. After a
    // drag to the right its x is positive.
    eng::Vec3 d = gameObject()->position() - other->gameObject()->position();
    // The first case that fits wins, so at most one of the two pieces gets a next type. With 3
    // here and 5 there, the partner gets the rainbow. It is set before the board's FindMatches
    // runs.
    if (hereCount == 4)
        next = GetColRowBreaker(type, d);
    else if (thereCount == 4)
        other->next = GetColRowBreaker(other->type, d);
    else if (hereCount > 4)
        next = ITEM_TYPE::COOKIE_RAINBOW;
    else if (thereCount >= 5)
        other->next = ITEM_TYPE::COOKIE_RAINBOW;
    b->FindMatches();
    Reset();
}

void Item::OnStartSwapBack() {
    SetDrawingOrder(gameObject(), 1);
    if (AudioManager* audio = AudioManager::instance.get()) audio->SwapBackAudio();
    if (Help* help = Help::instance.get(); help && help->gameObject()->activeInHierarchy()) help->HideOnSwapBack();
}

// Undoes a refused swap. Order matters: SwapItemBack needs the handles that Reset clears, and it
// must restore node before the local position is taken from it.
void Item::OnCompleteSwapBack() {
    SetDrawingOrder(gameObject(), 0);
    SwapItemBack();
    Board* b = board.get();
    if (Node* here = node.get(); b && here) gameObject()->SetLocalPosition(b->NodeLocalPosition(here->i, here->j));
    Reset();
    if (b) {
        b->lockSwap = false;
        // Run by the board: a routine of this piece would end with it, and with it
        // the hints of the rest of the level.
        b->StartCoroutine(b->ShowHint());
    }
}

// Exchanges the two pieces in the cells, in their own node handles and in the object tree, which
// must agree. If either cell or the partner is missing, nothing changes. neighborNode is kept and
// afterwards names this piece's own new cell.
void Item::SwapItem() {
    Node* a = node.get();
    Node* b = neighborNode.get();
    Item* other = swapItem.get();
    if (!a || !b || !other) return;
    a->item = swapItem;
    b->item = eng::MakeHandle(this);
    node = neighborNode;
    other->node = eng::MakeHandle(a);
    gameObject()->SetParent(b->gameObject(), true);
    other->gameObject()->SetParent(a->gameObject(), true);
}

// The reverse of SwapItem. This piece's old cell is found through the partner, which sits there
// now, and neighborNode still names the cell that the partner came from. It must therefore run
// before Reset.
void Item::SwapItemBack() {
    Node* b = node.get();
    Item* other = swapItem.get();
    Node* a = other ? other->node.get() : nullptr;
    if (!a || !b) return;
    b->item = swapItem;
    a->item = eng::MakeHandle(this);
    node = eng::MakeHandle(a);
    other->node = neighborNode;
    gameObject()->SetParent(a->gameObject(), true);
    other->gameObject()->SetParent(b->gameObject(), true);
}

// Ends the drag and forgets the partner. The zero direction is what lets Update read a new drag.
void Item::Reset() {
    drag = false;
    swapDirection = {};
    neighborNode.reset();
    swapItem.reset();
}
