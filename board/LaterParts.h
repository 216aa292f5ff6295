#pragma once
// Stand-ins for the parts of subsystems that are not built yet but that the turn
// already calls: the top bar of the level display, the tutorial and the popup
// openers. Each holds only what the turn uses; the operations do nothing
// (board/BoardLaterStubs.cpp). The subsystem that brings the real one replaces
// its stand-in here.
#include <string>

#include "board/PooledEffects.h"  // the effect pool, for the callers that reach it through here
#include "engine/Behaviour.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "meta/screens/Help.h"
#include "meta/screens/PopupOpener.h"

// The top bar: moves, score and the star progress.
class UITop : public eng::Behaviour {
public:
    void DecreaseMoves(bool effect);
    void UpdateProgressBar(int score);
    void UpdateScoreAmount(int score);
};

// The target panel of the level display.
class UITarget : public eng::Behaviour {};

