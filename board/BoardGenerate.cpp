// Building the grid from the level definition, layer by layer. Every creation
// from a template is tested: a missing template skips that layer of the cell.
#include <algorithm>

#include "board/Board.h"
#include "board/Cage.h"
#include "board/Item.h"
#include "board/Node.h"
#include "board/Tile.h"
#include "board/Waffle.h"
#include "core/Configure.h"
#include "core/LevelLoader.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SpriteMask.h"
#include "engine/SpriteRenderer.h"

namespace {
// The component a template should carry; added when the template lacks it.
template <class T>
T* Record(eng::GameObject* obj) {
    T* c = obj->GetComponent<T>();
    return c ? c : obj->AddComponent<T>();
}

// Cells past the end of a layer read as T{}, so a short or empty layer in the level needs no
// special case in the generators.
template <class T>
T LayerAt(const std::vector<T>& layer, int cell) {
    // The sign is tested before the cast, since a negative cell would turn into a huge size_t.
    return cell >= 0 && size_t(cell) < layer.size() ? layer[size_t(cell)] : T{};
}

// The frame's pieces reach a little into the cells they close (and, at an inner
// corner, into the corner of the cell beyond). A cell's mask leaves them out, with
// a hair more so the rounding to pixels never lands on the frame: otherwise a
// moving piece is drawn over the frame.
constexpr float kFrameGap = 0.01f;

// An upright rectangle in world space: x0 <= x1 and y0 <= y1, with y growing upwards.
struct Box {
    float x0, y0, x1, y1;
};

// `a` without `b`, as up to four boxes that do not overlap.
void Subtract(const Box& a, const Box& b, std::vector<Box>& out) {
    // Boxes that merely touch count as apart, so `a` goes out whole instead of with empty strips.
    if (b.x1 <= a.x0 || b.x0 >= a.x1 || b.y1 <= a.y0 || b.y0 >= a.y1) {
        out.push_back(a);
        return;
    }
    float mx0 = std::max(a.x0, b.x0), mx1 = std::min(a.x1, b.x1);
    // The side strips take the full height of `a`, while the lower and upper ones span just the
    // overlap in x, which keeps the four apart. Cutting 4..6 by 4..6 out of 0..10 by 0..10 gives x
    // 0..4 and x 6..10 at full height, then x 4..6 with y 0..4 and y 6..10. A `b` that covers `a`
    // adds nothing.
    if (b.x0 > a.x0) out.push_back({a.x0, a.y0, b.x0, a.y1});
    if (b.x1 < a.x1) out.push_back({b.x1, a.y0, a.x1, a.y1});
    if (b.y0 > a.y0) out.push_back({mx0, a.y0, mx1, b.y0});
    if (b.y1 < a.y1) out.push_back({mx0, b.y1, mx1, a.y1});
}

// Starts with the mask's whole rectangle, cuts out every border piece of the cell and its eight
// neighbours, and turns what is left into one SpriteMask per box. The borders must exist by now,
// and the mask must already stand at its final position, because all of this is computed in world
// space.
void KeepMaskOffTheFrame(eng::GameObject& mask, const Board& board, const Node& node) {
    auto* m = mask.GetComponent<eng::SpriteMask>();
    if (!m) return;
    eng::Vec3 at = mask.position();
    std::vector<Box> parts{{at.x - m->size.x * 0.5f, at.y - m->size.y * 0.5f, at.x + m->size.x * 0.5f,
                            at.y + m->size.y * 0.5f}};
    for (int di = -1; di <= 1; ++di)
        for (int dj = -1; dj <= 1; ++dj) {
            // GetNode gives null outside the grid, so cells at the edge need no bounds test here.
            const Node* n = board.GetNode(node.i + di, node.j + dj);
            const Tile* tile = n ? n->tile.get() : nullptr;
            if (!tile) continue;
            // The tile's children are its border pieces.
            for (auto* sr : tile->gameObject()->GetComponentsInChildren<eng::SpriteRenderer>()) {
                // The search also returns the tile's own renderer; cutting that out would remove
                // the cell's area itself.
                if (sr->gameObject() == tile->gameObject()) continue;
                // A mirrored piece has a negative scale, and without the absolute value its half
                // extents would be negative and the box inside out.
                eng::Vec3 c = sr->gameObject()->position(), s = sr->gameObject()->lossyScale();
                float hx = sr->size.x * std::abs(s.x) * 0.5f + kFrameGap, hy = sr->size.y * std::abs(s.y) * 0.5f + kFrameGap;
                Box piece{c.x - hx, c.y - hy, c.x + hx, c.y + hy};
                std::vector<Box> left;
                for (const Box& p : parts) Subtract(p, piece, left);
                parts = std::move(left);
            }
        }
    // Repeated cuts can leave slivers thinner than a ten-thousandth of a unit; they would cost a
    // mask each and show nothing.
    std::erase_if(parts, [](const Box& p) { return p.x1 - p.x0 < 1e-4f || p.y1 - p.y0 < 1e-4f; });
    if (parts.empty()) {
        // With no area left the mask is switched off, as it would otherwise keep its full size and
        // cover the frame.
        m->enabled = false;
        return;
    }
    for (size_t k = 0; k < parts.size(); ++k) {
        // The first box reuses the existing mask and the others become further masks on the same
        // object. These need the same sorting layer and order range to act on the same sprites.
        eng::SpriteMask* part = k == 0 ? m : mask.AddComponent<eng::SpriteMask>();
        if (k > 0) {
            part->sortingLayerName = m->sortingLayerName;
            part->backSortingOrder = m->backSortingOrder;
            part->frontSortingOrder = m->frontSortingOrder;
        }
        const Box& p = parts[k];
        part->size = {p.x1 - p.x0, p.y1 - p.y0};
        // The offset runs from the mask's position to the centre of the box. A mask at x = 2 with
        // width 1 spans 1.5..2.5; cut back to 1.6..2.5 it gets width 0.9 and offset 0.05.
        part->offset = {(p.x0 + p.x1) * 0.5f - at.x, (p.y0 + p.y1) * 0.5f - at.y};
    }
}
}  // namespace

