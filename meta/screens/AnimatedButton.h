#pragma once
#include <string>

#include "engine/Behaviour.h"
#include "engine/Handle.h"
#include "engine/UIEvent.h"

namespace eng {
class Animator;
class Engine;
}  // namespace eng

// A button that answers the press itself: a pointer going down on it plays its
// "Pressed" animation, and its click event fires 0.1 s later, so the player sees
// the button move before the screen changes.
class AnimatedButton : public eng::Behaviour {
public:
    static constexpr float kClickDelay = 0.1f;

    bool interactable = true;
    // Pictures of its image for the pressed and the disabled look (empty: the tint only).
    std::string pressedSprite, disabledSprite;
    eng::UIEvent<> onClick;
    eng::Handle<eng::Animator> m_animator;

    void Awake() override;
    void Update() override;
    // The pointer-press handler's work: when active, the animation and the click later.
    void Press();
    // Presses it as a finger would; false (and nothing happens) when it cannot act.
    bool Click();
    bool IsInteractable() const;

private:
    eng::Routine InvokeOnClickAction();
    void ShowState();
    std::string normalSprite_;
    bool swapped_ = false;
    double pressedUntil_ = -1;
};
