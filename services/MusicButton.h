#pragma once
#include "services/AudioSwitch.h"

// The music switch of the settings popup; remembers its state as "music_on".
class MusicButton : public AudioSwitch {
public:
    MusicButton() : AudioSwitch("music_on") {}

protected:
    // Sets the background music's volume.
    void Apply() override;
};
