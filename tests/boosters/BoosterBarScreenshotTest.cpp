// The booster bar drawn in the play scene: every button with its stock on its
// badge, the armed look, and the bar clear of the board and the settings button
// on every shipped level.
#include <algorithm>
#include <climits>
#include <string>

#include "board/Board.h"
#include "board/Node.h"
#include "board/Tile.h"
#include "board/boosters/Booster.h"
#include "core/LevelLoader.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/UIImage.h"
#include "engine/UILayout.h"
#include "engine/UIText.h"
#include "meta/GameData.h"
#include "tests/play/PlayFrame.h"

namespace {
using playtest::PixelBox;


// Writes a box as its two corners, for instance "(0, 0)-(719, 1279)"; it serves the failure
// messages alone.
std::string Show(const PixelBox& b) {
    return "(" + std::to_string(b.x0) + ", " + std::to_string(b.y0) + ")-(" + std::to_string(b.x1) + ", " +
           std::to_string(b.y1) + ")";
}

// Works in pixels of the rendered screen: Box and Drawn measure the UI, and BoardBottom brings the
// board's world coordinates through Screen so that the two can be compared.
class BoosterBarScreenshotTest : public playtest::PlayFrame {
protected:
    Board& board() { return *console.board(); }
    Booster& bar() { return *Booster::instance; }

