#pragma once
#include "engine/Behaviour.h"
#include "engine/Handle.h"

namespace eng {
class GameObject;
class UIText;
}

// The lives popup: the count out of the maximum, and one life for watching an
// advertisement (until advertising exists the life is given on the press).
class LifePopup : public eng::Behaviour {
public:
    static constexpr const char* kTemplate = "Prefabs/MapScene/LifePopup";

    eng::Handle<eng::UIText> lifeRemain;
    eng::Handle<eng::GameObject> recoveryButton;

    void Awake() override;
    void Start() override;
    void RecoveryButtonClick();
    void SetLifeAdd();
    void ButtonClickAudio();

private:
    void ShowRemain();
};
