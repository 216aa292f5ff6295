/*
 * Gathers the lines of the whole board by asking each existing node, row by row from index 0, and
 * keeping the non-empty answers that have at least `matches` pieces.
 */
#include "board/Board.h"
#include "board/Node.h"

std::vector<std::vector<Item*>> Board::GetMatches(FIND_DIRECTION direction, int matches) const {
    std::vector<std::vector<Item*>> lines;
    for (int i = 0; i < Rows(); ++i)
        for (int j = 0; j < Columns(); ++j) {
            Node* n = GetNode(i, j);
            if (!n) continue;
            auto line = n->FindMatches(direction, matches);
            if (int(line.size()) >= matches && !line.empty()) lines.push_back(std::move(line));
        }
    return lines;
}
