#pragma once
#include <optional>
#include <vector>

#include "board/HintGrid.h"
#include "board/LaterParts.h"
#include "board/targets/UITarget.h"
#include "board/targets/UITop.h"
#include "core/Enums.h"
#include "engine/Behaviour.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Routine.h"

namespace eng {
class GameObject;
}
class Cage;
struct LevelDefinition;
class Item;
class Node;
class Waffle;

// The play field of one level: the object named "Board" in the play scene.
// Its cells are children of the board's object, row-major, top row first; a cell
// is 0.96 units wide and high and the grid is centred on the board's origin.
//
// Operations are defined in files by subsystem: BoardGeometry.cpp (cells and
// positions), BoardGenerate.cpp (construction), BoardMatches.cpp (line search),
// BoardNoMatches.cpp (recolouring at level start), BoardTurn.cpp (level start,
// input), BoardMatching.cpp (matching pass), BoardDestroy.cpp (destroy routine,
// obstacle hits), BoardGravity.cpp (falls and refill), BoardAreas.cpp (the areas
// of explosions), BoardRainbowRoutines.cpp (the routines of rainbow combinations),
// BoardSpawn.cpp (gingerbreads, marshmallows and collectibles that targets ask for),
// targets/BoardTargets.cpp (targets and their icons), levelend/BoardLevelEnd.cpp
// (the level's start and end), BoardHintSearch.cpp (the move search), BoardHints.cpp
// (the hint routines), BoardReshuffle.cpp (a board without moves),
// boosters/BoardBoosters.cpp (the boosters' effects).
class Board : public eng::Behaviour {
public:
    // --- state (shared by every board subsystem)
    std::vector<eng::Handle<Node>> nodes;  // row-major, top row first
    GAME_STATE state = GAME_STATE::PREPARING_LEVEL;
    bool lockSwap = false;
    int moveLeft = 0;
    int dropTime = 0;  // cascade level of the current turn; multiplies the score
    int score = 0;
    int star = 0;
    int target1Left = 0, target2Left = 0, target3Left = 0, target4Left = 0;
    // The count left of target slot 1-4; null for any other slot.
    int* LeftOfSlot(int slot) {
        switch (slot) {
            case 1: return &target1Left;
            case 2: return &target2Left;
            case 3: return &target3Left;
            case 4: return &target4Left;
            default: return nullptr;
        }
    }
    int TargetLeft(int slot) const {
        const int* left = const_cast<Board*>(this)->LeftOfSlot(slot);
        return left ? *left : 0;
    }
    BOOSTER_TYPE booster = BOOSTER_TYPE::NONE;
    eng::Handle<Item> ovenTouchItem;
    int destroyingItems = 0;
    int droppingItems = 0;
    int flyingItems = 0;
    int matching = 0;
    bool movingGingerbread = false, generatingGingerbread = false, skipGenerateGingerbread = false;
    bool showingInspiringPopup = false;
    bool playingOut = false;  // the bonus play-out runs, from the win until the win popup opens
    int skipGingerbreadCount = 0;
    std::vector<eng::Handle<Item>> changingList, sameColorList;
    eng::Handle<Item> touchedItem, swappedItem;
    eng::Handle<eng::GameObject> target1, target2, target3, target4;  // target icon anchors of the HUD
    // --- scene references, supplied with the play scene
    eng::Handle<::UITarget> UITarget;
    eng::Handle<::UITop> UITop;
    eng::Handle<PopupOpener> targetPopup, completedPopup, winPopup, losePopup, noMatchesPopup, plus5MovesPopup,
        amazingPopup, excellentPopup, greatPopup;
    int checkHintCall = 0, showHintCall = 0;
    std::vector<eng::Handle<Item>> hintItems;
    eng::Vec3 firstNodePosition{};  // cached grid origin

    // --- construction (BoardGenerate.cpp)
    // Cells, tiles, borders, waffles, pieces, cages and collectible boxes, in that order.
    void GenerateBoard();
    void GenerateTileLayer();
    void GenerateTileBorder();
    void GenerateWaffleLayer();
    void GenerateItemLayer();
    void GenerateCageLayer();
    void GenerateCollectibleBoxByColumn();
    void GenerateCollectibleBoxByNode();
    // Recolours pieces on random-cookie cells until no line is left (BoardNoMatches.cpp).
    // Gives up, with an error, after a bounded number of passes.
    void GenerateNoMatches();

    // --- geometry (BoardGeometry.cpp)
    int NodeOrder(int i, int j) const;
    // None outside the grid.
    Node* GetNode(int row, int column) const;
    static float NodeSize() { return 0.96f; }
    // Where cell (i, j) sits relative to the board (and to the cell's own object).
    eng::Vec3 NodeLocalPosition(int i, int j);
    eng::Vec3 CalculateFirstNodePosition() const;
    // The piece of every cell in `nodes` order; null for empty cells.
    std::vector<Item*> GetListItems() const;
    // World position of the first piece in column j from row i downwards; zero once off the grid.
    eng::Vec3 ColumnFirstItemPosition(int i, int j) const;
    // Grid size of the level being played (0 without a level loader).
    int Rows() const;
    int Columns() const;
    // Columns of the grid the cells were made for (0 before they are).
    int GridColumns() const { return gridColumns_; }

