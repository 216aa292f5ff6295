// The no-matches popup drawn over the play scene: whole on screen, its picture at
// its place, its texts inside their boxes and the panel, the scene dimmed behind it.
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
    // Just before the search: the scene as it is drawn without the popup, below the board.
    console.Step(1.9);
    ASSERT_EQ(board.state, GAME_STATE::OPENING_POPUP);
    Render();
    double plain[3];
    Mean(target, 340, 200, 380, 240, plain);

    for (int f = 0; f < 60 && board.state != GAME_STATE::NO_MATCHES_REGENERATING; ++f) console.Step(1.0 / 60);
    ASSERT_EQ(board.state, GAME_STATE::NO_MATCHES_REGENERATING);
    console.Step(0.6);  // grown in, the background faded in
    Render();
    auto shot = std::filesystem::temp_directory_path() / "cookie-no-matches.png";
    ASSERT_TRUE(target.SavePng(shot, error)) << error;
    EXPECT_TRUE(target.frame().sprites().placeholderPaths().empty());

    eng::GameObject* popup = engine.Find(Board::kNoMatchesPopup);
    ASSERT_NE(popup, nullptr);
    eng::Canvas* canvas = popup->parent()->GetComponent<eng::Canvas>();
    ASSERT_NE(canvas, nullptr);
    float scale = canvas->scaleFactor();
    eng::Vec2 size = canvas->size();
    // The panel lies whole on screen ...
    auto* rt = popup->GetComponent<eng::RectTransform>();
    eng::Vec2 centre{size.x * 0.5f + popup->localPosition().x, size.y * 0.5f + popup->localPosition().y};
    float w = rt->sizeDelta.x, h = rt->sizeDelta.y;
    EXPECT_GE((centre.x - w / 2) * scale, 0);
    EXPECT_LE((centre.x + w / 2) * scale, float(engine.screenWidth));
    EXPECT_GE((centre.y - h / 2) * scale, 0);
    EXPECT_LE((centre.y + h / 2) * scale, float(engine.screenHeight));
    // ... with its picture drawn at its place.
    eng::GameObject* picture = popup->FindChild("Picture");
    ASSERT_NE(picture, nullptr);
    eng::Vec2 psize = picture->GetComponent<eng::RectTransform>()->sizeDelta;
    eng::Vec2 pcentre{centre.x + picture->localPosition().x, centre.y + picture->localPosition().y};
    auto art = Raster::Of(picture->GetComponent<eng::UIImage>()->sprite, int(std::lround(psize.x * scale)),
                          int(std::lround(psize.y * scale)));
    ASSERT_TRUE(art);
    double want[3] = {0, 0, 0}, got[3];
    int n = 0, x0 = art->w / 5, x1 = art->w * 4 / 5, y0 = art->h / 5, y1 = art->h * 4 / 5;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x, ++n) {
            // The picture's clear parts show the panel; its drawn parts are compared.
            if (art->At(x, y).a < 255) {
                --n;
                continue;
            }
            want[0] += art->At(x, y).r, want[1] += art->At(x, y).g, want[2] += art->At(x, y).b;
        }
    ASSERT_GT(n, 100);
    int left = int(std::lround((pcentre.x - psize.x / 2) * scale));
    int top = int(std::lround((pcentre.y + psize.y / 2) * scale));
    double sum[3] = {0, 0, 0};
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            if (art->At(x, y).a < 255) continue;
            eng::Rgba p = target.GamePixel(left + x, top - 1 - y);
            sum[0] += p.r, sum[1] += p.g, sum[2] += p.b;
        }
    for (int k = 0; k < 3; ++k) got[k] = sum[k] / n;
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

    // The scene behind it is dimmed.
    double dimmed[3];
    Mean(target, 340, 200, 380, 240, dimmed);
    for (int k = 0; k < 3; ++k) EXPECT_LT(dimmed[k], plain[k] * 0.5 + 12) << "channel " << k;
}

}  // namespace
