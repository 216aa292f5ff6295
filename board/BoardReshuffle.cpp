// A board on which no swap makes a line: the no-matches popup, the board slides
// out, its movable plain cookies take new colours until a swap makes a line and
// no line stands, and it slides back. The recolouring is bounded: a board that
// cannot get a move whatever its colours ends the level, as running out of moves
// does, with a message naming the level.
#include <algorithm>
#include <string>

#include "board/Board.h"
#include "board/Item.h"
#include "core/LevelLoader.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Tween.h"
#include "engine/UIGraphic.h"
#include "services/AudioManager.h"

namespace {
constexpr const char* kNoMatchesTemplate = "Prefabs/PlayScene/Popups/NoMatchesdPopup";
// Recolourings tried before the board is taken to have no move at all; each is
// one frame, off screen.
constexpr int kMaxReshuffles = 200;
// Passes that break the lines a recolouring made by chance.
constexpr int kLinePasses = 20;

eng::GameObject* UiRoot(eng::Engine& engine) {
    for (auto& root : engine.roots())
        if (root->activeInHierarchy() && !root->destroyPending() && root->GetComponent<eng::Canvas>()) return root.get();
    return nullptr;
}

// Fades every graphic of the popup together.
void Fade(eng::GameObject* popup, float from, float to, float time) {
    eng::Handle<eng::GameObject> h = eng::MakeHandle(popup);
    auto apply = [h](float a) {
        if (eng::GameObject* g = h.get())
            for (eng::UIGraphic* graphic : g->GetComponentsInChildren<eng::UIGraphic>(true)) graphic->SetFadeAlpha(a);
    };
    apply(from);
    eng::Tween::ValueTo(popup, from, to, apply, {.time = time, .easetype = eng::EaseType::linear});
}
}  // namespace

void Board::OpenNoMatchesPopup() {
    // The popup template under the UI root, faded and grown in by tweens.
    eng::Engine& engine = gameObject()->engine();
    eng::GameObject* root = UiRoot(engine);
    eng::GameObject* popup = engine.Instantiate(kNoMatchesTemplate, root);
    if (!popup) return;  // the loader has said why
    if (!root) popup->AddComponent<eng::Canvas>();
    Fade(popup, 0, 1, 0.3f);
    if (eng::GameObject* panel = popup->FindChild("Panel")) {
        panel->SetLocalScale({0.6f, 0.6f, 1});
        eng::Tween::ScaleTo(panel, {1, 1, 1}, {.time = 0.4f, .easetype = eng::EaseType::easeOutBack});
    }
}

void Board::CloseNoMatchesPopup(eng::GameObject* popup) {
    Fade(popup, 1, 0, 0.3f);
    if (eng::GameObject* panel = popup->FindChild("Panel"))
        eng::Tween::ScaleTo(panel, {0.8f, 0.8f, 1}, {.time = 0.3f, .easetype = eng::EaseType::easeInBack});
    eng::Handle<eng::GameObject> h = eng::MakeHandle(popup);
    eng::Tween::ValueTo(popup, 0, 1, [](float) {}, {.time = 0.5f, .easetype = eng::EaseType::linear, .oncomplete = [h] {
                                                         if (eng::GameObject* g = h.get()) eng::Destroy(g);
                                                     }});
}

void Board::NoMoveRegenerate() {
    LevelLoader* level = LevelLoader::instance.get();
    if (!level) return;
    for (Item* p : GetListItems()) {
        if (!p || !p->Movable() || !p->IsCookie()) continue;
        int color = level->RandomColor();
        if (color < 1) continue;
        p->color = color;
        p->ChangeSpriteAndType(color);
    }
}

void Board::RemoveReshuffledLines() {
    for (int pass = 0; pass < kLinePasses; ++pass) {
        auto lines = GetMatches(FIND_DIRECTION::NONE, 3);
        if (lines.empty()) return;
        for (auto& line : lines) {
            int k = 0;
            for (Item* p : line)
                if (p && p->Movable() && p->IsCookie()) p->GenerateColor(p->color + k++);
        }
    }
}

eng::Routine Board::Reshuffle() {
    state = GAME_STATE::NO_MATCHES_REGENERATING;
    lockSwap = true;
    if (AudioManager* audio = AudioManager::instance.get()) audio->PopupNoMatchesAudio();
    OpenNoMatchesPopup();
    co_await eng::WaitForSeconds{1.0f};
    if (eng::GameObject* popup = gameObject()->engine().Find(kNoMatchesPopup)) CloseNoMatchesPopup(popup);
    co_await eng::WaitForSeconds{0.5f};

    // One screen width to the left, and back.
    eng::Engine& engine = gameObject()->engine();
    float width = 0;
    if (eng::Camera* camera = eng::Camera::main())
        width = 2 * camera->orthographicSize * float(std::max(1, engine.screenWidth)) / float(std::max(1, engine.screenHeight));
    eng::Tween::MoveToAxes(gameObject(), {.x = -width}, {.time = 0.5f, .easetype = eng::EaseType::easeOutBack});
    co_await eng::WaitForSeconds{0.5f};

    bool recolourable = false;
    for (Item* p : GetListItems()) recolourable = recolourable || (p && p->Movable() && p->IsCookie());
    bool found = false;
    int attempts = 0;
    while (recolourable && !found) {
        NoMoveRegenerate();
        RemoveReshuffledLines();
        found = GetMatches(FIND_DIRECTION::NONE, 3).empty() && GetHintByColor();
        if (++attempts >= kMaxReshuffles || found) break;
        co_await eng::WaitForEndOfFrame{};
    }

    eng::Tween::MoveToAxes(gameObject(), {.x = 0}, {.time = 0.5f, .easetype = eng::EaseType::easeOutBack});
    co_await eng::WaitForSeconds{0.5f};
    state = GAME_STATE::WAITING_USER_SWAP;
    if (!found) {
        int number = LevelLoader::instance ? LevelLoader::instance->level : 0;
        eng::Log::Error(eng::Str("level ", number, ": no swap can make a line on this board (",
                                 recolourable ? "tried " + std::to_string(attempts) + " new colourings"
                                              : "no cookie can take a new colour",
                                 "); the level ends as if its moves had run out"));
        // The end of the turn below then ends the level.
        moveLeft = 0;
    }
    // The reshuffle's own turn: no cascade of the last swap carries into it.
    dropTime = 1;
    FindMatches();
}
