/*
 * Links the settings button and its popup to the board's state. SettingsClick opens the popup and
 * moves the board from WAITING_USER_SWAP to OPENING_POPUP; CloseButtonClick moves it back. Map and
 * Replay leave through the SceneTransition on the popup's own object instead, without touching
 * that state.
 */
#include "meta/screens/UISettings.h"

#include "board/Board.h"
#include "core/Configure.h"
#include "core/LevelLoader.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "meta/screens/AnimatedButton.h"
#include "meta/screens/BindButton.h"
#include "meta/screens/Popup.h"
#include "meta/screens/PopupOpener.h"
#include "meta/screens/Transition.h"
#include "services/AudioManager.h"
#include "services/MusicButton.h"
#include "services/SoundButton.h"
#include "services/SpriteSwapper.h"

namespace {
// Null when the scene has no object of that name or it carries no Board; callers test for both at
// once.
Board* FindBoard(eng::Engine& engine) {
    eng::GameObject* g = engine.Find("Board");
    return g ? g->GetComponent<Board>() : nullptr;
}
}  // namespace

void UISettings::Start() {
    // Handles set beforehand are kept; only empty ones are looked up.
    if (!board) board = eng::MakeHandle(FindBoard(gameObject()->engine()));
    if (!settingsPopup) settingsPopup = eng::MakeHandle(gameObject()->GetComponent<PopupOpener>());
    if (auto* button = gameObject()->GetComponent<AnimatedButton>()) {
        eng::Handle<UISettings> me = eng::MakeHandle(this);
        button->onClick.AddListener([me] {
            if (UISettings* s = me.get()) s->SettingsClick();
        });
    }
}

void UISettings::SettingsClick() {
    Board* b = board.get();
    // Refuses clicks while the board is busy, and also a second click while the popup is open,
    // since the state is then OPENING_POPUP.
    if (!b || b->state != GAME_STATE::WAITING_USER_SWAP) return;
    if (AudioManager* audio = AudioManager::instance.get()) audio->ButtonClickAudio();
    if (PopupOpener* opener = settingsPopup.get()) opener->OpenPopup();
    b->state = GAME_STATE::OPENING_POPUP;
}

void UISettingsPopup::Awake() {
    BindButton(this, "Map", [](UISettingsPopup& p) { p.GoToMap(); });
    BindButton(this, "Replay", [](UISettingsPopup& p) { p.Replay(); });
    BindButton(this, "Close", [](UISettingsPopup& p) { p.CloseButtonClick(); });
    BindButton(this, "Music", [](UISettingsPopup& p) {
        p.ButtonClickAudio();
        if (eng::GameObject* g = p.gameObject()->FindDescendant("Music"))
            if (auto* m = g->GetComponent<MusicButton>()) {
                // The picture is swapped only after a toggle that really ran, to keep it in step
                // with the switch.
                m->Toggle();
                if (auto* swapper = g->GetComponent<SpriteSwapper>()) swapper->SwapSprite();
            }
    });
    BindButton(this, "Sound", [](UISettingsPopup& p) {
        p.ButtonClickAudio();
        if (eng::GameObject* g = p.gameObject()->FindDescendant("Sound"))
            if (auto* s = g->GetComponent<SoundButton>()) {
                s->Toggle();
                if (auto* swapper = g->GetComponent<SpriteSwapper>()) swapper->SwapSprite();
            }
    });
}

void UISettingsPopup::ButtonClickAudio() {
    if (AudioManager* audio = AudioManager::instance.get()) audio->ButtonClickAudio();
}

void UISettingsPopup::GoToMap() {
    ButtonClickAudio();
    if (auto* toMap = gameObject()->GetComponent<SceneTransition>()) toMap->PerformTransition();
}

void UISettingsPopup::Replay() {
    ButtonClickAudio();
    // Hands the current level number to Configure before the scene change starts. This is the one
    // difference from GoToMap, which runs the same transition. If either instance is missing,
    // autoPopup keeps its old value and the change still runs.
    if (Configure* config = Configure::instance.get())
        if (LevelLoader* loader = LevelLoader::instance.get()) config->autoPopup = loader->level;
    if (auto* toMap = gameObject()->GetComponent<SceneTransition>()) toMap->PerformTransition();
}

void UISettingsPopup::CloseButtonClick() {
    ButtonClickAudio();
    // Looks the board up afresh, as the popup holds no handle to it.
    if (Board* b = FindBoard(gameObject()->engine())) b->state = GAME_STATE::WAITING_USER_SWAP;
    if (auto* popup = gameObject()->GetComponent<Popup>()) popup->Close();
}
