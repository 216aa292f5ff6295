#pragma once
#include "engine/Behaviour.h"

// Turns music and sound on for a player who has never set them.
class InitialSettings : public eng::Behaviour {
public:
    void Awake() override;
};

void RegisterInitialSettingsComponent();
