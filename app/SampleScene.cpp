/*
 * Builds a small demonstration scene in code: world sprites with tweens on one side, and a canvas
 * with a button, labels, a timer, a bar and a toggle on the other. Build creates everything in one
 * pass. After that the tweens move one piece, the button's listener counts taps, and SampleTimer
 * drives the two fills each frame.
 */
#include "app/SampleScene.h"

#include <cmath>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/SpriteRenderer.h"
#include "engine/Toggle.h"
#include "engine/Tween.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"

namespace app {
using namespace eng;

namespace {

// Runs the timer and the bar round every three seconds.
struct SampleTimer : Behaviour {
    Handle<UIImage> timer, bar;
    void Update() override {
        // The remainder runs from 0 up to 3 and is scaled to 0 to 1, then starts over. At 4.5 s it
        // is 1.5 / 3 = 0.5, so both fills stand at half; the ring empties while the bar grows.
        float t = float(std::fmod(GameTime().time, 3.0) / 3.0);
        if (auto* i = timer.get()) i->fillAmount = 1 - t;
        if (auto* i = bar.get()) i->fillAmount = t;
    }
};

// Makes a square sprite at the scene's root. The layer is compared before the order, so the order
// only matters between sprites of the same layer.
GameObject* Sprite(const char* name, const char* sprite, Vec3 pos, const char* layer, int order, float size = 1) {
    GameObject* g = GameObject::Create(name);
    g->SetLocalPosition(pos);
    auto* sr = g->AddComponent<SpriteRenderer>();
    sr->sprite = sprite;
    sr->size = {size, size};
    sr->sortingLayerName = layer;
    sr->sortingOrder = order;
    return g;
}

// Places an element by an anchor, given as a fraction of the parent, and an offset from it. An
// element anchored at the right edge therefore needs a negative x to stay inside, as the sound
// toggle does with -150.
GameObject* Element(const char* name, GameObject* parent, Vec2 anchor, Vec2 pos, Vec2 size) {
    GameObject* g = GameObject::Create(name, parent);
    auto* rt = g->AddComponent<RectTransform>();
    rt->SetAnchor(anchor);
    rt->sizeDelta = size;
    g->SetLocalPosition({pos.x, pos.y, 0});
    return g;
}

UIText* Label(GameObject* g, const std::string& text, int size, bool bold = false) {
    auto* t = g->AddComponent<UIText>();
    t->text = text;
    t->fontSize = size;
    t->bold = bold;
    t->outline = true;
    t->outlineColor = {0.1f, 0.05f, 0.2f, 1};
    return t;
}

UIImage* Image(GameObject* g, const char* sprite, Color c = Color::white()) {
    auto* i = g->AddComponent<UIImage>();
    i->sprite = sprite;
    i->color = c;
    return i;
}

void Build() {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    auto* c = cam->AddComponent<Camera>();
    // This is half the view's height, so 12.8 units are visible from top to bottom. On a 9:16
    // screen that makes 7.2 across, which keeps the mover's path from -2.2 to 2.2 in view.
    c->orthographicSize = 6.4f;
    c->backgroundColor = {0.16f, 0.18f, 0.28f, 1};

    Sprite("Backdrop", "Sprites/Sample/panel", {0, 2.0f, 0}, "Background", 0, 6.2f);
    Sprite("Blue", "Sprites/Sample/cookie_blue", {-1.6f, 2.5f, 0}, "Default", 0);
    Sprite("Red", "Sprites/Sample/cookie_red", {-0.9f, 2.5f, 0}, "Default", 1);
    // Made first and ordered lower in the list, yet drawn on top: layers beat orders.
    Sprite("Star", "Sprites/Sample/star", {1.4f, 2.5f, 0}, "Effect", 0, 1.2f);
    Sprite("Green", "Sprites/Sample/cookie_green", {1.4f, 2.5f, 0}, "Default", 10);
    GameObject* mover = Sprite("Mover", "Sprites/Sample/cookie_green", {-2.2f, 0.4f, 0}, "Default", 0, 0.9f);
    Tween::MoveTo(mover, {2.2f, 0.4f, 0}, {.time = 2, .easetype = EaseType::easeInOutSine, .looptype = LoopType::pingPong});
    // Runs alongside the move on the same object: one tween changes the position and the other the
    // rotation, so neither overwrites the other.
    Tween::RotateBy(mover, {0, 0, -360}, {.time = 4, .easetype = EaseType::linear, .looptype = LoopType::loop});

    GameObject* ui = GameObject::Create("Canvas");
    ui->AddComponent<Canvas>();

    Label(Element("Title", ui, {0.5f, 1}, {0, -110}, {640, 90}), "Cookie Sample", 56, true);

    GameObject* counter = Element("Counter", ui, {0.5f, 0}, {0, 470}, {500, 60});
    auto counterText = MakeHandle(Label(counter, "Taps: 0", 40));

    GameObject* button = Element("TapButton", ui, {0.5f, 0}, {0, 330}, {320, 112});
    Image(button, "Sprites/Sample/button");
    auto* b = button->AddComponent<Button>();
    Label(Element("Label", button, {0.5f, 0.5f}, {0, 4}, {300, 90}), "Tap me", 44, true);
    // The listener owns the count, and mutable lets it change its own copy. The text is held by
    // handle and checked at each tap, and the count rises before it is shown, so the first tap
    // gives "Taps: 1".
    b->onClick.AddListener([counterText, taps = 0]() mutable {
        if (auto* t = counterText.get()) {
            t->text = "Taps: " + std::to_string(++taps);
            Tween::PunchScale(t->gameObject(), {0.3f, 0.3f, 0}, {.time = 0.4f});
        }
    });
    // The sound of the tap comes with the audio front end.

    GameObject* timer = Element("Timer", ui, {0, 0}, {120, 140}, {130, 130});
    UIImage* ring = Image(timer, "Sprites/Sample/ring", {1, 0.62f, 0.1f, 1});
    ring->fillMethod = FillMethod::Radial360;
    ring->fillOrigin = 2;

    GameObject* barBack = Element("ProgressBack", ui, {0.5f, 0}, {0, 150}, {360, 34});
    Image(barBack, "", {0.08f, 0.06f, 0.14f, 1});
    // 8 units smaller than its back in both directions, which leaves a border of 4 on each side.
    GameObject* barFill = Element("Progress", barBack, {0.5f, 0.5f}, {0, 0}, {352, 26});
    UIImage* bar = Image(barFill, "", {0.3f, 0.85f, 0.4f, 1});
    bar->fillMethod = FillMethod::Horizontal;

    GameObject* toggle = Element("SoundToggle", ui, {1, 0}, {-150, 150}, {64, 64});
    Image(toggle, "Sprites/Sample/box");
    GameObject* tick = Element("Tick", toggle, {0.5f, 0.5f}, {0, 0}, {56, 56});
    Image(tick, "Sprites/Sample/tick");
    toggle->AddComponent<Toggle>()->SetGraphic(tick);
    Label(Element("ToggleLabel", toggle, {0.5f, 0}, {0, -30}, {160, 40}), "Sound", 28);

    // Added last because the ring and the bar must exist before handles to them can be made.
    auto* clock = ui->AddComponent<SampleTimer>();
    clock->timer = MakeHandle(ring);
    clock->bar = MakeHandle(bar);
}

}  // namespace

void RegisterSampleScene(Engine& engine) { engine.RegisterScene("Sample", Build); }

}  // namespace app
