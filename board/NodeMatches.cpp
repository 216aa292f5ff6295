// The straight line of equal pieces through one cell.
#include "board/Item.h"
#include "board/Node.h"

// Collects the unbroken run of equal pieces by looping right or down and recursing left or up at
// each step. The shared CountedNodes ends the recursion: a cell already counted breaks the loop,
// so a call made on the left neighbour cannot walk back over its caller. FindMatches drives it and
// discards runs that are too short.
CountedNodes& Node::FindMoreMatches(int color, CountedNodes& countedNodes, FIND_DIRECTION direction) {
    Node* n = this;
    while (n) {
        Item* piece = n->item.get();
        if (!piece || piece->destroying || piece->color != color || !piece->Matchable()) break;
        Node* home = piece->node.get();
        if (!home || countedNodes.ContainsKey(home->OrderOnBoard())) break;
        countedNodes.Add(home->OrderOnBoard(), piece);
        if (direction == FIND_DIRECTION::ROW) {
            if (Node* left = n->LeftNeighbor()) left->FindMoreMatches(color, countedNodes, direction);
            n = n->RightNeighbor();
        } else if (direction == FIND_DIRECTION::COLUMN) {
            if (Node* top = n->TopNeighbor()) top->FindMoreMatches(color, countedNodes, direction);
            n = n->BottomNeighbor();
        } else {
            break;
        }
    }
    return countedNodes;
}

std::vector<Item*> Node::FindMatches(FIND_DIRECTION direction, int matches) {
    Item* piece = item.get();
    if (!piece || !piece->Matchable()) return {};
    CountedNodes counted;
    if (direction != FIND_DIRECTION::COLUMN) {
        FindMoreMatches(piece->color, counted, FIND_DIRECTION::ROW);
        // With matches 3, a row of two is dropped here, so the column pass starts empty. A row of
        // three stays counted, so the column pass stops at this cell and the row alone is
        // returned.
        if (int(counted.size()) < matches) counted.clear();
    }
    if (direction != FIND_DIRECTION::ROW) {
        FindMoreMatches(piece->color, counted, FIND_DIRECTION::COLUMN);
        if (int(counted.size()) < matches) counted.clear();
    }
    return counted.Values();
}
