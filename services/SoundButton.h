#pragma once
#include "engine/Behaviour.h"
#include "engine/Handle.h"

class SpriteSwapper;

// The sound-effects switch of the settings popup; remembers its state as "sound_on".
class SoundButton : public eng::Behaviour {
public:
    eng::Handle<SpriteSwapper> m_spriteSwapper;
    bool m_on = false;

    void Awake() override;
    void Start() override;
    // Mutes or unmutes every effect through the listener volume and stores the choice.
    void Toggle();
    // Only flips the state and the picture.
    void ToggleSprite();
};
