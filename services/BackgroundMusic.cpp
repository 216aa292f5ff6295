/*
 * Keeps the tune playing and steers it by volume alone. Awake finds or adds the audio source and
 * takes its starting volume from the stored music switch. The fades later move that volume from a
 * coroutine, which fetches the source through its handle at each step, so a destroyed source is
 * skipped.
 */
#include "services/BackgroundMusic.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SettingsStore.h"

void BackgroundMusic::Awake() {
    Instance = eng::MakeHandle(this);
    auto* src = gameObject()->GetComponent<eng::AudioSource>();
    if (!src) src = gameObject()->AddComponent<eng::AudioSource>();
    m_audioSource = eng::MakeHandle(src);
    src->SetIgnoreListenerVolume(true);
    src->SetVolume(MusicOn() ? 1.0f : 0.0f);
    // The tune runs all the time; "off" is a silent volume, so switching on resumes it.
    if (src->clip && !src->isPlaying()) {
        src->loop = true;
        src->Play();
    }
}

bool BackgroundMusic::MusicOn() const { return gameObject()->engine().settings().GetInt("music_on", 0) == 1; }

void BackgroundMusic::FadeIn() {
    if (MusicOn()) StartCoroutine(FadeRoutine(1, Fade::In));
}

void BackgroundMusic::FadeOut() {
    if (MusicOn()) StartCoroutine(FadeRoutine(1, Fade::Out));
}

eng::Routine BackgroundMusic::FadeRoutine(float time, Fade kind) {
    float start = kind == Fade::In ? 0.0f : 1.0f;
    float end = kind == Fade::In ? 1.0f : 0.0f;
    float i = 0;
    float step = 1 / time;
    do {
        float dt = eng::GameTime().deltaTime;
        i += step * dt;
        // The last step can carry i past 1, so the clamp is needed: a fade out at i = 1.02 works
        // out as -0.02 and is set as 0.
        if (auto* src = m_audioSource.get()) src->SetVolume(std::clamp(start + (end - start) * i, 0.0f, 1.0f));
        co_await eng::WaitForSeconds{step * dt};
    } while (i <= 1);
}
