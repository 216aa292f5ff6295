/*
 * Clicks made from code run OnActivated only while IsInteractable holds; a missing object or
 * button gives false.
 */
#include "Button.h"

#include "Engine.h"
#include "GameObject.h"

namespace eng {

bool Button::Click() {
    if (!IsInteractable()) return false;
    OnActivated();
    return true;
}

bool Button::ClickObject(Engine& engine, std::string_view name) {
    GameObject* g = engine.Find(name);
    Button* b = g ? g->GetComponent<Button>() : nullptr;
    return b && b->Click();
}

}  // namespace eng
