/*
 * Converts between screen pixels and canvas units, deriving the factor from the engine's current
 * screen size on each call, so a resize takes effect at once.
 */
#include "Canvas.h"

#include <cmath>

#include "Engine.h"
#include "GameObject.h"
#include "SortingLayer.h"

namespace eng {

float Canvas::ScaleFactor(Vec2 s, Vec2 ref) {
    // Callers divide by the factor, so it must not become 0 or NaN.
    if (s.x <= 0 || s.y <= 0 || ref.x <= 0 || ref.y <= 0) return 1;
    // A 1440 x 1280 screen against 720 x 1280 gives sqrt(2 * 1), about 1.41.
    return std::sqrt((s.x / ref.x) * (s.y / ref.y));
}

Vec2 Canvas::screen() const {
    const Engine& e = gameObject()->engine();
    return {float(e.screenWidth), float(e.screenHeight)};
}

float Canvas::scaleFactor() const { return ScaleFactor(screen(), referenceResolution); }

Vec2 Canvas::size() const {
    float f = scaleFactor();
    Vec2 s = screen();
    return {s.x / f, s.y / f};
}

Vec2 Canvas::ScreenToCanvas(Vec2 p) const {
    float f = scaleFactor();
    return {p.x / f, p.y / f};
}

Vec2 Canvas::CanvasToScreen(Vec2 p) const {
    float f = scaleFactor();
    return {p.x * f, p.y * f};
}

int Canvas::sortingLayerIndex() const { return SortingLayer::IndexOrDefault(sortingLayerName); }

}  // namespace eng
