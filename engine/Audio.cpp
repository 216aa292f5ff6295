/*
 * Loads WAV clips, plays them through a replaceable driver and carries volume changes to voices
 * that already play. One shared state holds the driver, the listener volume, the live sources, the
 * clip cache and a generation number that rises with each driver change. A source remembers which
 * generation its voice ids came from and forgets them when it differs, so a new driver is not
 * handed an old driver's ids. Nothing here locks, so calls must not overlap between threads.
 */
#include "Audio.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "Engine.h"
#include "GameObject.h"
#include "Log.h"
#include "Resources.h"

namespace eng {

namespace {

// 64 MiB, compared with the file's size in Load before any of it is parsed.
constexpr size_t kMaxClipBytes = 64u << 20;

// WAV numbers are little-endian; putting them together byte by byte works on any machine and at
// any alignment. The bytes 44 AC 00 00 give 44100.
uint32_t U32(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }
uint16_t U16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }

struct AudioState {
    std::unique_ptr<AudioDriver> driver = std::make_unique<RecordingAudioDriver>();
    float listenerVolume = 1;
    std::set<AudioSource*> sources;  // every live source, for listener changes
    std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> clips;  // null: missing
    // Not reset by ClearCache, so a clip loaded again gets a new id and a driver's cache cannot
    // mistake it for the earlier one.
    uint64_t nextClipId = 1;
    uint32_t generation = 1;
};
// Built on the first call, so it is ready even for a source created during static initialisation.
AudioState& S() {
    static AudioState s;
    return s;
}

}  // namespace

// --- clips

namespace {

// Walks a WAV file's chunks for its length; `read(offset, n, out)` copies up to n
// bytes at offset and returns how many it copied. `total` is the file's size.
using ReadAt = std::function<size_t(uint64_t, size_t, uint8_t*)>;

// The length is the data size divided by the bytes per second. Chunks are walked from offset 12,
// and those other than "fmt " and "data" are skipped by their size. Each failing return sets the
// error and then yields false through the comma operator.
bool ParseWav(const ReadAt& read, uint64_t total, float& length, std::string& error) {
    uint8_t head[16];
    if (total < 12 || read(0, 12, head) != 12 || std::memcmp(head, "RIFF", 4) != 0 ||
        std::memcmp(head + 8, "WAVE", 4) != 0)
        return error = "not a RIFF/WAVE file", false;
    uint16_t format = 0, channels = 0, bits = 0;
    uint32_t rate = 0;
    bool haveFmt = false;
    uint64_t dataSize = 0;
    bool haveData = false;
    uint64_t pos = 12;
    while (pos + 8 <= total) {
        if (read(pos, 8, head) != 8) return error = "cannot read the file", false;
        uint32_t size = U32(head + 4);
        // Cannot wrap, because the loop condition guarantees the 8 header bytes. Chunk sizes are
        // checked against this remainder.
        uint64_t avail = total - pos - 8;
        if (std::memcmp(head, "fmt ", 4) == 0) {
            // The 16 bytes read below are the part common to all formats; a longer chunk is
            // accepted and its extra bytes are skipped.
            if (size < 16 || size > avail) return error = "broken fmt chunk", false;
            uint8_t body[16];
            if (read(pos + 8, 16, body) != 16) return error = "cannot read the file", false;
            format = U16(body);
            channels = U16(body + 2);
            rate = U32(body + 4);
            bits = U16(body + 14);
            haveFmt = true;
        } else if (std::memcmp(head, "data", 4) == 0) {
            if (size > avail) return error = "data chunk runs past the end of the file", false;
            dataSize = size;
            haveData = true;
        }
        // Chunks are padded to an even size: one of 5 bytes advances by 8 + 5 + 1 = 14. The 64-bit
        // sum keeps a huge size from wrapping back.
        pos += 8 + uint64_t(size) + (size & 1u);
        if (haveFmt && haveData) break;
    }
    if (!haveFmt) return error = "no fmt chunk", false;
    if (!haveData) return error = "no data chunk", false;
    // 1 is integer PCM and 3 is floating-point samples.
    if (format != 1 && format != 3) return error = "not PCM (format " + std::to_string(format) + ")", false;
    // These bounds also keep the divisor below from being zero.
    if (channels < 1 || channels > 8 || rate < 1000 || rate > 384000 || (bits != 8 && bits != 16 && bits != 24 && bits != 32))
        return error = "unsupported sample layout", false;
    // For 176400 data bytes in 16-bit stereo at 44100 Hz this is 176400 / (2 * 2 * 44100) = 1
    // second.
    length = float(double(dataSize) / (double(channels) * (bits / 8) * rate));
    return true;
}

}  // namespace

