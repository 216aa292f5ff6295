#pragma once
// The parts of other subsystems that the turn calls (the tutorial, the popup
// openers, the effect pool), in one place for the board's files. Every stand-in
// that was here has been replaced by the real part.
#include <string>

#include "board/PooledEffects.h"  // the effect pool, for the callers that reach it through here
#include "engine/Behaviour.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "meta/screens/Help.h"
#include "meta/screens/PopupOpener.h"

