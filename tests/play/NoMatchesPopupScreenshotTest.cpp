// The no-matches popup drawn over the play scene: its art where its panel is, its
// texts inside their boxes and the panel, the board dimmed behind it.
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "PlayFrame.h"
#include "board/Board.h"
#include "board/Node.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "engine/sdl/FontLibrary.h"

namespace {
using playtest::Raster;

class NoMatchesPopupScreenshotTest : public playtest::PlayFrame {
protected:
    // Mean colour of a screen rectangle (game pixels, origin bottom left).
    static void Mean(const eng::OffscreenTarget& t, int x0, int y0, int x1, int y1, double out[3]) {
        out[0] = out[1] = out[2] = 0;
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x, ++n) {
                eng::Rgba p = t.GamePixel(x, y);
                out[0] += p.r, out[1] += p.g, out[2] += p.b;
            }
        for (int k = 0; k < 3; ++k) out[k] /= std::max(n, 1);
    }
};

TEST_F(NoMatchesPopupScreenshotTest, ThePopupShowsItsArtAndTextsOverTheDimmedBoard) {
    engine.random().Seed(1);
    std::string error;
    ASSERT_TRUE(console.LoadFile(std::filesystem::path(COOKIE_SOURCE_DIR) / "tests/hints/NoMoves.txt", error)) << error;
    Board& board = *console.board();
    // Just before the search: the board as it is drawn without the popup.
    console.Step(1.9);
    ASSERT_EQ(board.state, GAME_STATE::OPENING_POPUP);
    Render();
    eng::Vec2 corner = Screen(board.GetNode(0, 0)->gameObject()->TransformPoint(board.NodeLocalPosition(0, 0)));
    double plain[3];
    Mean(target, int(corner.x) - 10, int(corner.y) - 10, int(corner.x) + 10, int(corner.y) + 10, plain);

    for (int f = 0; f < 60 && board.state != GAME_STATE::NO_MATCHES_REGENERATING; ++f) console.Step(1.0 / 60);
    ASSERT_EQ(board.state, GAME_STATE::NO_MATCHES_REGENERATING);
    console.Step(0.6);  // faded and grown in
    Render();
    auto shot = std::filesystem::temp_directory_path() / "cookie-no-matches.png";
    ASSERT_TRUE(target.SavePng(shot, error)) << error;
    EXPECT_TRUE(target.frame().sprites().placeholderPaths().empty());

    eng::GameObject* popup = engine.Find(Board::kNoMatchesPopup);
    ASSERT_NE(popup, nullptr);
    eng::GameObject* panel = popup->FindChild("Panel");
    ASSERT_NE(panel, nullptr);
    eng::Canvas* canvas = popup->parent()->GetComponent<eng::Canvas>();
    ASSERT_NE(canvas, nullptr);
    float scale = canvas->scaleFactor();
    eng::Vec2 size = canvas->size();
    // The panel: its art at its place (the band between the title and the message,
    // where no text lies), whole on screen.
    auto* rt = panel->GetComponent<eng::RectTransform>();
    eng::Vec2 centre{size.x * 0.5f + panel->localPosition().x, size.y * 0.5f + panel->localPosition().y};
    float w = rt->sizeDelta.x, h = rt->sizeDelta.y;
    EXPECT_GE((centre.x - w / 2) * scale, 0);
    EXPECT_LE((centre.x + w / 2) * scale, float(engine.screenWidth));
    EXPECT_GE((centre.y - h / 2) * scale, 0);
    EXPECT_LE((centre.y + h / 2) * scale, float(engine.screenHeight));
    auto art = Raster::Of(panel->GetComponent<eng::UIImage>()->sprite, int(std::lround(w * scale)), int(std::lround(h * scale)));
    ASSERT_TRUE(art);
    double want[3] = {0, 0, 0}, got[3];
    int n = 0, top = art->h * 150 / 420, bottom = art->h * 300 / 420;
    for (int y = top; y < bottom; ++y)
        for (int x = art->w / 15; x < art->w * 14 / 15; ++x, ++n) {
            want[0] += art->At(x, y).r, want[1] += art->At(x, y).g, want[2] += art->At(x, y).b;
        }
    int left = int((centre.x - w / 2) * scale);
    int yTop = int((centre.y + h / 2) * scale);
    Mean(target, left + art->w / 15, yTop - bottom, left + art->w * 14 / 15, yTop - top, got);
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(got[k], want[k] / n, 14) << "channel " << k;

    // The texts fit their boxes, and the boxes lie inside the panel.
    eng::FontLibrary fonts;
    int texts = 0;
    for (eng::UIText* t : popup->GetComponentsInChildren<eng::UIText>()) {
        SCOPED_TRACE(t->text);
        ++texts;
        auto* box = t->gameObject()->GetComponent<eng::RectTransform>();
        TTF_Font* font = fonts.Get(t->bold, int(std::lround(t->fontSize * scale)), 0);
        ASSERT_NE(font, nullptr);
        int tw = 0, th = 0;
        ASSERT_EQ(TTF_SizeUTF8(font, t->text.c_str(), &tw, &th), 0);
        float outline = t->outline ? 2 * t->outlineWidth : 0;
        EXPECT_LE(tw + outline * scale, box->sizeDelta.x * scale);
        EXPECT_LE(th, box->sizeDelta.y * scale * 1.2f);
        eng::Vec3 at = t->gameObject()->localPosition();
        EXPECT_LE(std::fabs(at.x) + box->sizeDelta.x / 2, w / 2);
        EXPECT_LE(std::fabs(at.y) + box->sizeDelta.y / 2, h / 2);
    }
    EXPECT_EQ(texts, 2);

    // The board behind it is dimmed.
    double dimmed[3];
    Mean(target, int(corner.x) - 10, int(corner.y) - 10, int(corner.x) + 10, int(corner.y) + 10, dimmed);
    for (int k = 0; k < 3; ++k) EXPECT_LT(dimmed[k], plain[k] * 0.5 + 12) << "channel " << k;
}

}  // namespace
