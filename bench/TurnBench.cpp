// Complete turns on a 9 x 9 board: a swap that makes a line, through the real
// pointer path, then frames of 1/60 s until the board waits again (destroy, fall,
// cascade, the 0.2 s unlock). Reports turns per second of real time and how many
// seconds of game time one real second resolves.
#include <benchmark/benchmark.h>

#include <vector>

#include "app/Modes.h"
#include "app/PlayConsole.h"
#include "app/PlayScene.h"
#include "board/Board.h"
#include "board/Item.h"
#include "board/Node.h"
#include "core/Configure.h"
#include "core/LevelLoader.h"
#include "core/LevelText.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace {
const char* kBoard = R"(target_1: 2,999,1
?. ?. ?. ?. ?. ?. ?. ?. ?.
?. ?. ?. ?. ?. ?. ?. ?. ?.
?. ?. ?. ?. ?. ?. ?. ?. ?.
?. ?. ?. ?. ?. ?. ?. ?. ?.
?. ?. ?. ?. ?. ?. ?. ?. ?.
?. ?. ?. ?. ?. ?. ?. ?. ?.
?. ?. ?. ?. ?. ?. ?. ?. ?.
?. ?. ?. ?. ?. ?. ?. ?. ?.
?. ?. ?. ?. ?. ?. ?. ?. ?.
)";

struct Swap {
    int i, j;
    app::PlayConsole::Direction d;
};

Item* At(Board& b, int i, int j) {
    Node* n = b.GetNode(i, j);
    return n ? n->item.get() : nullptr;
}

int ColourAfter(Board& b, int r, int c, int i, int j, int ni, int nj) {
    if (r == i && c == j) r = ni, c = nj;
    else if (r == ni && c == nj) r = i, c = j;
    Item* p = At(b, r, c);
    return p && p->Matchable() ? p->color : -1;
}

bool MakesLine(Board& b, int i, int j, int ni, int nj) {
    for (auto [r, c] : {std::pair{i, j}, std::pair{ni, nj}}) {
        int colour = ColourAfter(b, r, c, i, j, ni, nj);
        if (colour < 0) continue;
        int h = 1, v = 1;
        for (int k = c - 1; k >= 0 && ColourAfter(b, r, k, i, j, ni, nj) == colour; --k) ++h;
        for (int k = c + 1; k < b.Columns() && ColourAfter(b, r, k, i, j, ni, nj) == colour; ++k) ++h;
        for (int k = r - 1; k >= 0 && ColourAfter(b, k, c, i, j, ni, nj) == colour; --k) ++v;
        for (int k = r + 1; k < b.Rows() && ColourAfter(b, k, c, i, j, ni, nj) == colour; ++k) ++v;
        if (h >= 3 || v >= 3) return true;
    }
    return false;
}

// A swap of two plain pieces that makes a line (special pairs combine, which is another story).
std::vector<Swap> LineSwaps(Board& b) {
    std::vector<Swap> out;
    using D = app::PlayConsole::Direction;
    for (int i = 0; i < b.Rows(); ++i)
        for (int j = 0; j < b.Columns(); ++j)
            for (auto [d, di, dj] : {std::tuple{D::right, 0, 1}, std::tuple{D::down, 1, 0}}) {
                Item* x = At(b, i, j);
                Item* y = At(b, i + di, j + dj);
                if (!x || !y || !x->IsCookie() || !y->IsCookie()) continue;
                if (MakesLine(b, i, j, i + di, j + dj)) out.push_back({i, j, d});
            }
    return out;
}

// A board without a move gets one: a random cookie takes another colour, unless that
// makes a line (the reshuffle of a dead board stands in here).
void Recolour(Board& b, eng::Random& rng) {
    Item* p = At(b, rng.Range(0, b.Rows()), rng.Range(0, b.Columns()));
    if (!p || !p->IsCookie()) return;
    int old = p->color, colour = rng.Range(1, 7);
    p->color = colour;
    p->ChangeSpriteAndType(colour);
    if (!b.GetMatches(FIND_DIRECTION::NONE, 3).empty()) {
        p->color = old;
        p->ChangeSpriteAndType(old);
    }
}

void BM_CompleteTurn9x9(benchmark::State& state) {
    eng::Log::SetQuiet(true);
    eng::Engine engine;
    app::RegisterComponents();
    app::RegisterPlayScene(engine);
    engine.CreateObject("Configure")->AddComponent<Configure>();
    engine.CreateObject("LevelLoader")->AddComponent<LevelLoader>();
    app::PlayConsole console(engine);
    std::string error;
    engine.random().Seed(99);
    auto start = [&] { return console.LoadDefinition(LevelText::Parse(kBoard).level, 50, error) && console.Settle(error); };
    if (!start()) {
        state.SkipWithError(error.c_str());
        return;
    }
    double gameSeconds = 0;
    int64_t turns = 0;
    for (auto _ : state) {
        // Choosing the swap is the player's business, not the game's: not timed.
        state.PauseTiming();
        // Enough turns end the level (stars, a popup): it starts again, so every turn timed is played.
        if (console.board()->state != GAME_STATE::WAITING_USER_SWAP && !start()) {
            state.SkipWithError(error.c_str());
            break;
        }
        Board& b = *console.board();
        b.moveLeft = 99;
        auto swaps = LineSwaps(b);
        for (int tries = 0; swaps.empty() && tries < 500; ++tries) {
            Recolour(b, engine.random());
            swaps = LineSwaps(b);
        }
        if (swaps.empty()) {
            state.SkipWithError("no line-making swap left");
            break;
        }
        const Swap& s = swaps[size_t(engine.random().Range(0, int(swaps.size())))];
        double start = engine.time().time;
        state.ResumeTiming();
        console.Drag(s.i, s.j, s.d, error);
        if (!console.Settle(error)) {
            state.SkipWithError(error.c_str());
            break;
        }
        gameSeconds += engine.time().time - start;
        ++turns;
    }
    state.counters["turns_per_s"] = benchmark::Counter(double(turns), benchmark::Counter::kIsRate);
    // Seconds of game time resolved per second of real time: how much faster than real time.
    state.counters["game_s_per_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
    state.counters["game_s_per_turn"] = turns ? gameSeconds / double(turns) : 0;
    eng::Log::SetQuiet(false);
}
BENCHMARK(BM_CompleteTurn9x9)->Unit(benchmark::kMicrosecond);

}  // namespace
