/*
 * Cuts a rectangle down to the part a fill shows and returns it as fan vertices. Straight fills
 * are one quad; a radial fill starts at the centre and follows the border through each corner the
 * sweep passes. Positions and texture coordinates come from the same fractions, so a partial fill
 * crops the picture instead of squeezing it.
 */
#include "UIFill.h"

#include <algorithm>
#include <cmath>

namespace eng::UIFill {

namespace {
// Unit-square corners [-1, 1]^2 to the rectangle.
FillVertex At(const Rect& r, float nx, float ny) {
    return {{r.x + (nx + 1) * 0.5f * r.w, r.y + (ny + 1) * 0.5f * r.h}, {(nx + 1) * 0.5f, (ny + 1) * 0.5f}};
}

std::vector<FillVertex> Quad(const Rect& r, float u0, float v0, float u1, float v1) {
    auto p = [&](float u, float v) { return FillVertex{{r.x + u * r.w, r.y + v * r.h}, {u, v}}; };
    return {p(u0, v0), p(u1, v0), p(u1, v1), p(u0, v1)};
}

// The point where a ray from the centre at `deg` leaves the unit square.
Vec2 Edge(float deg) {
    float c = std::cos(deg * kDeg2Rad), s = std::sin(deg * kDeg2Rad);
    // Dividing by the larger component pushes the circle point out to the square's border: 45
    // degrees gives (1, 1).
    float m = std::max(std::abs(c), std::abs(s));
    return {c / m, s / m};
}
}  // namespace

std::vector<FillVertex> Fan(const Rect& r, FillMethod method, int origin, float amount, bool clockwise) {
    // NaN would pass through clamp and both range checks below.
    if (std::isnan(amount)) amount = 0;
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (method == FillMethod::None || amount >= 1) return Quad(r, 0, 0, 1, 1);
    if (amount <= 0) return {};
    switch (method) {
        case FillMethod::Horizontal:
            return origin == 1 ? Quad(r, 1 - amount, 0, 1, 1) : Quad(r, 0, 0, amount, 1);
        case FillMethod::Vertical:
            return origin == 1 ? Quad(r, 0, 1 - amount, 1, 1) : Quad(r, 0, 0, 1, amount);
        case FillMethod::Radial360:
        case FillMethod::None:
            break;
    }
    static constexpr float kStart[4] = {-90, 0, 90, 180};  // bottom, right, top, left
    float start = kStart[std::clamp(origin, 0, 3)];
    float dir = clockwise ? -1.0f : 1.0f;
    float sweep = amount * 360;
    std::vector<FillVertex> fan{At(r, 0, 0)};
    Vec2 e = Edge(start);
    fan.push_back(At(r, e.x, e.y));
    // The corners the sweep passes, in sweep order.
    std::vector<float> passed;
    for (float corner : {45.0f, 135.0f, 225.0f, 315.0f}) {
        // Degrees from the start to this corner along the sweep; 720 keeps fmod's input positive.
        // Clockwise from the bottom, corner 225 gives -(225 + 90) + 720 = 405, so 45.
        float d = std::fmod(dir * (corner - start) + 720.0f, 360.0f);
        if (d > 0 && d < sweep) passed.push_back(d);
    }
    std::sort(passed.begin(), passed.end());
    for (float d : passed) {
        Vec2 c = Edge(start + dir * d);
        // Rounding removes the trigonometric error, so the vertex sits exactly on the corner.
        fan.push_back(At(r, std::round(c.x), std::round(c.y)));
    }
    e = Edge(start + dir * sweep);
    fan.push_back(At(r, e.x, e.y));
    return fan;
}

float Area(const std::vector<FillVertex>& fan) {
    float a = 0;
    for (size_t i = 2; i < fan.size(); ++i) {
        Vec2 p = fan[0].pos, q = fan[i - 1].pos, s = fan[i].pos;
        a += std::abs((q.x - p.x) * (s.y - p.y) - (s.x - p.x) * (q.y - p.y)) * 0.5f;
    }
    return a;
}

}  // namespace eng::UIFill
