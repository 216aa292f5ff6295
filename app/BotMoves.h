#pragma once
#include <cstdint>
#include <random>
#include <vector>

#include "core/Enums.h"

class Board;
struct LevelDefinition;

// The level bot's player: every swap that would stand, each valued by a cheap look
// at what it destroys (the targets first, then the score), and a pick among the best
// with a little noise, as a reasonable player would.
namespace bot {

// One cell as the player sees it.
struct Cell {
    bool cell = false;  // a playable cell
    ITEM_TYPE type = ITEM_TYPE::NONE;
    int colour = 0;  // 1-6 when the piece can be part of a line
    bool movable = false;
    int waffle = 0;  // layers
    bool cage = false;
};

struct Grid {
    int rows = 0, columns = 0;
    std::vector<Cell> cells;  // row-major
    const Cell* At(int i, int j) const {
        return i >= 0 && j >= 0 && i < rows && j < columns ? &cells[size_t(i * columns + j)] : nullptr;
    }
};

// What is still wanted: the level's target slots and what is left of each.
struct Wants {
    TARGET_TYPE type[4] = {};
    int colour[4] = {};
    int left[4] = {};
};

struct Move {
    int row = 0, column = 0;
    int toRow = 0, toColumn = 0;  // the neighbour it is swapped with
    double value = 0;
};

Grid ReadGrid(const Board& board);
Wants ReadWants(const Board& board, const LevelDefinition& level);
// Every swap that would stand: a line at either piece, or a pair of specials.
std::vector<Move> LegalMoves(const Grid& grid);
// The value of a move: target progress weighs far more than score.
double Value(const Grid& grid, const Wants& wants, const Move& move);
// The chosen move, or none when there is no legal swap; `noise` (0 to 1) blurs the values.
bool Choose(const Grid& grid, const Wants& wants, std::mt19937& random, double noise, Move& out);

}  // namespace bot