// Creates the nodes row by row, so that a node's index in `nodes` equals its NodeOrder, then adds
// the layers. The order matters: borders are set once all tiles exist, and the item layer comes
// later because its masks are cut around those borders.
void Board::GenerateBoard() {
    eng::Engine& engine = gameObject()->engine();
    // GetNode checks against these two sizes, so they must be set before any layer looks up a
    // cell.
    gridRows_ = Rows();
    gridColumns_ = Columns();
    for (int i = 0; i < Rows(); ++i)
        for (int j = 0; j < Columns(); ++j) {
            eng::GameObject* obj = engine.Instantiate(Configure::NodeTemplate(), gameObject());
            if (!obj) {
                eng::Log::Error(eng::Str("no cell template ", Configure::NodeTemplate()));
                // An empty handle holds the place of the failed cell; skipping it would shift the
                // index of every later node.
                nodes.emplace_back();
                continue;
            }
            obj->name = "Node " + std::to_string(NodeOrder(i, j));
            Node* node = Record<Node>(obj);
            node->board = eng::MakeHandle(this);
            node->i = i;
            node->j = j;
            nodes.push_back(eng::MakeHandle(node));
        }
    GenerateTileLayer();
    GenerateTileBorder();
    GenerateWaffleLayer();
    GenerateItemLayer();
    GenerateCageLayer();
    GenerateCollectibleBoxByColumn();
    GenerateCollectibleBoxByNode();
}

void Board::GenerateTileLayer() {
    LevelLoader* level = LevelLoader::instance.get();
    if (!level) return;
    for (int i = 0; i < Rows(); ++i)
        for (int j = 0; j < Columns(); ++j) {
            Node* node = GetNode(i, j);
            if (!node) continue;
            TILE_TYPE type = LayerAt(level->tileLayerData, NodeOrder(i, j));
            // Every other type, including that of a cell without level data, takes the empty-tile
            // template, so such cells still get a Tile object.
            std::string path = type == TILE_TYPE::LIGHT_TILE ? Configure::LightTileTemplate()
                               : type == TILE_TYPE::DARD_TILE ? Configure::DarkTileTemplate()
                                                               : Configure::NoneTileTemplate();
            eng::GameObject* obj = gameObject()->engine().Instantiate(path, node->gameObject());
            if (!obj) continue;
            obj->name = "Tile";
            obj->SetLocalPosition(NodeLocalPosition(i, j));
            Tile* tile = Record<Tile>(obj);
            tile->type = type;
            tile->node = eng::MakeHandle(node);
            // Tile and node refer to each other from here on; the border pass and the mask cutting
            // reach the tile through the node.
            node->tile = eng::MakeHandle(tile);
        }
}

void Board::GenerateTileBorder() {
    for (auto& n : nodes)
        if (n && n->tile) n->tile->SetBorder();
}

