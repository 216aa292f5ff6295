// The matching pass of the destroy routine: which piece of a line of four, a line
// of five or a crossing turns into a special piece, then every line is destroyed.
#include "board/Board.h"
#include "board/Item.h"
#include "board/Node.h"

namespace {
// Both line-marking routines check this first, so a line that already holds a piece with a pending
// `next` gets no second special piece.
bool AnyMarked(const std::vector<Item*>& line) {
    for (Item* p : line)
        if (p && p->next != ITEM_TYPE::NONE) return true;
    return false;
}

// The piece highest up (then furthest left); the earlier one on a tie.
Item* FirstOnBoard(const std::vector<Item*>& line) {
    Item* q = nullptr;
    int best = 0;
    for (Item* p : line) {
        Node* n = p ? p->node.get() : nullptr;
        if (!n) continue;
        if (!q || n->OrderOnBoard() < best) q = p, best = n->OrderOnBoard();
    }
    return q;
}

bool Contains(const std::vector<Item*>& line, const Item* p) {
    for (Item* x : line)
        if (x == p) return true;
    return false;
}

// The node holds a piece and that piece is in the line.
bool HoldsOneOf(const Node* n, const std::vector<Item*>& line) {
    return n && n->item && Contains(line, n->item.get());
}
}  // namespace

void Board::FindMatches() { StartCoroutine(DestroyMatches()); }

// The lines are collected once, before anything is destroyed. Within each line the marking comes
// before the destroy loop, so `next` is already set when Destroy runs on the piece.
void Board::MatchingPass() {
    auto lines = GetMatches(FIND_DIRECTION::NONE, 3);
    for (auto& line : lines) {
        if (line.size() == 3 && lines.size() >= 4) SetBombBreakerOrXBreakerCombine(GetMatches(FIND_DIRECTION::ROW, 3));
        if (line.size() == 4) SetColRowBreakerCombine(line);
        if (line.size() >= 5) SetRainbowCombine(line);
        for (Item* p : line)
            if (p) p->Destroy(false);
    }
}

// The direction of the line is read from the first piece: if its right neighbour is in the line,
// the line lies in a row and the piece becomes a column breaker; if its bottom neighbour is, a row
// breaker.
void Board::SetColRowBreakerCombine(const std::vector<Item*>& combine) {
    if (AnyMarked(combine)) return;
    Item* q = FirstOnBoard(combine);
    Node* qn = q ? q->node.get() : nullptr;
    if (!qn) return;
    Node* right = qn->RightNeighbor();
    Node* bottom = qn->BottomNeighbor();
    for (Item* r : combine) {
        Node* rn = r ? r->node.get() : nullptr;
        if (right && rn == right) {
            q->next = Item::GetColumnBreaker(q->type);
            return;
        }
        if (bottom && rn == bottom) {
            q->next = Item::GetRowBreaker(q->type);
            return;
        }
    }
}

// In a row, the third entry of the list takes the rainbow; in a column, the topmost piece does. If
// neither neighbour of the first piece belongs to the line, nothing is marked.
void Board::SetRainbowCombine(const std::vector<Item*>& combine) {
    if (AnyMarked(combine)) return;
    Item* q = FirstOnBoard(combine);
    Node* qn = q ? q->node.get() : nullptr;
    if (!qn) return;
    Node* right = qn->RightNeighbor();
    Node* bottom = qn->BottomNeighbor();
    for (Item* r : combine) {
        Node* rn = r ? r->node.get() : nullptr;
        if (right && rn == right) {
            if (combine.size() > 2 && combine[2]) combine[2]->next = ITEM_TYPE::COOKIE_RAINBOW;
            return;
        }
        if (bottom && rn == bottom) {
            q->next = ITEM_TYPE::COOKIE_RAINBOW;
            return;
        }
    }
}

// Looks for crossings: each unmarked piece of a row line is tested for a column line of three or
// more through it. A bomb breaker lets the search go on, while the first X breaker ends it for all
// the lists.
void Board::SetBombBreakerOrXBreakerCombine(const std::vector<std::vector<Item*>>& lists) {
    for (const auto& h : lists)
        for (Item* p : h) {
            Node* pn = p ? p->node.get() : nullptr;
            if (!pn || p->next != ITEM_TYPE::NONE) continue;
            std::vector<Item*> v = pn->FindMatches(FIND_DIRECTION::COLUMN, 3);
            if (v.size() < 3) continue;
            Node* t = pn->TopNeighbor();
            Node* b = pn->BottomNeighbor();
            // At the top or bottom edge a crossing can only give a bomb breaker. Leaving here also
            // guarantees that t and b are not null below.
            if (!t || !b) {
                p->next = Item::GetBombBreaker(p->type);
                continue;
            }
            if (HoldsOneOf(t, v) && HoldsOneOf(b, v)) {
                p->next = Item::GetXBreaker(p->type);
                return;
            }
            Node* tt = t->TopNeighbor();
            Node* bb = b->BottomNeighbor();
            // Reached when the column line does not extend to both sides of the piece. With the
            // piece in row 4 and the column line in rows 4 to 6, b and bb are in it: row pieces on
            // both sides then make an X breaker, while a corner, with one side missing, makes a
            // bomb breaker.
            bool insideRow = HoldsOneOf(pn->LeftNeighbor(), h) && HoldsOneOf(pn->RightNeighbor(), h);
            if (tt && HoldsOneOf(t, v) && HoldsOneOf(tt, v) && insideRow) {
                p->next = Item::GetXBreaker(p->type);
                return;
            }
            if (bb && HoldsOneOf(b, v) && HoldsOneOf(bb, v) && insideRow) {
                p->next = Item::GetXBreaker(p->type);
                return;
            }
            p->next = Item::GetBombBreaker(p->type);
        }
}
