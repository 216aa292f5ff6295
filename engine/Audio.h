#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Component.h"

namespace eng {

// A sound loaded by resource path ("Sounds/swap" -> Sounds/swap.wav). Loading
// reads only the header; the driver decodes the file the first time it plays the
// clip (or streams it, for long ones). A clip made from bytes keeps them instead.
struct AudioClip {
    std::string path;        // resource path
    std::filesystem::path file;  // empty for a clip made from bytes
    std::vector<uint8_t> bytes;  // empty for a clip loaded from a file
    float length = 0;        // seconds
    uint64_t id = 0;         // unique per loaded clip, for driver caches

    // Loads a clip, cached by path. Null (logged once) when missing or not a PCM WAV.
    static std::shared_ptr<AudioClip> Load(std::string_view path);
    // Parses a WAV file's bytes; null with `error` set when they are not PCM WAV.
    static std::shared_ptr<AudioClip> FromWav(std::string path, std::vector<uint8_t> bytes, std::string& error);
    static void ClearCache();
};

// What turns voices into sound. A voice is one playing clip; ids are never 0.
class AudioDriver {
public:
    virtual ~AudioDriver() = default;
    // Starts a clip at a volume in [0, 1]; 0 when it could not be played.
    virtual int Play(const AudioClip& clip, float volume, bool loop) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    virtual void Stop(int voice) = 0;
    virtual bool IsPlaying(int voice) const = 0;
};

// The driver used when there is no sound device, and by tests: it plays nothing
// and remembers what it was asked to play. A voice plays for its clip's length
// of real time on the current engine's clock (looped voices until stopped).
class RecordingAudioDriver : public AudioDriver {
public:
    struct Voice {
        int id = 0;
        std::string clip;   // the clip's resource path
        float volume = 0;   // effective volume when it started
        float currentVolume = 0;
        bool loop = false;
        double start = 0;
        float length = 0;
        bool stopped = false;
    };
    int Play(const AudioClip& clip, float volume, bool loop) override;
    void SetVolume(int voice, float volume) override;
    void Stop(int voice) override;
    bool IsPlaying(int voice) const override;

    // Every voice started, in order.
    const std::vector<Voice>& voices() const { return voices_; }
    const Voice* Find(int voice) const;
    // How many voices of this clip were started.
    int CountOf(std::string_view clipPath) const;
    void Clear() { voices_.clear(); }

private:
    static double Now();
    std::vector<Voice> voices_;
};

namespace Audio {
// The active driver; a recording driver until a backend installs another.
AudioDriver& driver();
void SetDriver(std::unique_ptr<AudioDriver> d);
// Installs a fresh recording driver and returns it (tests).
RecordingAudioDriver& UseRecorder();
// The active driver if it is a recording one, else null.
RecordingAudioDriver* recorder();
// Counts driver changes: voices of an earlier driver are gone.
uint32_t generation();
}  // namespace Audio

// The global volume applied to every source that does not ignore it.
namespace AudioListener {
float volume();
void SetVolume(float v);
}  // namespace AudioListener

// Plays clips from an object. Play() restarts the source's own clip; PlayOneShot
// overlaps whatever plays. Volume changes reach voices that are already playing.
class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    bool playOnAwake = false;  // read by the template builder only

    float volume() const { return volume_; }
    void SetVolume(float v);
    bool ignoreListenerVolume() const { return ignoreListenerVolume_; }
    void SetIgnoreListenerVolume(bool on);

    void Play();
    // Stops every voice of this source, one-shots included.
    void Stop();
    void PlayOneShot(const std::shared_ptr<AudioClip>& c, float volumeScale = 1);
    // True while any voice of this source plays.
    bool isPlaying() const;

    // Called by AudioListener::SetVolume.
    static void ListenerVolumeChanged();

private:
    struct Voice {
        int id;
        float scale;
    };
    float Effective(float scale) const;
    void Refresh();
    void Prune();
    void Sync() const;
    mutable uint32_t generation_ = 0;
    float volume_ = 1;
    bool ignoreListenerVolume_ = false;
    mutable int main_ = 0;  // voice of Play()
    mutable std::vector<Voice> voices_;
};

// Registers "AudioSource" for templates: { "type": "AudioSource", "clip": "Sounds/x",
// "volume": 1, "loop": false, "ignoreListenerVolume": false, "playOnAwake": false }.
void RegisterAudioComponents();

}  // namespace eng
