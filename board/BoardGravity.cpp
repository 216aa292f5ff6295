// Closing the gaps after a destruction: straight falls, new pieces from the top,
// diagonal slides into the gaps a straight fall cannot reach, then the animations.
// The data model is settled at once; only the falls take time.
#include <algorithm>
#include <optional>

#include "board/Board.h"
#include "board/Item.h"
#include "board/Node.h"
#include "board/Tile.h"
#include "core/LevelLoader.h"
#include "engine/Engine.h"

namespace {
// A zero vector stands for "no position given" in the refill, hence this test with a small
// tolerance.
bool IsZero(eng::Vec3 v) { return v.x * v.x + v.y * v.y + v.z * v.z < 1e-10f; }

// Hands a piece to another node; it keeps its place on screen until it falls.
void MoveItem(Item& piece, Node& from, Node& to) {
    // Both nodes and the piece are updated together, so that the piece is held by exactly one of
    // the two nodes. The caller makes sure that `to` is empty.
    from.item.reset();
    to.item = eng::MakeHandle(&piece);
    piece.node = eng::MakeHandle(&to);
    piece.gameObject()->SetParent(to.gameObject(), true);
}
}  // namespace

// Straight falls come first so that new pieces fill what remains open at the top; slides then
// handle the gaps neither could reach. The animations start last, when every piece has its final
// node.
void Board::Drop() {
    SetDropTargets();
    GenerateNewItems(true, {});
    Move();
    DropItems();
}

void Board::SetDropTargets() {
    const int rows = Rows(), columns = Columns();
    // Each column is worked from the bottom up, so a lower piece has left its cell before the one
    // above looks for a target. With pieces in rows 0 and 1 of four, the piece in row 1 goes to
    // row 3 and then the one in row 0 to row 2.
    for (int j = 0; j < columns; ++j)
        for (int i = rows - 1; i >= 0; --i) {
            Node* n = GetNode(i, j);
            Item* piece = n ? n->item.get() : nullptr;
            if (!piece || !piece->Movable()) continue;
            Node* below = n->BottomNeighbor();
            if (!below || !below->CanGoThrough()) continue;
            Node* target = below;
            if (!below->item && below->i != rows - 1) {
                for (int r = below->i + 1; r < rows; ++r) {
                    Node* scan = GetNode(r, j);
                    if (!scan || !scan->CanGoThrough()) break;
                    Item* inside = scan->item.get();
                    if (inside && !inside->Movable()) break;
                    // A cell that lets pieces through but cannot hold one is passed without
                    // becoming the target, so a piece can fall across a hole. The scan ends at a
                    // closed cell or an unmovable piece.
                    if (!inside && scan->CanStoreItem()) target = scan;
                }
            }
            // If the cell below is occupied, it is still the target at this point, and this test
            // keeps the piece where it is.
            if (!target->item && target->CanStoreItem()) MoveItem(*piece, *n, *target);
        }
}

