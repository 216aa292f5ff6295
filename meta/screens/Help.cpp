/*
 * Runs the tutorial: chooses a panel from the played level and the current step, creates it under
 * the Help object and passes pointer presses to its controls. Show and ShowOnMap advance step when
 * the panel could be made, Hide puts a panel away or ends the tutorial, and SelfDisactive shuts it
 * down. A control's Down call sets touchIsSwallowed in Configure and its Up call clears it;
 * pressed_ links the two, so the release goes to the control that was pressed even if the pointer
 * has moved off it.
 */
#include "meta/screens/Help.h"

#include <algorithm>
#include <initializer_list>

#include "board/Board.h"
#include "core/Configure.h"
#include "core/LevelLoader.h"
#include "engine/Camera.h"
#include "engine/Collider2D.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SingleInstance.h"
#include "engine/Tween.h"
#include "meta/GameData.h"

namespace {
bool In(int level, std::initializer_list<int> levels) {
    return std::find(levels.begin(), levels.end(), level) != levels.end();
}

Configure* Config() { return Configure::instance.get(); }

void Swallow(bool on) {
    if (Configure* c = Config()) c->touchIsSwallowed = on;
}
}  // namespace

// The same levels for which Show can open a panel, so the two must change together. Levels 10, 20
// and 23 have panels in ShowOnMap and are left out here.
bool Help::HasTutorial(int level) { return In(level, {1, 2, 3, 4, 5, 6, 7, 9, 12, 13, 15, 16, 18, 25, 31, 61, 76}); }

std::string Help::PanelPath(int level, int s) {
    return "Prefabs/PlayScene/Help/Level" + std::to_string(level) + "Step" + std::to_string(s);
}

std::string Help::PanelName(int level, int s) { return "Level " + std::to_string(level) + " Step " + std::to_string(s); }

// Gives 0 without a LevelLoader, a number that is in none of the level lists.
int Help::PlayedLevel() {
    LevelLoader* loader = LevelLoader::instance.get();
    return loader ? loader->level : 0;
}

void Help::Awake() { eng::ClaimSingleInstance(instance, this); }

void Help::OnDestroy() {
    // A duplicate that is being destroyed must not clear the handle to the first Help.
    if (instance.get() == this) instance.reset();
    // A panel that goes with the scene never leaves the board deaf.
    if (pressed_) Swallow(false);
}

void Help::Start() {
    // Without this return the map's Help would switch itself off for levels 10, 20 and 23, which
    // HasTutorial does not list.
    if (onMap) return;
    if (HasTutorial(PlayedLevel())) help = true;
    else SelfDisactive();
}

void Help::SelfDisactive() {
    // A board still being built starts its own search when its start sequence ends;
    // one started now would find no moves yet and stay stopped for the level.
    if (eng::GameObject* g = gameObject()->engine().Find("Board"))
        if (Board* b = g->GetComponent<Board>(); b && b->state != GAME_STATE::PREPARING_LEVEL) b->Hint();
    help = false;
    // Once pressed_ is cleared, Update sends no Up call, so the touches are given back here.
    if (pressed_) {
        pressed_.reset();
        Swallow(false);
    }
    gameObject()->SetActive(false);
}

eng::GameObject* Help::CreatePanel(int level, int panelStep, bool begin) {
    std::string path = begin ? "Prefabs/PlayScene/Help/Level" + std::to_string(level) + "BeginStep1" : PanelPath(level, panelStep);
    eng::GameObject* panel = gameObject()->engine().Instantiate(path, gameObject());
    if (!panel) {
        eng::Log::Error("no tutorial panel at " + path);
        return nullptr;
    }
    panel->name = begin ? "Level " + std::to_string(level) + " Begin Step 1" : PanelName(level, panelStep);
    panel->SetLocalScale({1, 1, 1});
    // Replaced only after success. The earlier panel is not hidden here; Hide or NextButtonUp does
    // that.
    current = panel->handle();
    return panel;
}

void Help::Show() {
    int level = PlayedLevel();
    GameData* data = GameData::instance.get();
    // With openedLevel 8, level 7 counts as a replay, while level 8 still gets its panels.
    if (data && data->openedLevel > level) {
        SelfDisactive();  // a replay of a passed level
        return;
    }
    // Stays 0 when this level and step have no panel to open. Level 1 skips from step 2 to 3
    // because NextButtonUp makes its step 2. Level 3 runs up to step 5, as step 4 still passes the
    // test.
    int next = 0;
    if (level == 1 && step == 0) next = 1;
    else if (level == 1 && step == 2) next = 3;
    else if (level == 2 && step <= 2) next = step + 1;
    else if (level == 3 && step <= 4) next = step + 1;
    else if (level == 4 && step <= 2) next = step + 1;
    else if (level == 5 && step <= 1) next = step + 1;
    else if (In(level, {6, 7, 9, 12, 13, 15, 16, 18, 25, 31, 61, 76}) && step == 0) next = 1;
    if (next == 0) return;
    // A missing template leaves step as it was, so the next Show tries the same panel again.
    if (CreatePanel(level, next)) step = next;
}

