/*
 * Keeps the graphic's active state in step with the on/off value; clicks reach SetIsOn through
 * OnActivated, and listeners hear only real changes.
 */
#include "Toggle.h"

#include "GameObject.h"

namespace eng {

void Toggle::Awake() {
    if (!graphicName.empty()) graphic_ = MakeHandle(gameObject()->FindChild(graphicName));
    ShowGraphic();
}

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    isOn_ = on;
    // Shown before the listeners run, so they find the graphic up to date.
    ShowGraphic();
    onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowGraphic();
}

void Toggle::SetGraphic(GameObject* g) {
    graphic_ = MakeHandle(g);
    ShowGraphic();
}

bool Toggle::Click() {
    if (!IsInteractable()) return false;
    OnActivated();
    return true;
}

void Toggle::ShowGraphic() {
    if (auto* g = graphic_.get()) g->SetActive(isOn_);
}

}  // namespace eng
