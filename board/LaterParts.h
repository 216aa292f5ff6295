#pragma once
// Stand-ins for the parts of subsystems that are not built yet but that the turn
// already calls: the tutorial and the popup openers. Each holds only what the
// turn uses; the operations do nothing (board/BoardLaterStubs.cpp). The subsystem that brings the real one replaces
// its stand-in here.
#include <string>

#include "board/PooledEffects.h"  // the effect pool, for the callers that reach it through here
#include "engine/Behaviour.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "meta/screens/PopupOpener.h"

namespace eng {
class GameObject;
}

// The tutorial of the first levels.
class Help : public eng::Behaviour {
public:
    static inline eng::Handle<Help> instance;
    int step = 0;
    bool help = false;  // the tutorial is active in this level
    eng::Handle<eng::GameObject> current;  // the step's panel now shown
    void Show();
    void Hide();
    void HideOnSwapBack();
};
