/*
 * Pure arithmetic without state: it fits an area of fixed aspect into an output and maps window
 * points to that area's pixels.
 */
#include "Letterbox.h"

#include <cmath>

namespace eng::Letterbox {

PixelRect Fit(int w, int h, int aw, int ah) {
    if (w <= 0 || h <= 0 || aw <= 0 || ah <= 0) return {};
    PixelRect r;
    // Cross products avoid rounding. At 9:16, 1000 x 1600 gives 16000 > 14400, so w = 900 and x =
    // 50.
    if (int64_t(w) * ah > int64_t(h) * aw) {  // wider than the aspect: bars left and right
        r.h = h;
        r.w = int(std::lround(double(h) * aw / ah));
    } else {
        r.w = w;
        r.h = int(std::lround(double(w) * ah / aw));
    }
    r.x = (w - r.w) / 2;
    r.y = (h - r.h) / 2;
    return r;
}

Vec2 WindowToGame(Vec2 p, Vec2 window, Vec2 output, const PixelRect& g) {
    float sx = window.x > 0 ? output.x / window.x : 1, sy = window.y > 0 ? output.y / window.y : 1;
    float px = p.x * sx, py = p.y * sy;
    return {px - float(g.x), float(g.h) - (py - float(g.y))};
}

}  // namespace eng::Letterbox
