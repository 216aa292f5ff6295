#pragma once
#include <vector>

#include "core/Enums.h"
#include "engine/Behaviour.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Routine.h"

class Board;
class Node;

// The piece record: one per piece on the board, attached to the piece's object.
// A piece belongs to one node at a time (node->item is the piece, item->node the
// node) and its object is a child of the node's object.
//
// Operations are defined in files by subject: ItemTypes.cpp (type rules),
// ItemColor.cpp (recolouring), ItemSwap.cpp (drag and swap), ItemDestroy.cpp
// (destruction), ItemDrop.cpp (falls), ItemChange.cpp (changes of type),
// BoardAreas.cpp (area destroyers), ItemExplosion.cpp (explosions),
// BoardCombinations.cpp (swaps of two specials), BoardRainbowRoutines.cpp (the
// pieces of one colour and the converted pieces).
class Item : public eng::Behaviour {
public:
    eng::Handle<Board> board;
    eng::Handle<Node> node;
    int color = 0;  // 1-6 for coloured pieces, the number of a collectible, 0 otherwise
    ITEM_TYPE type = ITEM_TYPE::NONE;
    ITEM_TYPE next = ITEM_TYPE::NONE;  // the special piece that replaces this one when it is destroyed
    BREAKER_EFFECT effect = BREAKER_EFFECT::NORMAL;
    bool drag = false;
    bool nextSound = true;
    bool destroying = false;
    bool dropping = false;
    bool changing = false;
    eng::Vec3 mousePostion{};
    eng::Vec3 deltaPosition{};
    eng::Vec3 swapDirection{};
    eng::Handle<Node> neighborNode;
    eng::Handle<Item> swapItem;
    std::vector<eng::Vec3> dropPath;

    // --- type rules of this piece
    bool IsCookie() const;
    bool IsCollectible() const;
    bool IsGingerbread() const;
    bool IsMarshmallow() const;
    bool IsChocolate() const;
    bool IsRockCandy() const;
    bool Matchable() const;
    bool Destroyable() const;
    // False for chocolate, rock candy and a piece under a cage.
    bool Movable() const;
    // The type the level's item layer put in this piece's cell (the cell, not the piece).
    ITEM_TYPE OriginCookieType() const;

    // --- type rules of a type passed in
    static bool IsBombBreaker(ITEM_TYPE t);
    static bool IsColumnBreaker(ITEM_TYPE t);
    static bool IsRowBreaker(ITEM_TYPE t);
    static bool IsXBreaker(ITEM_TYPE t);
    static bool IsBreaker(ITEM_TYPE t);
    static ITEM_TYPE GetCookie(ITEM_TYPE t);
    static ITEM_TYPE GetColumnBreaker(ITEM_TYPE t);
    static ITEM_TYPE GetRowBreaker(ITEM_TYPE t);
    static ITEM_TYPE GetBombBreaker(ITEM_TYPE t);
    static ITEM_TYPE GetXBreaker(ITEM_TYPE t);
    static ITEM_TYPE GetColRowBreaker(ITEM_TYPE t, eng::Vec3 direction);

    // --- recolouring
    // A new colour that differs from `except` and, where the level's colours allow,
    // from the pieces above, left and right; the piece becomes that plain cookie.
    void GenerateColor(int except);
    // Colours 1-6: the piece becomes that plain cookie (type and picture); `color`
    // is left alone. Other numbers: nothing.
    void ChangeSpriteAndType(int itemColor);

    // --- drag and swap (ItemSwap.cpp)
    // While dragged: picks the direction once the pointer has moved far enough.
    void Update() override;
    // The pointer in world coordinates through the main camera.
    eng::Vec3 GetMousePosition() const;
    void SwapDirection(eng::Vec3 delta);
    // During a tutorial step only its one swap is allowed.
    bool CheckHelpSwapable(SWAP_DIRECTION direction) const;
    void Swap(bool forced);
    void OnStartSwap();
    void OnCompleteSwap(bool forced);
    void OnStartSwapBack();
    void OnCompleteSwapBack();
    void SwapItem();
    void SwapItemBack();
    void Reset();

    // --- destruction (ItemDestroy.cpp)
    // Starts the shrink (or breaks the cage); collectibles only when forced.
    void Destroy(bool forced);
    void OnStartDestroy();
    void OnCompleteDestroy();
    // Clears `destroying` after Configure.destroyTime; holds the piece weakly.
    eng::Routine ResetDestroying();

    // --- falls (ItemDrop.cpp)
    void Drop();
    void OnStartDrop();
    void OnCompleteDrop();

    // --- changes of type in place (ItemChange.cpp). The picture comes from the
    // template of the new type; a missing template leaves the picture as it was.
    // Plain cookies only: the row or the column breaker of its colour, at random.
    void ChangeToColRowBreaker();
    // Plain cookies only: the bomb / X breaker of its colour.
    void ChangeToBombBreaker();
    void ChangeToXBreaker();
    // Any piece: a colourless rainbow.
    void ChangeToRainbow();
    // Into the gingerbread `check`, unless the piece or the piece above it already is one.
    void ChangeToGingerbread(ITEM_TYPE check);
    // Plain cookies only: `next` becomes the column or the row breaker of its colour, at random.
    void SetRandomNextType();

    // --- areas destroyed by this piece's explosion (BoardAreas.cpp)
    void BombBreakerDestroy();
    void XBreakerDestroy();
    // -1: this piece's own column / row.
    void ColumnDestroy(int col);
    void RowDestroy(int row);

    // --- explosions, fired when the destruction starts (ItemExplosion.cpp)
    void CookieExplosion();
    void GingerbreadExplosion();
    void MarshmallowExplosion();
    void ChocolateExplosion();
    void RockCandyExplosion();
    void CollectibleExplosion();
    void BombBreakerExplosion();
    void XBreakerExplosion();
    void RainbowExplosion();
    void ColumnBreakerExplosion();
    void RowBreakerExplosion();
    void BigRowBreakerExplosion();
    void BigColumnBreakerExplosion();
    void CrossBreakerExplosion();
    void BombXBreakerExplosion();
    void CrossXBreakerExplosion();

    // --- swaps of two special pieces (BoardCombinations.cpp): thisItem is the
    // dragged piece, already in the other cell; each acts only on its own pair
    void RainbowDestroy(Item* thisItem, Item* otherItem);
    void TwoColRowBreakerDestroy(Item* thisItem, Item* otherItem);
    void TwoBombBreakerDestroy(Item* thisItem, Item* otherItem);
    void TwoXBreakerDestory(Item* thisItem, Item* otherItem);
    void ColRowBreakerAndBombBreakerDestroy(Item* thisItem, Item* otherItem);
    void ColRowBreakerAndXBreakerDestroy(Item* thisItem, Item* otherItem);
    void BombBreakerAndXBreakerDestroy(Item* thisItem, Item* otherItem);
    // A line breaker grows (once) before its three-line blast.
    void ChangeToBig();
    void CompleteChangeToBig();

    // --- rainbow combinations (BoardRainbowRoutines.cpp)
    // Turns every plain cookie of `color` into a breaker of the kind of
    // `changeToType`; the board then sets them off one at a time.
    void ChangeItemsType(int color, ITEM_TYPE changeToType);
    // Every piece of `color` is destroyed, one at a time.
    void DestroyItemsSameColor(int color);
};
