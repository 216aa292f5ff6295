#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/sdl/SdlAudio.h"

using namespace eng;

namespace {

// With SDL's dummy audio driver the mixer opens without a sound card, so the
// real driver runs in tests; a machine where even that fails keeps the recorder.
TEST(SdlAudioTest, PlaysStopsAndFallsBackToTheRecorder) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    Engine engine;
    auto clip = AudioClip::Load("Sounds/bombExplode");
    ASSERT_TRUE(clip);
    if (!SdlAudio::Install()) GTEST_SKIP() << "no audio backend at all";
    EXPECT_EQ(Audio::recorder(), nullptr);
    EXPECT_TRUE(SdlAudio::Install());  // a second call keeps the open device

    auto* src = engine.CreateObject("s")->AddComponent<AudioSource>();
    src->clip = clip;
    src->loop = true;
    src->Play();
    EXPECT_TRUE(src->isPlaying());
    src->SetVolume(0.5f);
    for (int i = 0; i < 40; ++i) src->PlayOneShot(clip);  // more voices than channels
    EXPECT_TRUE(src->isPlaying());
    src->Stop();
    EXPECT_FALSE(src->isPlaying());

    // A clip the mixer cannot decode plays nothing and does not stop the game.
    auto bogus = std::make_shared<AudioClip>();
    bogus->path = "bogus";
    bogus->id = 999999;
    bogus->bytes = {1, 2, 3};
    src->PlayOneShot(bogus);

    // Every synthesised sound decodes in the mixer.
    int sounds = 0;
    for (auto& f : std::filesystem::directory_iterator(Resources::generatedRoot() / "Sounds")) {
        if (f.path().extension() != ".wav") continue;
        auto c = AudioClip::Load("Sounds/" + f.path().stem().string());
        ASSERT_TRUE(c) << f.path();
        int voice = Audio::driver().Play(*c, 0.1f, false);
        EXPECT_NE(voice, 0) << f.path();
        Audio::driver().Stop(voice);
        ++sounds;
    }
    EXPECT_GE(sounds, 40);

    // The tune streams: it holds no bytes, plays, takes volume and stops; a second
    // long loop while it plays is decoded whole and plays beside it.
    auto tune = AudioClip::Load("Sounds/background");
    ASSERT_TRUE(tune);
    EXPECT_TRUE(tune->bytes.empty());
    auto* music = engine.CreateObject("m")->AddComponent<AudioSource>();
    music->clip = tune;
    music->loop = true;
    music->Play();
    EXPECT_TRUE(music->isPlaying());
    music->SetVolume(0.2f);
    EXPECT_TRUE(music->isPlaying());
    auto* other = engine.CreateObject("o")->AddComponent<AudioSource>();
    other->clip = tune;
    other->loop = true;
    other->Play();
    EXPECT_TRUE(other->isPlaying());
    music->Play();  // a restart frees the stream and takes it again
    EXPECT_TRUE(music->isPlaying());
    music->Stop();
    EXPECT_FALSE(music->isPlaying());
    EXPECT_TRUE(other->isPlaying());
    other->Stop();
    EXPECT_FALSE(other->isPlaying());

    src->Play();
    SdlAudio::Shutdown();
    EXPECT_NE(Audio::recorder(), nullptr);
    EXPECT_FALSE(src->isPlaying());
}

}  // namespace
