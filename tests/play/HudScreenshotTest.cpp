// The level display drawn: a level with four targets shows every slot's picture
// and number, every label stays on its panel, and the display never covers the
// board of any shipped level.
#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <string>

#include "PlayFrame.h"
#include "board/Board.h"
#include "board/Node.h"
#include "board/Tile.h"
#include "board/targets/UITarget.h"
#include "board/targets/UITop.h"
#include "core/LevelLoader.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/UIImage.h"
#include "engine/UILayout.h"
#include "engine/UIText.h"

namespace {
using playtest::PixelBox;


namespace fs = std::filesystem;

// Loads levels through the play console, lets the board settle, and measures the level display in
// pixels against its own panels and the board. Slot and panel checks compare boxes, while the
// four-target test also renders and looks at what each picture and label drew. Rows count up from
// the bottom, so a box's y0 is its lower edge and the board has to stay below it.
class HudScreenshotTest : public playtest::PlayFrame {
protected:
    Board& board() { return *console.board(); }

    // The highest pixel row of the board's frame.
    int BoardTop() {
        float top = -1e9f;
        // Null nodes and tiles of type NONE are skipped, so holes in the top row do not raise the
        // result. A tile's position is its centre, hence the border offset added on top.
        for (auto& n : board().nodes)
            if (n && n->tile && n->tile->type != TILE_TYPE::NONE)
                top = std::max(top, n->tile->gameObject()->position().y + Tile{}.borderPosition + 0.08f);
        return int(Screen({0, top, 0}).y);
    }
};

TEST_F(HudScreenshotTest, ALevelWithFourTargetsShowsEverySlotAndTheBoardStaysClear) {
    LevelLoader& loader = *LevelLoader::instance;
    loader.level = 999;
    ASSERT_TRUE(loader.LoadLevel(false));
    // A copy, so the edits below leave the loader's own definition alone. Only targets 1 and 4 are
    // set here; the 4 and 2 expected in the middle slots come from level 999 itself.
    LevelDefinition level = loader.definition();
    level.SetTarget(1, TARGET_TYPE::COOKIE, 25, 3);
    level.SetTarget(4, TARGET_TYPE::COLUMN_ROW_BREAKER, 3, 0);
    // Seeded before the load so that the random choices made from here on repeat from run to run.
    engine.random().Seed(11);
    std::string error;
    ASSERT_TRUE(console.LoadDefinition(level, 999, error)) << error;
    ASSERT_TRUE(console.Settle(error)) << error;
    Render();
    std::filesystem::path shot = std::filesystem::path(COOKIE_BINARY).parent_path() / "hud-four-targets.png";
    ASSERT_TRUE(target.SavePng(shot, error)) << error;
    EXPECT_TRUE(target.frame().sprites().placeholderPaths().empty())
        << "served the placeholder: " << *target.frame().sprites().placeholderPaths().begin();

    UITarget& panel = *board().UITarget;
    UITop& top = *board().UITop;
    eng::UIImage* pictures[] = {panel.target1.get(), panel.target2.get(), panel.target3.get(), panel.target4.get()};
    eng::UIText* amounts[] = {panel.target1Amount.get(), panel.target2Amount.get(), panel.target3Amount.get(),
                              panel.target4Amount.get()};
    const char* numbers[] = {"25", "4", "2", "3"};
    PixelBox panelBox = Box(*panel.gameObject());
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE("slot " + std::to_string(k + 1));
        EXPECT_EQ(amounts[k]->text, numbers[k]);
        EXPECT_FALSE(pictures[k]->sprite.empty());
        // The picture's parent is the slot's frame, which both the picture and the number must
        // stay within, give or take one pixel.
        PixelBox frame = Box(*pictures[k]->gameObject()->parent());
        PixelBox picture = Drawn(*pictures[k]), number = Drawn(*amounts[k]);
        ASSERT_FALSE(picture.empty()) << "no picture drawn";
        ASSERT_FALSE(number.empty()) << "no number drawn";
        EXPECT_TRUE(picture.Inside(frame, 1));
        EXPECT_TRUE(number.Inside(frame, 1)) << "the number runs off its slot";
        EXPECT_TRUE(frame.Inside(panelBox, 0));
        EXPECT_GT(number.y1 - number.y0, 20) << "too small to read";
    }
    // Slots do not overlap.
    for (int k = 0; k < 3; ++k)
        EXPECT_LT(Box(*pictures[k]->gameObject()->parent()).x1, Box(*pictures[k + 1]->gameObject()->parent()).x0);
    // The top panel's labels stay on it.
    PixelBox topBox = Box(*top.gameObject());
    for (eng::UIText* label : {top.levelText.get(), top.scoreText.get(), top.movesText.get()}) {
        SCOPED_TRACE(label->gameObject()->name);
        PixelBox drawn = Drawn(*label);
        ASSERT_FALSE(drawn.empty());
        EXPECT_TRUE(drawn.Inside(topBox, 0));
    }
    EXPECT_EQ(top.levelText->text, "Level 999");
    // Rules out a board top far below the screen, with which the next check would pass without
    // proving anything.
    EXPECT_GT(BoardTop() + 8, 0);
    EXPECT_LT(BoardTop() + 8, panelBox.y0) << "the display covers the board";
}

