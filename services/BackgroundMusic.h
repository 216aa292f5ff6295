#pragma once
#include "engine/Audio.h"
#include "engine/Behaviour.h"
#include "engine/Handle.h"

// The background tune: its own looping source, deaf to the listener volume so the
// effects switch never mutes it. The music switch sets its volume instead.
class BackgroundMusic : public eng::Behaviour {
public:
    enum class Fade { In = 0, Out = 1 };

    static inline eng::Handle<BackgroundMusic> Instance;
    eng::Handle<eng::AudioSource> m_audioSource;

    void Awake() override;
    // One-second fades; nothing happens while music is switched off.
    void FadeIn();
    void FadeOut();

private:
    eng::Routine FadeRoutine(float time, Fade kind);
    bool MusicOn() const;
};
