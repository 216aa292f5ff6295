#include "app/BotMoves.h"

#include <algorithm>
#include <cmath>

#include "board/Board.h"
#include "board/Cage.h"
#include "board/HintGrid.h"
#include "board/Item.h"
#include "board/Node.h"
#include "board/Waffle.h"
#include "core/ItemTypeRules.h"
#include "core/LevelDefinition.h"

namespace bot {
using namespace ItemTypeRules;

namespace {

bool IsSpecial(ITEM_TYPE t) { return Item::IsBreaker(t) || t == ITEM_TYPE::COOKIE_RAINBOW; }

// The length of the run of `colour` through (i, j) along (di, dj), both ways.
int Run(const Grid& g, int i, int j, int di, int dj, int colour, std::vector<int>* cells) {
    int n = 1;
    if (cells) cells->push_back(i * g.columns + j);
    for (int s : {1, -1})
        for (int k = 1;; ++k) {
            const Cell* c = g.At(i + s * k * di, j + s * k * dj);
            if (!c || c->colour != colour) break;
            ++n;
            if (cells) cells->push_back((i + s * k * di) * g.columns + j + s * k * dj);
        }
    return n;
}

// Whether the piece at (i, j) stands in a line once the grid holds the swap.
bool InLine(const Grid& g, int i, int j) {
    const Cell* c = g.At(i, j);
    if (!c || c->colour == 0) return false;
    return Run(g, i, j, 0, 1, c->colour, nullptr) >= 3 || Run(g, i, j, 1, 0, c->colour, nullptr) >= 3;
}

Grid Swapped(const Grid& g, const Move& m) {
    Grid s = g;
    Cell& a = s.cells[size_t(m.row * g.columns + m.column)];
    Cell& b = s.cells[size_t(m.toRow * g.columns + m.toColumn)];
    std::swap(a.type, b.type);
    std::swap(a.colour, b.colour);
    return s;
}

bool SpecialPair(ITEM_TYPE a, ITEM_TYPE b) {
    if (a == ITEM_TYPE::COOKIE_RAINBOW) return IsCookie(b) || Item::IsBreaker(b) || b == ITEM_TYPE::COOKIE_RAINBOW;
    if (b == ITEM_TYPE::COOKIE_RAINBOW) return IsCookie(a) || Item::IsBreaker(a);
    return Item::IsBreaker(a) && Item::IsBreaker(b);
}

// The cells a special piece at (i, j) clears when it fires.
void Blast(const Grid& g, int i, int j, ITEM_TYPE t, std::vector<char>& hit) {
    auto mark = [&](int r, int c) {
        if (g.At(r, c)) hit[size_t(r * g.columns + c)] = 1;
    };
    if (IsRowBreaker(t)) for (int c = 0; c < g.columns; ++c) mark(i, c);
    if (IsColumnBreaker(t)) for (int r = 0; r < g.rows; ++r) mark(r, j);
    if (IsBombBreaker(t))
        for (int r = -1; r <= 1; ++r)
            for (int c = -1; c <= 1; ++c) mark(i + r, j + c);
    if (IsXBreaker(t))
        for (int k = -std::max(g.rows, g.columns); k <= std::max(g.rows, g.columns); ++k) {
            mark(i + k, j + k);
            mark(i + k, j - k);
        }
}

void ColourCells(const Grid& g, int colour, std::vector<char>& hit) {
    for (size_t k = 0; k < g.cells.size(); ++k)
        if (g.cells[k].colour == colour && colour > 0) hit[k] = 1;
}

// What the pair of specials clears (roughly: the combinations reach further still).
void PairBlast(const Grid& g, const Move& m, std::vector<char>& hit) {
    const Cell& a = g.cells[size_t(m.row * g.columns + m.column)];
    const Cell& b = g.cells[size_t(m.toRow * g.columns + m.toColumn)];
    if (a.type == ITEM_TYPE::COOKIE_RAINBOW && b.type == ITEM_TYPE::COOKIE_RAINBOW) {
        std::fill(hit.begin(), hit.end(), 1);
        return;
    }
    if (a.type == ITEM_TYPE::COOKIE_RAINBOW || b.type == ITEM_TYPE::COOKIE_RAINBOW) {
        const Cell& other = a.type == ITEM_TYPE::COOKIE_RAINBOW ? b : a;
        ColourCells(g, other.colour, hit);
        if (Item::IsBreaker(other.type))
            for (int k = 0; k < int(g.cells.size()); ++k)
                if (g.cells[size_t(k)].colour == other.colour) Blast(g, k / g.columns, k % g.columns, other.type, hit);
        hit[size_t(m.row * g.columns + m.column)] = 1;
        hit[size_t(m.toRow * g.columns + m.toColumn)] = 1;
        return;
    }
    // Two breakers: each fires where the pair meets, the bomb over three lines.
    for (const Cell* c : {&a, &b}) {
        bool wide = IsBombBreaker(c == &a ? b.type : a.type);
        for (int d = wide ? -1 : 0; d <= (wide ? 1 : 0); ++d) {
            ITEM_TYPE t = c->type;
            if (IsBombBreaker(t) && IsBombBreaker(a.type) && IsBombBreaker(b.type)) {
                for (int r = -2; r <= 2; ++r)
                    for (int q = -2; q <= 2; ++q)
                        if (g.At(m.toRow + r, m.toColumn + q)) hit[size_t((m.toRow + r) * g.columns + m.toColumn + q)] = 1;
                continue;
            }
            int i = m.toRow, j = m.toColumn;
            if (IsRowBreaker(t) || IsBombBreaker(t)) Blast(g, std::clamp(i + d, 0, g.rows - 1), j, GetRowBreaker(t), hit);
            if (IsColumnBreaker(t) || IsBombBreaker(t))
                Blast(g, i, std::clamp(j + d, 0, g.columns - 1), GetColumnBreaker(t), hit);
            if (IsXBreaker(t)) Blast(g, i, j, t, hit);
        }
    }
}

bool Obstacle(ITEM_TYPE t) { return IsChocolate(t) || IsRockCandy(t) || IsMarshmallow(t) || IsGingerbread(t); }

// Whether destroying a piece of this kind counts for a target of that type and colour.
bool Counts(TARGET_TYPE want, int colour, const Cell& c) {
    switch (want) {
        case TARGET_TYPE::COOKIE: return c.colour == colour && !IsGingerbread(c.type) && !IsRockCandy(c.type);
        case TARGET_TYPE::MARSHMALLOW: return IsMarshmallow(c.type);
        case TARGET_TYPE::CHOCOLATE: return IsChocolate(c.type);
        case TARGET_TYPE::ROCK_CANDY: return IsRockCandy(c.type);
        case TARGET_TYPE::GINGERBREAD: return IsGingerbread(c.type);
        case TARGET_TYPE::COLUMN_ROW_BREAKER: return IsColumnBreaker(c.type) || IsRowBreaker(c.type);
        case TARGET_TYPE::BOMB_BREAKER: return IsBombBreaker(c.type);
        case TARGET_TYPE::X_BREAKER: return IsXBreaker(c.type);
        case TARGET_TYPE::RAINBOW: return c.type == ITEM_TYPE::COOKIE_RAINBOW;
        case TARGET_TYPE::WAFFLE: return c.waffle > 0;
        case TARGET_TYPE::CAGE: return c.cage;
        default: return false;
    }
}

}  // namespace

Grid ReadGrid(const Board& board) {
    Grid g;
    g.rows = std::max(board.Rows(), 0);
    g.columns = std::max(board.Columns(), 0);
    g.cells.resize(size_t(g.rows * g.columns));
    size_t count = std::min(board.nodes.size(), g.cells.size());
    for (size_t k = 0; k < count; ++k) {
        Node* node = board.nodes[k].get();
        if (!node) continue;
        Cell& c = g.cells[k];
        c.cell = node->CanStoreItem();
        if (Waffle* w = node->waffle.get()) c.waffle = std::max(int(w->type), 0);
        c.cage = node->cage.get() && node->cage->type != CAGE_TYPE::NONE;
        if (Item* piece = node->item.get()) {
            uint8_t code = HintGrid::Code(piece);
            c.type = piece->type;
            c.colour = code & HintGrid::kColour;
            c.movable = (code & HintGrid::kMovable) != 0;
        }
    }
    return g;
}

Wants ReadWants(const Board& board, const LevelDefinition& level) {
    Wants w;
    int left[4] = {board.target1Left, board.target2Left, board.target3Left, board.target4Left};
    for (int n = 0; n < 4; ++n) {
        w.type[n] = level.TargetType(n + 1);
        w.colour[n] = level.TargetColor(n + 1);
        w.left[n] = std::max(left[n], 0);
    }
    return w;
}

std::vector<Move> LegalMoves(const Grid& g) {
    std::vector<Move> out;
    for (int i = 0; i < g.rows; ++i)
        for (int j = 0; j < g.columns; ++j) {
            const Cell& a = *g.At(i, j);
            if (!a.movable) continue;
            for (auto [di, dj] : {std::pair{0, 1}, std::pair{1, 0}}) {
                const Cell* b = g.At(i + di, j + dj);
                if (!b || !b->movable) continue;
                Move m{i, j, i + di, j + dj, 0};
                bool stands = SpecialPair(a.type, b->type);
                if (!stands) {
                    Grid s = Swapped(g, m);
                    stands = InLine(s, m.row, m.column) || InLine(s, m.toRow, m.toColumn);
                }
                if (stands) out.push_back(m);
            }
        }
    return out;
}

double Value(const Grid& g, const Wants& wants, const Move& m) {
    std::vector<char> hit(g.cells.size(), 0);
    double bonus = 0;
    const Cell& a = g.cells[size_t(m.row * g.columns + m.column)];
    const Cell& b = g.cells[size_t(m.toRow * g.columns + m.toColumn)];
    Grid s = Swapped(g, m);
    if (SpecialPair(a.type, b.type)) {
        PairBlast(g, m, hit);
        bonus += 4;
    } else {
        for (auto [i, j] : {std::pair{m.row, m.column}, std::pair{m.toRow, m.toColumn}}) {
            const Cell& c = *s.At(i, j);
            if (c.colour == 0) continue;
            std::vector<int> h, v;
            int across = Run(s, i, j, 0, 1, c.colour, &h), down = Run(s, i, j, 1, 0, c.colour, &v);
            if (across >= 3) for (int k : h) hit[size_t(k)] = 1;
            if (down >= 3) for (int k : v) hit[size_t(k)] = 1;
            int longest = std::max(across, down);
            // The special the line leaves is worth a good deal more later.
            if (longest >= 5) bonus += 12;
            else if (across >= 3 && down >= 3) bonus += 8;
            else if (longest == 4) bonus += 5;
            // A target of special pieces wants them made.
            for (int n = 0; n < 4; ++n) {
                if (wants.left[n] <= 0) continue;
                TARGET_TYPE t = wants.type[n];
                if ((t == TARGET_TYPE::RAINBOW && longest >= 5) ||
                    (t == TARGET_TYPE::BOMB_BREAKER && across >= 3 && down >= 3) ||
                    (t == TARGET_TYPE::COLUMN_ROW_BREAKER && longest == 4))
                    bonus += 6;
            }
        }
        // Specials caught in the lines fire too.
        std::vector<char> fired = hit;
        for (size_t k = 0; k < hit.size(); ++k)
            if (hit[k] && IsSpecial(s.cells[k].type) && s.cells[k].type != ITEM_TYPE::COOKIE_RAINBOW)
                Blast(s, int(k) / g.columns, int(k) % g.columns, s.cells[k].type, fired);
        hit = fired;
    }
    // Obstacles beside a destroyed piece are hit as well.
    std::vector<char> near = hit;
    for (int k = 0; k < int(hit.size()); ++k) {
        if (!hit[size_t(k)]) continue;
        int i = k / g.columns, j = k % g.columns;
        for (auto [di, dj] : {std::pair{0, 1}, std::pair{0, -1}, std::pair{1, 0}, std::pair{-1, 0}}) {
            const Cell* c = s.At(i + di, j + dj);
            if (c && Obstacle(c->type)) near[size_t((i + di) * g.columns + j + dj)] = 1;
        }
    }
    double target = 0, cells = 0, lowest = 0;
    int counted[4] = {};
    for (int k = 0; k < int(near.size()); ++k) {
        if (!near[size_t(k)]) continue;
        const Cell& c = s.cells[size_t(k)];
        if (!c.cell) continue;
        cells += 1;
        lowest = std::max(lowest, double(k / g.columns));
        if (Obstacle(c.type)) target += 0.3;
        for (int n = 0; n < 4; ++n)
            if (counted[n] < wants.left[n] && Counts(wants.type[n], wants.colour[n], c)) {
                ++counted[n];
                target += 1;
            }
    }
    // Collectibles come down as the cells under them empty.
    for (int n = 0; n < 4; ++n) {
        if (wants.type[n] != TARGET_TYPE::COLLECTIBLE || wants.left[n] <= 0) continue;
        for (int j = 0; j < g.columns; ++j)
            for (int i = 0; i < g.rows; ++i)
                if (IsCollectible(s.At(i, j)->type))
                    for (int r = i + 1; r < g.rows; ++r)
                        if (near[size_t(r * g.columns + j)]) target += 0.6;
    }
    // Lower lines shake more loose above them.
    return 10 * target + cells + bonus + 0.5 * lowest / std::max(g.rows, 1);
}

bool Choose(const Grid& g, const Wants& wants, std::mt19937& random, double noise, Move& out) {
    std::vector<Move> moves = LegalMoves(g);
    if (moves.empty()) return false;
    std::uniform_real_distribution<double> blur(0.0, 1.0);
    for (Move& m : moves) m.value = Value(g, wants, m) * (1.0 + noise * (blur(random) - 0.5)) + noise * 2 * blur(random);
    out = *std::max_element(moves.begin(), moves.end(), [](const Move& x, const Move& y) { return x.value < y.value; });
    return true;
}

}  // namespace bot
