#pragma once
#include <vector>

#include "board/CountedNodes.h"
#include "core/Enums.h"
#include "engine/Behaviour.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace eng {
class GameObject;
}
class Board;
class Cage;
class Item;
class Tile;
class Waffle;

// One cell of the grid (holes too), attached to the cell's object "Node <n>".
// Its layers (tile, waffle, piece, cage) are child objects of the cell.
class Node : public eng::Behaviour {
public:
    eng::Handle<Board> board;
    eng::Handle<Tile> tile;      // every cell has one
    eng::Handle<Waffle> waffle;  // none without a waffle
    eng::Handle<Item> item;      // none when empty
    eng::Handle<Cage> cage;      // none without a cage
    eng::Handle<eng::GameObject> ovenActive;  // the oven booster's marker, while shown
    int i = 0;  // row, 0 = top
    int j = 0;  // column, 0 = left

    // --- neighbours (none outside the grid)
    Node* TopNeighbor() const;
    Node* BottomNeighbor() const;
    Node* LeftNeighbor() const;
    Node* RightNeighbor() const;
    Node* TopLeftNeighbor() const;
    Node* TopRightNeighbor() const;
    Node* BottomLeftNeighbor() const;
    Node* BottomRightNeighbor() const;
    // i * column + j.
    int OrderOnBoard() const;

    // The tile is light or dark: the cell can hold a piece.
    bool CanStoreItem() const;
    // The tile is anything but a hole: pieces can pass.
    bool CanGoThrough() const;

    // --- gravity (NodeGravity.cpp)
    // Can store, and every cell above can be passed and holds no piece that cannot move.
    bool CanGenerateNewItem() const;
    // The cell whose piece should slide into this one: up, else upper left, else upper right.
    Node* GetSourceNode() const;
    // Cell positions from here up to the last empty cell before the source.
    std::vector<eng::Vec3> GetMovePath();

    // --- hits on the cell's layers (NodeDestroy.cpp)
    void WaffleExplode();
    void CageExplode();

    // --- piece creation (NodeItems.cpp)
    // Creates the piece of a level-data type here, placeholders resolved; returns none.
    Item* GenerateItem(ITEM_TYPE type);
    // A plain cookie of a colour drawn by the level's weights; returns it.
    Item* GenerateRandomCookie();
    // A gingerbread / rock candy of a colour drawn by the cookie weights; returns none.
    Item* GenerateRandomGingerbread();
    Item* GenerateRandomRockCandy();
    // Creates the piece of a concrete type here and returns it; none when no piece
    // could be made. The cell should be empty: a piece already here is not looked at.
    Item* CreateItem(ITEM_TYPE type);

    // --- the oven booster's highlight on this cell (boosters/BoardBoosters.cpp)
    void AddOvenBoosterActive();
    void RemoveOvenBoosterActive();

    // --- the line through this cell (NodeMatches.cpp)
    // The pieces of the line of at least `matches` equal, matchable pieces through
    // this cell: the row (ROW), the column (COLUMN), or the row else the column
    // (NONE). Empty when there is none. The pointers are good for the current frame only.
    std::vector<Item*> FindMatches(FIND_DIRECTION direction, int matches);
    // Adds to `countedNodes` the unbroken run of pieces of `color` through this cell
    // along `direction` (ROW or COLUMN): this piece, then towards the left (top) from
    // nearest to farthest, then towards the right (bottom).
    CountedNodes& FindMoreMatches(int color, CountedNodes& countedNodes, FIND_DIRECTION direction);

private:
    Node* Neighbor(int di, int dj) const;
};
