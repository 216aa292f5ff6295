#pragma once
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/Modes.h"
#include "app/PlayConsole.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/UIGraphic.h"
#include "engine/UILayout.h"
#include "engine/sdl/FrameRenderer.h"
#include "engine/sdl/OffscreenTarget.h"
#include "engine/sdl/SdlLibraries.h"
#include "engine/sdl/SpriteCache.h"

namespace playtest {

// A picture as the rasteriser makes it at a size, rows top first.
struct Raster {
    int w = 0, h = 0;
    std::vector<eng::Rgba> px;
    const eng::Rgba& At(int x, int y) const { return px[size_t(y * w + x)]; }

    // The sprite at `path` rasterised w x h pixels; none when it has no picture.
    static std::optional<Raster> Of(const std::string& path, int w, int h) {
        auto file = eng::SpriteCache::Resolve(path);
        if (!file || w <= 0 || h <= 0) return std::nullopt;
        SDL_Surface* s = nullptr;
        if (file->extension() == ".svg") {
            SDL_RWops* rw = SDL_RWFromFile(file->c_str(), "rb");
            if (!rw) return std::nullopt;
            s = IMG_LoadSizedSVG_RW(rw, w, h);
            SDL_RWclose(rw);
        } else {
            SDL_Surface* loaded = IMG_Load(file->c_str());
            if (loaded) {
                s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
                SDL_BlitScaled(loaded, nullptr, s, nullptr);
                SDL_FreeSurface(loaded);
            }
        }
        if (!s) return std::nullopt;
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(s);
        if (!argb) return std::nullopt;
        Raster r;
        r.w = argb->w;
        r.h = argb->h;
        r.px.resize(size_t(r.w * r.h));
        for (int y = 0; y < r.h; ++y)
            for (int x = 0; x < r.w; ++x) {
                Uint32 v = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch)[x];
                eng::Rgba& c = r.px[size_t(y * r.w + x)];
                SDL_GetRGBA(v, argb->format, &c.r, &c.g, &c.b, &c.a);
            }
        SDL_FreeSurface(argb);
        return r;
    }

    // `over` drawn on top of this picture, both centred on the same point, as the
    // renderer blends.
    void Under(const Raster& over) {
        int dx = (over.w - w) / 2, dy = (over.h - h) / 2;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                int ox = x + dx, oy = y + dy;
                if (ox < 0 || oy < 0 || ox >= over.w || oy >= over.h) continue;
                const eng::Rgba& o = over.At(ox, oy);
                eng::Rgba& c = px[size_t(y * w + x)];
                auto mix = [&](uint8_t a, uint8_t b) { return uint8_t((a * o.a + b * (255 - o.a)) / 255); };
                c = {mix(o.r, c.r), mix(o.g, c.g), mix(o.b, c.b), std::max(c.a, o.a)};
            }
    }
};

// A rectangle of game-area pixels, bottom-left origin, inclusive.
struct PixelBox {
    int x0 = INT_MAX, y0 = INT_MAX, x1 = INT_MIN, y1 = INT_MIN;
    void Add(int x, int y) { x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y); }
    bool empty() const { return x1 < x0; }
    bool Inside(const PixelBox& o, int slack) const {
        return x0 >= o.x0 - slack && x1 <= o.x1 + slack && y0 >= o.y0 - slack && y1 <= o.y1 + slack;
    }
    bool Overlaps(const PixelBox& o) const { return x0 <= o.x1 && o.x0 <= x1 && y0 <= o.y1 && o.y0 <= y1; }
};

// The whole game as the executable starts it (settings, level loader, player
// data, sound managers, every scene), drawn into a 720 x 1280 offscreen target
// and driven by the play console on the virtual clock.
class PlayFrame : public ::testing::Test {
protected:
    PlayFrame() : target(720, 1280), console(engine) {}

    void SetUp() override {
        ASSERT_TRUE(target.ok()) << target.error();
        ASSERT_TRUE(eng::SdlLibraries::Init());
        dir = std::filesystem::temp_directory_path() /
              ("cookie-play-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
        engine.SetDataDir(dir);
        app::RegisterComponents();
        app::RegisterScenes(engine);
        app::CreatePersistentObjects(engine);
        target.Attach(engine);
    }
    void TearDown() override {
        engine.ApplicationQuit();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    // Starts level `number` and lets it run until the board waits for a swap.
    void Play(int number, uint64_t seed) {
        engine.random().Seed(seed);
        std::string error;
        ASSERT_TRUE(console.LoadLevel(number, error)) << error;
        ASSERT_TRUE(console.Settle(error)) << error;
    }
    void Render() { target.Render(engine); }

    eng::Camera& camera() { return *eng::Camera::main(); }
    float ppu() { return camera().pixelsPerUnit(); }
    eng::Vec2 Screen(eng::Vec3 world) { return camera().WorldToScreenPoint(world); }
    // The drawn pixel at a world point.
    eng::Rgba At(eng::Vec3 world) {
        eng::Vec2 s = Screen(world);
        return target.GamePixel(int(s.x), int(s.y));
    }

    // A UI object's rectangle on the game area, in pixels.
    PixelBox Box(const eng::GameObject& g) {
        eng::UIPlacement p = eng::UILayout::Place(g);
        PixelBox b;
        if (!p.canvas) return b;
        const eng::Rect& r = p.rect;
        for (eng::Vec2 c : {r.min(), r.max(), eng::Vec2{r.x, r.y + r.h}, eng::Vec2{r.x + r.w, r.y}}) {
            eng::Vec2 s = p.canvas->CanvasToScreen(p.toCanvas.Apply(c));
            b.Add(int(s.x), int(s.y));
        }
        return b;
    }
    // The pixels that change when the graphic is hidden.
    PixelBox Drawn(eng::UIGraphic& graphic) {
        Render();
        std::vector<eng::Rgba> with(size_t(720 * 1280));
        for (int y = 0; y < 1280; ++y)
            for (int x = 0; x < 720; ++x) with[size_t(y * 720 + x)] = target.GamePixel(x, y);
        graphic.SetEnabled(false);
        Render();
        graphic.SetEnabled(true);
        PixelBox b;
        for (int y = 0; y < 1280; ++y)
            for (int x = 0; x < 720; ++x)
                if (!(with[size_t(y * 720 + x)] == target.GamePixel(x, y))) b.Add(x, y);
        return b;
    }
    // Every picture drawn so far had its art.
    void NoPlaceholders() {
        for (const std::string& p : target.frame().sprites().placeholderPaths()) ADD_FAILURE() << "placeholder for " << p;
    }
    // The last rendered frame, kept in the build folder to look at.
    void Keep(const char* name) {
        std::string error;
        EXPECT_TRUE(target.SavePng(std::filesystem::path(COOKIE_BINARY).parent_path() / name, error)) << error;
    }

    std::filesystem::path dir;
    eng::Engine engine;
    eng::OffscreenTarget target;
    app::PlayConsole console;
};

}  // namespace playtest
