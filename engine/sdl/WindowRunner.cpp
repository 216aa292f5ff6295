#include "WindowRunner.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>

#include "EventPump.h"
#include "FrameRenderer.h"
#include "FrameStats.h"
#include "SdlLibraries.h"
#include "WindowPresenter.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace eng {

namespace {
// The largest 9:16 window that fits in 90% of the usable screen.
void InitialSize(int& w, int& h) {
    SDL_Rect usable{0, 0, 720, 1280};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, 1280, 1024};
    h = std::max(320, int(usable.h * 0.9));
    w = h * 9 / 16;
    if (w > usable.w * 0.9) {
        w = std::max(180, int(usable.w * 0.9));
        h = w * 16 / 9;
    }
}

struct Window {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    ~Window() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
    }
};

// Without a GPU (Linux with no DRM device) OpenGL is a software rasteriser, heavier
// than SDL's own software renderer on every count: memory, start-up and time per
// frame. SDL_RENDER_DRIVER still decides when it is set.
bool OnlySoftwareGl() {
#if defined(__linux__) && !defined(__ANDROID__)
    std::error_code ec;
    return !SDL_GetHint(SDL_HINT_RENDER_DRIVER) && !std::filesystem::exists("/dev/dri", ec);
#else
    return false;
#endif
}

SDL_Renderer* MakeRenderer(SDL_Window* window) {
    if (OnlySoftwareGl()) {
        // The window shows our pixels directly, not through GL either.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE)) return r;
    }
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    return r ? r : SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

// The first frame runs before the window and renderer are made (they take a
// while), so that the pictures it shows are rasterised meanwhile; it is drawn
// once the renderer exists.
RasterBatch FirstFrame(Engine& engine, int w, int h) {
    PixelRect area = Letterbox::Fit(w, h);
    engine.screenWidth = std::max(1, area.w);
    engine.screenHeight = std::max(1, area.h);
    engine.Frame(0, 0);
    return FrameRenderer::Prefetch(engine, area);
}

class Pacer {
public:
    explicit Pacer(int refreshHz) : period_(1.0 / std::clamp(refreshHz, 30, 240)) {}
    // Sleeps off what is left of the frame when vsync did not already wait.
    void Wait() {
        double now = Now();
        double left = period_ - (now - last_);
        if (left > 0.002) SDL_Delay(Uint32((left - 0.001) * 1000));
        last_ = Now();
    }
    static double Now() { return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency()); }

private:
    double period_;
    double last_ = Now();
};
}  // namespace

namespace {
constexpr const char* kNoWindowHint = "; without a display use --screenshot FILE.png or --console";

bool StartVideo(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = Str("cannot open a window: ", SDL_GetError(), kNoWindowHint);
        return false;
    }
    // With no display SDL falls back to drivers that draw nowhere; a window run
    // would then spin showing nothing.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    std::string name = driver ? driver : "";
    if ((name == "offscreen" || name == "dummy" || name.empty()) && !(asked && name == asked)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        error = Str("cannot open a window: no display found (SDL offers only its \"", name, "\" video driver)",
                    kNoWindowHint);
        return false;
    }
    return true;
}

// A successful check leaves the video up for the window run that follows: a
// second connection to the display costs tens of milliseconds of the start.
bool videoHeld = false;
}  // namespace

bool CanOpenWindow(std::string& error) {
    if (!videoHeld) videoHeld = StartVideo(error);
    return videoHeld;
}

int RunWindow(Engine& engine, const WindowOptions& o) {
    std::string err;
    if (!SdlLibraries::Init(&err)) {
        Log::Error(err);
        return 1;
    }
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    if (!videoHeld && !StartVideo(err)) {
        Log::Error(err);
        return 1;
    }
    videoHeld = false;  // this run quits it at the end
    int code = 0;
    {
        Window win;
        int w = 0, h = 0;
        InitialSize(w, h);
        RasterBatch early = FirstFrame(engine, w, h);
        win.window = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (win.window) win.renderer = MakeRenderer(win.window);
        if (!win.renderer) {
            Log::Error(Str("cannot open a window: ", SDL_GetError(), kNoWindowHint));
            code = 1;
        } else {
            // Half the reference screen, so the smallest labels stay readable; a smaller
            // display keeps the size the window opened with as its least.
            SDL_SetWindowMinimumSize(win.window, std::min(360, w), std::min(640, h));
            SDL_DisplayMode mode{};
            int hz = SDL_GetWindowDisplayMode(win.window, &mode) == 0 && mode.refresh_rate > 0 ? mode.refresh_rate : 60;
            FrameRenderer frame(win.renderer);
            frame.sprites().Adopt(early);
            FrameStats stats;
            WindowPresenter presenter(win.renderer, frame, stats);
            EventPump pump;
            PixelRect area;
            auto layout = [&] {
                int ww = 1, wh = 1, ow = 1, oh = 1;
                SDL_GetWindowSize(win.window, &ww, &wh);
                SDL_GetRendererOutputSize(win.renderer, &ow, &oh);
                area = Letterbox::Fit(ow, oh);
                pump.SetMapping({float(ww), float(wh)}, {float(ow), float(oh)}, area);
                engine.screenWidth = std::max(1, area.w);
                engine.screenHeight = std::max(1, area.h);
                presenter.Invalidate();
            };
            layout();
            presenter.Render(engine, area);  // the first frame's picture
            engine.onRender = [&] { presenter.Render(engine, area); };
            Pacer pacer(hz);
            double last = Pacer::Now();
            int frames = 1;  // the first ran before the window opened
            bool fullscreen = false;
            while (!engine.quitRequested()) {
                SDL_Event e;
                // Minimised: nothing to show, so wait for events instead of spinning.
                if (pump.minimized() && SDL_WaitEventTimeout(&e, 100)) SDL_PushEvent(&e);
                while (SDL_PollEvent(&e)) {
                    switch (pump.Handle(e, engine)) {
                        case EventPump::Action::ToggleFullscreen:
                            fullscreen = !fullscreen;
                            SDL_SetWindowFullscreen(win.window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
                            layout();
                            break;
                        case EventPump::Action::Resized: layout(); break;
                        case EventPump::Action::Redraw: presenter.Invalidate(); break;
                        case EventPump::Action::None: break;
                    }
                }
                if (engine.quitRequested()) break;
                double now = Pacer::Now();
                engine.Frame(float(now - last), float(now - last));
                last = now;
                stats.FrameRun();
                pacer.Wait();
                if (o.frames > 0 && ++frames >= o.frames) {
                    engine.ApplicationQuit();
                    break;
                }
            }
            engine.onRender = nullptr;
        }
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return code;
}

}  // namespace eng