// Fills the empty cells that may generate a piece. A zero `pos` stacks the new pieces above the
// column; otherwise they start one cell above `pos`, given in board space. Without IsDrop they
// appear in their cells at once.
void Board::GenerateNewItems(bool IsDrop, eng::Vec3 pos) {
    LevelLoader* level = LevelLoader::instance.get();
    const int rows = Rows(), columns = Columns();
    // Rows from the top that are pass-through all the way across.
    int passRows = 0;
    for (; passRows < rows; ++passRows) {
        bool all = true;
        for (int j = 0; j < columns && all; ++j) {
            Node* n = GetNode(passRows, j);
            Tile* t = n ? n->tile.get() : nullptr;
            all = t && t->type == TILE_TYPE::PASS_THROUGH;
        }
        if (!all) break;
    }
    bool marshmallowMade = false;
    for (int j = 0; j < columns; ++j) {
        int lowest = -1;
        for (int i = rows - 1; i >= 0; --i) {
            Node* n = GetNode(i, j);
            if (!n || n->item || !n->CanGenerateNewItem()) continue;
            bool collectible = false;
            std::optional<std::vector<ITEM_TYPE>> wanted;
            if (i == 0) {
                wanted = CheckGenerateCollectible();
                const std::vector<int>* markers = level ? &level->collectibleGenerateMarkers : nullptr;
                // A level without markers allows collectibles in any column; with markers, just in
                // the columns listed.
                collectible = wanted && !wanted->empty() &&
                              (!markers || markers->empty() ||
                               std::find(markers->begin(), markers->end(), j) != markers->end());
            }
            bool marshmallow = CheckGenerateMarshmallow();
            eng::Vec3 start;
            if (IsZero(pos)) {
                lowest = std::max(lowest, i);
                // The rows run upwards, so `lowest` is fixed by the first gap filled. For gaps in
                // rows 0 to 2 and no pass-through rows, the shift is 3 cells: the pieces start in
                // rows -3 to -1, in order and without overlap. Each pass-through row at the top
                // lowers the start by one cell.
                start = NodeLocalPosition(i, j) + eng::Vec3{0, (lowest - passRows + 1) * NodeSize(), 0};
            } else {
                start = pos + eng::Vec3{0, NodeSize(), 0};
            }
            ITEM_TYPE type = ITEM_TYPE::COOKIE_RAMDOM;
            eng::Random& rng = gameObject()->engine().random();
            // A collectible is tried before a marshmallow, and `marshmallowMade` limits the latter
            // to one per call. Reordering these conditions changes how many random numbers are
            // drawn, and with that the later pieces.
            if (collectible && rng.Range(0, 2) == 1) {
                type = (*wanted)[size_t(rng.Range(0, int(wanted->size())))];
            } else if (marshmallow && rng.Range(0, 2) == 1 && !marshmallowMade) {
                type = ITEM_TYPE::MARSHMALLOW;
                marshmallowMade = true;
            }
            n->GenerateItem(type);
            if (Item* made = n->item.get())
                made->gameObject()->SetLocalPosition(IsDrop ? start : NodeLocalPosition(i, j));
        }
    }
}

void Board::Move() {
    const int rows = Rows(), columns = Columns();
    // From the bottom row up, so the deepest gaps draw their pieces first.
    for (int i = rows - 1; i >= 0; --i)
        for (int j = 0; j < columns; ++j) {
            Node* n = GetNode(i, j);
            if (!n || n->item || !n->CanStoreItem()) continue;
            Node* source = n->GetSourceNode();
            Item* piece = source ? source->item.get() : nullptr;
            if (!piece) continue;
            // This must be read before the piece moves, as it may itself be the first in its
            // column. An empty column gives zero, which is passed on unconverted to keep its
            // meaning of no position.
            eng::Vec3 spawn = ColumnFirstItemPosition(0, source->j);
            std::vector<eng::Vec3> path = n->GetMovePath();
            path.push_back(NodeLocalPosition(source->i, source->j));
            MoveItem(*piece, *source, *n);
            if (path.size() > 1) {
                // The path is collected with the source last; reversed, it starts where the piece
                // stands. A path holding nothing but the source is not stored.
                std::reverse(path.begin(), path.end());
                piece->dropPath = std::move(path);
            }
            // The slide has opened a gap in the source column, so that is closed and refilled
            // before the next cell looks for its source.
            SetDropTargets();
            // The spawn point is a world position; new pieces are placed in board space.
            GenerateNewItems(true, IsZero(spawn) ? spawn : gameObject()->InverseTransformPoint(spawn));
        }
}

// Calls every piece, moved or not, from the bottom of each column upwards.
void Board::DropItems() {
    const int rows = Rows(), columns = Columns();
    for (int j = 0; j < columns; ++j)
        for (int i = rows - 1; i >= 0; --i)
            if (Node* n = GetNode(i, j))
                if (Item* piece = n->item.get()) piece->Drop();
}
