// The operations that the turn calls but that belong to subsystems still to
// come: boosters, the tutorial and the
// popups. They are called from their real places
// and do nothing yet; each subsystem replaces its part of this file when it lands.
#include "board/Board.h"
#include "board/Item.h"
#include "board/LaterParts.h"
#include "board/Node.h"
#include "board/Tile.h"
#include "engine/Engine.h"
#include "services/AudioManager.h"


// --- boosters
void Board::BeginBooster() {}
void Board::DestroyBoosterItems(Item*) {}

