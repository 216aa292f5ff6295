#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

namespace eng {
class Engine;
}

// Plays a level through the real game, headless on the virtual clock, as the bot's
// player would: the target popup, every swap by pointer, the turns, the bonus
// play-out and the win or lose popup. No boosters, no tutorial (played as a
// replay), no extra moves bought.
namespace bot {

struct Level {
    int number = 0;              // the shipped level, or the number a file is played under
    std::filesystem::path file;  // a level file (JSON or level text); empty for a shipped level
};

struct RunResult {
    bool won = false;
    bool stuck = false;  // the board stopped answering, or no swap could be made; counts as lost
    int stars = 0;
    int score = 0;
    int movesLeft = 0;    // when the targets were reached
    int targetsLeft = 0;  // the sum over the slots when the moves ran out
    int swaps = 0;
    std::string error;
};

// Builds the game's objects once per engine (components, scenes, managers); the
// engine's data folder must be set first.
void PrepareEngine(eng::Engine& engine);

// One play of the level from `seed`: the game's random source and the player's noise
// both follow from it, so a run replays exactly.
RunResult PlayOnce(eng::Engine& engine, const Level& level, uint64_t seed, double noise = 0.6);

}  // namespace bot
