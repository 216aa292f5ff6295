/*
 * Builds the text in one pass over the grid, handing the types of each node's tile, piece, waffle
 * and cage to CellCodes::Format. A part that is absent goes in as NONE. A missing node prints as
 * ## without reaching Format, so the later cells of its row keep their column.
 */
#include "board/BoardText.h"

#include "board/Board.h"
#include "board/Cage.h"
#include "board/Item.h"
#include "board/Node.h"
#include "board/Tile.h"
#include "board/Waffle.h"
#include "core/CellCodes.h"

namespace BoardText {

std::string Print(const Board& board) {
    std::string out;
    for (int i = 0; i < board.Rows(); ++i) {
        for (int j = 0; j < board.Columns(); ++j) {
            if (j) out += ' ';
            Node* n = board.GetNode(i, j);
            if (!n) {
                out += "##";
                continue;
            }
            TILE_TYPE tile = n->tile ? n->tile->type : TILE_TYPE::NONE;
            ITEM_TYPE item = n->item ? n->item->type : ITEM_TYPE::NONE;
            WAFFLE_TYPE waffle = n->waffle ? n->waffle->type : WAFFLE_TYPE::NONE;
            CAGE_TYPE cage = n->cage ? n->cage->type : CAGE_TYPE::NONE;
            out += CellCodes::Format(tile, item, waffle, cage);
        }
        out += '\n';
    }
    return out;
}

}  // namespace BoardText
