#pragma once
#include <string>

#include "engine/Behaviour.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

namespace eng {
class GameObject;
class ScrollView;
class UIText;
}  // namespace eng

class UILevel;

// The map: a tall scrolling strip of level buttons on a winding path, the coin and
// star counters, the lives widget and the buttons of the reward screens. Lives on
// the object "MapScene".
class MapScene : public eng::Behaviour {
public:
    static constexpr const char* kTemplate = "Prefabs/MapScene/MapScene";
    // The popups this scene opens (templates; an instance is named "<last part>(Clone)").
    static constexpr const char* kLevelPopup = "Prefabs/MapScene/LevelPopup";
    static constexpr const char* kShopPopup = "Prefabs/MapScene/ShopPopupMap";
    static constexpr const char* kDailyRewardsPopup = "Prefabs/MapScene/DailyRewardsPopup";
    static constexpr const char* kLuckySpinPopup = "Prefabs/MapScene/LuckySpinPopup";
    static constexpr const char* kPackagePopup = "Prefabs/MapScene/PackagePopup";

    eng::Handle<eng::UIText> coinText, starText;
    eng::Handle<eng::GameObject> foundTarget, levels, scrollContent, dailySignFace, rewardFace;
    eng::Handle<eng::ScrollView> scrollView;
    float viewHeight = 1280;
    bool isFirstOpenSpin = true;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void UpdateCoinAmountLabel();
    void CoinButtonClick();
    void LifeButtonClick();
    void DailyRewardsButtonClick();
    void PackageButtonClick();
    void LuckySpinButtonClick();
    void SettingButtonClick();
    void ShowBounsSpin();
    void FoundTargetButtonClick();
    void ButtonClickAudio();
    // Opens the level popup unless one is open.
    void OpenLevelPopup();

    // The button of a level, or null.
    UILevel* LevelButton(int level) const;
    // The scroll offset that centres a level's button.
    float OffsetFor(int level) const;
    // The level whose button is CURRENT (the newest open one), 0 when none shows.
    int CurrentLevel() const;
    // The sum of the stars of levels 1..openedLevel, and the stars possible there.
    static std::string StarCounterText();
    static MapScene* Find(eng::Engine& engine);
    // The strip moved under the pointer since it last went down (a drag, not a tap).
    bool DraggedSincePress() const;

    // Opens `templatePath` unless an instance named `instanceName` exists, or the
    // template is not in the game yet (its screen comes later): then nothing happens.
    static eng::GameObject* OpenOnce(eng::Engine& engine, const std::string& templatePath,
                                     const std::string& instanceName);

private:
    void BuildStrip();
    eng::Routine AutoOpen(int level);
    eng::Routine ScrollContent(float target);
    bool scrolling_ = false;
    float pressOffset_ = 0;
};
