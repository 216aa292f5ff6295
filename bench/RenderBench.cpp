// One drawn frame with the software renderer at 720x1280: 200 sprites (a quarter
// of them turning) and 50 text labels, of which `changing` get a new text each
// frame (score counters); the rest are drawn from the text cache.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/SpriteRenderer.h"
#include "engine/Tween.h"
#include "engine/UIText.h"
#include "engine/sdl/FrameRenderer.h"
#include "engine/sdl/OffscreenTarget.h"

using namespace eng;

namespace {

// Picked by i % 4, the same remainder that chooses the turning pieces, so only the first of these
// sprites is drawn rotated.
const char* kSprites[] = {"Sprites/Sample/cookie_blue", "Sprites/Sample/cookie_red", "Sprites/Sample/cookie_green",
                          "Sprites/Sample/star"};

std::vector<UIText*> BuildScene(Engine& engine) {
    auto* cam = engine.CreateObject("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>()->orthographicSize = 6.4f;
    for (int i = 0; i < 200; ++i) {
        GameObject* g = engine.CreateObject("Piece" + std::to_string(i));
        // Ten pieces to a row in 20 rows: piece 0 stands at (-3.15, -5.7) and piece 199 at (3.15,
        // 5.7), which centres the grid on the origin.
        g->SetLocalPosition({-3.15f + 0.7f * float(i % 10), -5.7f + 0.6f * float(i / 10), 0});
        auto* sr = g->AddComponent<SpriteRenderer>();
        sr->sprite = kSprites[i % 4];
        sr->size = {0.66f, 0.66f};
        sr->sortingOrder = i % 3;
        // A full turn in 2 s is 3 degrees per frame of 1/60 s, and the loop keeps these 50 pieces
        // turning however many iterations run.
        if (i % 4 == 0)
            Tween::RotateBy(g, {0, 0, 360}, {.time = 2, .easetype = EaseType::linear, .looptype = LoopType::loop});
    }
    GameObject* ui = engine.CreateObject("Canvas");
    ui->AddComponent<Canvas>();
    std::vector<UIText*> labels;
    for (int i = 0; i < 50; ++i) {
        GameObject* g = engine.CreateObject("Label" + std::to_string(i), ui);
        RectTransform::Ensure(*g)->sizeDelta = {300, 40};
        // Two columns of 25 labels, from y = -600 up to 552. Even labels land in the left column,
        // so that column is the outlined one.
        g->SetLocalPosition({-180.0f + 360.0f * float(i % 2), -600.0f + 48.0f * float(i / 2), 0});
        auto* t = g->AddComponent<UIText>();
        t->text = "Label " + std::to_string(i);
        t->fontSize = 28;
        t->outline = i % 2 == 0;
        labels.push_back(t);
    }
    return labels;
}

void BM_RenderFrame(benchmark::State& state) {
    // Indexes the label list from the front, so an argument may be at most 50.
    const int changing = int(state.range(0));
    Engine engine;
    OffscreenTarget target(720, 1280);
    if (!target.ok()) {
        state.SkipWithError(target.error().c_str());
        return;
    }
    target.Attach(engine);
    auto labels = BuildScene(engine);
    engine.onRender = [&] { target.Render(engine); };
    engine.Frame(1.0f / 60);  // rasterise and render everything once
    // Read after the warm-up frame, so the first rendering of the labels stays out of the count.
    size_t rendersBefore = target.frame().texts().renderCount();
    int n = 0;
    for (auto _ : state) {
        // With 10 changing labels, frame 0 writes scores 0 to 9 and frame 1 writes 10 to 19, so no
        // score comes back. Above 10 the ranges of neighbouring frames would overlap and repeat
        // texts.
        for (int i = 0; i < changing; ++i) labels[size_t(i)]->text = "Score " + std::to_string(n * 10 + i);
        ++n;
        engine.Frame(1.0f / 60);
    }
    state.counters["sprites"] = 200;
    state.counters["labels"] = 50;
    state.counters["text renders/frame"] =
        double(target.frame().texts().renderCount() - rendersBefore) / double(state.iterations());
    state.counters["drawn items"] = double(target.frame().lastList().items().size());
}
BENCHMARK(BM_RenderFrame)->Arg(0)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace
