// The move search on a full 9 x 9 board with special pieces and obstacles, as it
// runs at the end of every turn and in the level bot: FindHint reads the board and
// tries the rainbow, the breakers and the colours. Two boards: a played one, where
// a colour move turns up part way through the scan, and one without any move,
// where every colour and cell is tried.
#include <benchmark/benchmark.h>

#include "app/Modes.h"
#include "board/Board.h"
#include "core/Configure.h"
#include "core/LevelLoader.h"
#include "core/LevelText.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace {
// Random cookies round a breaker of each kind (none next to another), a caged
// cookie, chocolate, rock candy, a marshmallow and two holes.
const char* kPlayed = R"(target_1: 2,99,1
?. ?. ?. ?. ?. ?. ?. ?. ?.
?. b* ?. ?. ?. ?. ?. g| ?.
?. ?. ?. C2 ?. ?. ?. ?. ?.
?. ?. ?.^ ?. ?. o- ?. ?. ?.
?. ?. ?. ?. ## ?. ?. ?. ?.
?. Rb ?. ?. ?. ?. mm ?. ?.
?. ?. ?. px ?. ?. ?. ?. ?.
?. ?. ?. ?. ?. ## ?. C1 ?.
?. ?. ?. ?. ?. ?. ?. ?. ?.
)";

// The same pieces on a four-colour tiling by row and column parity: no swap makes a line.
const char* kNoMove = R"(cookies: 1,1,1,1,0,0
target_1: 2,99,1
b. g. b. g. b. g. b. g. b.
o. p* o. p. o. p. o. p| o.
b. g. b. C2 b. g. b. g. b.
o. p. o.^ p. o. p- o. p. o.
b. g. b. g. ## g. b. g. b.
o. Rb o. p. o. p. mm p. o.
b. g. b. gx b. g. b. g. b.
o. p. o. p. o. ## o. C1 o.
b. g. b. g. b. g. b. g. b.
)";

struct Fixture {
    eng::Engine engine;
    Board* board = nullptr;
    explicit Fixture(const char* text) {
        eng::Log::SetQuiet(true);
        app::RegisterComponents();
        engine.random().Seed(5);
        engine.CreateObject("Configure")->AddComponent<Configure>();
        auto* loader = engine.CreateObject("LevelLoader")->AddComponent<LevelLoader>();
        loader->SetLevel(LevelText::Parse(text).level);
        loader->level = 1;
        eng::GameObject* obj = engine.CreateObject("Board");
        obj->SetActive(false);  // built here, not by the board's own start
        board = obj->AddComponent<Board>();
        board->SetEnabled(false);
        obj->SetActive(true);
        board->GenerateBoard();
        board->GenerateNoMatches();
    }
};

void Search(benchmark::State& state, const char* text, bool expected) {
    Fixture f(text);
    bool found = false;
    for (auto _ : state) {
        found = f.board->FindHint();
        benchmark::DoNotOptimize(found);
    }
    if (found != expected) state.SkipWithError("the board is not the one meant");
    state.counters["cells"] = double(f.board->nodes.size());
}

void BM_FindHint_PlayedBoard(benchmark::State& state) { Search(state, kPlayed, true); }
void BM_FindHint_NoMove(benchmark::State& state) { Search(state, kNoMove, false); }
}  // namespace

BENCHMARK(BM_FindHint_PlayedBoard)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_FindHint_NoMove)->Unit(benchmark::kNanosecond);