// Does not touch the cache: each successful call makes a new clip with its own id. The bytes are
// moved into it only after parsing, since the reader refers to them.
std::shared_ptr<AudioClip> AudioClip::FromWav(std::string path, std::vector<uint8_t> bytes, std::string& error) {
    auto fromBytes = [&](uint64_t at, size_t n, uint8_t* out) -> size_t {
        if (at >= bytes.size()) return 0;
        n = size_t(std::min<uint64_t>(n, bytes.size() - at));
        std::memcpy(out, bytes.data() + at, n);
        return n;
    };
    float length = 0;
    if (!ParseWav(fromBytes, bytes.size(), length, error)) return nullptr;
    auto clip = std::make_shared<AudioClip>();
    clip->path = std::move(path);
    clip->length = length;
    clip->bytes = std::move(bytes);
    clip->id = S().nextClipId++;
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view path) {
    auto& clips = S().clips;
    // A cached null is returned too, so a missing or broken sound is searched for and logged only
    // once until the cache is cleared.
    if (auto it = clips.find(path); it != clips.end()) return it->second;
    std::shared_ptr<AudioClip> clip;
    if (auto file = Resources::Resolve(path, {".wav"})) {
        // Only the header is read now: the driver decodes (or streams) the file
        // itself when the clip first plays, so no sound's bytes sit in memory.
        std::string err;
        std::error_code ec;
        uint64_t total = std::filesystem::file_size(*file, ec);
        std::ifstream in(*file, std::ios::binary);
        auto fromFile = [&](uint64_t at, size_t n, uint8_t* out) -> size_t {
            // A short read leaves the stream in a failed state, and later reads would fail without
            // this.
            in.clear();
            in.seekg(std::streamoff(at));
            in.read(reinterpret_cast<char*>(out), std::streamsize(n));
            return size_t(std::max<std::streamsize>(in.gcount(), 0));
        };
        float length = 0;
        if (ec || !in) err = "cannot read the file";
        else if (total > kMaxClipBytes) err = "larger than " + std::to_string(kMaxClipBytes >> 20) + " MiB";
        else if (ParseWav(fromFile, total, length, err)) {
            clip = std::make_shared<AudioClip>();
            clip->path = std::string(path);
            clip->file = *file;
            clip->length = length;
            clip->id = S().nextClipId++;
        }
        if (!clip) Log::Error(Str("sound ", file->string(), ": ", err));
    } else {
        Log::Warning(Str("sound \"", path, "\" not found"));
    }
    clips.emplace(std::string(path), clip);
    return clip;
}

// Sources that hold a clip keep it alive; only the next Load of its path reads the file again.
void AudioClip::ClearCache() { S().clips.clear(); }

// --- recording driver

double RecordingAudioDriver::Now() { return Engine::hasCurrent() ? Engine::current().time().realtimeSinceStartup : 0; }

int RecordingAudioDriver::Play(const AudioClip& clip, float volume, bool loop) {
    Voice v;
    // The id is the index plus one, which leaves 0 free for "no voice". Stopped voices stay in the
    // list, so ids remain valid until Clear.
    v.id = int(voices_.size()) + 1;
    v.clip = clip.path;
    v.volume = v.currentVolume = volume;
    v.loop = loop;
    v.start = Now();
    v.length = clip.length;
    voices_.push_back(v);
    return v.id;
}

const RecordingAudioDriver::Voice* RecordingAudioDriver::Find(int voice) const {
    if (voice < 1 || size_t(voice) > voices_.size()) return nullptr;
    return &voices_[size_t(voice) - 1];
}

void RecordingAudioDriver::SetVolume(int voice, float volume) {
    if (Find(voice)) voices_[size_t(voice) - 1].currentVolume = volume;
}

void RecordingAudioDriver::Stop(int voice) {
    if (Find(voice)) voices_[size_t(voice) - 1].stopped = true;
}

// Worked out from the clock: a 0.5 s clip started at 10 plays until 10.5. Without a current engine
// the clock stays at 0, so a voice of positive length plays until it is stopped.
bool RecordingAudioDriver::IsPlaying(int voice) const {
    const Voice* v = Find(voice);
    if (!v || v->stopped) return false;
    return v->loop || Now() < v->start + v->length;
}

int RecordingAudioDriver::CountOf(std::string_view clipPath) const {
    return int(std::count_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.clip == clipPath; }));
}

// --- driver and listener

AudioDriver& Audio::driver() { return *S().driver; }

void Audio::SetDriver(std::unique_ptr<AudioDriver> d) {
    // Null selects a recorder, so there is always a driver to call.
    if (!d) d = std::make_unique<RecordingAudioDriver>();
    S().driver = std::move(d);
    // Sources are not told at once; each drops its old ids the next time it uses its voices.
    ++S().generation;
}

RecordingAudioDriver& Audio::UseRecorder() {
    auto rec = std::make_unique<RecordingAudioDriver>();
    auto* raw = rec.get();
    S().driver = std::move(rec);
    ++S().generation;
    return *raw;
}

uint32_t Audio::generation() { return S().generation; }

RecordingAudioDriver* Audio::recorder() { return dynamic_cast<RecordingAudioDriver*>(S().driver.get()); }

float AudioListener::volume() { return S().listenerVolume; }

// The new value is stored before the sources are told, because they read it back while refreshing.
void AudioListener::SetVolume(float v) {
    S().listenerVolume = std::clamp(v, 0.0f, 1.0f);
    AudioSource::ListenerVolumeChanged();
}

