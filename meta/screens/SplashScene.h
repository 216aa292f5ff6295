#pragma once
#include <functional>

#include "engine/Behaviour.h"
#include "engine/Handle.h"

namespace eng {
class GameObject;
}
class PopupOpener;

// The start screen: "loading" until a rewarded video is ready, then "touch to
// play" (and the lucky wheel once); a touch goes to the map.
class SplashScene : public eng::Behaviour {
public:
    // Whether a rewarded video is ready. Unset: the desktop, ready at once.
    static inline std::function<bool()> rewardedVideoReady;

    eng::Handle<eng::GameObject> loadText, playText, outLog;
    eng::Handle<PopupOpener> luckySpinPopup;
    bool isFirstEnter = true;
    float maxReqTime = 0;  // not used

    // Finds "LoadText", "PlayText", "OutLog" and the full-screen button "TouchStart".
    void Awake() override;
    void Start() override;
    void Update() override;
    void TouchStartClick();
};
