#pragma once
#include <functional>
#include <string>

namespace eng {
class GameObject;
}

// What the player data asks of screens and services that live elsewhere (the map's
// coin label, the reward notice, the advertising manager's flag). Each is empty,
// and then skipped, until its owner sets it.
struct GameDataHooks {
    // Refresh the coin label of the map controller object "MapScene".
    static inline std::function<void(eng::GameObject& mapScene)> refreshCoinLabel;
    // Fill the reward notice (RewardIcon.SetIconSprite).
    static inline std::function<void(eng::GameObject& rewIconFace, const std::string& rewStr, bool isMore)>
        setIconSprite;
    // Raise AdsManager.needOpenRewIconFace so the map shows the notice next frame.
    static inline std::function<void()> needOpenRewIconFace;
    // Store RewardIcon.isFromDailyRewFace.
    static inline std::function<void(eng::GameObject& rewIconFace, bool isFromDaily)> setFromDailyRewFace;
};
