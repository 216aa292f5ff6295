// Pictures of the win and lose popups over the board: their art drawn, nothing
// served a placeholder, the board dimmed around them.
#include "tests/play/PlayFrame.h"

#include <fstream>

#include "engine/GameObject.h"
#include "engine/UILayout.h"

using namespace playtest;

namespace {

const char* kBoard = "\n## ## ## ## ##\no. g. b. p. y.\nb. b. y. r. g.\ng. p. r. o. p.\n";

class LevelEndScreenshotTest : public PlayFrame {
protected:
    // Plays a level file whose one swap, (1, 2) down, makes a blue line.
    void PlayTheLine(const std::string& props) {
        std::filesystem::path file = dir / "8.txt";  // a level without a tutorial
        std::ofstream(file) << props << kBoard;
        std::string error;
        ASSERT_TRUE(console.LoadFile(file, error)) << error;
        ASSERT_TRUE(console.Settle(error)) << error;
        ASSERT_TRUE(console.Drag(1, 2, app::PlayConsole::Direction::down, error)) << error;
        ASSERT_TRUE(console.Settle(error)) << error;
    }
    eng::Rgba AtObject(const std::string& name, eng::Vec2 offset = {}) {
        eng::GameObject* g = engine.Find(name);
        EXPECT_NE(g, nullptr) << name;
        if (!g) return {};
        eng::Vec2 s = *eng::UILayout::ScreenPoint(*g, offset);
        return target.GamePixel(int(s.x), int(s.y));
    }
    eng::Rgba AtChild(const std::string& popup, const char* child, eng::Vec2 offset = {}) {
        eng::GameObject* p = engine.Find(popup);
        eng::GameObject* g = p ? p->FindDescendant(child) : nullptr;
        EXPECT_NE(g, nullptr) << popup << "/" << child;
        if (!g) return {};
        eng::Vec2 s = *eng::UILayout::ScreenPoint(*g, offset);
        return target.GamePixel(int(s.x), int(s.y));
    }
};

// Gold against the cream panel, whose blue stays above 190.
bool Gold(eng::Rgba c) { return c.r > 200 && c.g > 140 && c.b < 150; }
// A gold star's middle, not the toffee of a star still to earn.
bool GoldStar(eng::Rgba c) { return c.r > 220 && c.g > 150 && c.b < 100; }

TEST_F(LevelEndScreenshotTest, TheWinPopupShowsItsStarsCakeAndButtonOverTheDimmedBoard) {
    PlayTheLine("moves: 1\ntarget_1: 2,3,1\nscore_1_star: 10\nscore_2_star: 20\nscore_3_star: 99999\n");
    console.Step(4);
    Render();
    NoPlaceholders();
    // Two gold stars, the third still to earn.
    EXPECT_TRUE(GoldStar(AtChild("WinPopup(Clone)", "Star1"))) << "star 1";
    EXPECT_TRUE(GoldStar(AtChild("WinPopup(Clone)", "Star2"))) << "star 2";
    EXPECT_FALSE(GoldStar(AtChild("WinPopup(Clone)", "Star3Slot"))) << "star 3 is not earned";
    // The green button at the bottom of the cream panel.
    eng::Rgba next = AtChild("WinPopup(Clone)", "Next", {-150, 0});  // beside its label
    EXPECT_GT(next.g, next.r + 40);
    eng::Rgba panel = AtObject("WinPopup(Clone)", {-250, -200});
    EXPECT_GT(panel.r, 230);
    EXPECT_GT(panel.g, 200);
    // Beside the panel the screen lies under the dim.
    eng::Rgba beside = target.GamePixel(8, 1100);
    EXPECT_LT(beside.r + beside.g + beside.b, 3 * 180);
    Keep("win-popup.png");
}

TEST_F(LevelEndScreenshotTest, TheLosePopupShowsItsPricesAndFourButtons) {
    PlayTheLine("moves: 1\ntarget_1: 2,9,1\n");
    console.Step(1);
    Render();
    NoPlaceholders();
    // Green beside their labels.
    for (auto [button, x] : {std::pair{"Keep", -196.0f}, {"Skip", -196.0f}, {"Replay", -104.0f}, {"Exit", -104.0f}}) {
        eng::Rgba c = AtChild("LosePopup(Clone)", button, {x, -20});
        EXPECT_GT(c.g, c.r + 40) << button;
    }
    // The coins beside the prices are gold.
    eng::GameObject* popup = engine.Find("LosePopup(Clone)");
    ASSERT_NE(popup, nullptr);
    eng::GameObject* keep = popup->FindDescendant("Keep");
    eng::GameObject* coin = keep ? keep->FindChild("Coin") : nullptr;
    ASSERT_NE(coin, nullptr);
    eng::Vec2 s = *eng::UILayout::ScreenPoint(*coin);
    eng::Rgba gold = target.GamePixel(int(s.x), int(s.y) + 12);
    EXPECT_TRUE(Gold(gold)) << int(gold.r) << " " << int(gold.g) << " " << int(gold.b) << " at " << s.x << "," << s.y;
    Keep("lose-popup.png");
}

}  // namespace
