#include "app/Modes.h"

#include "engine/Engine.h"
#include "engine/sdl/OffscreenRunner.h"
#include "engine/sdl/WindowRunner.h"

namespace app {

namespace {
// The scene the front end opens with. The game's scenes take over from the sample here.
std::string StartScene(const Options&) { return "Sample"; }
}  // namespace

int RunFrontEnd(eng::Engine& engine, const Options& o) {
    if (!engine.LoadSceneNow(StartScene(o))) return 1;
    if (!o.screenshot.empty()) {
        eng::OffscreenOptions off;
        off.file = o.screenshot;
        off.frames = o.frames;
        off.seconds = o.seconds;
        return eng::RunOffscreen(engine, off);
    }
    if (o.headless) {
        // No window and no drawing: frames on the virtual clock.
        if (o.seconds >= 0) engine.Advance(o.seconds);
        else
            for (int i = 0, n = o.frames >= 0 ? o.frames : 60; i < n && !engine.quitRequested(); ++i)
                engine.Frame(1.0f / 60.0f);
        if (!engine.quitRequested()) engine.ApplicationQuit();
        return 0;
    }
    eng::WindowOptions w;
    w.frames = o.frames;
    return eng::RunWindow(engine, w);
}

}  // namespace app
