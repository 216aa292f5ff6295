#pragma once
#include <string_view>

#include "UIEvent.h"
#include "UISelectable.h"

namespace eng {

class Engine;

// A push button: a press and release over it calls the onClick listeners.
class Button : public UISelectable {
public:
    UIEvent<> onClick;

    // Presses it as a tap would; false (and nothing happens) when it cannot act.
    bool Click();
    // Clicks the button of the active object with that name (tools, the console).
    static bool ClickObject(Engine& engine, std::string_view name);

protected:
    void OnActivated() override { onClick.Invoke(); }
};

}  // namespace eng
