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

namespace {
// The component a template should carry; added when the template lacks it.
template <class T>
T* Record(eng::GameObject* obj) {
    T* c = obj->GetComponent<T>();
    return c ? c : obj->AddComponent<T>();
}

template <class T>
T LayerAt(const std::vector<T>& layer, int cell) {
    return cell >= 0 && size_t(cell) < layer.size() ? layer[size_t(cell)] : T{};
}
}  // namespace

void Board::GenerateBoard() {
    eng::Engine& engine = gameObject()->engine();
    gridRows_ = Rows();
    gridColumns_ = Columns();
    for (int i = 0; i < Rows(); ++i)
        for (int j = 0; j < Columns(); ++j) {
            eng::GameObject* obj = engine.Instantiate(Configure::NodeTemplate(), gameObject());
            if (!obj) {
                eng::Log::Error(eng::Str("no cell template ", Configure::NodeTemplate()));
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
            if (!node || type == WAFFLE_TYPE::NONE) continue;
            std::string path = type == WAFFLE_TYPE::WAFFLE_1   ? Configure::Waffle1()
                               : type == WAFFLE_TYPE::WAFFLE_2 ? Configure::Waffle2()
                               : type == WAFFLE_TYPE::WAFFLE_3 ? Configure::Waffle3()
                                                               : "";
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
        }
}

void Board::GenerateCageLayer() {
    LevelLoader* level = LevelLoader::instance.get();
    if (!level) return;
    for (int i = 0; i < Rows(); ++i)
        for (int j = 0; j < Columns(); ++j) {
            Node* node = GetNode(i, j);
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
void PlaceBox(Board& board, Node& node) {
    eng::GameObject* box = board.gameObject()->engine().Instantiate(Configure::CollectibleBox(), node.gameObject());
    if (!box) return;
    box->name = "Box";
    box->SetLocalPosition(board.NodeLocalPosition(node.i, node.j) + eng::Vec3{0, -0.76f, 0});
}
}  // namespace

void Board::GenerateCollectibleBoxByColumn() {
    LevelLoader* level = LevelLoader::instance.get();
    if (!level || !level->HasTarget(TARGET_TYPE::COLLECTIBLE)) return;
    for (int c : level->collectibleCollectColumnMarkers) {
        Node* node = GetNode(Rows() - 1, c);
        if (node && node->CanStoreItem()) PlaceBox(*this, *node);
    }
}

void Board::GenerateCollectibleBoxByNode() {
    LevelLoader* level = LevelLoader::instance.get();
    if (!level || !level->HasTarget(TARGET_TYPE::COLLECTIBLE)) return;
    const auto& marked = level->collectibleCollectNodeMarkers;
    for (auto& n : nodes)
        if (n && std::find(marked.begin(), marked.end(), n->OrderOnBoard()) != marked.end()) PlaceBox(*this, *n);
}
