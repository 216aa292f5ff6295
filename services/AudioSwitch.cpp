/*
 * Holds one on/off setting saved under key_: Start reads it, Toggle flips, applies and stores it.
 */
#include "services/AudioSwitch.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SettingsStore.h"
#include "services/SpriteSwapper.h"

void AudioSwitch::Awake() { m_spriteSwapper = eng::MakeHandle(gameObject()->GetComponent<SpriteSwapper>()); }

void AudioSwitch::Start() {
    m_on = gameObject()->engine().settings().GetInt(key_, 0) == 1;
    // The picture is taken to show "on" at first, so only "off" needs a swap.
    if (!m_on)
        if (auto* s = m_spriteSwapper.get()) s->SwapSprite();
}

void AudioSwitch::Toggle() {
    m_on = !m_on;
    Apply();
    auto& settings = gameObject()->engine().settings();
    settings.SetInt(key_, m_on ? 1 : 0);
    // A switch the player just set should survive a crash or a killed app.
    settings.Flush();
}

// Flips state and picture without applying or saving.
void AudioSwitch::ToggleSprite() {
    m_on = !m_on;
    if (auto* s = m_spriteSwapper.get()) s->SwapSprite();
}
