// The first tutorial panel of a booster's level points at that booster's button:
// on the reference screen the panel's arrow stands over the button, just above it.
#include <climits>
#include <cstdlib>

#include "PlayFrame.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/UILayout.h"
#include "meta/GameData.h"
#include "meta/screens/Help.h"

namespace {

// Plays each booster's level in turn and compares two things in screen pixels: the tutorial arrow,
// projected from its world position, and the booster's button, projected from its canvas layout.
// The opened level is set before play starts, and the panel is then read from the shared Help
// instance.
class BoosterHintPlacementTest : public playtest::PlayFrame {
protected:
    // The object's rectangle on the screen, in pixels (left, right, and the two rows).
    struct Box {
        // Starts inside out, so the first corner sets all four sides. An object without a canvas
        // keeps this inverted box.
        int x0 = INT_MAX, y0 = INT_MAX, x1 = INT_MIN, y1 = INT_MIN;
    };
    Box Place(const eng::GameObject& g) {
        eng::UIPlacement p = eng::UILayout::Place(g);
        Box b;
        if (!p.canvas) return b;
        const eng::Rect& r = p.rect;
        // Two opposite corners are enough, and taking min and max of both keeps the box ordered
        // even if the projection flips an axis.
        for (eng::Vec2 c : {r.min(), r.max()}) {
            eng::Vec2 s = p.canvas->CanvasToScreen(p.toCanvas.Apply(c));
            b.x0 = std::min(b.x0, int(s.x)), b.x1 = std::max(b.x1, int(s.x));
            b.y0 = std::min(b.y0, int(s.y)), b.y1 = std::max(b.y1, int(s.y));
        }
        return b;
    }
};

}  // namespace

TEST_F(BoosterHintPlacementTest, TheFirstPanelOfABoostersLevelPointsAtItsButton) {
    struct Case {
        int level;
        const char* button;
    } cases[] = {{7, "SingleBooster"}, {12, "RowBooster"}, {15, "ColumnBooster"}, {18, "RainbowBooster"},
                 {25, "OvenBooster"}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        GameData::instance->openedLevel = c.level;
        Play(c.level, 5);
        Help* help = Help::instance.get();
        ASSERT_NE(help, nullptr);
        eng::GameObject* panel = help->current.get();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->name, "Level " + std::to_string(c.level) + " Step 1");
        eng::GameObject* arrow = panel->FindDescendant("Arrow");
        eng::GameObject* button = engine.Find(c.button);
        ASSERT_NE(arrow, nullptr);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->activeInHierarchy());
        eng::Vec2 tip = Screen(arrow->position());
        Box b = Place(*button);
        EXPECT_LT(std::abs(tip.x - (b.x0 + b.x1) / 2.0f), 12.0f) << "the arrow is not over the button";
        // Distance to the nearer edge, whichever way rows count: for a button on rows 100 to 180
        // and an arrow at 200, the distances are 100 and 20, so 20 is used.
        float above = std::min(std::abs(tip.y - b.y0), std::abs(tip.y - b.y1));
        EXPECT_LT(above, 1.5f * ppu()) << "the arrow is far from the button";
        EXPECT_FALSE(tip.y > std::min(b.y0, b.y1) && tip.y < std::max(b.y0, b.y1)) << "the arrow covers the button";
    }
}
