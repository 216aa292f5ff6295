#pragma once
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/Modes.h"
#include "app/PlayConsole.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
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

    std::filesystem::path dir;
    eng::Engine engine;
    eng::OffscreenTarget target;
    app::PlayConsole console;
};

}  // namespace playtest
