// The cells an explosion reaches, and the destruction of what stands in them.
#include <cstdlib>

#include "board/Board.h"
#include "board/Item.h"
#include "board/Node.h"
#include "core/LevelLoader.h"

namespace {
Item* PieceAt(const Board& b, int i, int j) {
    Node* n = b.GetNode(i, j);
    return n ? n->item.get() : nullptr;
}
}  // namespace

std::vector<Item*> Board::ItemAround(const Node* node) const {
    std::vector<Item*> out;
    if (!node) return out;
    for (int i = node->i - 1; i <= node->i + 1; ++i)
        for (int j = node->j - 1; j <= node->j + 1; ++j)
            if (Node* n = GetNode(i, j)) out.push_back(n->item.get());
    return out;
}

std::vector<Item*> Board::XCrossItems(const Node* node) const {
    std::vector<Item*> out;
    if (!node) return out;
    for (int r = 0; r < Rows(); ++r) {
        if (r == node->i) {
            if (Item* p = PieceAt(*this, r, node->j)) out.push_back(p);
            continue;
        }
        int k = std::abs(r - node->i);
        if (Item* p = PieceAt(*this, r, node->j - k)) out.push_back(p);
        if (Item* p = PieceAt(*this, r, node->j + k)) out.push_back(p);
    }
    return out;
}

std::vector<Item*> Board::ColumnItems(int column) const {
    std::vector<Item*> out;
    for (int r = 0; r < Rows(); ++r)
        if (Node* n = GetNode(r, column)) out.push_back(n->item.get());
    return out;
}

std::vector<Item*> Board::RowItems(int row) const {
    std::vector<Item*> out;
    for (int c = 0; c < Columns(); ++c)
        if (Node* n = GetNode(row, c)) out.push_back(n->item.get());
    return out;
}

namespace {
// A rainbow caught in a blast takes a random colour of the level with it; one that
// is already going has done its part (a cell hit twice by one blast is harmless).
void DestroyArea(const std::vector<Item*>& area) {
    LevelLoader* level = LevelLoader::instance.get();
    for (Item* p : area) {
        if (!p) continue;
        if (p->type == ITEM_TYPE::COOKIE_RAINBOW && !p->destroying && level)
            p->DestroyItemsSameColor(level->RandomColor());
        p->Destroy(false);
    }
}
}  // namespace

void Item::BombBreakerDestroy() {
    Board* b = board.get();
    if (b && node) DestroyArea(b->ItemAround(node.get()));
}

void Item::XBreakerDestroy() {
    Board* b = board.get();
    if (b && node) DestroyArea(b->XCrossItems(node.get()));
}

void Item::ColumnDestroy(int col) {
    Board* b = board.get();
    Node* here = node.get();
    if (!b || !here) return;
    DestroyArea(b->ColumnItems(col == -1 ? here->j : col));
}

void Item::RowDestroy(int row) {
    Board* b = board.get();
    Node* here = node.get();
    if (!b || !here) return;
    DestroyArea(b->RowItems(row == -1 ? here->i : row));
}
