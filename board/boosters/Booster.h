#pragma once
#include <string>

#include "core/Enums.h"
#include "engine/Behaviour.h"
#include "engine/Handle.h"

namespace eng {
class GameObject;
class UIText;
}  // namespace eng
class Board;
class Help;
class PopupOpener;

// The booster bar of the play scene: five buttons that arm a booster, which the
// next touch of a piece fires (Board::DestroyBoosterItems). Each button shows its
// stock; with none left it opens the booster's purchase popup instead. One bar a
// scene, reached as Booster::instance; a second one removes itself.
//
// Its widgets are children found by name when it wakes: the buttons
// "SingleBooster", "RowBooster", "ColumnBooster", "RainbowBooster", "OvenBooster",
// each with an "Active" highlight, a "Badge/Amount" label and a PopupOpener; a
// "Panel" image behind them is fitted to the buttons shown.
class Booster : public eng::Behaviour {
public:
    static inline eng::Handle<Booster> instance;

    eng::Handle<Board> board;
    eng::Handle<eng::GameObject> singleBooster, rowBooster, columnBooster, rainbowBooster, ovenBooster;
    eng::Handle<eng::GameObject> singleActive, rowActive, columnActive, rainbowActive, ovenActive;
    eng::Handle<eng::UIText> singleAmount, rowAmount, columnAmount, rainbowAmount, ovenAmount;
    eng::Handle<PopupOpener> singleBoosterPopup, rowBoosterPopup, columnBoosterPopup, rainbowBoosterPopup,
        ovenBoosterPopup;
    eng::Handle<eng::GameObject> panel;

    void Awake() override;
    // Shows the buttons the level has reached, with their stocks.
    void Start() override;

    // --- the buttons' handlers
    void SingleBoosterClick();
    void RowBoosterClick();
    void ColumnBoosterClick();
    void RainbowBoosterClick();
    void OvenBoosterClick();

    void ActiveBooster(BOOSTER_TYPE check);
    void CancelBooster(BOOSTER_TYPE check);
    void ShowPopup(BOOSTER_TYPE check);
    // Disarms the armed booster and takes one from its stock (stored at once).
    void BoosterComplete();
    // Shows a booster's stock on its button.
    void UpdateAmount(BOOSTER_TYPE check);

    // --- per booster kind (the in-level ones, 1 to 5; others give nothing)
    static constexpr int kFirstLevel[6] = {0, 7, 15, 12, 18, 25};  // by BOOSTER_TYPE value
    // The level from which its button shows, which is also the level whose tutorial
    // introduces it; 0 for a kind without a button.
    static int ShownFromLevel(BOOSTER_TYPE check);
    // The booster the tutorial of `level` introduces; NONE when it introduces none.
    static BOOSTER_TYPE TutorialBooster(int level);
    // The player's stock of it; 0 without player data.
    static int Stock(BOOSTER_TYPE check);
    // Lowers the stock by one and stores it, when there is one to take.
    static void SpendStock(BOOSTER_TYPE check);
    // "Prefabs/PlayScene/SingleBoosterPopup" and so on.
    static std::string PurchasePopup(BOOSTER_TYPE check);

    eng::GameObject* Button(BOOSTER_TYPE check) const;
    eng::GameObject* Highlight(BOOSTER_TYPE check) const;
    eng::UIText* Amount(BOOSTER_TYPE check) const;
    PopupOpener* Opener(BOOSTER_TYPE check) const;

    // --- what the tutorial of a booster level uses
    // Puts the tutorial object among the bar's children at the place of the level's
    // booster (0 to 4), so it is drawn with the bar. Nothing on other levels.
    void HoldTutorial(eng::GameObject& help, int level);
    // A press on the button of the level's booster: hides the first step and, from
    // step 1, shows the second ("Level N Step 2" under the tutorial object).
    static void TutorialOnClick(Help& help, int level);
    // The booster has been used: the second step goes.
    static void TutorialOnFire(Help& help, int level, BOOSTER_TYPE check);

private:
    void Click(BOOSTER_TYPE check);
    void SetOthersInteractable(BOOSTER_TYPE check, bool on);
    void FitPanel();
    int Level() const;
};

// Lets templates place the bar ("type": "Booster").
void RegisterBoosterComponents();
