#pragma once
// What the level's popups share: finding their parts by name and binding buttons.
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "meta/screens/AnimatedButton.h"

class Board;

namespace PopupParts {

// The component of the named descendant of the behaviour's object.
template <class C, class B>
eng::Handle<C> Find(B& self, const char* name) {
    eng::GameObject* g = self.gameObject()->FindDescendant(name);
    return eng::MakeHandle(g ? g->template GetComponent<C>() : nullptr);
}

// Calls `f` on the behaviour when the named button below it clicks.
template <class T, class F>
void Bind(T* self, const char* name, F f) {
    eng::GameObject* g = self->gameObject()->FindDescendant(name);
    auto* button = g ? g->template GetComponent<AnimatedButton>() : nullptr;
    if (!button) return;
    eng::Handle<T> me = eng::MakeHandle(self);
    button->onClick.AddListener([me, f] {
        if (T* t = me.get()) f(*t);
    });
}

Board* FindBoard(eng::Engine& engine);

}  // namespace PopupParts
