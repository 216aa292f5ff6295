/*
 * Shows the life count out of the maximum and hands out one life on a button press. Awake finds
 * the parts and binds the buttons, and Start writes the count and hides the recovery button when
 * the lives are full. A press runs RecoveryButtonClick, then SetLifeAdd, which adds the life,
 * rewrites the count and hides the button.
 */
#include "meta/lives/LifePopup.h"

#include <algorithm>

#include "core/Configure.h"
#include "engine/GameObject.h"
#include "engine/UIText.h"
#include "meta/levelend/PopupParts.h"
#include "meta/lives/Life.h"
#include "meta/screens/Popup.h"
#include "services/AudioManager.h"

void LifePopup::Awake() {
    lifeRemain = PopupParts::Find<eng::UIText>(*this, "LifeRemain");
    if (eng::GameObject* g = gameObject()->FindDescendant("Recovery")) recoveryButton = g->handle();
    BindButton(this, "Recovery", [](LifePopup& p) { p.RecoveryButtonClick(); });
    BindButton(this, "Close", [](LifePopup& p) {
        p.ButtonClickAudio();
        if (auto* popup = p.gameObject()->GetComponent<Popup>()) popup->Close();
    });
}

void LifePopup::Start() {
    ShowRemain();
    const Configure* c = Configure::instance.get();
    if (c && c->life >= c->maxLife)
        if (eng::GameObject* b = recoveryButton.get()) b->SetActive(false);
}

void LifePopup::ShowRemain() {
    const Configure* c = Configure::instance.get();
    eng::UIText* t = lifeRemain.get();
    if (!c || !t) return;
    // The count shown is capped at the maximum: life 7 with maxLife 5 reads "Life: 5/5".
    int shown = std::min(c->life, c->maxLife);
    t->text = "Life: " + std::to_string(shown) + "/" + std::to_string(c->maxLife);
}

void LifePopup::RecoveryButtonClick() {
    ButtonClickAudio();
    // The advertisement would be asked for here; the life is given on the press either way.
    SetLifeAdd();
}

// The Life widget adds the life when the map has one; otherwise Configure is changed directly. The
// inner max keeps clamp's upper bound from falling below 0.
void LifePopup::SetLifeAdd() {
    if (Life* life = Life::OnLifeBar(gameObject()->engine())) life->AddLife(1);
    else if (Configure* c = Configure::instance.get()) c->life = std::clamp(c->life + 1, 0, std::max(c->maxLife, 0));
    ShowRemain();
    if (eng::GameObject* b = recoveryButton.get()) b->SetActive(false);
}

void LifePopup::ButtonClickAudio() {
    if (AudioManager* a = AudioManager::instance.get()) a->ButtonClickAudio();
}
