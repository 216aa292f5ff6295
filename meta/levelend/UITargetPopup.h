#pragma once
#include "engine/Behaviour.h"

// The target popup at the level start: the level, its targets with their counts
// (or the score to reach) and the moves to do it in.
class UITargetPopup : public eng::Behaviour {
public:
    // Fills the title, the message, one slot per target under "Targets" and the moves.
    void Awake() override;
};
