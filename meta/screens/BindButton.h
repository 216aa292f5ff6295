#pragma once
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "meta/screens/AnimatedButton.h"

// Calls `f(behaviour)` when the button of that object name below the behaviour's
// object clicks; the behaviour is held weakly, so a click after it is gone does
// nothing. False when there is no such button.
template <class T, class F>
bool BindButton(T* self, const char* name, F f) {
    eng::GameObject* g = self->gameObject()->FindDescendant(name);
    auto* button = g ? g->template GetComponent<AnimatedButton>() : nullptr;
    if (!button) return false;
    eng::Handle<T> me = eng::MakeHandle(self);
    button->onClick.AddListener([me, f] {
        if (T* t = me.get()) f(*t);
    });
    return true;
}