void Help::ShowOnMap() {
    int level = PlayedLevel();
    GameData* data = GameData::instance.get();
    int opened = data ? data->openedLevel : 0;
    // Here step works as a flag: once the panel is made it is 1, and a second call does nothing.
    if (opened > level || step != 0 || !In(level, {10, 20, 23})) return;
    if (CreatePanel(level, 1, true)) step = 1;
}

void Help::Hide() {
    int level = PlayedLevel();
    // Levels 1 to 5 keep their step, so after Hide at step 1 of level 3 the next Show opens step
    // 2.
    if (In(level, {1, 2, 3, 4, 5, 6, 7, 9, 12, 15, 18, 25}))
        if (eng::GameObject* c = current.get()) c->SetActive(false);
    // Levels 16, 31, 61 and 76 are not in the list above, but their panel is a child of this
    // object and disappears with it.
    if (In(level, {6, 9, 16, 31, 61, 76}) || (In(level, {7, 12, 15, 18, 25}) && step == 2)) {
        step = 0;
        SelfDisactive();
    }
}

void Help::HideOnSwapBack() {
    // Every level whose steps allow only one swap: once that swap has gone back its
    // panel is hidden, and keeping the restriction would leave no move to make.
    if (In(PlayedLevel(), {1, 2, 3, 4, 5, 6})) {
        step = 0;
        SelfDisactive();
    }
}

void Help::Update() {
    const eng::Input& in = gameObject()->engine().input();
    if (!in.GetMouseButtonDown(0) && !in.GetMouseButtonUp(0)) return;
    eng::GameObject* panel = current.get();
    eng::Camera* camera = eng::Camera::main();
    if (in.GetMouseButtonDown(0) && panel && panel->activeInHierarchy() && camera) {
        eng::Vec3 w = camera->ScreenToWorldPoint(in.mousePosition());
        for (HelpControl* c : panel->GetComponentsInChildren<HelpControl>()) {
            auto* box = c->gameObject()->GetComponent<eng::Collider2D>();
            if (!box || !box->OverlapPoint({w.x, w.y})) continue;
            auto* popup = c->gameObject()->GetComponentInParent<HelpPopup>();
            if (!popup) continue;
            pressed_ = eng::MakeHandle<eng::Component>(c);
            if (c->kind == HelpControl::Kind::next) popup->NextButtonDown();
            else if (c->kind == HelpControl::Kind::skip) popup->SkipButtonDown();
            else popup->MaskDown();
            // The first control hit takes the press, so overlapping controls do not both receive
            // it.
            break;
        }
    }
    // Comes after the press, so a tap that goes down and up within one frame gets both calls.
    if (in.GetMouseButtonUp(0) && pressed_) {
        // The cast holds because pressed_ is set only from a HelpControl.
        auto* c = static_cast<HelpControl*>(pressed_.get());
        pressed_.reset();
        HelpPopup* popup = c->gameObject()->GetComponentInParent<HelpPopup>();
        if (!popup) return Swallow(false);
        if (c->kind == HelpControl::Kind::next) popup->NextButtonUp();
        else if (c->kind == HelpControl::Kind::skip) popup->SkipButtonUp();
        else popup->MaskUp();
    }
}

// --- the panels

void HelpPopup::Awake() {
    if (eng::GameObject* a = gameObject()->FindDescendant("Arrow")) arrow = a->handle();
}

void HelpPopup::Start() {
    eng::GameObject* a = arrow.get();
    int level = Help::PlayedLevel();
    if (!a || !In(level, {1, 2, 3, 4, 5, 6, 7, 10, 12, 15, 18, 20, 23, 25})) return;
    eng::Tween::MoveBy(a, {0, -1, 0}, {.time = 1.5f, .easetype = eng::EaseType::linear, .looptype = eng::LoopType::loop});
    Help* help = Help::instance.get();
    // The second moving object is found by its place right after the arrow, so reordering that
    // panel's children would animate something else.
    if (level == 25 && help && help->step == 2 && a->parent()) {
        int next = a->GetSiblingIndex() + 1;
        if (eng::GameObject* sibling = a->parent()->GetChild(next))
            eng::Tween::MoveBy(sibling, {0, -1, 0},
                               {.time = 1.5f, .easetype = eng::EaseType::linear, .looptype = eng::LoopType::loop});
    }
}

void HelpPopup::NextButtonDown() { Swallow(true); }
void HelpPopup::SkipButtonDown() { Swallow(true); }
void HelpPopup::MaskDown() { Swallow(true); }
void HelpPopup::MaskUp() { Swallow(false); }

void HelpPopup::NextButtonUp() {
    Swallow(false);
    Help* help = Help::instance.get();
    int level = Help::PlayedLevel();
    // On other levels or steps Next merely gives the touches back.
    if (!help || help->step != 1 || (level != 1 && level != 13)) return;
    // The new panel is made before this one is hidden, so a missing template leaves the player
    // with the first.
    if (help->CreatePanel(level, 2)) {
        help->step = 2;
        gameObject()->SetActive(false);
    }
}

void HelpPopup::SkipButtonUp() {
    Swallow(false);
    if (Help* help = Help::instance.get()) {
        help->step = 0;
        help->SelfDisactive();
    }
}
