/*
 * Shows the result of a won level. Awake finds the parts, writes level, score, bonus and cake at
 * once, gives a life back and starts ShowStars. That coroutine uncovers the earned stars one after
 * another, calls ShowAds on the board and last brings back the button that Awake had hidden. It
 * reads its handles again after the waits, because the objects may be gone by then.
 * NextButtonClick stores the following level's number, if there is one, before it starts the
 * transition.
 */
#include "meta/levelend/UIWinPopup.h"

#include <algorithm>

#include "board/Board.h"
#include "core/Configure.h"
#include "core/LevelLoader.h"
#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "meta/levelend/PopupParts.h"
#include "meta/screens/AnimatedButton.h"
#include "meta/screens/Transition.h"
#include "services/AudioManager.h"

using PopupParts::Find;

void UIWinPopup::Awake() {
    levelText = Find<eng::UIText>(*this, "Title");
    scoreText = Find<eng::UIText>(*this, "ScoreText");
    bonusText = Find<eng::UIText>(*this, "BonusText");
    buttonText = Find<eng::UIText>(*this, "ButtonText");
    cake = Find<eng::UIImage>(*this, "Cake");
    star1 = Find<eng::UIImage>(*this, "Star1");
    star2 = Find<eng::UIImage>(*this, "Star2");
    star3 = Find<eng::UIImage>(*this, "Star3");
    BindButton(this, "Next", [](UIWinPopup& p) { p.NextButtonClick(); });

    eng::Engine& engine = gameObject()->engine();
    board = eng::MakeHandle(PopupParts::FindBoard(engine));
    const LevelLoader* level = LevelLoader::instance.get();
    Configure* config = Configure::instance.get();
    int number = level ? level->level : 0;
    if (eng::UIText* t = levelText.get()) t->text = "Level " + std::to_string(number);
    // Hidden here because ShowStars first waits a second, during which stars left active in the
    // template would be seen.
    for (auto* s : {&star1, &star2, &star3}) Hide(*s);
    StartCoroutine(ShowStars());
    // The object switched off is the text's parent, and ShowStars switches the same one on at its
    // end, so the two lines must stay in step.
    if (eng::UIText* t = buttonText.get()) t->gameObject()->parent()->SetActive(false);
    Board* b = board.get();
    int star = b ? b->star : 0;
    // Without Configure or stars the bonus is 0; a count above 2 takes bonus3Star. The amount is
    // only displayed here, and this method adds no coins.
    int bonus = !config || star <= 0 ? 0 : star == 1 ? config->bonus1Star : star == 2 ? config->bonus2Star : config->bonus3Star;
    if (eng::UIText* t = bonusText.get()) t->text = std::to_string(bonus);
    if (eng::UIText* t = scoreText.get()) t->text = "Score: " + std::to_string(b ? b->score : 0);
    // The sprite name is built from the level's cake number: cake 7 gives "cake_7_4".
    if (eng::UIImage* c = cake.get(); c && level)
        c->sprite = Configure::Cake("cake_" + std::to_string(level->cake) + "_4");
    if (config) {
        if (number == config->maxLevel)
            if (eng::UIText* t = buttonText.get()) t->text = "Close";
        // Stops at the maximum: with maxLife 5, 4 lives become 5 and 5 stay 5.
        config->life = std::min(config->life + 1, config->maxLife);
    }
}

// Native advertisements belong to the advertising layer, which is not on the desktop.
void UIWinPopup::OnEnable() {}
void UIWinPopup::OnDisable() {}

void UIWinPopup::Hide(const eng::Handle<eng::UIImage>& image) {
    if (eng::UIImage* i = image.get()) i->gameObject()->SetActive(false);
}

void UIWinPopup::ShowStar(int n) {
    // Any n but 1 or 2 picks the third star, while the sounds below test for 3 exactly.
    eng::UIImage* image = (n == 1 ? star1 : n == 2 ? star2 : star3).get();
    if (!image) return;
    image->gameObject()->SetActive(true);
    if (auto* a = image->gameObject()->GetComponent<eng::Animator>()) a->Play("Show");
    if (AudioManager* audio = AudioManager::instance.get()) {
        if (n == 1) audio->Star1Audio();
        if (n == 2) audio->Star2Audio();
        if (n == 3) audio->Star3Audio();
    }
    if (eng::GameObject* effect = image->gameObject()->FindChild("Effect")) {
        effect->SetActive(true);
        if (auto* a = effect->GetComponent<eng::Animator>()) a->Play("Show");
    }
}

eng::Routine UIWinPopup::ShowStars() {
    co_await eng::WaitForSeconds{1.0f};
    // Read after the wait: a board destroyed in that second counts as 0 stars, which leaves all
    // three hidden.
    Board* b = board.get();
    int star = b ? b->star : 0;
    if (star == 3) {
        ShowStar(1);
        co_await eng::WaitForSeconds{0.5f};
        ShowStar(2);
        co_await eng::WaitForSeconds{0.5f};
        ShowStar(3);
        co_await eng::WaitForSeconds{1.0f};
    } else if (star == 2) {
        ShowStar(1);
        co_await eng::WaitForSeconds{0.5f};
        ShowStar(2);
        Hide(star3);
        co_await eng::WaitForSeconds{1.0f};
    } else if (star == 1) {
        ShowStar(1);
        Hide(star2);
        Hide(star3);
        co_await eng::WaitForSeconds{1.0f};
    } else {
        for (auto* s : {&star1, &star2, &star3}) Hide(*s);
        co_await eng::WaitForSeconds{1.0f};
    }
    eng::Log::Info("插屏广告-----显示星星");
    if (Board* again = board.get()) again->ShowAds();
    // With this last wait the button returns about 3 seconds after Awake for one star or none, 3.5
    // for two and 4 for three.
    co_await eng::WaitForSeconds{1.0f};
    if (eng::UIText* t = buttonText.get()) t->gameObject()->parent()->SetActive(true);
}

void UIWinPopup::MapAutoPopup() {
    // NextButtonClick also gets here when one of these is null, so both are tested again. Winning
    // level 12 stores 13.
    Configure* config = Configure::instance.get();
    const LevelLoader* level = LevelLoader::instance.get();
    if (config && level) config->autoPopup = level->level + 1;
}

void UIWinPopup::ShareOnFacebook() { eng::Log::Info("ShareOnFacebookClicked"); }

void UIWinPopup::NextButtonClick() {
    if (AudioManager* audio = AudioManager::instance.get()) audio->ButtonClickAudio();
    const Configure* config = Configure::instance.get();
    const LevelLoader* level = LevelLoader::instance.get();
    // After the last level there is no next popup to open.
    if (!config || !level || level->level < config->maxLevel) MapAutoPopup();
    if (auto* toMap = gameObject()->GetComponent<SceneTransition>()) toMap->PerformTransition();
}
