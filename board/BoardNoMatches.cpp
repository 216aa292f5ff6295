// Removes the lines that a freshly built board holds by chance: pieces on cells
// where the level asked for a random cookie are recoloured until no line is left.
// Pieces the level placed with a fixed colour are never recoloured, so a line made
// only of them cannot be broken here (the level reader rejects such levels); the
// repetition is bounded in any case.
#include <set>

#include "board/Board.h"
#include "board/Item.h"
#include "board/Node.h"
#include "core/LevelLoader.h"
#include "engine/Log.h"

namespace {
constexpr int kMaxPasses = 200;

std::string Cells(const std::vector<std::vector<Item*>>& lines) {
    std::set<std::pair<int, int>> cells;
    for (auto& line : lines)
        for (Item* p : line)
            if (p && p->node) cells.emplace(p->node->i, p->node->j);
    std::string out;
    for (auto [i, j] : cells) {
        if (!out.empty()) out += ' ';
        out.append("(").append(std::to_string(i)).append(",").append(std::to_string(j)).append(")");
    }
    return out;
}
}  // namespace

void Board::GenerateNoMatches() {
    auto matches = GetMatches(FIND_DIRECTION::NONE, 3);
    for (int pass = 0; !matches.empty(); ++pass) {
        bool recoloured = false;
        if (pass < kMaxPasses)
            for (auto& line : matches) {
                int k = 0;
                for (Item* p : line) {
                    // A special piece placed by a begin booster keeps its kind.
                    if (!p || !p->IsCookie() || p->OriginCookieType() != ITEM_TYPE::COOKIE_RAMDOM) continue;
                    p->GenerateColor(p->color + k);
                    ++k;
                    recoloured = true;
                }
            }
        if (!recoloured) {
            int level = LevelLoader::instance ? LevelLoader::instance->level : 0;
            eng::Log::Error(eng::Str("level ", level, ": the board starts with lines that cannot be recoloured, at ",
                                     Cells(matches)));
            return;
        }
        matches = GetMatches(FIND_DIRECTION::NONE, 3);
    }
}
