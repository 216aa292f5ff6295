#pragma once
#include "services/AudioSwitch.h"

// The sound-effects switch of the settings popup; remembers its state as "sound_on".
class SoundButton : public AudioSwitch {
public:
    SoundButton() : AudioSwitch("sound_on") {}

protected:
    // Mutes or unmutes every effect through the listener volume.
    void Apply() override;
};
