// The map's begin-booster hints of levels 10, 20 and 23 point into the level popup:
// on the reference screen the hint's arrow stands just over its booster's slot,
// the slot usable, through the arrow's whole bob, and pressing the slot ends the
// hint; and a picture of each.
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "PlayFrame.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/UILayout.h"
#include "meta/GameData.h"
#include "meta/screens/Help.h"

namespace {

class BeginBoosterHintPlacementTest : public playtest::PlayFrame {
protected:
    struct Box {
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    };
    // The object's laid-out rectangle on the screen, in pixels.
    Box Place(const eng::GameObject& g) {
        eng::UIPlacement p = eng::UILayout::Place(g);
        Box b;
        if (!p.canvas) return b;
        for (eng::Vec2 c : {p.rect.min(), p.rect.max()}) {
            eng::Vec2 s = p.canvas->CanvasToScreen(p.toCanvas.Apply(c));
            b.x0 = std::min(b.x0, s.x), b.x1 = std::max(b.x1, s.x);
            b.y0 = std::min(b.y0, s.y), b.y1 = std::max(b.y1, s.y);
        }
        return b;
    }
};

}  // namespace

TEST_F(BeginBoosterHintPlacementTest, TheMapHintOfLevelsTenTwentyAndTwentyThreePointsAtItsBoosterSlot) {
    struct Case {
        int level;
        const char* slot;
    } cases[] = {{10, "Booster2"}, {20, "Booster1"}, {23, "Booster3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        GameData::instance->SaveOpendedLevel(c.level);
        ASSERT_TRUE(engine.LoadSceneNow("Map"));
        console.Step(0.1);
        std::string error;
        ASSERT_TRUE(console.Click("Level " + std::to_string(c.level), error)) << error;
        console.Step(0.6);  // the popup has opened and the hint waits half a second
        Help* help = Help::instance.get();
        ASSERT_NE(help, nullptr);
        eng::GameObject* panel = help->current.get();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->name, "Level " + std::to_string(c.level) + " Begin Step 1");
        eng::GameObject* popup = engine.Find("LevelPopup(Clone)");
        ASSERT_NE(popup, nullptr);
        eng::GameObject* slot = popup->FindChild(c.slot);
        eng::GameObject* arrow = panel->FindDescendant("Arrow");
        ASSERT_NE(slot, nullptr);
        ASSERT_NE(arrow, nullptr);
        eng::GameObject* locked = slot->FindChild("Locked");
        EXPECT_TRUE(locked && !locked->activeSelf()) << "the slot pointed at is usable on this level";

        // Through one bob of the arrow (1.5 s), once the popup has grown to its size:
        // always over the slot's middle and above it, its point reaching just inside.
        // Screen rows count up from the bottom here.
        console.Step(0.5);
        Box b = Place(*slot);
        float top = b.y1, high = -1e9f, low = 1e9f;
        for (int k = 0; k < 16; ++k) {
            eng::Vec2 at = Screen(arrow->position());
            EXPECT_LT(std::abs(at.x - (b.x0 + b.x1) / 2), 12.0f) << "the arrow is not over the slot";
            high = std::max(high, at.y), low = std::min(low, at.y);
            console.Step(0.1);
        }
        float point = arrow->GetComponent<eng::SpriteRenderer>()->size.y / 2 * ppu();  // centre to point
        EXPECT_LT(high - top, 1.5f * ppu()) << "the arrow is far above the slot";
        EXPECT_GT(low, top) << "the arrow covers the slot";
        EXPECT_LT(low - point, top) << "the arrow's point never reaches the slot";
        EXPECT_GT(low - point, top - 0.3f * (b.y1 - b.y0)) << "the arrow hides the slot's icon";

        Render();
        std::string png = "map-level" + std::to_string(c.level) + "-begin-hint.png";
        EXPECT_TRUE(target.SavePng(std::filesystem::path(COOKIE_BINARY).parent_path() / png, error)) << error;
        // Pressing the slot pointed at ends the hint (with no stock it offers the booster).
        ASSERT_TRUE(console.Click(std::string("LevelPopup(Clone)/") + c.slot, error)) << error;
        console.Step(0.3);
        EXPECT_FALSE(help->gameObject()->activeInHierarchy()) << "the hint stays after its slot was pressed";
    }
}
