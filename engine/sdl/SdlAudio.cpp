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

class SdlAudioDriver : public AudioDriver {
public:
    SdlAudioDriver() : channelVoice_(kChannels, 0) { Mix_AllocateChannels(kChannels); }

    ~SdlAudioDriver() override {
        Mix_HaltChannel(-1);
        for (auto& [id, chunk] : chunks_)
            if (chunk) Mix_FreeChunk(chunk);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    int Play(const AudioClip& clip, float volume, bool loop) override {
        Mix_Chunk* chunk = Chunk(clip);
        if (!chunk) return 0;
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
        if (ch < int(channelVoice_.size())) channelVoice_[size_t(ch)] = voice;
        voiceChannel_[voice] = ch;
        Prune();
        return voice;
    }

    void SetVolume(int voice, float volume) override {
        int ch = Channel(voice);
        if (ch >= 0) Mix_Volume(ch, ToMixer(volume));
    }

    void Stop(int voice) override {
        int ch = Channel(voice);
        if (ch >= 0) Mix_HaltChannel(ch);
        voiceChannel_.erase(voice);
    }

    bool IsPlaying(int voice) const override {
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
        return ch >= 0 && ch < int(channelVoice_.size()) && channelVoice_[size_t(ch)] == voice ? ch : -1;
    }

    void Prune() {
        std::erase_if(voiceChannel_, [&](const auto& kv) { return Channel(kv.first) < 0; });
    }

    Mix_Chunk* Chunk(const AudioClip& clip) {
        auto it = chunks_.find(clip.id);
        if (it != chunks_.end()) return it->second;
        Mix_Chunk* chunk = nullptr;
        if (SDL_RWops* rw = SDL_RWFromConstMem(clip.bytes.data(), int(clip.bytes.size())))
            chunk = Mix_LoadWAV_RW(rw, 1);
        if (!chunk) Log::Error(Str("sound ", clip.file.string(), ": ", Mix_GetError()));
        chunks_[clip.id] = chunk;
        return chunk;
    }

    std::map<uint64_t, Mix_Chunk*> chunks_;  // null: could not be decoded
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
