#include "app/PlayHud.h"

#include <string>

#include "board/Board.h"
#include "core/LevelLoader.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"

namespace app {
using namespace eng;

namespace {
constexpr Color kInk{0.36f, 0.13f, 0.30f, 1};        // outline of the labels, the plum of the frame shadow
constexpr Color kCaption{1.0f, 0.93f, 0.82f, 1};
constexpr Color kPanel{0.36f, 0.13f, 0.30f, 0.42f};

GameObject* Element(Engine& engine, const char* name, GameObject* parent, Vec2 anchor, Vec2 pos, Vec2 size) {
    GameObject* g = engine.CreateObject(name, parent);
    auto* rt = RectTransform::Ensure(*g);
    rt->SetAnchor(anchor);
    rt->sizeDelta = size;
    g->SetLocalPosition({pos.x, pos.y, 0});
    return g;
}

UIText* Label(GameObject* g, int size, bool bold, Color c) {
    auto* t = g->AddComponent<UIText>();
    t->fontSize = size;
    t->bold = bold;
    t->color = c;
    t->outline = true;
    t->outlineColor = kInk;
    t->outlineWidth = size >= 48 ? 3 : 2;
    return t;
}

// A caption over a number, on a soft panel.
UIText* Counter(Engine& engine, GameObject* canvas, const char* name, const char* caption, Vec2 anchor, Vec2 pos) {
    GameObject* box = Element(engine, name, canvas, anchor, pos, {210, 124});
    auto* panel = box->AddComponent<UIImage>();
    panel->color = kPanel;
    panel->raycastTarget = false;
    Label(Element(engine, "Caption", box, {0.5f, 1}, {0, -24}, {200, 36}), 28, true, kCaption)->text = caption;
    return Label(Element(engine, "Value", box, {0.5f, 0}, {0, 42}, {200, 64}), 54, true, Color::white());
}
}  // namespace

PlayHud* PlayHud::Create(Engine& engine) {
    GameObject* canvas = engine.CreateObject("PlayHud");
    canvas->AddComponent<Canvas>();
    auto* hud = canvas->AddComponent<PlayHud>();
    hud->moves = MakeHandle(Counter(engine, canvas, "Moves", "Moves", {0, 1}, {135, -100}));
    hud->score = MakeHandle(Counter(engine, canvas, "Score", "Score", {1, 1}, {-135, -100}));
    UIText* level = Label(Element(engine, "Level", canvas, {0.5f, 1}, {0, -100}, {220, 60}), 40, true, Color::white());
    hud->level = MakeHandle(level);
    return hud;
}

Board* PlayHud::FindBoard() {
    if (Board* b = board_.get()) return b;
    GameObject* g = gameObject()->engine().Find("Board");
    Board* b = g ? g->GetComponent<Board>() : nullptr;
    board_ = MakeHandle(b);
    return b;
}

void PlayHud::Update() {
    Board* b = FindBoard();
    if (auto* t = moves.get()) t->text = b ? std::to_string(b->moveLeft) : "";
    if (auto* t = score.get()) t->text = b ? std::to_string(b->score) : "";
    if (auto* t = level.get()) {
        LevelLoader* loader = LevelLoader::instance.get();
        t->text = loader && loader->level > 0 ? "Level " + std::to_string(loader->level) : "";
    }
}

}  // namespace app
