/*
 * Wires the exit dialog's buttons and parks a waiting board in OPENING_POPUP. heldBoard_ records
 * that this dialog changed the state, so the change is undone once, by ClickContinue or by
 * OnDestroy, whichever comes first.
 */
#include "meta/screens/ExitGame.h"

#include "board/Board.h"
#include "engine/Browser.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "meta/screens/AnimatedButton.h"
#include "meta/screens/BindButton.h"
#include "meta/screens/Popup.h"
#include "services/AudioManager.h"

namespace {
Board* FindBoard(eng::Engine& engine) {
    eng::GameObject* g = engine.Find("Board");
    return g ? g->GetComponent<Board>() : nullptr;
}

// The dialog's buttons click with their sound.
void Bind(ExitGame* self, const char* name, void (ExitGame::*f)()) {
    BindButton(self, name, [f](ExitGame& e) {
        if (AudioManager* audio = AudioManager::instance.get()) audio->ButtonClickAudio();
        (e.*f)();
    });
}
}  // namespace

void ExitGame::Awake() {
    Bind(this, "Exit", &ExitGame::ClickExitGame);
    Bind(this, "Continue", &ExitGame::ClickContinue);
    Bind(this, "Rate", &ExitGame::ClickGotoVarnel);
    // A board in another state is left alone, and heldBoard_ stays false so that closing does not
    // touch it either.
    if (Board* b = FindBoard(gameObject()->engine()); b && b->state == GAME_STATE::WAITING_USER_SWAP) {
        b->state = GAME_STATE::OPENING_POPUP;
        heldBoard_ = true;
    }
}

void ExitGame::OnDestroy() {
    if (!heldBoard_) return;
    heldBoard_ = false;
    // The state is tested again because the board may have moved on since Awake, and that newer
    // state must not be overwritten.
    if (Board* b = FindBoard(gameObject()->engine()); b && b->state == GAME_STATE::OPENING_POPUP)
        b->state = GAME_STATE::WAITING_USER_SWAP;
}

void ExitGame::ClickExitGame() { gameObject()->engine().ApplicationQuit(); }

void ExitGame::ClickContinue() {
    // The board takes touches again as soon as the dialog starts to close.
    OnDestroy();
    // When the popup is destroyed later, OnDestroy finds heldBoard_ false and returns.
    if (auto* popup = gameObject()->GetComponent<Popup>()) popup->Close();
}

void ExitGame::ClickGotoVarnel() { eng::Browser::Open(storeAddress); }
