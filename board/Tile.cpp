// Tile borders: each side of a playable tile that faces no playable tile gets a
// border piece whose name says how its two ends meet the neighbours: a bevel
// where the diagonal tile is playable, straight where the tile beside it is,
// a corner otherwise.
#include "board/Tile.h"

#include "board/Node.h"
#include "core/Configure.h"
#include "engine/Engine.h"

namespace {
// Name parts of one side, joined as first, start, end. Start parts carry a trailing underscore and
// end parts do not. The start is the left end of a horizontal side and the top end of a vertical
// one.
struct Side {
    const char* first;
    // The two ends, each: diagonal neighbour playable / side neighbour playable / neither.
    const char* startBevel;
    const char* startStraight;
    const char* startCorner;
    const char* endBevel;
    const char* endStraight;
    const char* endCorner;
};
// With no playable neighbour at all this gives "top_left_corner_right_corner"; with only the left
// and right tiles playable it gives "top_top_top".
constexpr Side kTop{"top_", "left_bevel_", "top_", "left_corner_", "right_bevel", "top", "right_corner"};
constexpr Side kBottom{"bottom_", "left_bevel_", "bottom_", "left_corner_", "right_bevel", "bottom", "right_corner"};
constexpr Side kLeft{"left_", "top_bevel_", "left_", "top_corner_", "bottom_bevel", "left", "bottom_corner"};
constexpr Side kRight{"right_", "top_bevel_", "right_", "top_corner_", "bottom_bevel", "right", "bottom_corner"};

std::string BorderName(const Side& s, const Node* facing, const Node* startDiagonal, const Node* startSide,
                       const Node* endDiagonal, const Node* endSide) {
    if (Tile::TileNode(facing)) return "";
    std::string name = s.first;
    // The diagonal is tested first, so a bevel wins when both the diagonal and the side tile are
    // playable. For the top side with top-left and left playable and nothing on the right, the
    // name is "top_left_bevel_right_corner".
    name += Tile::TileNode(startDiagonal) ? s.startBevel : Tile::TileNode(startSide) ? s.startStraight : s.startCorner;
    name += Tile::TileNode(endDiagonal) ? s.endBevel : Tile::TileNode(endSide) ? s.endStraight : s.endCorner;
    return name;
}
}  // namespace

bool Tile::TileNode(const Node* check) {
    // Neighbours beyond the board arrive as null and count as not playable, so edge tiles get
    // borders too.
    if (!check) return false;
    Tile* t = check->tile.get();
    return t && (t->type == TILE_TYPE::LIGHT_TILE || t->type == TILE_TYPE::DARD_TILE);
}

std::string Tile::BorderTopName() const {
    Node* n = node.get();
    // BorderName looks only at the neighbours, so the tile's own type has to be checked before
    // calling it.
    if (!n || !Playable()) return "";
    return BorderName(kTop, n->TopNeighbor(), n->TopLeftNeighbor(), n->LeftNeighbor(), n->TopRightNeighbor(),
                      n->RightNeighbor());
}
std::string Tile::BorderBottomName() const {
    Node* n = node.get();
    if (!n || !Playable()) return "";
    return BorderName(kBottom, n->BottomNeighbor(), n->BottomLeftNeighbor(), n->LeftNeighbor(),
                      n->BottomRightNeighbor(), n->RightNeighbor());
}
std::string Tile::BorderLeftName() const {
    Node* n = node.get();
    if (!n || !Playable()) return "";
    // On a vertical side the ends are top and bottom, so the upper neighbours are passed as start
    // and the lower ones as end.
    return BorderName(kLeft, n->LeftNeighbor(), n->TopLeftNeighbor(), n->TopNeighbor(), n->BottomLeftNeighbor(),
                      n->BottomNeighbor());
}
std::string Tile::BorderRightName() const {
    Node* n = node.get();
    if (!n || !Playable()) return "";
    return BorderName(kRight, n->RightNeighbor(), n->TopRightNeighbor(), n->TopNeighbor(), n->BottomRightNeighbor(),
                      n->BottomNeighbor());
}

std::vector<std::string> Tile::AllBorderNames(const std::string& side) {
    const Side* s = side == "top" ? &kTop : side == "bottom" ? &kBottom : side == "left" ? &kLeft : side == "right" ? &kRight : nullptr;
    if (!s) return {};
    std::vector<std::string> out;
    // The parts must be joined in the same order as in BorderName, or the catalogue would list
    // names that PlaceBorder never asks for.
    for (const char* a : {s->startBevel, s->startStraight, s->startCorner})
        for (const char* b : {s->endBevel, s->endStraight, s->endCorner}) out.push_back(std::string(s->first) + a + b);
    return out;
}

void Tile::SetBorder() {
    SetBorderTop();
    SetBorderBottom();
    SetBorderLeft();
    SetBorderRight();
}

void Tile::SetBorderTop() { PlaceBorder(Configure::TileBorderTop(), BorderTopName(), 0, borderPosition); }
void Tile::SetBorderBottom() { PlaceBorder(Configure::TileBorderBottom(), BorderBottomName(), 0, -borderPosition); }
void Tile::SetBorderLeft() { PlaceBorder(Configure::TileBorderLeft(), BorderLeftName(), -borderPosition, 0); }
void Tile::SetBorderRight() { PlaceBorder(Configure::TileBorderRight(), BorderRightName(), borderPosition, 0); }

void Tile::PlaceBorder(const std::string& folder, const std::string& name, float dx, float dy) {
    // An empty name is the normal answer for a side that needs no border.
    if (name.empty()) return;
    eng::GameObject* piece = gameObject()->engine().Instantiate(folder + name);
    if (!piece) return;
    piece->name = name;
    piece->SetPosition(gameObject()->position() + eng::Vec3{dx, dy, 0});
    piece->SetParent(gameObject(), true);
}
