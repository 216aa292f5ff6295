/*
 * Checks UIFill::Fan, which turns a box, a fill method, an origin and an amount into the polygon
 * that stays visible. The tests judge that polygon by its area, bounds, texture coordinates and
 * centroid. Positions have y growing upward, and the amount is a share of the whole box.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/UIFill.h"

using namespace eng;

namespace {

// Neither square nor placed at zero, so a dropped offset or a swapped width and height changes the
// expected numbers.
const Rect kBox{10, 20, 200, 100};
constexpr float kArea = 200 * 100;

// Averages the corner points, not the area, so it only tells which side the polygon leans to. The
// fan must not be empty, or the division is by zero.
Vec2 Centroid(const std::vector<FillVertex>& fan) {
    Vec2 c{};
    for (auto& v : fan) c = c + v.pos;
    return c * (1.0f / float(fan.size()));
}

TEST(UIFillTest, LinearFillsShowTheirShareFromTheirOrigin) {
    struct Case {
        FillMethod method;
        int origin;
        Rect shown;
    } cases[] = {
        {FillMethod::Horizontal, 0, {10, 20, 60, 100}},
        {FillMethod::Horizontal, 1, {150, 20, 60, 100}},
        {FillMethod::Vertical, 0, {10, 20, 200, 30}},
        {FillMethod::Vertical, 1, {10, 90, 200, 30}},
    };
    for (auto& c : cases) {
        // With 0.3 of the width, 60 of 200 units stay. Origin 1 keeps the far end, so the shown
        // part starts at 10 + 200 - 60 = 150.
        auto fan = UIFill::Fan(kBox, c.method, c.origin, 0.3f, true);
        ASSERT_EQ(fan.size(), 4u);
        EXPECT_NEAR(UIFill::Area(fan), 0.3f * kArea, 0.5f);
        float x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
        for (auto& v : fan) {
            x0 = std::min(x0, v.pos.x), y0 = std::min(y0, v.pos.y);
            x1 = std::max(x1, v.pos.x), y1 = std::max(y1, v.pos.y);
            // Texture coordinates follow the positions, so the picture is cut, not squeezed.
            EXPECT_NEAR(v.uv.x, (v.pos.x - kBox.x) / kBox.w, 1e-5f);
            EXPECT_NEAR(v.uv.y, (v.pos.y - kBox.y) / kBox.h, 1e-5f);
        }
        EXPECT_NEAR(x0, c.shown.x, 1e-3f);
        EXPECT_NEAR(y0, c.shown.y, 1e-3f);
        EXPECT_NEAR(x1 - x0, c.shown.w, 1e-3f);
        EXPECT_NEAR(y1 - y0, c.shown.h, 1e-3f);
    }
}

TEST(UIFillTest, RadialFillCoversItsShareForEveryOriginAndDirection) {
    // Octant steps cut the square exactly, so the area is the share.
    for (int origin = 0; origin < 4; ++origin)
        for (bool cw : {true, false})
            for (int k = 1; k <= 8; ++k) {
                // Each step adds 2500 of the 20000 square units, whichever side the sweep starts
                // from.
                auto fan = UIFill::Fan(kBox, FillMethod::Radial360, origin, k / 8.0f, cw);
                EXPECT_NEAR(UIFill::Area(fan), kArea * k / 8, 1.0f) << "origin " << origin << " cw " << cw << " k " << k;
            }
}

TEST(UIFillTest, RadialQuarterFromTheTopClockwiseIsTheUpperRight) {
    auto fan = UIFill::Fan(kBox, FillMethod::Radial360, 2, 0.25f, true);
    Vec2 c = Centroid(fan), mid = kBox.center();
    EXPECT_GT(c.x, mid.x);
    EXPECT_GT(c.y, mid.y);
    fan = UIFill::Fan(kBox, FillMethod::Radial360, 2, 0.25f, false);
    c = Centroid(fan);
    EXPECT_LT(c.x, mid.x);
    EXPECT_GT(c.y, mid.y);
    // From the bottom, a half clockwise sweeps through the left side.
    fan = UIFill::Fan(kBox, FillMethod::Radial360, 0, 0.5f, true);
    EXPECT_LT(Centroid(fan).x, mid.x);
}

TEST(UIFillTest, AmountsOutsideZeroToOneAreClamped) {
    for (FillMethod m : {FillMethod::Horizontal, FillMethod::Vertical, FillMethod::Radial360}) {
        EXPECT_TRUE(UIFill::Fan(kBox, m, 0, 0, true).empty());
        EXPECT_TRUE(UIFill::Fan(kBox, m, 0, -2, true).empty());
        // NaN fails every ordered comparison, so it needs its own check beside the negative
        // amount.
        EXPECT_TRUE(UIFill::Fan(kBox, m, 0, NAN, true).empty());
        EXPECT_NEAR(UIFill::Area(UIFill::Fan(kBox, m, 0, 7, true)), kArea, 0.5f);
    }
    // No fill method draws the whole image whatever the amount says.
    EXPECT_NEAR(UIFill::Area(UIFill::Fan(kBox, FillMethod::None, 0, 0.1f, true)), kArea, 0.5f);
}

}  // namespace
