// The move search behind the hints and the reshuffle: a rainbow that can be
// swapped, two neighbouring breakers, or three pieces of a colour that one swap
// lines up. It reads the board once into a HintGrid and then runs on bytes, since
// it runs at the end of every turn and in the level bot.
#include <algorithm>
#include <array>

#include "board/Board.h"
#include "board/HintGrid.h"
#include "board/Item.h"
#include "board/Node.h"
#include "core/LevelLoader.h"
#include "engine/Engine.h"

namespace {
using G = HintGrid;

struct Step {
    int di, dj;
};
// A swap that moves the mover into the target cell and lines it up with two pieces.
struct Pattern {
    Step mover, first, second;
};
// The order in which the patterns are tried round a target cell (i, j).
constexpr std::array<Pattern, 12> kOuter{{
    {{1, 0}, {0, -1}, {0, -2}},
    {{-1, 0}, {0, -1}, {0, -2}},
    {{1, 0}, {0, 1}, {0, 2}},
    {{-1, 0}, {0, 1}, {0, 2}},
    {{0, 1}, {-1, 0}, {-2, 0}},
    {{0, 1}, {1, 0}, {2, 0}},
    {{0, -1}, {-1, 0}, {-2, 0}},
    {{0, -1}, {1, 0}, {2, 0}},
    {{0, -1}, {0, 1}, {0, 2}},
    {{0, 1}, {0, -1}, {0, -2}},
    {{-1, 0}, {1, 0}, {2, 0}},
    {{1, 0}, {-1, 0}, {-2, 0}},
}};

// Left, right, top, bottom: the order in which neighbours are tried.
std::array<int, 4> Neighbours(const G& g) { return {-1, 1, -g.stride, g.stride}; }

bool Has(uint8_t cell, uint8_t bits) { return (cell & bits) == bits; }

bool RainbowHint(const G& g, std::vector<int>& out) {
    auto around = Neighbours(g);
    for (int i = 0; i < g.rows; ++i)
        for (int j = 0; j < g.columns; ++j) {
            int at = g.Index(i, j);
            if (!Has(g.cells[size_t(at)], G::kRainbow | G::kMovable)) continue;
            for (int d : around) {
                // Only a swap that stands is a move: a rainbow goes with a plain
                // cookie, a breaker or another rainbow, not with an obstacle piece.
                uint8_t n = g.cells[size_t(at + d)];
                if ((n & G::kMovable) && (n & (G::kPlain | G::kBreaker | G::kRainbow))) {
                    out = {at};
                    return true;
                }
            }
        }
    return false;
}

bool BreakerHint(const G& g, std::vector<int>& out) {
    auto around = Neighbours(g);
    for (int i = 0; i < g.rows; ++i)
        for (int j = 0; j < g.columns; ++j) {
            int at = g.Index(i, j);
            if (!Has(g.cells[size_t(at)], G::kBreaker | G::kMovable)) continue;
            for (int d : around)
                if (Has(g.cells[size_t(at + d)], G::kBreaker | G::kMovable)) {
                    out = {at + d, at};
                    return true;
                }
        }
    return false;
}

// Per colour, one byte per cell: kLines where a piece of the colour could be part of
// the line, kMover where it could also be the piece that moves.
constexpr uint8_t kLines = 1, kMover = 2;

// The target cell as the middle of the line: the pieces of the colour round it.
bool MiddleHint(const G& g, const std::vector<uint8_t>& m, int at, std::vector<int>& out) {
    auto around = Neighbours(g);
    std::array<int, 4> found{};
    int n = 0, h = 0, v = 0;
    for (int k = 0; k < 4; ++k)
        if (m[size_t(at + around[size_t(k)])]) {
            found[size_t(n++)] = at + around[size_t(k)];
            (k < 2 ? h : v) += 1;
        }
    auto movable = [&](int cell) { return (m[size_t(cell)] & kMover) != 0; };
    if (n == 3) {
        // [side, top, bottom]: the side piece moves in; [left, right, vertical]: the vertical one does.
        if ((h < v && movable(found[0])) || (v < h && movable(found[2]))) {
            out.assign(found.begin(), found.begin() + 3);
            return true;
        }
        return false;
    }
    if (n != 4) return false;
    int left = found[0], right = found[1], top = found[2], bottom = found[3];
    if (movable(left)) out = {left, top, bottom};
    else if (movable(right)) out = {right, top, bottom};
    else if (movable(top)) out = {left, right, top};
    else if (movable(bottom)) out = {left, right, bottom};
    else return false;
    return true;
}

bool ColourHint(const G& g, const std::vector<int>& colours, std::vector<uint8_t>& m, std::vector<int>& out) {
    // A colour with fewer than three matchable pieces can make no line.
    std::array<int, 8> count{};
    for (uint8_t cell : g.cells) count[cell & G::kColour] += 1;
    auto around = Neighbours(g);
    for (int colour : colours) {
        if (colour < 1 || colour > 6 || count[size_t(colour)] < 3) continue;
        m.resize(g.cells.size());
        for (size_t k = 0; k < g.cells.size(); ++k) {
            uint8_t cell = g.cells[k];
            m[k] = (cell & G::kColour) != colour ? 0 : (cell & G::kMovable) ? (kLines | kMover) : kLines;
        }
        for (int j = 0; j < g.columns; ++j)
            for (int i = 0; i < g.rows; ++i) {
                int at = g.Index(i, j);
                // The target cell's piece is the one the swap moves away, and every
                // kind of move brings a neighbour of the colour in.
                if (!(g.cells[size_t(at)] & G::kMovable)) continue;
                if (!((m[size_t(at + around[0])] | m[size_t(at + around[1])] | m[size_t(at + around[2])] |
                       m[size_t(at + around[3])]) & kMover))
                    continue;
                for (const Pattern& p : kOuter) {
                    int mover = at + p.mover.di * g.stride + p.mover.dj;
                    if (!(m[size_t(mover)] & kMover)) continue;
                    int first = at + p.first.di * g.stride + p.first.dj;
                    int second = at + p.second.di * g.stride + p.second.dj;
                    if (!m[size_t(first)] || !m[size_t(second)]) continue;
                    out = {mover, first, second};
                    return true;
                }
                if (MiddleHint(g, m, at, out)) return true;
            }
    }
    return false;
}

bool SameColours(std::vector<int> a, std::vector<int> b) {
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    return a == b;
}
}  // namespace

