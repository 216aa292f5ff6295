/*
 * Turns grid coordinates into indices and positions. Row 0 is the top row and cells are stored row
 * by row; the other parts of the board rely on that numbering.
 */
#include "board/Board.h"
#include "board/Item.h"
#include "board/Node.h"
#include "core/LevelLoader.h"
#include "engine/GameObject.h"

int Board::Rows() const { return LevelLoader::instance ? LevelLoader::instance->row : 0; }
int Board::Columns() const { return LevelLoader::instance ? LevelLoader::instance->column : 0; }

// With 9 columns, cell (2, 3) has order 3 + 2 * 9 = 21.
int Board::NodeOrder(int i, int j) const { return j + i * Columns(); }

Node* Board::GetNode(int row, int column) const {
    // The grid the cells were made for: a lookup in the loader on every call was
    // the better part of the line search.
    if (row < 0 || column < 0 || row >= gridRows_ || column >= gridColumns_) return nullptr;
    size_t index = size_t(column + row * gridColumns_);
    return index < nodes.size() ? nodes[index].get() : nullptr;
}

eng::Vec3 Board::CalculateFirstNodePosition() const {
    return {-(Columns() - 1) * NodeSize() * 0.5f, (Rows() - 1) * NodeSize() * 0.5f - 1, 0};
}

// The first position is computed on demand, a near-zero vector meaning not yet set. Its -1 is
// undone by the +1 here: 9 by 9 cells of size 1 give (-4, 3), so cell (0, 0) lies at (-4, 4).
eng::Vec3 Board::NodeLocalPosition(int i, int j) {
    eng::Vec3 f = firstNodePosition;
    if (f.x * f.x + f.y * f.y + f.z * f.z < 1e-10f) firstNodePosition = CalculateFirstNodePosition();
    return {firstNodePosition.x + NodeSize() * j, firstNodePosition.y + 1 - NodeSize() * i, 0};
}

// Empty cells stay in the list as null, so an index still equals the cell's order.
std::vector<Item*> Board::GetListItems() const {
    std::vector<Item*> items;
    items.reserve(nodes.size());
    for (auto& n : nodes) items.push_back(n ? n->item.get() : nullptr);
    return items;
}

eng::Vec3 Board::ColumnFirstItemPosition(int i, int j) const {
    for (int r = i;; ++r) {
        Node* n = GetNode(r, j);
        if (!n) return {};
        if (Item* it = n->item.get()) return it->gameObject()->position();
    }
}
