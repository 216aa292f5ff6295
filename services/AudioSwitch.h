#pragma once
#include <string>

#include "engine/Behaviour.h"
#include "engine/Handle.h"

class SpriteSwapper;

// A switch of the settings popup that is stored in the settings store under `key`
// (1 on, 0 off) and shows its state through the SpriteSwapper on its object.
class AudioSwitch : public eng::Behaviour {
public:
    eng::Handle<SpriteSwapper> m_spriteSwapper;
    bool m_on = false;

    void Awake() override;
    void Start() override;
    // Flips the switch, applies it and stores the choice.
    void Toggle();
    // Only flips the state and the picture.
    void ToggleSprite();

protected:
    explicit AudioSwitch(std::string key) : key_(std::move(key)) {}
    // Makes the sound follow the new state of `m_on`.
    virtual void Apply() = 0;

private:
    std::string key_;
};
