#include "app/FrontEnd.h"

#include "app/Modes.h"
#include "app/PlayScene.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/sdl/OffscreenRunner.h"
#include "engine/sdl/SdlBrowser.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/WindowRunner.h"

namespace app {

namespace {
// The scene the front end opens with: the start screen, the play scene when a level
// is chosen, or the scene --scene names.
std::string StartScene(const Options& o) {
    if (!o.scene.empty()) return o.scene;
    return o.level || !o.levelFile.empty() ? "Play" : "Splash";
}
}  // namespace

bool OpensWindow(const Options& o) {
    return o.checkLevels.empty() && !o.console && !o.headless && o.screenshot.empty() && !o.help;
}

WindowSound::WindowSound(const Options& o) {
    if (OpensWindow(o)) open_ = eng::SdlAudio::Install();
}

WindowSound::~WindowSound() {
    if (open_) eng::SdlAudio::Shutdown();
}

int RunFrontEnd(eng::Engine& engine, const Options& o) {
    std::string scene = StartScene(o);
    if (scene == "Play") {
        std::string error;
        if (!ChoosePlayLevel(o.level, o.levelFile, error)) {
            eng::Log::Error(error);
            return 1;
        }
    } else if (o.level || !o.levelFile.empty()) {
        eng::Log::Warning("--level and --level-file choose the level of the play scene; the " + scene +
                          " scene does not play one");
    }
    if (!engine.LoadSceneNow(scene)) return 1;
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
    // The exit dialog's store page opens in the browser.
    eng::InstallSdlBrowser();
    eng::WindowOptions w;
    w.frames = o.frames;
    return eng::RunWindow(engine, w);
}

}  // namespace app
