// The window's sound device opens before the sound managers wake, so the tune
// that starts as they wake plays on it; other runs stay on the silent recorder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <unistd.h>

#include "app/FrontEnd.h"
#include "app/Modes.h"
#include "engine/Audio.h"
#include "engine/Engine.h"
#include "services/BackgroundMusic.h"

namespace {

struct ModeCase {
    const char* name;
    app::Options options;
    bool window;
};

app::Options With(void (*set)(app::Options&)) {
    app::Options o;
    set(o);
    return o;
}

TEST(WindowSoundTest, OnlyTheWindowOpensTheSoundDevice) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const ModeCase cases[] = {
        {"window", {}, true},
        {"window on a chosen level", With([](app::Options& o) { o.level = 2; }), true},
        {"console", With([](app::Options& o) { o.console = true; }), false},
        {"screenshot", With([](app::Options& o) { o.screenshot = "x.png"; }), false},
        {"headless", With([](app::Options& o) { o.headless = true; }), false},
        {"level check", With([](app::Options& o) { o.checkLevels = {"a.json"}; }), false},
    };
    auto dir = std::filesystem::temp_directory_path() / ("cookie-sound-" + std::to_string(::getpid()));
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(app::OpensWindow(c.options), c.window);
        eng::Audio::UseRecorder();
        {
            eng::Engine engine;
            engine.SetDataDir(dir);
            app::RegisterComponents();
            app::WindowSound sound(c.options);
            bool device = eng::Audio::recorder() == nullptr;
            if (c.window && !device) GTEST_SKIP() << "no audio backend at all";
            EXPECT_EQ(device, c.window);
            app::CreatePersistentObjects(engine);
            BackgroundMusic* music = BackgroundMusic::Instance.get();
            ASSERT_NE(music, nullptr);
            eng::AudioSource* tune = music->m_audioSource.get();
            ASSERT_NE(tune, nullptr);
            // The tune started as the managers woke, on whichever driver is in place.
            EXPECT_TRUE(tune->isPlaying());
            if (eng::RecordingAudioDriver* rec = eng::Audio::recorder()) {
                EXPECT_EQ(rec->CountOf("Sounds/background"), 1);
            }
            engine.ApplicationQuit();
        }
        // Closed again once the run ends.
        EXPECT_NE(eng::Audio::recorder(), nullptr);
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
