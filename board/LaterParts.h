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
#include "meta/screens/Help.h"
#include "meta/screens/PopupOpener.h"

