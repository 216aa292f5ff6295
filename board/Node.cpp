/*
 * Finds a cell's neighbours and its number on the board, and tells from its tile whether pieces
 * may rest in it or pass through it.
 */
#include "board/Node.h"

#include "board/Board.h"
#include "board/Tile.h"
#include "core/LevelLoader.h"

// Rows grow downwards, so the top is -1 in i. A cell without a board has no neighbours.
Node* Node::Neighbor(int di, int dj) const {
    Board* b = board.get();
    return b ? b->GetNode(i + di, j + dj) : nullptr;
}

Node* Node::TopNeighbor() const { return Neighbor(-1, 0); }
Node* Node::BottomNeighbor() const { return Neighbor(1, 0); }
Node* Node::LeftNeighbor() const { return Neighbor(0, -1); }
Node* Node::RightNeighbor() const { return Neighbor(0, 1); }
Node* Node::TopLeftNeighbor() const { return Neighbor(-1, -1); }
Node* Node::TopRightNeighbor() const { return Neighbor(-1, 1); }
Node* Node::BottomLeftNeighbor() const { return Neighbor(1, -1); }
Node* Node::BottomRightNeighbor() const { return Neighbor(1, 1); }

// Row by row from the top left: row 1, column 5 on 9 columns is 14. While the board has no columns
// to offer, the level's count is used.
int Node::OrderOnBoard() const {
    Board* b = board.get();
    if (b && b->GridColumns() > 0) return i * b->GridColumns() + j;
    return i * (LevelLoader::instance ? LevelLoader::instance->column : 0) + j;
}

// A cell whose tile is missing counts as a hole, here and in CanGoThrough.
bool Node::CanStoreItem() const {
    Tile* t = tile.get();
    return t && (t->type == TILE_TYPE::LIGHT_TILE || t->type == TILE_TYPE::DARD_TILE);
}

bool Node::CanGoThrough() const {
    Tile* t = tile.get();
    return t && t->type != TILE_TYPE::NONE;
}
