#include "meta/screens/AnimatedButton.h"

#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/UIGraphic.h"
#include "engine/UIRaycast.h"

void AnimatedButton::Awake() { m_animator = eng::MakeHandle(gameObject()->GetComponent<eng::Animator>()); }

bool AnimatedButton::IsInteractable() const {
    return interactable && isActiveAndEnabled() && !gameObject()->destroyPending();
}

void AnimatedButton::Update() {
    eng::Engine& e = gameObject()->engine();
    const eng::Input& in = e.input();
    if (in.GetMouseButtonDown(0) && IsInteractable() && eng::UIRaycast::HitsObject(e, in.mousePosition(), *gameObject()))
        Press();
    if (auto* g = gameObject()->GetComponent<eng::UIGraphic>())
        g->stateTint = interactable ? eng::Color::white() : eng::Color{0.78f, 0.78f, 0.78f, 0.6f};
}

void AnimatedButton::Press() {
    if (!gameObject()->activeInHierarchy()) return;
    if (auto* a = m_animator.get()) a->SetTrigger("Pressed");
    StartCoroutine(InvokeOnClickAction(), "InvokeOnClickAction");
}

bool AnimatedButton::Click() {
    if (!IsInteractable()) return false;
    Press();
    return true;
}

eng::Routine AnimatedButton::InvokeOnClickAction() {
    co_await eng::WaitForSeconds{kClickDelay};
    onClick.Invoke();
}
