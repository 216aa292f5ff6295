#pragma once
#include <string>

#include "core/Enums.h"
#include "engine/Behaviour.h"
#include "engine/Handle.h"

namespace eng {
class GameObject;
class UIImage;
class UIText;
}  // namespace eng

// One level button on the map ("Level N"): locked, current or passed with its stars.
class UILevel : public eng::Behaviour {
public:
    static constexpr const char* kTemplate = "Prefabs/MapScene/LevelButton";
    static inline const std::string openedBackgroundSprite = "Sprites/Prefabs/MapScene/LevelOpened";
    static inline const std::string currentBackgroundSprite = "Sprites/Prefabs/MapScene/LevelCurrent";
    static inline const std::string lockedBackgroundSprite = "Sprites/Prefabs/MapScene/LevelLocked";
    static inline const std::string starGoldSprite = "Sprites/Prefabs/MapScene/StarGold";
    static inline const std::string starGreySprite = "Sprites/Prefabs/MapScene/StarGrey";

    int level = 0;
    MAP_LEVEL_STATUS status = MAP_LEVEL_STATUS::LOCKED;
    eng::Handle<eng::UIImage> background, star1, star2, star3;
    eng::Handle<eng::UIText> number;
    eng::Handle<eng::GameObject> button;

    void Awake() override;
    void Start() override;
    void LevelClick();
    // The click itself, once it is known not to be the start of a drag.
    void OpenChosen();
    void SetStartNumber(int star);
    void ShowHelp(int level);
};
