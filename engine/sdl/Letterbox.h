#pragma once
#include "engine/Math.h"

namespace eng {

// A rectangle of output pixels, origin at the top left (as SDL counts).
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    constexpr bool operator==(const PixelRect&) const = default;
};

namespace Letterbox {
// The largest area of the aspect (9:16 portrait by default) centred in an output
// of that size; the rest shows as bars.
PixelRect Fit(int outputW, int outputH, int aspectW = 9, int aspectH = 16);
// A window point (window coordinates, which differ from pixels on high-density
// screens) to game-area pixels with the origin at the bottom left, y up.
Vec2 WindowToGame(Vec2 windowPoint, Vec2 windowSize, Vec2 outputSize, const PixelRect& game);
}  // namespace Letterbox

}  // namespace eng
