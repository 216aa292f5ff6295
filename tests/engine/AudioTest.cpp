/*
 * Exercises WAV parsing, clip loading and audio sources without a sound device. Wav builds silent
 * files in memory and Clip turns them into clips, while the fixture installs a recorder that lists
 * voices in the order they were started, so tests refer to them by index. Time passes only through
 * the engine, which lets a test step just short of a clip's end and then past it. The listener
 * volume is shared by the whole process and is therefore reset around each fixture test.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"

using namespace eng;

namespace {

// A mono 16-bit WAV of `seconds` of silence.
std::vector<uint8_t> Wav(double seconds, uint16_t format = 1, int rate = 44100) {
    // Two bytes a sample: half a second at 44100 Hz is 22050 samples, or 44100 bytes.
    uint32_t data = uint32_t(seconds * rate) * 2;
    std::vector<uint8_t> b;
    auto put = [&](const char* s) {
        for (int i = 0; i < 4; ++i) b.push_back(uint8_t(s[i]));
    };
    // WAV numbers are stored lowest byte first, whatever the machine's own order.
    auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i))); };
    auto u16 = [&](uint16_t v) { b.push_back(uint8_t(v)); b.push_back(uint8_t(v >> 8)); };
    put("RIFF");
    // The RIFF size leaves out its own 8 bytes: 4 for WAVE, 24 for the fmt chunk and 8 for the
    // data header make 36, plus the samples.
    u32(36 + data);
    put("WAVE");
    put("fmt ");
    u32(16);
    // 1 means plain PCM; the rejection tests pass 2 to get a compressed format.
    u16(format);
    u16(1);
    u32(uint32_t(rate));
    // Bytes per second, then bytes per sample frame and bits per sample. These agree only for one
    // 16-bit channel, so another layout means changing all three.
    u32(uint32_t(rate) * 2);
    u16(2);
    u16(16);
    put("data");
    u32(data);
    // Growing the vector adds zero bytes, which are silence in 16-bit samples.
    b.resize(b.size() + data);
    return b;
}

// A failure is recorded, but the null clip is still returned and the calling test goes on.
std::shared_ptr<AudioClip> Clip(const std::string& name, double seconds) {
    std::string err;
    auto c = AudioClip::FromWav(name, Wav(seconds), err);
    EXPECT_TRUE(c) << err;
    return c;
}

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Each test gets a new recorder, so its voice indices start at 0.
        rec = &Audio::UseRecorder();
        AudioListener::SetVolume(1);
    }
    void TearDown() override { AudioListener::SetVolume(1); }
    Engine engine;
    RecordingAudioDriver* rec = nullptr;
};

TEST(AudioClipTest, ReadsLengthAndRejectsWhatIsNotPcmWav) {
    std::string err;
    auto ok = AudioClip::FromWav("a", Wav(0.5), err);
    ASSERT_TRUE(ok) << err;
    EXPECT_NEAR(ok->length, 0.5f, 1e-4);

    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    auto truncated = Wav(0.5);
    // The header still announces 44100 bytes of samples, but only 44090 follow.
    truncated.erase(truncated.end() - 10, truncated.end());
    auto noData = Wav(0.1);
    // The data tag sits at byte 36, after 12 bytes of RIFF header and 24 of fmt. Overwriting only
    // the tag leaves a valid format with no samples chunk.
    std::memcpy(noData.data() + 36, "junk", 4);
    std::vector<Case> cases = {
        {"empty", {}},
        {"text", std::vector<uint8_t>{'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!'}},
        {"data past the end", truncated},
        {"no data chunk", noData},
        {"compressed", Wav(0.1, 2)},
    };
    for (auto& c : cases) {
        // Cleared so that every case has to produce its own message.
        err.clear();
        EXPECT_FALSE(AudioClip::FromWav("x", c.bytes, err)) << c.what;
        EXPECT_FALSE(err.empty()) << c.what;
    }
}

// Loading reads only a file's header, walking its chunks on disk: the same faults
// are caught as from bytes, and a good file keeps no bytes in memory.
TEST(AudioClipTest, LoadReadsTheHeaderFromTheFileAndRejectsBrokenOnes) {
    auto dir = std::filesystem::temp_directory_path() / ("cookie-audio-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "Sounds");
    auto write = [&](const std::string& name, const std::vector<uint8_t>& bytes) {
        // The temporary stream is closed at the end of the statement, so Load finds the bytes on
        // disk.
        std::ofstream(dir / "Sounds" / (name + ".wav"), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    };
    // A LIST chunk before fmt and data, as some editors write.
    auto tagged = Wav(0.25);
    // The chunk's size is 5, an odd number, so a padding byte follows that the size does not
    // count. A reader that skips only 5 bytes would miss the start of fmt.
    std::vector<uint8_t> list = {'L', 'I', 'S', 'T', 5, 0, 0, 0, 'I', 'N', 'F', 'O', '!', 0};
    // Byte 12 is the first place for a chunk, just after the RIFF size and the WAVE tag.
    tagged.insert(tagged.begin() + 12, list.begin(), list.end());
    auto truncated = Wav(0.5);
    truncated.erase(truncated.end() - 10, truncated.end());
    auto noData = Wav(0.1);
    std::memcpy(noData.data() + 36, "junk", 4);
    write("good", Wav(0.5));
    write("tagged", tagged);
    write("empty", {});
    write("truncated", truncated);
    write("nodata", noData);
    write("compressed", Wav(0.1, 2));
    auto oldRoot = Resources::root();
    Resources::SetRoot(dir);
    // Clips are cached by name, so the cache is emptied whenever the root changes: here, and again
    // once the old root is back.
    AudioClip::ClearCache();

    auto good = AudioClip::Load("Sounds/good");
    ASSERT_TRUE(good);
    EXPECT_NEAR(good->length, 0.5f, 1e-4);
    // A clip loaded from disk keeps its path in place of the samples.
    EXPECT_TRUE(good->bytes.empty());
    EXPECT_EQ(good->file, dir / "Sounds" / "good.wav");
    auto tag = AudioClip::Load("Sounds/tagged");
    ASSERT_TRUE(tag);
    EXPECT_NEAR(tag->length, 0.25f, 1e-4);
    // The failures below are expected, so their log lines are held back; logging is switched on
    // again straight after.
    Log::SetQuiet(true);
    for (const char* bad : {"empty", "truncated", "nodata", "compressed"})
        EXPECT_FALSE(AudioClip::Load(std::string("Sounds/") + bad)) << bad;
    Log::SetQuiet(false);

    Resources::SetRoot(oldRoot);
    AudioClip::ClearCache();
    std::filesystem::remove_all(dir);
}

TEST(AudioClipTest, GeneratedSoundsResolveAfterTheAssetFolder) {
    ASSERT_FALSE(Resources::generatedRoot().empty());
    auto swap = AudioClip::Load("Sounds/swap");
    ASSERT_TRUE(swap);
    EXPECT_GT(swap->length, 0.05f);
    EXPECT_LT(swap->length, 1.0f);
    // Compares the pointers: the second load hands back the same clip object.
    EXPECT_EQ(AudioClip::Load("Sounds/swap"), swap);  // cached
    auto tune = AudioClip::Load("Sounds/background");
    ASSERT_TRUE(tune);
    EXPECT_GT(tune->length, 10.0f);

    Log::SetQuiet(true);
    EXPECT_FALSE(AudioClip::Load("Sounds/no such sound"));
    // A name that climbs out with ".." gives no clip.
    EXPECT_FALSE(AudioClip::Load("../Sounds/swap"));
    Log::SetQuiet(false);
}

TEST_F(AudioTest, VoicesPlayForTheClipLengthOnTheVirtualClock) {
    auto* src = engine.CreateObject("s")->AddComponent<AudioSource>();
    src->clip = Clip("short", 0.25);
    src->Play();
    ASSERT_EQ(rec->voices().size(), 1u);
    EXPECT_TRUE(src->isPlaying());
    // 0.2 s is within the clip's 0.25 s; the next step reaches 0.3 s and the voice has ended.
    engine.Advance(0.2);
    EXPECT_TRUE(src->isPlaying());
    engine.Advance(0.1);
    EXPECT_FALSE(src->isPlaying());

    src->loop = true;
    src->Play();
    engine.Advance(2);
    EXPECT_TRUE(src->isPlaying());
    src->Play();  // a restart replaces the source's own voice
    // Voice 0 ran out by itself, voice 1 is the loop, and voice 2 is the restart that replaced it.
    EXPECT_TRUE(rec->voices()[1].stopped);
    EXPECT_FALSE(rec->voices()[2].stopped);
}

TEST_F(AudioTest, OneShotsOverlapAndStopEndsThemAll) {
    auto* src = engine.CreateObject("s")->AddComponent<AudioSource>();
    auto c = Clip("pop", 1);
    src->SetVolume(0.8f);
    src->PlayOneShot(c, 0.5f);
    src->PlayOneShot(c);
    // A null clip starts no voice, so the count below stays at two.
    src->PlayOneShot(nullptr);
    ASSERT_EQ(rec->voices().size(), 2u);
    // The source's volume times the shot's own: 0.8 * 0.5 = 0.4. Without a second argument the
    // factor is 1.
    EXPECT_FLOAT_EQ(rec->voices()[0].volume, 0.4f);
    EXPECT_FLOAT_EQ(rec->voices()[1].volume, 0.8f);
    EXPECT_EQ(rec->CountOf("pop"), 2);
    src->Stop();
    EXPECT_FALSE(src->isPlaying());
    EXPECT_TRUE(rec->voices()[0].stopped && rec->voices()[1].stopped);
}

// Voice 0 is the music, voice 1 the first boom and voice 2 the second. The tests read volume for
// the level a voice starts with and currentVolume for its level after later changes.
TEST_F(AudioTest, ListenerVolumeReachesPlayingVoicesExceptThoseThatIgnoreIt) {
    auto* fx = engine.CreateObject("fx")->AddComponent<AudioSource>();
    auto* music = engine.CreateObject("music")->AddComponent<AudioSource>();
    music->SetIgnoreListenerVolume(true);
    music->clip = Clip("tune", 10);
    music->loop = true;
    music->Play();
    fx->PlayOneShot(Clip("boom", 5));
    AudioListener::SetVolume(0);
    EXPECT_FLOAT_EQ(rec->voices()[0].currentVolume, 1);
    EXPECT_FLOAT_EQ(rec->voices()[1].currentVolume, 0);
    fx->PlayOneShot(Clip("boom", 5));
    // A voice started while the listener is at 0 starts silent, but it does start and is listed.
    EXPECT_FLOAT_EQ(rec->voices()[2].volume, 0);
    music->SetVolume(0.25f);
    // Ignoring the listener does not cut the music off from its own source's volume: 0.25 applies
    // although the listener is at 0.
    EXPECT_FLOAT_EQ(rec->voices()[0].currentVolume, 0.25f);
    AudioListener::SetVolume(1);
    // The boom was silenced, not stopped, so it comes back at full level.
    EXPECT_FLOAT_EQ(rec->voices()[1].currentVolume, 1);
}

TEST_F(AudioTest, DestroyingTheObjectStopsItsSounds) {
    auto* obj = engine.CreateObject("s");
    auto* src = obj->AddComponent<AudioSource>();
    src->clip = Clip("loop", 1);
    src->loop = true;
    src->Play();
    engine.Destroy(obj);
    // Destruction waits for the end of a frame, so the voice can only be checked after one has
    // run.
    engine.Frame(1 / 60.f);
    EXPECT_TRUE(rec->voices()[0].stopped);
}

TEST_F(AudioTest, TemplatesBuildSourcesAndReportBadKeys) {
    RegisterAudioComponents();
    auto* obj = engine.CreateObject("s");
    std::string err;
    ASSERT_TRUE(ComponentFactory::Build(*obj, {{"type", "AudioSource"}, {"clip", "Sounds/drop"}, {"volume", 0.5}, {"loop", true}}, err)) << err;
    auto* src = obj->GetComponent<AudioSource>();
    ASSERT_TRUE(src && src->clip);
    EXPECT_FLOAT_EQ(src->volume(), 0.5f);
    EXPECT_TRUE(src->loop);
    // Building a source from a template loads its clip but does not start it.
    EXPECT_FALSE(src->isPlaying());

    // One wrong type in each: text for a number, a number for a boolean, a number for a path. Each
    // has to fail with a message.
    for (auto bad : {nlohmann::json{{"type", "AudioSource"}, {"volume", "loud"}},
                     nlohmann::json{{"type", "AudioSource"}, {"loop", 1}},
                     nlohmann::json{{"type", "AudioSource"}, {"clip", 3}}}) {
        err.clear();
        EXPECT_FALSE(ComponentFactory::Build(*obj, bad, err)) << bad.dump();
        EXPECT_FALSE(err.empty());
    }
}

TEST_F(AudioTest, SourcesForgetVoicesOfAnEarlierDriver) {
    auto* src = engine.CreateObject("s")->AddComponent<AudioSource>();
    src->clip = Clip("loop", 1);
    src->loop = true;
    src->Play();
    auto& fresh = Audio::UseRecorder();
    // Both voices are the first of their driver and both loop, so a source that remembered only
    // the number would take this one for its own.
    fresh.Play(*Clip("other", 1), 1, true);  // voice 1 of the new driver belongs to nobody here
    EXPECT_FALSE(src->isPlaying());
}

}  // namespace