std::vector<int>& Board::Shuffle(std::vector<int>& list) {
    for (size_t k = list.size(); k >= 2; --k) {
        size_t r = size_t(eng::Rng().Range(0, int(k)));
        std::swap(list[r], list[k - 1]);
    }
    return list;
}

void Board::CheckHintNode(Node* node, int color, bool needMove) {
    Item* piece = node ? node->item.get() : nullptr;
    uint8_t code = HintGrid::Code(piece);
    if (color < 1 || (code & HintGrid::kColour) != color) return;
    if (needMove && !(code & HintGrid::kMovable)) return;
    hintItems.push_back(eng::MakeHandle(piece));
}

void Board::TakeHint(const std::vector<int>& cells) {
    hintItems.clear();
    for (int at : cells) hintItems.push_back(eng::MakeHandle(hintGrid_.pieces[size_t(at)]));
}

bool Board::RainbowHintFromGrid() {
    std::vector<int> cells;
    if (!RainbowHint(hintGrid_, cells)) return false;
    TakeHint(cells);
    return true;
}

bool Board::BreakerHintFromGrid() {
    std::vector<int> cells;
    if (!BreakerHint(hintGrid_, cells)) return false;
    TakeHint(cells);
    return true;
}

bool Board::ColourHintFromGrid() {
    // The board keeps its own copy of the level's colours in the order the last
    // search left them; the level's list stays as it was read.
    LevelLoader* level = LevelLoader::instance.get();
    if (level && !SameColours(hintColors_, level->usingColors)) hintColors_ = level->usingColors;
    Shuffle(hintColors_);
    std::vector<int> cells;
    if (!ColourHint(hintGrid_, hintColors_, hintGrid_.scratch, cells)) {
        hintItems.clear();
        return false;
    }
    TakeHint(cells);
    return true;
}

bool Board::GetHintByRainbowItem() {
    hintGrid_.Read(*this);
    return RainbowHintFromGrid();
}

bool Board::GetHintByBreaker() {
    hintGrid_.Read(*this);
    return BreakerHintFromGrid();
}

bool Board::GetHintByColor() {
    hintGrid_.Read(*this);
    return ColourHintFromGrid();
}

bool Board::FindHint() {
    hintGrid_.Read(*this);
    return RainbowHintFromGrid() || BreakerHintFromGrid() || ColourHintFromGrid();
}
