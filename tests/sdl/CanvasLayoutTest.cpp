/*
 * Checks the arithmetic that turns anchors, canvas units, window points and screen pixels into one
 * another, with expected numbers worked out by hand. Canvas tests build elements under one root
 * canvas, ask UILayout for their placement and compare the resulting rectangle or screen point.
 * Tests that change the screen size do so on the engine after the canvas exists, so layout has to
 * follow the current size. The scale factor, the affine map and the letterbox are tested as plain
 * calculations without an engine.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/UILayout.h"
#include "engine/sdl/Letterbox.h"

using namespace eng;

namespace {

// The factor is sqrt((w / 720) * (h / 1280)). For 1080x1280 that is sqrt(1.5 * 1), about 1.225,
// and a zero width gives 1.
TEST(CanvasScaleTest, GeometricMeanOfTheWidthAndHeightRatios) {
    struct Case {
        Vec2 screen;
        float scale;
    } cases[] = {
        {{720, 1280}, 1},
        {{1440, 2560}, 2},
        {{360, 640}, 0.5f},
        {{1080, 1280}, std::sqrt(1.5f)},  // wider: grows by the mean, not the width alone
        {{720, 640}, std::sqrt(0.5f)},
        {{0, 1280}, 1},                   // a minimised window does not divide by zero
    };
    for (auto& c : cases)
        EXPECT_NEAR(Canvas::ScaleFactor(c.screen, {720, 1280}), c.scale, 1e-5f) << c.screen.x << "x" << c.screen.y;
}

class CanvasLayoutTest : public ::testing::Test {
protected:
    CanvasLayoutTest() {
        root = engine.CreateObject("Canvas");
        canvas = root->AddComponent<Canvas>();
    }
    // The position is the offset of the pivot from the anchor point, and the size is added to the
    // span between the anchors. With equal anchors that span is zero, so the size is then the
    // plain width and height.
    GameObject* Child(GameObject* parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 pos, Vec2 size) {
        GameObject* g = engine.CreateObject("E", parent);
        auto* rt = g->AddComponent<RectTransform>();
        rt->anchorMin = anchorMin;
        rt->anchorMax = anchorMax;
        rt->pivot = pivot;
        rt->sizeDelta = size;
        g->SetLocalPosition({pos.x, pos.y, 0});
        return g;
    }
    // The object's rectangle in canvas units (origin bottom left of the screen).
    static Rect CanvasRect(const GameObject& g) {
        UIPlacement p = UILayout::Place(g);
        // A turn or a negative scale can swap the two corners, hence the minimum and the absolute
        // differences below. Two opposite corners describe the rectangle exactly just for quarter
        // turns; at other angles the result would not be its bounding box.
        Vec2 a = p.toCanvas.Apply(p.rect.min()), b = p.toCanvas.Apply(p.rect.max());
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    }
    static void ExpectRect(const Rect& r, Rect want, const char* what) {
        EXPECT_NEAR(r.x, want.x, 1e-3f) << what;
        EXPECT_NEAR(r.y, want.y, 1e-3f) << what;
        EXPECT_NEAR(r.w, want.w, 1e-3f) << what;
        EXPECT_NEAR(r.h, want.h, 1e-3f) << what;
    }
    Engine engine;
    GameObject* root;
    Canvas* canvas;
};

TEST_F(CanvasLayoutTest, AnchorsPivotAndSizePlaceTheRectangle) {
    struct Case {
        const char* name;
        Vec2 amin, amax, pivot, pos, size;
        Rect want;
    } cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {310, 615, 100, 50}},
        {"top left corner", {0, 1}, {0, 1}, {0, 1}, {10, -20}, {100, 50}, {10, 1210, 100, 50}},
        {"bottom right corner", {1, 0}, {1, 0}, {1, 0}, {0, 0}, {100, 100}, {620, 0, 100, 100}},
        {"stretched with a margin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {10, 10, 700, 1260}},
        {"stretched across the top", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 80}, {0, 1200, 720, 80}},
        {"offset pivot", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {40, 40}, {360, 640, 40, 40}},
    };
    for (auto& c : cases) ExpectRect(CanvasRect(*Child(root, c.amin, c.amax, c.pivot, c.pos, c.size)), c.want, c.name);
}

TEST_F(CanvasLayoutTest, ChildrenFollowTheirParentsRectangleScaleAndRotation) {
    GameObject* panel = Child(root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100});
    // Anchored to the panel's top right corner.
    GameObject* badge = Child(panel, {1, 1}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {20, 20});
    // The panel's corner is (360 + 100, 640 + 50) = (460, 690), and the badge is centred there.
    // Doubling the panel moves the corner to (560, 740) and doubles the badge as well, so its
    // lower left becomes (540, 720).
    ExpectRect(CanvasRect(*badge), {450, 680, 20, 20}, "corner badge");
    panel->SetLocalScale({2, 2, 1});
    ExpectRect(CanvasRect(*badge), {540, 720, 40, 40}, "scaled panel");
    panel->SetLocalScale({1, 1, 1});
    panel->SetLocalRotation(90);  // the corner (+100, +50) turns to (-50, +100)
    ExpectRect(CanvasRect(*badge), {300, 730, 20, 20}, "turned panel");
}

TEST_F(CanvasLayoutTest, CanvasSizeAndScreenPointsFollowTheScreen) {
    engine.screenWidth = 1440;
    engine.screenHeight = 2560;
    EXPECT_FLOAT_EQ(canvas->size().x, 720);
    EXPECT_FLOAT_EQ(canvas->size().y, 1280);
    EXPECT_FLOAT_EQ(canvas->ScreenToCanvas({720, 100}).x, 360);
    EXPECT_FLOAT_EQ(canvas->CanvasToScreen({360, 50}).y, 100);
    // A wider screen gives the canvas more room sideways, less upwards.
    engine.screenWidth = 1080;
    engine.screenHeight = 1280;
    Vec2 s = canvas->size();
    EXPECT_GT(s.x, 720);
    EXPECT_LT(s.y, 1280);
    EXPECT_NEAR(s.x / s.y, 1080.0f / 1280.0f, 1e-5f);
}

TEST_F(CanvasLayoutTest, ScreenPointOfAnElementFollowsTheScreenSize) {
    GameObject* slot = Child(root, {1, 1}, {1, 1}, {0.5f, 0.5f}, {-60, -60}, {80, 80});
    engine.screenWidth = 1440;
    engine.screenHeight = 2560;
    auto p = UILayout::ScreenPoint(*slot);
    // Stops the test before an empty result is dereferenced below.
    ASSERT_TRUE(p.has_value());
    EXPECT_FLOAT_EQ(p->x, 1440 - 120);
    EXPECT_FLOAT_EQ(p->y, 2560 - 120);
    // The offset is in the element's own units from its pivot. The right edge is at 720 - 60 + 40
    // = 700 units, which is 1400 pixels at scale 2.
    p = UILayout::ScreenPoint(*slot, {40, 0});  // its right edge
    EXPECT_FLOAT_EQ(p->x, 1440 - 40);
}

TEST_F(CanvasLayoutTest, ObjectsOutsideACanvasHaveNoPlacement) {
    GameObject* loose = engine.CreateObject("Loose");
    EXPECT_EQ(UILayout::Place(*loose).canvas, nullptr);
    EXPECT_FALSE(UILayout::ScreenPoint(*loose).has_value());
    // The test gives this object no RectTransform: being below a canvas is enough to be placed on
    // it.
    GameObject* inner = engine.CreateObject("Inner", root);
    EXPECT_EQ(UILayout::Place(*inner).canvas, canvas);
}

TEST(Affine2Test, InverseUndoesTheMap) {
    Affine2 m = Affine2::TRS({5, -3}, 30, {2, 0.5f});
    Vec2 p{7, 11};
    Vec2 back = m.Inverse().Apply(m.Apply(p));
    EXPECT_NEAR(back.x, p.x, 1e-4f);
    EXPECT_NEAR(back.y, p.y, 1e-4f);
    // A zero scale on x cannot be undone, so the inverse has to give the origin instead of
    // dividing by zero.
    Affine2 flat = Affine2::TRS({1, 1}, 0, {0, 1});
    EXPECT_EQ(flat.Inverse().Apply({3, 3}), Vec2(0, 0));
}

TEST(LetterboxTest, FitsTheLargestPortraitAreaCentred) {
    struct Case {
        int w, h;
        PixelRect want;
    } cases[] = {
        {720, 1280, {0, 0, 720, 1280}},
        {1000, 1280, {140, 0, 720, 1280}},  // too wide: bars left and right
        {720, 1500, {0, 110, 720, 1280}},   // too tall: bars above and below
        {1920, 1080, {656, 0, 608, 1080}},  // a landscape monitor
        {0, 600, {0, 0, 0, 0}},
    };
    // The area keeps the 9:16 shape and the spare pixels are split evenly: 1000 - 720 leaves 140
    // on each side. For 1920x1080 the width is 1080 * 9 / 16 = 607.5, rounded to 608, and (1920 -
    // 608) / 2 = 656. A zero width gives an empty area.
    for (auto& c : cases) EXPECT_EQ(Letterbox::Fit(c.w, c.h), c.want) << c.w << "x" << c.h;
}

TEST(LetterboxTest, WindowPointsMapToGamePixelsWithYUp) {
    // A high-density window: 500x640 points, 1000x1280 pixels, game area 720 wide at x 140.
    PixelRect area = Letterbox::Fit(1000, 1280);
    // Points are first scaled to pixels, then the area's corner is subtracted and y is flipped:
    // 250 * 2 - 140 = 360. In the last check below, 10 * 2 - 140 = -120; the value is not clamped,
    // so a touch in the bar stays off the game.
    Vec2 p = Letterbox::WindowToGame({250, 0}, {500, 640}, {1000, 1280}, area);
    EXPECT_FLOAT_EQ(p.x, 360);  // the window's centre is the game's centre
    EXPECT_FLOAT_EQ(p.y, 1280); // the window's top is the game's top
    p = Letterbox::WindowToGame({70, 640}, {500, 640}, {1000, 1280}, area);
    EXPECT_FLOAT_EQ(p.x, 0);
    EXPECT_FLOAT_EQ(p.y, 0);
    // In the bar: outside the game area (no button is there).
    EXPECT_LT(Letterbox::WindowToGame({10, 300}, {500, 640}, {1000, 1280}, area).x, 0);
}

}  // namespace
