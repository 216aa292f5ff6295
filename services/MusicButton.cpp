#include "services/MusicButton.h"

#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SettingsStore.h"
#include "services/SpriteSwapper.h"

void MusicButton::Awake() { m_spriteSwapper = eng::MakeHandle(gameObject()->GetComponent<SpriteSwapper>()); }

void MusicButton::Start() {
    m_on = gameObject()->engine().settings().GetInt("music_on", 0) == 1;
    if (!m_on)
        if (auto* s = m_spriteSwapper.get()) s->SwapSprite();
}

void MusicButton::Toggle() {
    m_on = !m_on;
    auto& engine = gameObject()->engine();
    if (auto* music = engine.Find("BackgroundMusic"))
        if (auto* src = music->GetComponent<eng::AudioSource>()) src->SetVolume(m_on ? 1.0f : 0.0f);
    engine.settings().SetInt("music_on", m_on ? 1 : 0);
    // A switch the player just set should survive a crash or a killed app.
    engine.settings().Flush();
}

void MusicButton::ToggleSprite() {
    m_on = !m_on;
    if (auto* s = m_spriteSwapper.get()) s->SwapSprite();
}
