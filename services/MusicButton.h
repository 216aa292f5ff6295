#pragma once
#include "engine/Behaviour.h"
#include "engine/Handle.h"

class SpriteSwapper;

// The music switch of the settings popup; remembers its state as "music_on".
class MusicButton : public eng::Behaviour {
public:
    eng::Handle<SpriteSwapper> m_spriteSwapper;
    bool m_on = false;

    void Awake() override;
    void Start() override;
    // Switches the music and stores the choice.
    void Toggle();
    // Only flips the state and the picture.
    void ToggleSprite();
};