    // --- line search (BoardMatches.cpp)
    // Node.FindMatches of every cell in board order, where the line has at least
    // `matches` pieces: a line of k pieces is listed k times. Pointers are good for
    // the current frame only.
    std::vector<std::vector<Item*>> GetMatches(FIND_DIRECTION direction, int matches) const;

    // --- life in the play scene and input (BoardTurn.cpp)
    // Plays the showcase level when the scene started without a chosen one.
    void OnEnable() override;
    // The level start: moves and targets, the grid, the pre-level boosters, no lines, the target popup.
    void Start() override;
    // Presses and releases on pieces while a swap is possible; frees a stale DESTROYING_ITEMS.
    void Update() override;
    // The piece whose collider lies under the pointer (through the main camera), if any.
    Item* ItemUnderPointer() const;

    // --- the matching pass (BoardMatching.cpp)
    // Starts a destroy routine, which begins with a matching pass.
    void FindMatches();
    // Marks the special pieces that the lines leave and destroys every line.
    void MatchingPass();
    void SetColRowBreakerCombine(const std::vector<Item*>& combine);
    void SetRainbowCombine(const std::vector<Item*>& combine);
    void SetBombBreakerOrXBreakerCombine(const std::vector<std::vector<Item*>>& lists);

    // --- destruction (BoardDestroy.cpp)
    // The routine of one turn: match, destroy, refill while lines appear, then settle.
    eng::Routine DestroyMatches();
    void DestroyNeighborItems(Item* item);
    void DestroyMarshmallow(Item* item);
    void DestroyChocolate(Item* item);
    void DestroyRockCandy(Item* item);

    // --- gravity and refill (BoardGravity.cpp)
    void Drop();
    void SetDropTargets();
    void GenerateNewItems(bool IsDrop, eng::Vec3 pos);
    void Move();
    void DropItems();

    // --- areas of explosions (BoardAreas.cpp); new lists, good for the current frame only
    // The 3 x 3 square around the node, row by row; null entries for empty cells.
    std::vector<Item*> ItemAround(const Node* node) const;
    // Both diagonals through the node across the whole grid, top row first; pieces only.
    std::vector<Item*> XCrossItems(const Node* node) const;
    // A whole column / row; null entries for empty cells, nothing outside the grid.
    std::vector<Item*> ColumnItems(int column) const;
    std::vector<Item*> RowItems(int row) const;

    // --- routines of the rainbow combinations (BoardRainbowRoutines.cpp)
    void DoubleRainbowDestroy();
    void DestroyChangingList();
    void DestroySameColorList();
    // Column by column from the left, 0.2 s apart; collectibles stay.
    eng::Routine DestroyWholeBoard();
    // The converted pieces go off one at a time, each followed by a refill.
    eng::Routine StartDestroyChangingList();
    // The pieces of one colour go one at a time, 0.1 s apart.
    eng::Routine StartDestroySameColorList();

    // --- hints and the reshuffle of a board without moves
    // The instance name of the open no-matches popup (spelled so).
    static constexpr const char* kNoMatchesPopup = "NoMatchesdPopup(Clone)";
    // Starts the search routine.
    void Hint();
    // Searches for a move once the board is free; shows it, or reshuffles a board without one.
    eng::Routine CheckHint();
    // After Configure.hintDelay shakes the suggested pieces, then searches again.
    eng::Routine ShowHint();
    // End of one shake: the piece turns back upright.
    void OnCompleteShowHint(const eng::Handle<Item>& item);
    // Stops the shakes and empties hintItems.
    void HideHint();
    // The three kinds of suggestion; each fills hintItems when it finds one. Only a
    // swap that stands counts: a rainbow with a plain cookie, a breaker or a rainbow.
    bool GetHintByRainbowItem();
    bool GetHintByBreaker();
    // Tries the level's colours in a new random order each time; empties hintItems when none.
    bool GetHintByColor();
    // The three searches in their order, on one reading of the board.
    bool FindHint();
    // Adds the node's piece to hintItems if it is matchable, of `color` and, when asked, movable.
    void CheckHintNode(Node* node, int color, bool needMove);
    // Shuffles the list in place with the game's random source.
    static std::vector<int>& Shuffle(std::vector<int>& list);
    // Every movable plain cookie takes a colour drawn by the level's weights.
    void NoMoveRegenerate();
    // A hint search is waiting for the board to be free.
    bool HintSearchWaiting() const { return hintSearchWaiting_; }

