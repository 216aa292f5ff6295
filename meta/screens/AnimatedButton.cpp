/*
 * Turns a press into an animation, a short pressed look and a click event that comes later.
 * Update, for the pointer, and Click, for code, both test IsInteractable and then run Press, which
 * starts the delay coroutine. ShowState runs on a press and again in Update, and works out the
 * look afresh from interactable and pressedUntil_.
 */
#include "meta/screens/AnimatedButton.h"

#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/UIImage.h"
#include "engine/UIRaycast.h"
#include "meta/screens/Popup.h"

void AnimatedButton::Awake() {
    m_animator = eng::MakeHandle(gameObject()->GetComponent<eng::Animator>());
}

void AnimatedButton::ShowState() {
    auto* image = gameObject()->GetComponent<eng::UIImage>();
    if (!image) return;
    bool pressed = gameObject()->engine().time().time < pressedUntil_;
    const std::string* look = !interactable && !disabledSprite.empty() ? &disabledSprite
                              : pressed && !pressedSprite.empty()     ? &pressedSprite
                                                                      : nullptr;
    // The picture it had is kept aside while another look shows (a switch may change it meanwhile).
    if (look) {
        // Saved just once per change of look: going straight from pressed to disabled would
        // otherwise store the pressed picture as the normal one.
        if (!swapped_) normalSprite_ = image->sprite;
        swapped_ = true;
        image->sprite = *look;
    } else if (swapped_) {
        swapped_ = false;
        image->sprite = normalSprite_;
    }
    // Without a picture of its own, a disabled button is greyed.
    bool tinted = !interactable && disabledSprite.empty();
    image->stateTint = tinted ? eng::Color{0.78f, 0.78f, 0.78f, 0.6f} : eng::Color::white();
}

bool AnimatedButton::IsInteractable() const {
    if (!interactable || !isActiveAndEnabled() || gameObject()->destroyPending()) return false;
    // The buttons of a popup on its way out no longer act.
    const Popup* popup = gameObject()->GetComponentInParent<Popup>();
    // A button with no popup above it passes this test.
    return !popup || !popup->closing();
}

void AnimatedButton::Update() {
    eng::Engine& e = gameObject()->engine();
    const eng::Input& in = e.input();
    if (in.GetMouseButtonDown(0) && IsInteractable() && eng::UIRaycast::HitsObject(e, in.mousePosition(), *gameObject()))
        Press();
    ShowState();
}

void AnimatedButton::Press() {
    if (!gameObject()->activeInHierarchy()) return;
    if (auto* a = m_animator.get()) a->SetTrigger("Pressed");
    // Pressed at 5.0 s, the button keeps its pressed look until 5.1 s, the same span that
    // InvokeOnClickAction waits before the click.
    pressedUntil_ = gameObject()->engine().time().time + kClickDelay;
    ShowState();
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
