#pragma once
#include "Behaviour.h"
#include "Math.h"

namespace eng {

// A control the pointer presses: pressed when the pointer goes down over it (and
// no other graphic lies on top), activated when it comes up over it again. It
// reads the engine's Input, so scripted pointer events press it like a finger.
// While pressed or not interactable it tints the graphic on its own object.
class UISelectable : public Behaviour {
public:
    bool interactable = true;
    Color pressedTint{0.78f, 0.78f, 0.78f, 1};
    Color disabledTint{0.78f, 0.78f, 0.78f, 0.5f};

    bool pressed() const { return pressed_; }
    // Whether a click now would act (interactable, active and enabled).
    bool IsInteractable() const;

    void Update() override;
    void OnDisable() override;

protected:
    virtual void OnActivated() = 0;

private:
    void ShowState();
    bool pressed_ = false;
};

}  // namespace eng