// --- sources

AudioSource::AudioSource() : generation_(S().generation) { S().sources.insert(this); }

AudioSource::~AudioSource() {
    S().sources.erase(this);
    // Must precede the stops: after a driver change the old ids could name other sources' voices.
    Sync();
    for (auto& v : voices_) Audio::driver().Stop(v.id);
}

// Has to run before voice ids are used. It is const, with mutable fields behind it, so that
// isPlaying can call it.
void AudioSource::Sync() const {
    if (generation_ == S().generation) return;
    generation_ = S().generation;
    voices_.clear();
    main_ = 0;
}

// Only the product is clamped, so a scale above 1 can offset a low volume: 0.8 * 1.5 at listener
// volume 0.5 gives 0.6, and at 1 gives 1.
float AudioSource::Effective(float scale) const {
    float v = volume_ * scale * (ignoreListenerVolume_ ? 1.0f : AudioListener::volume());
    return std::clamp(v, 0.0f, 1.0f);
}

void AudioSource::Refresh() {
    Sync();
    // Computed afresh from each voice's own scale, so a voice turned down to 0 regains its proper
    // level later.
    for (auto& v : voices_) Audio::driver().SetVolume(v.id, Effective(v.scale));
}

// Forgets voices that have ended, which keeps the list from growing with every sound. Runs before
// a new voice starts.
void AudioSource::Prune() {
    Sync();
    auto& d = Audio::driver();
    std::erase_if(voices_, [&](const Voice& v) { return !d.IsPlaying(v.id); });
    if (main_ && !d.IsPlaying(main_)) main_ = 0;
}

void AudioSource::SetVolume(float v) {
    volume_ = std::clamp(v, 0.0f, 1.0f);
    Refresh();
}

void AudioSource::SetIgnoreListenerVolume(bool on) {
    ignoreListenerVolume_ = on;
    Refresh();
}

void AudioSource::ListenerVolumeChanged() {
    for (auto* s : S().sources) s->Refresh();
}

void AudioSource::Play() {
    Prune();
    // The main voice is also in the list, so it has to leave both places. One-shots play on.
    if (main_) {
        Audio::driver().Stop(main_);
        std::erase_if(voices_, [&](const Voice& v) { return v.id == main_; });
        main_ = 0;
    }
    // Checked after the stop, so playing with no clip just silences the main voice.
    if (!clip) return;
    main_ = Audio::driver().Play(*clip, Effective(1), loop);
    // A driver returns 0 when it could not play, and then there is nothing to track.
    if (main_) voices_.push_back({main_, 1});
}

void AudioSource::Stop() {
    Sync();
    for (auto& v : voices_) Audio::driver().Stop(v.id);
    voices_.clear();
    main_ = 0;
}

// The voice is never looped and is not made the main one, so a later Play does not cut it off. Its
// scale is kept for volume changes, with negative values taken as 0.
void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& c, float volumeScale) {
    if (!c) return;
    Prune();
    float scale = std::max(volumeScale, 0.0f);
    int id = Audio::driver().Play(*c, Effective(scale), false);
    if (id) voices_.push_back({id, scale});
}

bool AudioSource::isPlaying() const {
    Sync();
    auto& d = Audio::driver();
    return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) { return d.IsPlaying(v.id); });
}

void RegisterAudioComponents() {
    ComponentFactory::Register("AudioSource", [](GameObject& obj, const nlohmann::json& j, std::string& error) {
        // A missing key gives the default and succeeds; only a value of the wrong type fails.
        auto num = [&](const char* k, float def, float& out) {
            if (!j.contains(k)) return out = def, true;
            if (!j[k].is_number()) return error = Str("\"", k, "\" is not a number"), false;
            return out = j[k].get<float>(), true;
        };
        auto flag = [&](const char* k, bool& out) {
            if (!j.contains(k)) return out = false, true;
            if (!j[k].is_boolean()) return error = Str("\"", k, "\" is not true/false"), false;
            return out = j[k].get<bool>(), true;
        };
        float volume = 1;
        bool loop = false, ignore = false, playOnAwake = false;
        if (!num("volume", 1, volume) || !flag("loop", loop) || !flag("ignoreListenerVolume", ignore) ||
            !flag("playOnAwake", playOnAwake))
            return false;
        if (j.contains("clip") && !j["clip"].is_string()) return error = "\"clip\" is not a resource path", false;
        // Added only after every field has passed its check, so a faulty template leaves no
        // half-configured source on the object.
        auto* src = obj.AddComponent<AudioSource>();
        // A sound that cannot be loaded leaves the clip null, and the component is still created.
        if (j.contains("clip")) src->clip = AudioClip::Load(j["clip"].get<std::string>());
        src->SetVolume(volume);
        src->loop = loop;
        src->SetIgnoreListenerVolume(ignore);
        src->playOnAwake = playOnAwake;
        // Comes last because the driver receives the volume and the loop flag when the voice
        // starts.
        if (playOnAwake) src->Play();
        return true;
    });
}

}  // namespace eng
