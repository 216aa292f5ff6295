#pragma once
// What the level's popups share: finding their parts by name (buttons are bound with BindButton).
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "meta/screens/BindButton.h"

class Board;

namespace PopupParts {

// The component of the named descendant of the behaviour's object.
template <class C, class B>
eng::Handle<C> Find(B& self, const char* name) {
    eng::GameObject* g = self.gameObject()->FindDescendant(name);
    return eng::MakeHandle(g ? g->template GetComponent<C>() : nullptr);
}

Board* FindBoard(eng::Engine& engine);

}  // namespace PopupParts