TEST_F(HudScreenshotTest, TheDisplayNeverCoversTheBoardOfAShippedLevel) {
    // Level 0 here: a level whose only target is a score, which no slot counts.
    fs::path scoreOnly = fs::temp_directory_path() / ("cookie-score-" + std::to_string(::getpid()) + ".txt");
    std::ofstream(scoreOnly) << "target_1: 1,2500\n\n?. ?. ?. ?. ?. ?. ?.\n?. ?. ?. ?. ?. ?. ?.\n?. ?. ?. ?. ?. ?. ?.\n"
                                "?. ?. ?. ?. ?. ?. ?.\n?. ?. ?. ?. ?. ?. ?.\n?. ?. ?. ?. ?. ?. ?.\n";
    for (int number : {1, 2, 3, 999, 0}) {
        SCOPED_TRACE("level " + std::to_string(number));
        if (number == 0) {
            std::string error;
            engine.random().Seed(3);
            ASSERT_TRUE(console.LoadFile(scoreOnly, error)) << error;
            ASSERT_TRUE(console.Settle(error)) << error;
        } else {
            Play(number, 3);
        }
        PixelBox hud = Box(*board().UITarget->gameObject());
        // The lower of the two panels' bottom edges is the one that could reach the board first.
        hud.y0 = std::min(hud.y0, Box(*board().UITop->gameObject()).y0);
        EXPECT_LT(BoardTop() + 8, hud.y0);
        // The slots in use sit inside the panel, centred.
        UITarget& panel = *board().UITarget;
        // An equality of two conditions: slot 1 must be hidden for the score-only level and shown
        // for all the others.
        EXPECT_EQ(number == 0, !panel.target1->gameObject()->parent()->activeInHierarchy());
        PixelBox panelBox = Box(*panel.gameObject());
        // Inverted start values, so left <= right holds only once at least one active slot has
        // been measured. That comparison then stands for "some slot is in use".
        int left = INT_MAX, right = INT_MIN;
        for (eng::UIImage* p : {panel.target1.get(), panel.target2.get(), panel.target3.get(), panel.target4.get()}) {
            eng::GameObject* frame = p->gameObject()->parent();
            if (!frame->activeInHierarchy()) continue;
            PixelBox b = Box(*frame);
            EXPECT_TRUE(b.Inside(panelBox, 0));
            left = std::min(left, b.x0), right = std::max(right, b.x1);
        }
        // A level without counted targets (one that wants a score) shows no empty panel.
        EXPECT_EQ(panel.gameObject()->GetComponent<eng::UIImage>()->enabled(), left <= right);
        if (left <= right) {
            // Compares midpoints: slots from 100 to 620 in a panel from 60 to 660 both give 360.
            // The three pixels absorb rounding to whole pixels.
            EXPECT_NEAR((left + right) / 2, (panelBox.x0 + panelBox.x1) / 2, 3);
        }
    }
    fs::remove(scoreOnly);
}

}  // namespace
