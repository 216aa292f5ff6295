/*
 * Polls the back key and takes the first step that applies: nothing during a transition, a click
 * on the topmost popup's own button, a plain Close, or the exit dialog.
 */
#include "meta/screens/BackKey.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "meta/screens/AnimatedButton.h"
#include "meta/screens/ExitGame.h"
#include "meta/screens/Popup.h"
#include "meta/screens/PopupOpener.h"
#include "meta/screens/Transition.h"

void BackKey::Update() {
    if (gameObject()->engine().input().backKeyDown()) Handle(gameObject()->engine());
}

void BackKey::Handle(eng::Engine& engine) {
    if (Transition::running()) return;
    if (Popup* top = Popup::Topmost(engine)) {
        // The popup's own way out, so it can tidy up (release the board, ...).
        for (const char* name : {"Close", "Continue"})
            if (eng::GameObject* g = top->gameObject()->FindDescendant(name))
                if (auto* b = g->GetComponent<AnimatedButton>(); b && b->Click()) return;
        // Reached when neither button exists or Click refused both, for example because they are
        // disabled.
        top->Close();
        return;
    }
    PopupOpener::Open(ExitGame::kTemplate);
}
