/*
 * Changes scenes behind a curtain. LoadLevel builds an overlay canvas that outlives the scene and
 * puts a Transition on its child, whose Fade coroutine covers the screen, loads the level,
 * uncovers it and destroys the overlay. The static root handle links these steps and also serves
 * as the lock against a second change.
 */
#include "meta/screens/Transition.h"

#include <algorithm>

#include "core/Configure.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/UIImage.h"

namespace {
// The curtain covers at least this much of the reference screen, and always the whole screen.
constexpr eng::Vec2 kLayerSize{900, 1400};

void SetAlpha(eng::GameObject* g, float a) {
    if (!g) return;
    if (auto* graphic = g->GetComponent<eng::UIGraphic>()) graphic->SetFadeAlpha(a);
}
}  // namespace

bool Transition::running() {
    eng::GameObject* root = m_overlayRoot.get();
    // A root already waiting to be destroyed counts as finished, so a new change need not wait for
    // its removal.
    return root && !root->destroyPending();
}

bool Transition::LoadLevel(const std::string& level, float duration, eng::Color color) {
    if (running()) {
        eng::Log::Warning("a scene change is running; the change to " + level + " is dropped");
        return false;
    }
    eng::Engine& engine = eng::Engine::current();
    eng::GameObject* root = engine.CreateObject(kOverlayName);
    auto* canvas = root->AddComponent<eng::Canvas>();
    canvas->referenceResolution = {720, 1280};
    canvas->sortingLayerName = "On Top UI";
    canvas->sortingOrder = kOverlayOrder;
    // The coroutine runs on a child of this root, so losing the root in the scene load would stop
    // the fade halfway.
    engine.DontDestroyOnLoad(root);
    // Must be set before StartFade, because Fade looks the root up through this handle.
    m_overlayRoot = root->handle();
    eng::GameObject* obj = engine.CreateObject("Transition", root);
    obj->AddComponent<Transition>()->StartFade(level, duration, color);
    return true;
}

void Transition::StartFade(const std::string& level, float duration, eng::Color fadeColor) {
    StartCoroutine(Fade(level, duration, fadeColor), "Fade");
}

// The level name is taken by value because the coroutine outlives the caller's string.
eng::Routine Transition::Fade(std::string level, float duration, eng::Color color) {
    eng::Engine& engine = gameObject()->engine();
    eng::GameObject* root = m_overlayRoot.get();
    if (!root) co_return;
    eng::GameObject* layer = engine.CreateObject("Background Layer", root);
    layer->SetAsFirstSibling();
    auto* rect = eng::RectTransform::Ensure(*layer);
    // Anchored to the whole screen and never smaller than the reference curtain.
    rect->Stretch();
    eng::Vec2 screen = root->GetComponent<eng::Canvas>()->size();
    // Adds only what the canvas lacks: 720 x 1280 gives (180, 120), and a canvas 1000 wide adds 0
    // in width.
    rect->sizeDelta = {std::max(0.0f, kLayerSize.x - screen.x), std::max(0.0f, kLayerSize.y - screen.y)};
    auto* image = layer->AddComponent<eng::UIImage>();
    image->color = color;
    image->SetFadeAlpha(0);
    eng::Handle<eng::GameObject> layerHandle = layer->handle();
    eng::Handle<eng::GameObject> picture = eng::MakeHandle(engine.Instantiate(Configure::LoadingImage(), root));
    SetAlpha(picture.get(), 0);

    // Half the time covers and half uncovers: 0.5 seconds gives 0.25 each. With h = 0 both loops
    // are skipped, so nothing is divided by zero.
    const float h = duration * 0.5f;
    float t = 0;
    while (t < h) {
        co_await eng::NextFrame{};
        t += engine.time().deltaTime;
        float a = std::min(t / h, 1.0f);
        SetAlpha(layerHandle.get(), a);
        SetAlpha(picture.get(), a);
    }
    // Needed when the loop was skipped; the frame after it shows the full curtain before loading
    // starts.
    SetAlpha(layerHandle.get(), 1);
    SetAlpha(picture.get(), 1);
    co_await eng::NextFrame{};

    engine.LoadScene(level);  // at the end of this frame; an unknown name is logged

    t = 0;
    while (t < h) {
        co_await eng::NextFrame{};
        t += engine.time().deltaTime;
        float a = std::clamp(1 - t / h, 0.0f, 1.0f);
        SetAlpha(layerHandle.get(), a);
        SetAlpha(picture.get(), a);
    }
    SetAlpha(layerHandle.get(), 0);
    SetAlpha(picture.get(), 0);
    co_await eng::NextFrame{};
    // Removes the whole overlay and lets running() turn false.
    eng::Destroy(m_overlayRoot.get());
}
