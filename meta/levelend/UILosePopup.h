#pragma once
#include "engine/Behaviour.h"
#include "engine/Handle.h"

namespace eng {
class UIText;
}
class PopupOpener;
class SceneTransition;

// The lose popup: more moves or a skip for coins, replay, or back to the map.
class UILosePopup : public eng::Behaviour {
public:
    eng::Handle<SceneTransition> toMap;
    eng::Handle<eng::UIText> keepCost, coinText, skipCost;
    eng::Handle<PopupOpener> shopPopup;

    // Finds its parts, binds the buttons "Exit", "Replay", "Skip" and "Keep", shows the prices and coins.
    void Awake() override;
    void ExitButtonClick();
    void ReplayButtonClick();
    void SkipButtonClick();
    void KeepButtonClick();
    // Shows the player's coins (after a purchase in the shop too).
    void UpdateCoins();
};
