/*
 * Turns pointer presses and releases into activations. Update latches a press that begins on the
 * control and calls OnActivated if the release also lands on it, then refreshes the tint.
 */
#include "UISelectable.h"

#include "Engine.h"
#include "GameObject.h"
#include "UIGraphic.h"
#include "UIRaycast.h"

namespace eng {

bool UISelectable::IsInteractable() const {
    return interactable && isActiveAndEnabled() && !gameObject()->destroyPending();
}

void UISelectable::Update() {
    Engine& e = gameObject()->engine();
    const Input& in = e.input();
    if (in.GetMouseButtonDown() && IsInteractable() && UIRaycast::HitsObject(e, in.mousePosition(), *gameObject()))
        pressed_ = true;
    if (in.GetMouseButtonUp() && pressed_) {
        // Cleared before OnActivated, so a handler sees the control as released.
        pressed_ = false;
        if (IsInteractable() && UIRaycast::HitsObject(e, in.mousePosition(), *gameObject())) OnActivated();
    }
    ShowState();
}

void UISelectable::OnDisable() {
    // Otherwise a press from before the disabling could activate the control after it is enabled
    // again.
    pressed_ = false;
    ShowState();
}

void UISelectable::ShowState() {
    if (!gameObject()) return;
    if (auto* g = gameObject()->GetComponent<UIGraphic>())
        g->stateTint = !interactable ? disabledTint : pressed_ ? pressedTint : Color::white();
}

}  // namespace eng