    // --- targets (targets/BoardTargets.cpp)
    // Counts a piece that starts being destroyed, a removed waffle layer or cage
    // towards the first slot that wants it, and sends its icon to that slot.
    void CollectItem(Item* item);
    void CollectWaffle(Waffle* waffle);
    void CollectCage(Cage* cage);
    // Collects at most one wanted collectible standing on a collect place.
    bool CollectCollectible();
    // Flies the icon to the HUD slot `order`, lowering the slot's shown number when it lands.
    eng::Routine CollectItemAnim(eng::Handle<eng::GameObject> item, int order);

    // --- spawned pieces (BoardSpawn.cpp)
    bool IsGingerbreadTarget() const;
    // In node order; pointers good for the current frame only.
    std::vector<Item*> GingerbreadOnBoard() const;
    // The piece a gingerbread in `node` would swap with.
    Item* GetUpperItem(const Node* node) const;
    // At the end of a turn: every gingerbread climbs one place or escapes at the top;
    // true when there was a gingerbread. Once between two touches of a piece.
    bool MoveGingerbread();
    // At the end of a turn: may turn the bottom piece of a marker column into a gingerbread.
    bool GenerateGingerbread();
    int MarshmallowOnBoard() const;
    // The refill may create a marshmallow: fewer on the board than the targets need plus the margin.
    bool CheckGenerateMarshmallow();
    // Collectibles of `color` on the board; every collectible for 0.
    int CollectibleOnBoard(int color) const;
    static ITEM_TYPE ColorToCollectible(int color);
    // The collectible types the refill may create, one entry per missing collectible.
    std::optional<std::vector<ITEM_TYPE>> CheckGenerateCollectible();

    // --- boosters (boosters/BoardBoosters.cpp)
    // The boosters chosen before the level: more moves, a rainbow, a bomb breaker.
    void BeginBooster();
    // Fires the armed booster on the touched piece (or picks it for the oven).
    void DestroyBoosterItems(Item* boosterItem);
    void DestroySingleBooster(Item* boosterItem);
    eng::Routine DestroyRowBooster(eng::Handle<Item> boosterItem);
    eng::Routine DestroyColumnBooster(eng::Handle<Item> boosterItem);
    eng::Routine DestroyRainbowBooster(eng::Handle<Item> boosterItem);
    eng::Routine DestroyOvenBooster(eng::Handle<Item> boosterItem);
    // Lets go of the oven's first piece and its highlight.
    void ClearOvenTouch();

    // --- level start and end (levelend/BoardLevelEnd.cpp)
    void TargetPopup();
    // The level start: the target popup, then play (the tutorial or the hint search).
    eng::Routine StartTargetPopup();
    eng::Routine Plus5MovesPopup();
    // All four target counts are 0.
    bool IsLevelCompleted() const;
    // One of the three encouraging popups, drawn at random, for a long cascade.
    void ShowInspiringPopup();
    eng::Routine InspiringPopup(eng::Handle<PopupOpener> popupOpener, int encouraging);
    // The bonus play-out of a win with moves left: the moves become breakers, every special fires.
    eng::Routine PreWinAutoPlay();
    // Up to `number` distinct plain cookies drawn at random.
    std::vector<Item*> GetRandomItems(int number);
    std::vector<Item*> GetAllSpecialItems() const;
    static int StarsFor(int score, const LevelDefinition& level);
    // Stars, statistics, the next level and the coins of a win.
    void SaveLevelInfo();
    void ShowAds();
    eng::Routine ShowPopupAds();

private:
    // The popup, the slide out, the recolouring (bounded), the slide back.
    eng::Routine Reshuffle();
    void RemoveReshuffledLines();
    void OpenNoMatchesPopup();
    void CloseNoMatchesPopup(eng::GameObject* popup);
    bool RainbowHintFromGrid();
    bool BreakerHintFromGrid();
    bool ColourHintFromGrid();
    void TakeHint(const std::vector<int>& cells);
    HintGrid hintGrid_;
    std::vector<int> hintColors_;  // the colour order of the last search
    bool hintSearchWaiting_ = false;
    // An icon of that target type (and colour) at `from`, on its way to `slot`.
    void FlyTargetIcon(TARGET_TYPE type, int color, eng::Vec3 from, int slot);

    // The list routines hold the board in DESTROYING_ITEMS; the state found by the
    // first of them is restored when the last one ends (they can overlap when a
    // blast reaches a rainbow during another one). Each counts in `matching`.
    void BeginListRoutine();
    void EndListRoutine();
    int sameColorRoutines_ = 0, changingRoutines_ = 0;
    GAME_STATE stateBeforeLists_ = GAME_STATE::WAITING_USER_SWAP;
    int gridRows_ = 0, gridColumns_ = 0;  // the grid `nodes` was made for

    bool TouchesSwallowed() const;
    // Polls every 0.1 s until the counter is 0 or less, then waits for the end of the frame.
    eng::Routine WaitFor(const int& counter);
};