void Board::GenerateWaffleLayer() {
    LevelLoader* level = LevelLoader::instance.get();
    if (!level) return;
    for (int i = 0; i < Rows(); ++i)
        for (int j = 0; j < Columns(); ++j) {
            Node* node = GetNode(i, j);
            WAFFLE_TYPE type = LayerAt(level->waffleLayerData, NodeOrder(i, j));
            // Unlike the tile layer, a cell without a waffle gets no object and its handle stays
            // empty.
            if (!node || type == WAFFLE_TYPE::NONE) continue;
            std::string path = type == WAFFLE_TYPE::WAFFLE_1   ? Configure::Waffle1()
                               : type == WAFFLE_TYPE::WAFFLE_2 ? Configure::Waffle2()
                               : type == WAFFLE_TYPE::WAFFLE_3 ? Configure::Waffle3()
                                                               : "";
            // A value outside the three known waffles has no template and is skipped.
            if (path.empty()) continue;
            eng::GameObject* obj = gameObject()->engine().Instantiate(path, node->gameObject());
            if (!obj) continue;
            obj->name = "Waffle";
            obj->SetLocalPosition(NodeLocalPosition(i, j));
            Waffle* waffle = Record<Waffle>(obj);
            waffle->type = type;
            waffle->node = eng::MakeHandle(node);
            node->waffle = eng::MakeHandle(waffle);
        }
}

// Gives each cell that can hold a piece its starting item and a mask of its own. The mask belongs
// to the cell, so it is made even if no item came out of the generation.
void Board::GenerateItemLayer() {
    LevelLoader* level = LevelLoader::instance.get();
    if (!level) return;
    for (int i = 0; i < Rows(); ++i)
        for (int j = 0; j < Columns(); ++j) {
            Node* node = GetNode(i, j);
            if (!node || !node->CanStoreItem()) continue;
            node->GenerateItem(LayerAt(level->itemLayerData, NodeOrder(i, j)));
            eng::GameObject* mask = gameObject()->engine().Instantiate(Configure::Mask(), node->gameObject());
            if (!mask) continue;
            mask->name = "Mask";
            mask->SetLocalPosition(NodeLocalPosition(i, j));
            // This comes after the placement because the cut reads the mask's world position.
            KeepMaskOffTheFrame(*mask, *this, *node);
        }
}

void Board::GenerateCageLayer() {
    LevelLoader* level = LevelLoader::instance.get();
    if (!level) return;
    for (int i = 0; i < Rows(); ++i)
        for (int j = 0; j < Columns(); ++j) {
            Node* node = GetNode(i, j);
            // CAGE_1 is the one cage type built here; any other value leaves the cell without a
            // cage.
            if (!node || LayerAt(level->cageLayerData, NodeOrder(i, j)) != CAGE_TYPE::CAGE_1) continue;
            eng::GameObject* obj = gameObject()->engine().Instantiate(Configure::Cage1(), node->gameObject());
            if (!obj) continue;
            obj->name = "Cage";
            obj->SetLocalPosition(NodeLocalPosition(i, j));
            Cage* cage = Record<Cage>(obj);
            cage->type = CAGE_TYPE::CAGE_1;
            cage->node = eng::MakeHandle(node);
            node->cage = eng::MakeHandle(cage);
        }
}

namespace {
// Hangs a box 0.76 units below the centre of the cell, as a child of its node.
void PlaceBox(Board& board, Node& node) {
    eng::GameObject* box = board.gameObject()->engine().Instantiate(Configure::CollectibleBox(), node.gameObject());
    if (!box) return;
    box->name = "Box";
    box->SetLocalPosition(board.NodeLocalPosition(node.i, node.j) + eng::Vec3{0, -0.76f, 0});
}
}  // namespace

// The level lists column numbers, and each box goes under the bottom row: with 9 rows, marker 3
// means cell (8, 3). A marker outside the grid finds no node and is passed over.
void Board::GenerateCollectibleBoxByColumn() {
    LevelLoader* level = LevelLoader::instance.get();
    if (!level || !level->HasTarget(TARGET_TYPE::COLLECTIBLE)) return;
    for (int c : level->collectibleCollectColumnMarkers) {
        Node* node = GetNode(Rows() - 1, c);
        if (node && node->CanStoreItem()) PlaceBox(*this, *node);
    }
}

// Here the markers are cell orders rather than columns, so a box can stand under a cell in any
// row.
void Board::GenerateCollectibleBoxByNode() {
    LevelLoader* level = LevelLoader::instance.get();
    if (!level || !level->HasTarget(TARGET_TYPE::COLLECTIBLE)) return;
    const auto& marked = level->collectibleCollectNodeMarkers;
    for (auto& n : nodes)
        if (n && std::find(marked.begin(), marked.end(), n->OrderOnBoard()) != marked.end()) PlaceBox(*this, *n);
}
