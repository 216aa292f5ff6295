#pragma once
#include "engine/Behaviour.h"

// Escape on the desktop, the back key on Android: closes the topmost popup (as
// its "Close" or "Continue" button would), or opens the exit dialog when none is
// open. Nothing happens during a scene change.
class BackKey : public eng::Behaviour {
public:
    void Update() override;
    // What the key does now (tests, the console).
    static void Handle(eng::Engine& engine);
};
