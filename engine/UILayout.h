#pragma once
#include <optional>

#include "Math.h"

namespace eng {

class GameObject;
class Canvas;

// An axis-aligned rectangle: lower-left corner and size.
struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    constexpr Vec2 min() const { return {x, y}; }
    constexpr Vec2 max() const { return {x + w, y + h}; }
    constexpr Vec2 center() const { return {x + w * 0.5f, y + h * 0.5f}; }
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
    constexpr bool operator==(const Rect&) const = default;
};

// A 2D affine map: p' = (a*x + c*y + tx, b*x + d*y + ty).
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    constexpr Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    constexpr Affine2 operator*(const Affine2& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    constexpr float Determinant() const { return a * d - b * c; }
    // The inverse map; a degenerate map (zero scale) gives the zero map.
    Affine2 Inverse() const;
    static constexpr Affine2 Translate(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static constexpr Affine2 Scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    // Translate * Rotate(degrees, counter-clockwise) * Scale: an object's local transform.
    static Affine2 TRS(Vec2 t, float degrees, Vec2 s);
};

// Where a UI object sits: the map from its own space (pivot at the origin) to
// canvas units (origin at the screen's lower-left corner), and its rectangle in
// its own space.
struct UIPlacement {
    Canvas* canvas = nullptr;  // null when the object is not under a canvas
    Affine2 toCanvas;
    Rect rect;
};

namespace UILayout {
// The placement of a child given its parent's placement. A child without a
// RectTransform is a point at its local position with an empty rectangle.
UIPlacement Child(const UIPlacement& parent, const GameObject& child);
// The placement of the canvas's own object: its rectangle covers the screen.
UIPlacement Root(Canvas& canvas);
// Walks up to the outermost canvas; `canvas` stays null if there is none.
UIPlacement Place(const GameObject& obj);
// Where a point of the object's own space (its pivot by default) is on the screen,
// in pixels with the origin at the bottom left: what Camera::ScreenToWorldPoint
// takes, so world objects can fly to a HUD element. Null when not under a canvas.
std::optional<Vec2> ScreenPoint(const GameObject& obj, Vec2 local = {});
}  // namespace UILayout

}  // namespace eng
