#pragma once
#include <string>

#include "engine/Behaviour.h"
#include "engine/Handle.h"

namespace eng {
class GameObject;
class UIImage;
class UIText;
}  // namespace eng

// The level popup of the map: the level's stars, cake and target, the three begin
// boosters, and Play for one life.
class UILevelPopup : public eng::Behaviour {
public:
    struct Slot {
        bool avaialbe = false;
        eng::Handle<eng::GameObject> tick, add, booster, locked, badge;
        eng::Handle<eng::UIText> number, lockedText;
    };

    eng::Handle<eng::UIText> levelText, targetText, BonusCoin, ScorePass;
    eng::Handle<eng::UIImage> star1, star2, star3, cake;
    Slot slots[3];

    // Chooses a level on the map: sets LevelLoader.level and loads its file. False
    // (logged) when it cannot be played; its popup still opens and says so.
    static bool LoadChosenLevel(int level);
    // The level chosen last, when its file loaded; 0 otherwise.
    static int readyLevel() { return readyLevel_; }

    void Awake() override;
    void Start() override;
    void PlayButtonClick();
    void BeginBoosterClick(int booster);
    void ButtonClickAudio();
    void CloseClick();

    static std::string CakeName(int cake);

private:
    static inline int readyLevel_ = 0;
    bool& Flag(int booster);
    int Stock(int booster) const;
    int UnlockLevel(int booster) const;
};
