#include "services/SoundButton.h"

#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SettingsStore.h"
#include "services/SpriteSwapper.h"

void SoundButton::Awake() { m_spriteSwapper = eng::MakeHandle(gameObject()->GetComponent<SpriteSwapper>()); }

void SoundButton::Start() {
    m_on = gameObject()->engine().settings().GetInt("sound_on", 0) == 1;
    if (!m_on)
        if (auto* s = m_spriteSwapper.get()) s->SwapSprite();
}

void SoundButton::Toggle() {
    eng::AudioListener::SetVolume(m_on ? 0.0f : 1.0f);
    m_on = !m_on;
    auto& settings = gameObject()->engine().settings();
    settings.SetInt("sound_on", m_on ? 1 : 0);
    // A switch the player just set should survive a crash or a killed app.
    settings.Flush();
}

void SoundButton::ToggleSprite() {
    m_on = !m_on;
    if (auto* s = m_spriteSwapper.get()) s->SwapSprite();
}