    // The lowest pixel row of the board's frame.
    int BoardBottom() {
        // Starts far above the board so that the first real tile replaces it. Cells without a
        // tile, or with a NONE tile, draw no frame and are skipped. From each remaining tile the
        // border and a further 0.08 are taken off, so the result is the frame's outer edge and not
        // the tile's centre.
        float bottom = 1e9f;
        for (auto& n : board().nodes)
            if (n && n->tile && n->tile->type != TILE_TYPE::NONE)
                bottom = std::min(bottom, n->tile->gameObject()->position().y - Tile{}.borderPosition - 0.08f);
        return int(Screen({0, bottom, 0}).y);
    }
    // A shipped level's board, played as level 25 so the whole bar shows.
    void PlayAsLevel25(int number) {
        // The function has to stay void, because ASSERT_TRUE returns from it without a value.
        LevelLoader& loader = *LevelLoader::instance;
        loader.level = number;
        ASSERT_TRUE(loader.LoadLevel(false));
        LevelDefinition level = loader.definition();
        // Seeded before the load, so whatever the board draws at random comes out the same in each
        // run.
        engine.random().Seed(5);
        std::string error;
        ASSERT_TRUE(console.LoadDefinition(level, 25, error)) << error;
        ASSERT_TRUE(console.Settle(error)) << error;
    }
};

// The order is the one expected on screen from left to right. The first test compares each button
// with the entry before it and reads its stock by the same index, so a new kind must go in at its
// place on the bar.
constexpr BOOSTER_TYPE kKinds[] = {BOOSTER_TYPE::SINGLE_BREAKER, BOOSTER_TYPE::ROW_BREAKER,
                                   BOOSTER_TYPE::COLUMN_BREAKER, BOOSTER_TYPE::RAINBOW_BREAKER,
                                   BOOSTER_TYPE::OVEN_BREAKER};

TEST_F(BoosterBarScreenshotTest, TheBarShowsEveryButtonWithItsStockAndTheArmedOne) {
    // The stocks are saved before Play and no UpdateAmount follows, so the bar has to read them
    // itself as it starts. They cover an empty stock, single digits and two digits.
    GameData& data = *GameData::instance;
    data.SaveSingleBreaker(3);
    data.SaveRowBreaker(0);
    data.SaveColumnBreaker(12);
    data.SaveRainbowBreaker(1);
    data.SaveOvenBreaker(99);
    Play(999, 11);
    std::string error;
    // Arming needs the stock of 1 given above; with 0 the press would go to the purchase popup
    // instead.
    ASSERT_TRUE(console.Click("RainbowBooster", error)) << error;
    ASSERT_EQ(board().booster, BOOSTER_TYPE::RAINBOW_BREAKER);
    Render();
    std::filesystem::path shot = std::filesystem::path(COOKIE_BINARY).parent_path() / "booster-bar.png";
    // Saved before the checks on the layout, so the picture is there to look at when one of them
    // fails.
    ASSERT_TRUE(target.SavePng(shot, error)) << error;
    // The message may dereference begin() because gtest builds it only on failure, when the set
    // has an entry.
    EXPECT_TRUE(target.frame().sprites().placeholderPaths().empty())
        << "served the placeholder: " << *target.frame().sprites().placeholderPaths().begin();

    // Corners are inclusive: a screen of 720 by 1280 pixels ends at 719 and 1279.
    PixelBox screen{0, 0, 719, 1279};
    PixelBox panel = Box(*bar().panel);
    EXPECT_TRUE(panel.Inside(screen, 0)) << Show(panel);
    const char* stocks[] = {"3", "0", "12", "1", "99"};
    for (int k = 0; k < 5; ++k) {
        BOOSTER_TYPE t = kKinds[k];
        eng::GameObject* button = bar().Button(t);
        SCOPED_TRACE(button->name);
        ASSERT_TRUE(button->activeInHierarchy());
        PixelBox face = Box(*button);
        EXPECT_TRUE(face.Inside(panel, 0)) << Show(face) << " off the panel " << Show(panel);
        // The first button has no left neighbour. For the others the strict comparison means that
        // no pixel column is shared.
        if (k) {
            EXPECT_LT(Box(*bar().Button(kKinds[k - 1])).x1, face.x0) << "buttons overlap";
        }
        eng::UIText* amount = bar().Amount(t);
        EXPECT_EQ(amount->text, stocks[k]);
        PixelBox number = Drawn(*amount);
        PixelBox badge = Box(*amount->gameObject()->parent());
        // Must stop here when nothing was drawn, as the corners of an empty box say nothing about
        // place or size.
        ASSERT_FALSE(number.empty()) << "no number drawn";
        EXPECT_TRUE(number.Inside(badge, 1)) << "the number " << Show(number) << " runs off its badge " << Show(badge);
        // With inclusive corners a difference of 13 is the least that passes, which is a number 14
        // rows high.
        EXPECT_GT(number.y1 - number.y0, 12) << "too small to read";
        EXPECT_TRUE(badge.Inside(screen, 0));
        // The armed one wears its ring; the others are greyed.
        eng::GameObject* ring = bar().Highlight(t);
        EXPECT_EQ(ring->activeInHierarchy(), t == BOOSTER_TYPE::RAINBOW_BREAKER);
        if (t == BOOSTER_TYPE::RAINBOW_BREAKER) {
            EXPECT_FALSE(Drawn(*ring->GetComponent<eng::UIImage>()).empty());
        } else {
            EXPECT_LT(button->GetComponent<eng::UIImage>()->stateTint.a, 1.0f);
        }
    }
}

TEST_F(BoosterBarScreenshotTest, TheBarNeverCoversTheBoardOrTheSettingsButtonOfAShippedLevel) {
    for (int number : {1, 2, 3, 999}) {
        SCOPED_TRACE("level " + std::to_string(number));
        PlayAsLevel25(number);
        // Confirms that the last button is showing before anything is measured, as the boxes below
        // are meant for the full bar.
        ASSERT_TRUE(bar().Button(BOOSTER_TYPE::OVEN_BREAKER)->activeInHierarchy());
        // Grows from the panel to take in each button, ring and badge, since rings and badges may
        // stick out past the panel's edge.
        PixelBox whole = Box(*bar().panel);
        for (BOOSTER_TYPE t : kKinds) {
            PixelBox b = Box(*bar().Button(t));
            whole.Add(b.x0, b.y0), whole.Add(b.x1, b.y1);
            PixelBox ring = Box(*bar().Highlight(t));
            whole.Add(ring.x0, ring.y0), whole.Add(ring.x1, ring.y1);
            PixelBox badge = Box(*bar().Amount(t)->gameObject()->parent());
            whole.Add(badge.x0, badge.y0), whole.Add(badge.x1, badge.y1);
        }
        // Pixel y grows upwards here, so y1 is the bar's top edge. The 4 keeps a gap: a bar ending
        // at 200 needs the board's frame to start at 205 or higher.
        EXPECT_LT(whole.y1 + 4, BoardBottom()) << "the bar " << Show(whole) << " reaches the board";
        eng::GameObject* settings = engine.Find("UIRoot")->FindDescendant("Settings");
        ASSERT_NE(settings, nullptr);
        PixelBox gear = Box(*settings);
        EXPECT_FALSE(whole.Overlaps(gear)) << "the bar " << Show(whole) << " covers the settings button " << Show(gear);
        EXPECT_TRUE(whole.Inside(PixelBox{0, 0, 719, 1279}, 0));
    }
}

}  // namespace
