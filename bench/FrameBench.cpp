// One headless frame of a busy scene: 1,000 objects (a fifth with behaviours),
// 100 looping tweens and 100 live routines.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/RoutineScheduler.h"
#include "engine/Tween.h"

using namespace eng;

namespace {

// DoNotOptimize keeps the sum alive, since nothing else reads it and the compiler could drop the
// work.
struct Spinner : Behaviour {
    float angle = 0;
    void Update() override {
        angle += GameTime().deltaTime;
        benchmark::DoNotOptimize(angle);
    }
};

long long resumes = 0;  // routine resumptions, to show the routines really run

// Both routines loop without end, so the number of live routines stays the same through the whole
// measurement.
struct Waiter : Behaviour {
    Routine EverySeconds(float s) {
        for (;;) {
            co_await WaitForSeconds{s};
            ++resumes;
        }
    }
    Routine EveryFrame() {
        for (;;) {
            co_await NextFrame{};
            ++resumes;
        }
    }
};

// 100 rows with 9 cells each make 1,000 objects. Cells 0 and 5 carry Spinners (200), cell 1 of the
// first 50 rows a Waiter with two routines, and cell 2 of each row a tween.
void BuildScene(Engine& engine) {
    int tweens = 0, routines = 0;
    for (int r = 0; r < 100; ++r) {
        GameObject* root = engine.CreateObject("Row" + std::to_string(r));
        for (int c = 0; c < 9; ++c) {
            GameObject* g = engine.CreateObject("Cell" + std::to_string(c), root);
            g->SetLocalPosition({float(c), float(r), 0});
            if (c % 5 == 0) g->AddComponent<Spinner>();
            if (c == 1 && routines < 100) {
                auto* w = g->AddComponent<Waiter>();
                // Waits range from 0.10 to 0.16 s by row, so the timed resumptions spread over
                // several frames and don't all land on one.
                w->StartCoroutine(w->EverySeconds(0.1f + 0.01f * float(r % 7)));
                w->StartCoroutine(w->EveryFrame());
                routines += 2;
            }
            if (c == 2 && tweens < 100) {
                switch (r % 3) {
                    case 0: Tween::MoveBy(g, {0, 0.2f, 0}, {.time = 1, .easetype = EaseType::linear, .looptype = LoopType::pingPong}); break;
                    case 1: Tween::RotateBy(g, {0, 0, 360}, {.time = 2, .easetype = EaseType::linear, .looptype = LoopType::loop}); break;
                    default: Tween::ScaleTo(g, {1.2f, 1.2f, 1}, {.time = 0.5f, .easetype = EaseType::easeOutBack, .looptype = LoopType::pingPong}); break;
                }
                ++tweens;
            }
        }
    }
}

void BM_Frame(benchmark::State& state) {
    Engine engine;
    BuildScene(engine);
    engine.Frame(1.0f / 60);  // every Start() has run
    // Drops the resumptions of the first frame and of earlier runs: the counter is global, and the
    // library may call this function several times.
    resumes = 0;
    for (auto _ : state) engine.Frame(1.0f / 60);
    state.counters["resumes/frame"] = double(resumes) / double(state.iterations());
    // Written by hand, unlike the counts below it, so it must follow changes to BuildScene.
    state.counters["objects"] = 1000;
    state.counters["behaviours"] = double(engine.behaviourCount());
    state.counters["tweens"] = double(engine.tweens().count());
    state.counters["routines"] = double(engine.routines().liveCount());
}
BENCHMARK(BM_Frame)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
