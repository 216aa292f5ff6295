#include <cstring>

#include "PlayFrame.h"
#include "engine/sdl/FrameRenderer.h"

namespace {

// Frames drawn one after another with the still parts kept in a texture show
// exactly the pixels of frames drawn item by item, through a whole turn.
class StaticLayerTest : public playtest::PlayFrame {
protected:
    StaticLayerTest() : direct(720, 1280) {}

    bool SamePixels() const {
        SDL_Surface* a = target.surface();
        SDL_Surface* b = direct.surface();
        for (int y = 0; y < a->h; ++y)
            if (std::memcmp(static_cast<const char*>(a->pixels) + y * a->pitch,
                            static_cast<const char*>(b->pixels) + y * b->pitch, size_t(a->w) * 4) != 0)
                return false;
        return true;
    }

    eng::OffscreenTarget direct;
};

TEST_F(StaticLayerTest, ATurnLooksTheSameDrawnFromTheTextureAsDrawnItemByItem) {
    Play(999, 1);
    target.frame().ComposeStaticLayers(true);
    int frames = 0, differing = 0, fromTexture = 0, fewer = 0;
    engine.onRender = [&] {
        target.Render(engine);
        direct.Render(engine);
        ++frames;
        if (!SamePixels() && differing++ == 0) ADD_FAILURE() << "first difference at frame " << frames;
        int composed = target.frame().drawCalls(), plain = direct.frame().drawCalls();
        fromTexture += composed < plain;
        fewer += plain - composed;
    };
    engine.Advance(0.3);  // at rest: the texture is made
    std::string error;
    ASSERT_TRUE(console.Drag(3, 4, app::PlayConsole::Direction::up, error)) << error;
    ASSERT_TRUE(console.Settle(error)) << error;
    engine.Advance(0.3);
    engine.onRender = nullptr;
    EXPECT_EQ(differing, 0) << "of " << frames << " frames";
    // Most frames of a turn start from the texture, and they draw far less.
    EXPECT_GT(fromTexture, frames / 2) << "of " << frames;
    EXPECT_GT(fewer / frames, 50);
}

}  // namespace
