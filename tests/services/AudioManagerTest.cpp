/*
 * Tests the sound effects manager, the background music and their two switch buttons against a
 * driver that records voices. The tests move the engine clock by hand, then count voices by clip
 * or read volumes. The settings \"sound_on\" and \"music_on\" and the static listener volume link
 * the parts, so each test starts with both settings at 1 and the listener at full volume.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/SettingsStore.h"
#include "engine/UIImage.h"
#include "services/AudioManager.h"
#include "services/BackgroundMusic.h"
#include "services/MusicButton.h"
#include "services/SoundButton.h"
#include "services/SpriteSwapper.h"

using namespace eng;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class AudioManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The recorder is installed before a test creates its audio sources, so their voices end
        // up in it.
        rec = &Audio::UseRecorder();
        AudioListener::SetVolume(1);
        engine.settings().SetInt("sound_on", 1);
        engine.settings().SetInt("music_on", 1);
    }
    // The listener volume is static and outlives the engine of a test, so a test that mutes it
    // must not leave it muted for the next one.
    void TearDown() override { AudioListener::SetVolume(1); }

    // The source is added first, so it is already on the object when the manager is added.
    AudioManager& Manager() {
        auto* obj = engine.CreateObject("AudioManager");
        obj->AddComponent<AudioSource>();
        return *obj->AddComponent<AudioManager>();
    }
    // Tests read the volume and the loop flag right after this call, without running a frame. The
    // clip is therefore set before the behaviour is added, which has to set up its source at once.
    BackgroundMusic& Music() {
        auto* obj = engine.CreateObject("BackgroundMusic");
        auto* src = obj->AddComponent<AudioSource>();
        src->clip = AudioClip::Load("Sounds/background");
        return *obj->AddComponent<BackgroundMusic>();
    }
    int Played(const std::string& clip) const { return rec->CountOf("Sounds/" + clip); }
    // Searches from the newest voice back. A clip that was never played throws, which fails the
    // test instead of returning a wrong voice. Use the reference at once, since clearing the
    // recorder ends the voice it points to.
    const RecordingAudioDriver::Voice& LastOf(const std::string& clip) const {
        for (auto it = rec->voices().rbegin(); it != rec->voices().rend(); ++it)
            if (it->clip == "Sounds/" + clip) return *it;
        throw std::runtime_error("no voice of " + clip);
    }

    Engine engine;
    RecordingAudioDriver* rec = nullptr;
};

// Member pointers let one loop call each sound and read its flag; the op text only names the row
// in a failure message.
struct ThrottledCase {
    const char* op;
    void (AudioManager::*play)();
    bool AudioManager::*flag;
    const char* clip;
};

// Each row needs its own flag and its own clip, because the test expects a count of zero before it
// plays a row.
const ThrottledCase kThrottled[] = {
    {"CookieCrushAudio", &AudioManager::CookieCrushAudio, &AudioManager::playingCookieCrush, "cookieCrush"},
    {"BombBreakerAudio", &AudioManager::BombBreakerAudio, &AudioManager::playingBomb, "bomb"},
    {"BombExplodeAudio", &AudioManager::BombExplodeAudio, &AudioManager::playingBombExplode, "bombExplode"},
    {"ColRowBreakerAudio", &AudioManager::ColRowBreakerAudio, &AudioManager::playingColRowBreaker, "colRowBreaker"},
    {"ColRowBreakerExplodeAudio", &AudioManager::ColRowBreakerExplodeAudio, &AudioManager::playingColRowBreakerExplode, "colRowBreakerExplode"},
    {"RainbowAudio", &AudioManager::RainbowAudio, &AudioManager::playingRainbow, "rainbow"},
    {"RainbowExplodeAudio", &AudioManager::RainbowExplodeAudio, &AudioManager::playingRainbowExplode, "rainbowExplode"},
    {"DropAudio", &AudioManager::DropAudio, &AudioManager::playingDrop, "drop"},
    {"WaffleExplodeAudio", &AudioManager::WaffleExplodeAudio, &AudioManager::playingWaffleExplode, "waffleExplode"},
    {"CageExplodeAudio", &AudioManager::CageExplodeAudio, &AudioManager::playingCageExplode, "cageExplode"},
    {"MarshmallowExplodeAudio", &AudioManager::MarshmallowExplodeAudio, &AudioManager::playingMarshmallowExplode, "marshmallowExplode"},
    {"ChocolateExplodeAudio", &AudioManager::ChocolateExplodeAudio, &AudioManager::playingChocolateExplode, "chocolateExplode"},
    {"RockCandyExplodeAudio", &AudioManager::RockCandyExplodeAudio, &AudioManager::playingRockCandyExplode, "rockCandyExplode"},
};

TEST_F(AudioManagerTest, TenCrushesInOneFramePlayOnceAndTheNextWindowPlaysAgain) {
    auto& am = Manager();
    for (int i = 0; i < 10; ++i) am.CookieCrushAudio();
    // The first call plays and raises the flag; the other nine find it raised and return without a
    // voice.
    EXPECT_EQ(Played("cookieCrush"), 1);
    // Frames of 10 ms, so the clock lands on 0.29 s and 0.31 s exactly.
    engine.Advance(0.29, 0.01f);
    am.CookieCrushAudio();
    EXPECT_EQ(Played("cookieCrush"), 1) << "still inside the 0.3 s window";
    // The refused call at 0.29 s must not restart the window. If it did, the sound would stay
    // blocked until about 0.59 s and the next call would fail to play.
    engine.Advance(0.02, 0.01f);
    am.CookieCrushAudio();
    EXPECT_EQ(Played("cookieCrush"), 2) << "0.31 s after the first";
}

TEST_F(AudioManagerTest, EveryThrottledSoundHasItsOwnFlagAndClip) {
    auto& am = Manager();
    for (auto& c : kThrottled) {
        // A clip that already has a voice here was played by an earlier row, so two sounds would
        // share it.
        ASSERT_EQ(Played(c.clip), 0) << c.op;
        (am.*c.play)();
        (am.*c.play)();
        EXPECT_EQ(Played(c.clip), 1) << c.op;
        EXPECT_TRUE(am.*c.flag) << c.op;
    }
    // Each flag only blocks its own sound: all thirteen played once above.
    engine.Advance(0.31, kFrame);
    // At 0.31 s the waits have run out, so the flags are down and one more call brings each count
    // from 1 to 2.
    for (auto& c : kThrottled) {
        EXPECT_FALSE(am.*c.flag) << c.op;
        (am.*c.play)();
        EXPECT_EQ(Played(c.clip), 2) << c.op;
    }
}

TEST_F(AudioManagerTest, WithSoundOffNothingPlaysButTheFlagsStillRun) {
    // A missing key counts as off, just like a stored 0.
    for (bool absent : {true, false}) {
        rec->Clear();
        if (absent) engine.settings().DeleteKey("sound_on");
        else engine.settings().SetInt("sound_on", 0);
        auto& am = Manager();
        am.CookieCrushAudio();
        am.SwapAudio();
        am.PlaySingleSound(am.UIPopupLose);
        EXPECT_TRUE(rec->voices().empty());
        // The flag goes up even though no voice was made, so the throttle does not depend on the
        // setting.
        EXPECT_TRUE(am.playingCookieCrush);
        engine.Advance(0.31, kFrame);
        EXPECT_FALSE(am.playingCookieCrush);
        // The manager has to be gone before the next pass creates its own, which would otherwise
        // be the second one and destroy itself. The frame below lets the destruction take effect.
        engine.Destroy(am.gameObject());
        engine.Frame(kFrame);
    }
}

TEST_F(AudioManagerTest, TheDelayIsReadWhenTheWaitStarts) {
    auto& am = Manager();
    am.delay = 1.0f;
    am.BombExplodeAudio();
    am.delay = 0.1f;  // too late for the wait already running
    // Half a second is well past the new delay of 0.1 s, so a flag that is still up proves the
    // wait kept its 1 s.
    engine.Advance(0.5, kFrame);
    EXPECT_TRUE(am.playingBombExplode);
    // The total is now 1.05 s, just past the first delay.
    engine.Advance(0.55, kFrame);
    EXPECT_FALSE(am.playingBombExplode);
}

// These sounds have no throttle, so two calls without any time between them must give two voices.
TEST_F(AudioManagerTest, PlainSoundsPlayEveryTimeWithTheirClip) {
    auto& am = Manager();
    struct Plain {
        void (AudioManager::*play)();
        const char* clip;
    };
    const Plain plain[] = {
        {&AudioManager::SwapAudio, "swap"},
        {&AudioManager::SwapBackAudio, "swapBack"},
        {&AudioManager::CollectTargetAudio, "collectTarget"},
        {&AudioManager::GingerbreadExplodeAudio, "gingerbreadExplode"},
        {&AudioManager::GingerbreadAudio, "gingerbread"},
        {&AudioManager::CollectibleExplodeAudio, "collectibleExplode"},
        {&AudioManager::ButtonClickAudio, "buttonClick"},
        {&AudioManager::PopupTargetAudio, "UIPopupTarget"},
        {&AudioManager::PopupCompletedAudio, "UIPopupCompleted"},
        {&AudioManager::PopupWinAudio, "UIPopupWin"},
        {&AudioManager::PopupLoseAudio, "UIPopupLose"},
        {&AudioManager::CoinPayAudio, "coinPay"},
        {&AudioManager::CoinAddAudio, "coinAdd"},
        {&AudioManager::PopupLevelSkippedAudio, "UIPopupLevelSkipped"},
        {&AudioManager::PopupNoMatchesAudio, "UIPopupNoMatches"},
        {&AudioManager::SingleBoosterAudio, "singleBooster"},
        {&AudioManager::RowBoosterAudio, "rowBooster"},
        {&AudioManager::ColumnBoosterAudio, "columnBooster"},
        {&AudioManager::RainbowBoosterAudio, "rainbowBooster"},
        {&AudioManager::OvenBoosterAudio, "ovenBooster"},
        {&AudioManager::amazingAudio, "amazing"},
        {&AudioManager::exellentAudio, "exellent"},
        {&AudioManager::greatAudio, "great"},
        {&AudioManager::Star1Audio, "star1"},
        {&AudioManager::Star2Audio, "star2"},
        {&AudioManager::Star3Audio, "star3"},
    };
    for (auto& p : plain) {
        (am.*p.play)();
        (am.*p.play)();
        EXPECT_EQ(Played(p.clip), 2) << p.clip;
    }
}

TEST_F(AudioManagerTest, ASecondManagerDestroysItselfAndBothSurviveSceneLoads) {
    engine.RegisterScene("Empty", [] {});
    auto& first = Manager();
    // Handles are taken because a plain reference could not be tested once its object is
    // destroyed; a handle then turns false.
    auto firstObj = first.gameObject()->handle();
    auto& second = Manager();
    auto secondObj = second.gameObject()->handle();
    engine.Frame(kFrame);
    EXPECT_FALSE(secondObj);
    // The first manager keeps the static instance, and the newcomer must not replace it before it
    // goes.
    EXPECT_EQ(AudioManager::instance.get(), &first);
    ASSERT_TRUE(engine.LoadSceneNow("Empty"));
    EXPECT_TRUE(firstObj);
}

TEST_F(AudioManagerTest, AManagerThatWasSwitchedOffDoesNotStayMuted) {
    auto& am = Manager();
    am.CookieCrushAudio();
    am.gameObject()->SetActive(false);  // its throttle routine stops here
    engine.Advance(1, kFrame);
    am.gameObject()->SetActive(true);
    // The stopped routine can no longer lower the flag, however much time passes. Unless switching
    // the object off or on lowers it, this call is refused and the count stays at 1.
    am.CookieCrushAudio();
    EXPECT_EQ(Played("cookieCrush"), 2);
}

TEST_F(AudioManagerTest, EffectsSwitchMutesEffectsButNotTheMusic) {
    auto& music = Music();
    auto& am = Manager();
    auto* buttonObj = engine.CreateObject("SoundButton");
    auto* button = buttonObj->AddComponent<SoundButton>();
    // The button takes its state from the settings by the end of this frame, so m_on is read only
    // afterwards.
    engine.Frame(kFrame);
    ASSERT_TRUE(button->m_on);
    // Toggle changes three things together: the button state, the stored setting and the listener
    // volume.
    button->Toggle();
    EXPECT_FALSE(button->m_on);
    EXPECT_EQ(engine.settings().GetInt("sound_on", -1), 0);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0);
    // The music source ignores the listener volume, so its voice stays at full volume while
    // effects are muted.
    EXPECT_FLOAT_EQ(LastOf("background").currentVolume, 1);
    EXPECT_TRUE(music.m_audioSource->isPlaying());
    engine.settings().SetInt("sound_on", 1);  // even a stored "on" cannot beat the listener
    am.SwapAudio();
    // The setting lets the sound through, so a voice is recorded, but the listener at 0 makes it
    // silent.
    EXPECT_FLOAT_EQ(LastOf("swap").volume, 0);
    button->Toggle();
    EXPECT_EQ(engine.settings().GetInt("sound_on", -1), 1);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1);
}

TEST_F(AudioManagerTest, MusicVolumeFollowsTheStoredSwitch) {
    // Here -1 stands for a missing key, which gives silence like a stored 0.
    for (auto [stored, volume] : {std::pair{-1, 0.0f}, std::pair{0, 0.0f}, std::pair{1, 1.0f}}) {
        if (stored < 0) engine.settings().DeleteKey("music_on");
        else engine.settings().SetInt("music_on", stored);
        auto& music = Music();
        EXPECT_FLOAT_EQ(music.m_audioSource->volume(), volume) << stored;
        EXPECT_TRUE(music.m_audioSource->ignoreListenerVolume());
        EXPECT_TRUE(music.m_audioSource->loop);
        // The earlier music objects are still in the engine, and the newest takes over the
        // instance. The audio manager does the opposite and keeps the first.
        EXPECT_EQ(BackgroundMusic::Instance.get(), &music);
    }
}

TEST_F(AudioManagerTest, FadesRunOverOneSecondAndDoNothingWithMusicOff) {
    auto& music = Music();
    auto* src = music.m_audioSource.get();
    engine.Frame(kFrame);
    music.FadeOut();
    engine.Advance(0.5, kFrame);
    // Halfway through the second the volume is near one half; the tolerance leaves room for whole
    // frames.
    EXPECT_NEAR(src->volume(), 0.5f, 0.05f);
    // The total is 1.1 s, so the fade has ended and the volume must be exactly 0, not merely
    // close.
    engine.Advance(0.6, kFrame);
    EXPECT_FLOAT_EQ(src->volume(), 0);
    music.FadeIn();
    engine.Advance(1.1, kFrame);
    EXPECT_FLOAT_EQ(src->volume(), 1);

    engine.settings().SetInt("music_on", 0);
    // Silence is set by hand so that a fade which ignored the setting would show up as a volume of
    // 1.
    src->SetVolume(0);
    music.FadeIn();
    engine.Advance(1.1, kFrame);
    EXPECT_FLOAT_EQ(src->volume(), 0);
}

// Adds objects that carry a picture to the audio fixture, so a test can compare a button's state
// with the sprite it shows.
class SwitchTest : public AudioManagerTest {
protected:
    // A switch object: image, sprite swapper and the button behaviour.
    template <class T>
    T& Switch(const char* name) {
        auto* obj = engine.CreateObject(name);
        // These two fields hold the parts of the latest switch only. A test with two switches must
        // save the first image before it builds the second.
        image = obj->AddComponent<UIImage>();
        image->sprite = "on";
        swapper = obj->AddComponent<SpriteSwapper>();
        swapper->enabledSprite = "on";
        swapper->disabledSprite = "off";
        // The behaviour comes last, so the image and the swapper are already on the object when it
        // is added.
        return *obj->AddComponent<T>();
    }
    UIImage* image = nullptr;
    SpriteSwapper* swapper = nullptr;
};

TEST_F(SwitchTest, SwitchesStartFromTheStoredStateAndShowIt) {
    for (int stored : {0, 1}) {
        engine.settings().SetInt("music_on", stored);
        engine.settings().SetInt("sound_on", stored);
        auto& m = Switch<MusicButton>("MusicButton");
        auto* musicImage = image;
        auto& s = Switch<SoundButton>("SoundButton");
        // The images start as \"on\", so for a stored 0 this frame must also swap the sprite to
        // \"off\".
        engine.Frame(kFrame);
        EXPECT_EQ(m.m_on, stored == 1);
        EXPECT_EQ(s.m_on, stored == 1);
        EXPECT_EQ(musicImage->sprite, stored ? "on" : "off");
        EXPECT_EQ(image->sprite, stored ? "on" : "off");
        EXPECT_EQ(swapper->IsEnabled(), stored == 1);
    }
}

TEST_F(SwitchTest, MusicToggleSetsTheTuneAndStoresTheChoice) {
    engine.settings().SetInt("music_on", 0);
    auto& music = Music();
    auto& button = Switch<MusicButton>("MusicButton");
    engine.Frame(kFrame);
    // From a stored 0, the first toggle raises the volume at once and stores 1; the second
    // reverses both.
    button.Toggle();
    EXPECT_TRUE(button.m_on);
    EXPECT_FLOAT_EQ(music.m_audioSource->volume(), 1);
    EXPECT_EQ(engine.settings().GetInt("music_on", -1), 1);
    button.Toggle();
    EXPECT_FLOAT_EQ(music.m_audioSource->volume(), 0);
    EXPECT_EQ(engine.settings().GetInt("music_on", -1), 0);

    // ToggleSprite only flips the state and the picture.
    std::string before = image->sprite;
    button.ToggleSprite();
    EXPECT_TRUE(button.m_on);
    EXPECT_NE(image->sprite, before);
    // The button now shows on while the stored value is still 0, so a caller of ToggleSprite has
    // to keep the setting in step itself.
    EXPECT_EQ(engine.settings().GetInt("music_on", -1), 0);
}

TEST_F(SwitchTest, MusicToggleWithoutAMusicObjectStillStores) {
    auto& button = Switch<MusicButton>("MusicButton");
    engine.Frame(kFrame);
    button.Toggle();
    // The fixture stored 1, so one toggle gives 0. Without a music object there is no volume to
    // set, and the choice must still be kept.
    EXPECT_EQ(engine.settings().GetInt("music_on", -1), 0);
}

// The swapper keeps its own on or off state, so it can be asked and flipped on an object that has
// no image.
TEST_F(SwitchTest, SpriteSwapperAlternatesAndWorksWithoutAnImage) {
    auto* obj = engine.CreateObject("bare");
    auto* s = obj->AddComponent<SpriteSwapper>();
    EXPECT_TRUE(s->IsEnabled());
    s->SwapSprite();
    EXPECT_FALSE(s->IsEnabled());
    s->SwapSprite();
    EXPECT_TRUE(s->IsEnabled());
}

}  // namespace
