/*
 * Runs a small scene through a WindowPresenter on an offscreen target and checks that it presents
 * only frames that look different from the last one. Each visible change must cause one present,
 * and the unchanged frame after it must cause none.
 */
#include <gtest/gtest.h>

#include <functional>

#include "SdlTestUtil.h"
#include "engine/SpriteMask.h"
#include "engine/sdl/WindowPresenter.h"

using namespace eng;
using sdltest::Rgb;

namespace {

class WindowPresenterTest : public sdltest::OffscreenScene {
protected:
    WindowPresenterTest() : presenter(target.renderer(), target.frame(), stats) {
        piece = Square("Piece", {0, 0, 0}, Rgb(200, 40, 40));
        auto* canvas = CanvasObject();
        label = Element("Label", canvas, {0, 200}, {200, 50})->AddComponent<UIText>();
        label->text = "10";
        bar = Element("Bar", canvas, {0, -200}, {200, 20})->AddComponent<UIImage>();
    }
    // Runs a frame with the presenter as the draw hook; whether it presented.
    bool Frame() {
        int before = presenter.presented();
        // The hook is set for this one frame and cleared below, so the presenter draws only when a
        // test asks for it.
        engine.onRender = [&] { presenter.Render(engine, target.gameArea()); };
        engine.Frame(1 / 60.f);
        engine.onRender = nullptr;
        return presenter.presented() > before;
    }

    // Members are constructed in the order of declaration, so the stats must stand before the
    // presenter, whose constructor receives them.
    FrameStats stats;
    WindowPresenter presenter;
    GameObject* piece = nullptr;
    UIText* label = nullptr;
    UIImage* bar = nullptr;
};

TEST_F(WindowPresenterTest, PresentsOnlyWhenWhatTheFrameShowsChanged) {
    ASSERT_TRUE(Frame()) << "the first frame is always drawn";
    EXPECT_FALSE(Frame());
    EXPECT_FALSE(Frame());
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    // The changes pile up on one scene. The piece is hidden only after the entries that alter it,
    // because a change to a hidden piece would not show.
    const Change changes[] = {
        {"a move", [&] { piece->SetLocalPosition({0.5f, 0, 0}); }},
        {"a turn", [&] { piece->SetLocalRotation(30); }},
        {"a scale", [&] { piece->SetLocalScale({2, 2, 1}); }},
        {"a tint", [&] { piece->GetComponent<SpriteRenderer>()->color = Rgb(40, 200, 40); }},
        {"a fade", [&] { piece->GetComponent<SpriteRenderer>()->color.a = 0.5f; }},
        {"another sprite", [&] { piece->GetComponent<SpriteRenderer>()->sprite = "Sprites/Sample/cookie_blue"; }},
        {"a text", [&] { label->text = "20"; }},
        {"a text size", [&] { label->fontSize = 40; }},
        {"a fill", [&] { bar->fillMethod = FillMethod::Horizontal, bar->fillAmount = 0.5f; }},
        {"a mask", [&] { engine.CreateObject("Mask")->AddComponent<SpriteMask>(); }},
        {"a hidden object", [&] { piece->SetActive(false); }},
        {"the background", [&] { camera->backgroundColor = Rgb(0, 0, 90); }},
    };
    for (const Change& c : changes) {
        c.apply();
        EXPECT_TRUE(Frame()) << c.what;
        EXPECT_FALSE(Frame()) << "nothing changed after " << c.what;
    }
    presenter.Invalidate();  // a resize or an expose
    // Nothing in the scene differs here, so the present comes from the invalidation alone, and it
    // is used up after one frame.
    EXPECT_TRUE(Frame());
    EXPECT_FALSE(Frame());
}

}  // namespace
