/*
 * Runs the choices a player has after losing a level. Awake looks up the parts once and binds four
 * buttons; leaving, replaying and skipping end in the scene transition, while keeping on playing
 * sets the board going again and closes the popup. The two paid choices follow one path: a player
 * short of coins is sent to the shop, otherwise the new balance is saved before the board is
 * touched. Replay and skip leave the level to open next in Configure::autoPopup.
 */
#include "meta/levelend/UILosePopup.h"

#include "board/Board.h"
#include "board/levelend/LevelEndPopups.h"
#include "board/targets/UITop.h"
#include "core/Configure.h"
#include "core/LevelLoader.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/UIText.h"
#include "meta/GameData.h"
#include "meta/levelend/PopupParts.h"
#include "meta/screens/PopupOpener.h"
#include "meta/screens/Transition.h"
#include "services/AudioManager.h"

namespace {
void ClickSound() {
    if (AudioManager* audio = AudioManager::instance.get()) audio->ButtonClickAudio();
}

// The coin shop comes with the shop; until its popup exists the press shows nothing.
void OpenShop(PopupOpener* shop) {
    if (!shop) return;
    if (eng::Resources::Exists(shop->popupTemplate))
        shop->OpenPopup();
    else
        eng::Log::Info("the coin shop is not in this build yet");
}
}  // namespace

void UILosePopup::Awake() {
    // A part missing from the template gives an empty handle; the code below tests for that before
    // each use.
    toMap = eng::MakeHandle(gameObject()->GetComponent<SceneTransition>());
    shopPopup = eng::MakeHandle(gameObject()->GetComponent<PopupOpener>());
    keepCost = PopupParts::Find<eng::UIText>(*this, "KeepCost");
    skipCost = PopupParts::Find<eng::UIText>(*this, "SkipCost");
    coinText = PopupParts::Find<eng::UIText>(*this, "CoinText");
    BindButton(this, "Exit", [](UILosePopup& p) { p.ExitButtonClick(); });
    BindButton(this, "Replay", [](UILosePopup& p) { p.ReplayButtonClick(); });
    BindButton(this, "Skip", [](UILosePopup& p) { p.SkipButtonClick(); });
    BindButton(this, "Keep", [](UILosePopup& p) { p.KeepButtonClick(); });
    UpdateCoins();
    if (const Configure* config = Configure::instance.get()) {
        if (eng::UIText* t = keepCost.get()) t->text = std::to_string(config->keepPlayingCost);
        if (eng::UIText* t = skipCost.get()) t->text = std::to_string(config->skipLevelCost);
    }
}

void UILosePopup::UpdateCoins() {
    if (eng::UIText* t = coinText.get())
        if (const GameData* data = GameData::instance.get()) t->text = std::to_string(data->playerCoin);
}

void UILosePopup::ExitButtonClick() {
    ClickSound();
    if (SceneTransition* t = toMap.get()) t->PerformTransition();
}

void UILosePopup::ReplayButtonClick() {
    ClickSound();
    // Stores the same level number, where SkipButtonClick stores the one after it: losing level 12
    // leaves 12 here.
    if (Configure* config = Configure::instance.get())
        if (const LevelLoader* level = LevelLoader::instance.get()) config->autoPopup = level->level;
    if (SceneTransition* t = toMap.get()) t->PerformTransition();
}

void UILosePopup::SkipButtonClick() {
    ClickSound();
    GameData* data = GameData::instance.get();
    const Configure* config = Configure::instance.get();
    if (!data || !config) return;
    // Strictly greater, so an exact balance is enough: 70 coins pay a price of 70 and leave 0.
    if (config->skipLevelCost > data->playerCoin) {
        OpenShop(shopPopup.get());
        return;
    }
    if (AudioManager* audio = AudioManager::instance.get()) audio->CoinPayAudio();
    // SavePlayerCoin takes the new total, not the amount spent: 100 coins and a price of 70 store
    // 30.
    data->SavePlayerCoin(data->playerCoin - config->skipLevelCost);
    if (Board* b = PopupParts::FindBoard(gameObject()->engine())) b->SaveLevelInfo();
    if (Configure* c = Configure::instance.get())
        if (const LevelLoader* level = LevelLoader::instance.get()) c->autoPopup = level->level + 1;
    if (SceneTransition* t = toMap.get()) t->PerformTransition();
}

void UILosePopup::KeepButtonClick() {
    ClickSound();
    GameData* data = GameData::instance.get();
    const Configure* config = Configure::instance.get();
    if (!data || !config) return;
    if (config->keepPlayingCost > data->playerCoin) {
        OpenShop(shopPopup.get());
        return;
    }
    if (AudioManager* audio = AudioManager::instance.get()) audio->CoinPayAudio();
    data->SavePlayerCoin(data->playerCoin - config->keepPlayingCost);
    if (Board* b = PopupParts::FindBoard(gameObject()->engine())) {
        // An assignment, not an addition: play goes on with 5 moves whatever the count was. The
        // top display is told separately, and the state is back to waiting for a swap before Hint
        // is called.
        b->moveLeft = 5;
        if (UITop* top = b->UITop.get()) top->Set5Moves();
        b->state = GAME_STATE::WAITING_USER_SWAP;
        b->checkHintCall = 0;
        b->Hint();
    }
    // Closes by object name, so this string has to match the name the popup was created with.
    LevelEndPopups::CloseNamed(gameObject()->engine(), "LosePopup(Clone)");
}
