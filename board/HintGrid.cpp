/*
 * Flattens the board's nodes into two parallel arrays, a byte of flags and a piece pointer per
 * cell, with an empty frame around them. Read rebuilds both from scratch and uses Code for the
 * byte, so a later change on the board shows only after another Read.
 */
#include "board/HintGrid.h"

#include <algorithm>

#include "board/Board.h"
#include "board/Item.h"
#include "board/Node.h"

uint8_t HintGrid::Code(const Item* piece) {
    if (!piece) return 0;
    // The bits add up: a matchable, movable plain cookie of colour 3 gives 128 + 3 + 8 + 16 = 155.
    uint8_t code = kPiece;
    if (piece->Matchable() && piece->color >= 1 && piece->color <= 6) code |= uint8_t(piece->color);
    if (piece->Movable()) code |= kMovable;
    if (piece->IsCookie()) code |= kPlain;
    if (Item::IsBreaker(piece->type)) code |= kBreaker;
    if (piece->type == ITEM_TYPE::COOKIE_RAINBOW) code |= kRainbow;
    return code;
}

void HintGrid::Read(const Board& board) {
    rows = std::max(board.Rows(), 0);
    columns = std::max(board.Columns(), 0);
    stride = columns + 2 * kFrame;
    size_t size = size_t(stride * (rows + 2 * kFrame));
    cells.assign(size, 0);
    pieces.assign(size, nullptr);
    // A board without columns gives a count of 0, so the division by columns below is never
    // reached.
    size_t count = std::min(board.nodes.size(), size_t(rows * columns));
    for (size_t k = 0; k < count; ++k) {
        Node* node = board.nodes[k].get();
        Item* piece = node ? node->item.get() : nullptr;
        if (!piece) continue;
        int at = Index(int(k) / columns, int(k) % columns);
        cells[size_t(at)] = Code(piece);
        pieces[size_t(at)] = piece;
    }
}
