#include "OffscreenRunner.h"

#include <algorithm>
#include <cmath>

#include "OffscreenTarget.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace eng {

int RunOffscreen(Engine& engine, const OffscreenOptions& o) {
    OffscreenTarget target(o.width, o.height);
    if (!target.ok()) {
        Log::Error(Str("cannot render offscreen: ", target.error()));
        return 1;
    }
    target.Attach(engine);
    // Only the last frame is drawn: the picture is all that is kept. Seconds count
    // frames of the virtual clock, so a paused game (time scale 0) still ends.
    constexpr float kStep = 1.0f / 60.0f;
    int frames = o.seconds >= 0 ? int(std::llround(std::min(o.seconds / double(kStep), 1e9)))
                 : o.frames >= 0 ? o.frames : 1;
    bool drawn = false, last = false;
    engine.onRender = [&] {
        if (!last) return;
        target.Render(engine);
        drawn = true;
    };
    for (int i = 0; i < frames && !engine.quitRequested(); ++i) {
        last = i == frames - 1;
        engine.Frame(kStep);
    }
    engine.onRender = nullptr;
    if (!drawn) target.Render(engine);  // no frame ran (or the game quit): the scene as it stands
    std::string err;
    bool ok = target.SavePng(o.file, err);
    if (!engine.quitRequested()) engine.ApplicationQuit();
    if (!ok) {
        Log::Error(Str("screenshot: ", err));
        return 1;
    }
    Log::Info(Str("screenshot written to ", o.file.string()));
    return 0;
}

}  // namespace eng
