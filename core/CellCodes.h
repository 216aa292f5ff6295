#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "core/Enums.h"

// The board text's cell codes: one line per row, cells separated by spaces; a
// cell is a piece code and optional modifiers ("~1".."~3" a waffle, "^" a cage).
//   ## no cell   :: pass-through   .. empty playable cell   ?. random cookie
//   b. g. o. p. r. y. plain cookies; b| b- b* bx column, row, bomb, X breaker
//   @@ rainbow   mm marshmallow   Gb..Gy / G? gingerbread   C1..C6 chocolate
//   Rb..Ry / R? rock candy   K1..K20 collectible
namespace CellCodes {

struct Cell {
    TILE_TYPE tile = TILE_TYPE::LIGHT_TILE;  // playable cells read as light
    ITEM_TYPE item = ITEM_TYPE::NONE;
    WAFFLE_TYPE waffle = WAFFLE_TYPE::NONE;
    CAGE_TYPE cage = CAGE_TYPE::NONE;
};

// The piece code of a type ("..": NONE).
std::string ItemCode(ITEM_TYPE type);
// The code of a cell: "##" and "::" for holes and pass-through cells whatever their
// piece, else the piece code; then the waffle and cage modifiers.
std::string Format(TILE_TYPE tile, ITEM_TYPE item, WAFFLE_TYPE waffle, CAGE_TYPE cage);
// Reads one cell; nothing when the text is not a cell code.
std::optional<Cell> Parse(std::string_view code);

}  // namespace CellCodes
