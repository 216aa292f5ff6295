// The vertical scroll view and the grid layout: dragging and flinging with the
// one pointer, clamped to the content; cells in rows from the upper-left corner.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/EngineComponents.h"
#include "engine/GameObject.h"
#include "engine/GridLayout.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/ScrollView.h"
#include "engine/UIImage.h"
#include "engine/UILayout.h"

using namespace eng;

namespace {
constexpr float kDt = 1.0f / 64;  // a power of two: speeds come out exact

// Builds a 400 by 600 viewport in the middle of the canvas with 1000 units of content, so the
// offset can run from 0 to 1000 - 600 = 400. The frame at the end of SetUp runs before any test
// sends input.
struct ScrollViewTest : ::testing::Test {
    Engine engine;  // 720 x 1280: one canvas unit a pixel
    ScrollView* view = nullptr;
    GameObject* content = nullptr;

    void SetUp() override {
        GameObject* canvas = engine.CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        GameObject* port = engine.CreateObject("Viewport", canvas);
        RectTransform::Ensure(*port)->sizeDelta = {400, 600};
        port->AddComponent<UIImage>();
        content = engine.CreateObject("Content", port);
        view = port->AddComponent<ScrollView>();
        view->contentHeight = 1000;
        engine.Frame(kDt);
    }
    void Frame() { engine.Frame(kDt); }
    // Presses at the viewport's centre plus `from`, moves by `step` a frame for `frames` frames.
    void Drag(float from, float step, int frames, bool release = true) {
        Vec2 p{360, 640 + from};
        engine.input().PointerDown(p);
        // The press gets a frame of its own, so the view sees the starting point before the first
        // move arrives.
        Frame();
        for (int i = 0; i < frames; ++i) {
            p.y += step;
            engine.input().PointerMove(p);
            Frame();
        }
        // Without the release the pointer stays down, and the caller can go on moving it.
        if (release) {
            engine.input().PointerUp(p);
            Frame();
        }
    }
};
}  // namespace

TEST_F(ScrollViewTest, TheContentFollowsTheDragAndStopsAtBothEnds) {
    EXPECT_FLOAT_EQ(view->maxOffset(), 400);
    // No moves and no release: just a press at the centre, held for the moves that follow.
    Drag(0, 1, 0, false);
    for (int i = 0; i < 10; ++i) {
        engine.input().PointerMove({360, 640.0f + 10 * (i + 1)});
        Frame();
    }
    EXPECT_FLOAT_EQ(view->offset(), 100);
    EXPECT_FLOAT_EQ(content->localPosition().y, 100) << "the content is pulled up";
    // 900 units above the press would mean an offset of 900, and 900 below it -900; the range cuts
    // these to 400 and 0.
    engine.input().PointerMove({360, 640 + 900});
    Frame();
    EXPECT_FLOAT_EQ(view->offset(), 400) << "clamped at the bottom of the content";
    engine.input().PointerMove({360, 640 - 900});
    Frame();
    EXPECT_FLOAT_EQ(view->offset(), 0) << "clamped at its top";
    // The content hangs from the viewport's top edge.
    auto place = UILayout::Place(*content);
    EXPECT_FLOAT_EQ(place.rect.h, 1000);
    // The content's own origin lands on the viewport's top edge: the centre at 640 plus half the
    // height of 600.
    EXPECT_FLOAT_EQ(place.toCanvas.Apply({0, 0}).y, 640 + 300);
}

