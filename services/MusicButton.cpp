/*
 * Finds the tune by object name on each change; without it or its source nothing happens.
 */
#include "services/MusicButton.h"

#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

void MusicButton::Apply() {
    if (auto* music = gameObject()->engine().Find("BackgroundMusic"))
        if (auto* src = music->GetComponent<eng::AudioSource>()) src->SetVolume(m_on ? 1.0f : 0.0f);
}
