/*
 * Plays one level through a PlayConsole until a win or lose popup shows. Each round of PlayOnce
 * settles the board, looks for those popups, then reads the board into a grid, lets Choose pick a
 * move and drags it as a pointer gesture. PrepareEngine has to come first, because PlayOnce works
 * with the objects it creates. A failed load, settle or drag sets stuck and leaves its reason in
 * error.
 */
#include "app/LevelBot.h"

#include <random>

#include "app/BotMoves.h"
#include "app/Modes.h"
#include "app/PlayConsole.h"
#include "board/Board.h"
#include "core/Configure.h"
#include "core/LevelLoader.h"
#include "engine/Engine.h"
#include "meta/GameData.h"
#include "meta/screens/Popup.h"

namespace bot {

namespace {

bool IsOpen(eng::Engine& engine, const char* name) {
    for (Popup* p : Popup::OpenPopups(engine))
        if (p->gameObject()->name == name) return true;
    return false;
}

// Each slot is clamped by itself, so an overfilled target cannot hide an open one: 3, -2, 0, 0
// gives 3, not 1.
int TargetsLeft(const Board& b) {
    return std::max(b.target1Left, 0) + std::max(b.target2Left, 0) + std::max(b.target3Left, 0) +
           std::max(b.target4Left, 0);
}

// Row numbers grow downwards. A row difference decides first, so columns matter only for a move
// within one row.
app::PlayConsole::Direction Towards(const Move& m) {
    if (m.toRow > m.row) return app::PlayConsole::Direction::down;
    if (m.toRow < m.row) return app::PlayConsole::Direction::up;
    return m.toColumn > m.column ? app::PlayConsole::Direction::right : app::PlayConsole::Direction::left;
}

}  // namespace

void PrepareEngine(eng::Engine& engine) {
    app::RegisterComponents();
    app::RegisterScenes(engine);
    app::CreatePersistentObjects(engine);
}

RunResult PlayOnce(eng::Engine& engine, const Level& level, uint64_t seed, double noise) {
    RunResult r;
    engine.random().Seed(seed);
    // The player draws from its own generator, so its choices leave the engine's random sequence
    // alone. Seed 1 gives 2654435778 here.
    std::mt19937 player(uint32_t(seed * 2654435761u + 17));
    // A replay of a passed level: no tutorial, and nothing chosen before it.
    if (GameData* data = GameData::instance.get()) data->openedLevel = level.number + 1;
    if (Configure* config = Configure::instance.get()) {
        config->beginFiveMoves = config->beginRainbow = config->beginBombBreaker = false;
    }
    app::PlayConsole console(engine);
    bool loaded = level.file.empty() ? console.LoadLevel(level.number, r.error) : console.LoadFile(level.file, r.error);
    if (!loaded) return r.stuck = true, r;
    LevelLoader* loader = LevelLoader::instance.get();
    int failed = 0;
    double start = engine.time().time;
    for (;;) {
        if (!console.Settle(r.error)) return r.stuck = true, r;
        Board* b = console.board();
        if (!b || !loader) return r.error = "no board", r.stuck = true, r;
        if (IsOpen(engine, "WinPopup(Clone)")) {
            r.won = true;
            r.stars = b->star;
            r.score = b->score;
            return r;
        }
        if (IsOpen(engine, "LosePopup(Clone)")) {
            r.score = b->score;
            r.targetsLeft = TargetsLeft(*b);
            return r;
        }
        // Four failures in a row also land here, and this branch holds the hour limit, so a board
        // that takes no move still ends the run.
        if (b->state != GAME_STATE::WAITING_USER_SWAP || b->lockSwap || b->moveLeft < 1 || failed > 3) {
            // A popup on the way (an encouraging one), or a board that took no swap.
            console.Step(0.25);
            if (engine.time().time - start > 3600) return r.error = "no end after an hour of play", r.stuck = true, r;
            failed = 0;
            continue;
        }
        Grid grid = ReadGrid(*b);
        Move m;
        if (!Choose(grid, ReadWants(*b, loader->definition()), player, noise, m)) {
            console.Step(0.25);
            ++failed;
            continue;
        }
        // Kept to judge the swap: it counts only if moveLeft falls below this. The wait gives up
        // after 600 steps, 10 seconds.
        int moves = b->moveLeft;
        if (!console.Drag(m.row, m.column, Towards(m), r.error)) return r.stuck = true, r;
        // Until the swap stands or has gone back.
        for (int f = 0; f < 600 && (b = console.board()) && b->lockSwap && b->moveLeft == moves; ++f) console.Step(1.0 / 60);
        if ((b = console.board()) && b->moveLeft < moves) {
            ++r.swaps;
            r.movesLeft = b->moveLeft;
            failed = 0;
        } else {
            ++failed;
        }
    }
}

}  // namespace bot