TEST_F(ScrollViewTest, AFlingCarriesOnSlowingDownAndNeverPassesTheEnd) {
    Drag(-200, 4, 5);  // 4 units a frame: 256 units a second
    float released = view->offset();
    EXPECT_GT(view->velocity(), 100);
    for (int i = 0; i < 16; ++i) Frame();
    float later = view->offset();
    EXPECT_GT(later, released) << "it carries on";
    float speed = view->velocity();
    EXPECT_LT(speed, 256) << "slowing down";
    // 512 frames of 1/64 s are eight seconds, ample time for the fling to die out. The speed must
    // then be exactly 0, not merely small.
    for (int i = 0; i < 64 * 8; ++i) Frame();
    EXPECT_EQ(view->velocity(), 0) << "and stops";
    EXPECT_LE(view->offset(), view->maxOffset());

    // Only 10 units are left, and the drag asks for 3 * 30 = 90. The end is reached during the
    // drag itself, and the speed must drop to 0 there instead of pushing on.
    view->SetOffset(390);
    Drag(-200, 30, 3);  // a hard fling into the end
    for (int i = 0; i < 64; ++i) Frame();
    EXPECT_FLOAT_EQ(view->offset(), 400);
    EXPECT_EQ(view->velocity(), 0);
}

TEST_F(ScrollViewTest, APressOutsideOrShortContentMovesNothing) {
    // The viewport covers x from 160 to 560 and y from 340 to 940, so this press misses it and the
    // 200 units of movement that follow must not scroll.
    engine.input().PointerDown({20, 20});
    Frame();
    engine.input().PointerMove({20, 220});
    Frame();
    engine.input().PointerUp({20, 220});
    Frame();
    EXPECT_FLOAT_EQ(view->offset(), 0);
    // Content shorter than the viewport leaves no room to scroll, so the normalized position has
    // no range to divide by and must read 0.
    view->contentHeight = 300;
    Drag(0, 20, 5);
    EXPECT_FLOAT_EQ(view->offset(), 0);
    EXPECT_FLOAT_EQ(view->normalizedPosition(), 0);
    view->contentHeight = 1000;
    // Half of the range of 400 is 200.
    view->SetNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(view->offset(), 200);
}

TEST(GridLayout, CellsInRowsFromTheUpperLeftSkippingHiddenChildren) {
    // Must come before Build, which looks up "GridLayout" by its type name.
    RegisterEngineComponents();
    Engine engine;
    GameObject* g = engine.CreateObject("Levels");
    for (int i = 0; i < 6; ++i) engine.CreateObject("Cell" + std::to_string(i), g);
    // The hidden child takes no cell, so child 3 moves up into the first cell of the second row.
    g->GetChild(2)->SetActive(false);
    std::string err;
    ASSERT_TRUE(ComponentFactory::Build(*g, nlohmann::json::parse(R"({"type": "GridLayout", "cellSize": [100, 80],
        "spacing": [10, 20], "columns": 2, "paddingLeft": 5, "paddingTop": 7, "paddingBottom": 3})"), err))
        << err;
    auto* grid = g->GetComponent<GridLayout>();
    struct Want {
        int child;
        float x, y;
    } want[] = {{0, 55, -47}, {1, 165, -47}, {3, 55, -147}, {4, 165, -147}, {5, 55, -247}};
    // The positions are cell centres. For x, 5 + 100 / 2 = 55, and the next column is 100 + 10
    // further, at 165. For y, -(7 + 80 / 2) = -47, and each row is 80 + 20 lower.
    for (auto& w : want) {
        SCOPED_TRACE(w.child);
        GameObject* c = g->GetChild(w.child);
        EXPECT_FLOAT_EQ(c->localPosition().x, w.x);
        EXPECT_FLOAT_EQ(c->localPosition().y, w.y);
        EXPECT_FLOAT_EQ(c->GetComponent<RectTransform>()->sizeDelta.x, 100);
    }
    // Five visible children in two columns need three rows, with two gaps between them and the
    // padding above and below.
    EXPECT_FLOAT_EQ(grid->PreferredHeight(), 7 + 3 * 80 + 2 * 20 + 3);
    std::string bad;
    // Zero columns are refused when the component is built, with a reason that names the field.
    EXPECT_FALSE(ComponentFactory::Build(*engine.CreateObject("Bad"), nlohmann::json::parse(R"({"type": "GridLayout", "columns": 0})"), bad));
    EXPECT_NE(bad.find("columns"), std::string::npos);
}
