/*
 * Plays clips through SDL_mixer behind the engine's AudioDriver interface. Play first offers a
 * clip to the single music stream, which takes long file clips; otherwise the clip is decoded
 * whole and put on a mixer channel. Both ways number their voices from one counter, and 0 means
 * that nothing was started. Channels are reused, so a channel voice is live only while
 * channelVoice_ and voiceChannel_ agree on it. Install opens the device before it makes the
 * driver, whose destructor closes it.
 */
#include "SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "engine/Audio.h"
#include "engine/Log.h"

namespace eng {

namespace {

constexpr int kChannels = 32;
// A clip this long read from a file (the tune) streams from disk instead of being
// decoded whole; the mixer has one music stream, so only one plays that way.
constexpr float kStreamSeconds = 10;

class SdlAudioDriver : public AudioDriver {
public:
    // Voice numbers start at 1, so 0 marks a channel that has had no voice yet.
    SdlAudioDriver() : channelVoice_(kChannels, 0) { Mix_AllocateChannels(kChannels); }

    ~SdlAudioDriver() override {
        // Playback stops before the sounds are freed, and they are freed before the mixer closes,
        // so it never reads freed samples.
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        for (auto& [id, chunk] : chunks_)
            if (chunk) Mix_FreeChunk(chunk);
        for (auto& [id, music] : musics_)
            if (music) Mix_FreeMusic(music);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    int Play(const AudioClip& clip, float volume, bool loop) override {
        if (int voice = PlayStream(clip, volume, loop)) return voice;
        Mix_Chunk* chunk = Chunk(clip);
        if (!chunk) return 0;
        // The last argument counts repeats after the first play, so 0 plays once. Mix_PlayMusic
        // counts plays instead, hence its 1 for a single play.
        int ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        if (ch < 0) {
            // Every channel busy: take the one that started longest ago.
            ch = oldest_;
            oldest_ = (oldest_ + 1) % kChannels;
            Mix_HaltChannel(ch);
            ch = Mix_PlayChannel(ch, chunk, loop ? -1 : 0);
            if (ch < 0) return 0;
        }
        Mix_Volume(ch, ToMixer(volume));
        int voice = nextVoice_++;
        // Overwriting the slot disowns the channel's previous voice, whose map entry Prune then
        // removes.
        if (ch < int(channelVoice_.size())) channelVoice_[size_t(ch)] = voice;
        voiceChannel_[voice] = ch;
        Prune();
        return voice;
    }

    void SetVolume(int voice, float volume) override {
        if (voice == musicVoice_) Mix_VolumeMusic(ToMixer(volume));
        int ch = Channel(voice);
        if (ch >= 0) Mix_Volume(ch, ToMixer(volume));
    }

    void Stop(int voice) override {
        if (voice == musicVoice_) {
            Mix_HaltMusic();
            musicVoice_ = 0;
        }
        int ch = Channel(voice);
        if (ch >= 0) Mix_HaltChannel(ch);
        voiceChannel_.erase(voice);
    }

    bool IsPlaying(int voice) const override {
        if (voice == musicVoice_) return Mix_PlayingMusic() != 0;
        int ch = Channel(voice);
        return ch >= 0 && Mix_Playing(ch) != 0;
    }

private:
    static int ToMixer(float v) { return int(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

    // The channel of a voice while that voice still owns it.
    int Channel(int voice) const {
        auto it = voiceChannel_.find(voice);
        if (it == voiceChannel_.end()) return -1;
        int ch = it->second;
        // If voice 5 had channel 3 and voice 9 took it over, channelVoice_[3] is 9 and Channel(5)
        // gives -1, so a late Stop(5) does not cut off voice 9.
        return ch >= 0 && ch < int(channelVoice_.size()) && channelVoice_[size_t(ch)] == voice ? ch : -1;
    }

    void Prune() {
        // Without this the map would keep an entry for voices whose channel has long been reused.
        std::erase_if(voiceChannel_, [&](const auto& kv) { return Channel(kv.first) < 0; });
    }

    // Starts a long file clip on the music stream; 0 when it does not go that way.
    int PlayStream(const AudioClip& clip, float volume, bool loop) {
        if (clip.file.empty() || clip.length < kStreamSeconds) return 0;
        // musicVoice_ stays set when a tune ends by itself, so the mixer is asked too.
        if (musicVoice_ && Mix_PlayingMusic()) return 0;  // the stream is taken
        auto it = musics_.find(clip.id);
        if (it == musics_.end()) {
            Mix_Music* music = Mix_LoadMUS(clip.file.string().c_str());
            if (!music) Log::Warning(Str("sound ", clip.file.string(), " does not stream: ", Mix_GetError()));
            // A failed load is stored as null as well, so the file is tried and reported once per
            // clip id.
            it = musics_.emplace(clip.id, music).first;
        }
        if (!it->second) return 0;  // decoded whole instead
        if (Mix_PlayMusic(it->second, loop ? -1 : 1) != 0) return 0;
        Mix_VolumeMusic(ToMixer(volume));
        musicVoice_ = nextVoice_++;
        return musicVoice_;
    }

    Mix_Chunk* Chunk(const AudioClip& clip) {
        auto it = chunks_.find(clip.id);
        if (it != chunks_.end()) return it->second;
        Mix_Chunk* chunk = nullptr;
        SDL_RWops* rw = clip.bytes.empty() ? SDL_RWFromFile(clip.file.string().c_str(), "rb")
                                           : SDL_RWFromConstMem(clip.bytes.data(), int(clip.bytes.size()));
        // The 1 closes the stream whether or not decoding works.
        if (rw) chunk = Mix_LoadWAV_RW(rw, 1);
        if (!chunk) Log::Error(Str("sound ", clip.file.empty() ? clip.path : clip.file.string(), ": ", Mix_GetError()));
        chunks_[clip.id] = chunk;
        return chunk;
    }

    std::map<uint64_t, Mix_Chunk*> chunks_;  // null: could not be decoded
    std::map<uint64_t, Mix_Music*> musics_;  // null: does not stream
    int musicVoice_ = 0;                     // the voice on the music stream
    std::vector<int> channelVoice_;
    std::map<int, int> voiceChannel_;
    int nextVoice_ = 1;
    int oldest_ = 0;
};

bool installed = false;

}  // namespace

bool SdlAudio::Install() {
    if (installed) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(Str("no sound: ", SDL_GetError()));
        return false;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Warning(Str("no sound: ", Mix_GetError()));
        // Undoes the subsystem start above, so a later Install begins afresh.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Audio::SetDriver(std::make_unique<SdlAudioDriver>());
    installed = true;
    return true;
}

void SdlAudio::Shutdown() {
    if (!installed) return;
    Audio::SetDriver(nullptr);
    installed = false;
}

}  // namespace eng
