#pragma once
#include <cstdint>
#include <vector>

class Board;
class Item;

// The board as the move search reads it: one byte per cell, taken once per
// search, so the patterns cost no lookups through the scene. A frame of two empty
// cells round the grid lets a pattern look two cells past any edge untested.
struct HintGrid {
    static constexpr int kFrame = 2;
    enum Bits : uint8_t {
        kColour = 7,    // 1-6 for a matchable piece of that colour, 0 otherwise
        kMovable = 8,
        kPlain = 16,    // a plain cookie
        kBreaker = 32,  // a column, row, bomb or X breaker
        kRainbow = 64,
        kPiece = 128,
    };

    int rows = 0, columns = 0, stride = 0;
    std::vector<uint8_t> cells;  // row-major with the frame; Index(i, j) gives a cell
    std::vector<Item*> pieces;   // the same layout; good for the current frame only
    std::vector<uint8_t> scratch;  // the search's own use, kept to save allocations

    void Read(const Board& board);
    int Index(int i, int j) const { return (i + kFrame) * stride + j + kFrame; }
    int Row(int index) const { return index / stride - kFrame; }
    int Column(int index) const { return index % stride - kFrame; }
    // The byte of one piece (0 for none).
    static uint8_t Code(const Item* piece);
};
