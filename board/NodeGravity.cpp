// Where pieces may rest, pass and appear, and where a gap that no straight fall
// reaches takes its piece from.
#include "board/Board.h"
#include "board/Item.h"
#include "board/Node.h"

bool Node::CanGenerateNewItem() const {
    if (!CanStoreItem()) return false;
    for (Node* above = TopNeighbor(); above; above = above->TopNeighbor()) {
        if (!above->CanGoThrough()) return false;
        if (Item* piece = above->item.get(); piece && !piece->Movable()) return false;
    }
    return true;
}

namespace {
// An empty cell that pieces can pass, through which a source further up is reached.
bool OpenWayUp(Node* n) { return n && !n->item && n->CanGoThrough() && n->GetSourceNode(); }
bool HoldsMovable(Node* n) { return n && n->item && n->item->Movable(); }
}  // namespace

Node* Node::GetSourceNode() const {
    Node* top = TopNeighbor();
    if (top && !top->item && top->CanGoThrough())
        if (Node* s = top->GetSourceNode()) return s;
    // The upper left is always tried before the upper right.
    for (Node* side : {TopLeftNeighbor(), TopRightNeighbor()}) {
        if (!side) continue;
        if (!side->item && side->CanGoThrough())
            if (Node* s = side->GetSourceNode()) return s;
        if (HoldsMovable(side)) return side;
    }
    return nullptr;
}

std::vector<eng::Vec3> Node::GetMovePath() {
    std::vector<eng::Vec3> path;
    Board* b = board.get();
    if (b) path.push_back(b->NodeLocalPosition(i, j));
    Node* top = TopNeighbor();
    Node* topLeft = TopLeftNeighbor();
    Node* topRight = TopRightNeighbor();
    std::vector<eng::Vec3> rest;
    if (OpenWayUp(top))
        rest = top->GetMovePath();
    else if (OpenWayUp(topLeft))
        rest = topLeft->GetMovePath();
    else if (HoldsMovable(topLeft))
        return path;
    else if (OpenWayUp(topRight))
        rest = topRight->GetMovePath();
    path.insert(path.end(), rest.begin(), rest.end());
    return path;
}
