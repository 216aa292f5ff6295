#pragma once
#include <string>

#include "Handle.h"
#include "UIEvent.h"
#include "UISelectable.h"

namespace eng {

class GameObject;

// A checkbox: a click flips isOn and calls the onValueChanged listeners with the
// new value. The object named by `graphicName` (a child, e.g. the tick) is shown
// while it is on.
class Toggle : public UISelectable {
public:
    UIEvent<bool> onValueChanged;
    std::string graphicName;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    bool Click();
    // The object shown while on (null: none).
    void SetGraphic(GameObject* g);

    void Awake() override;

protected:
    void OnActivated() override { SetIsOn(!isOn_); }

private:
    void ShowGraphic();
    bool isOn_ = true;
    Handle<GameObject> graphic_;
};

}  // namespace eng
