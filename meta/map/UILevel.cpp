/*
 * Drives one level button: its look, its stars and what a click does. Start compares the button's
 * level with GameData's openedLevel to set status, and the button of the current level also pulls
 * the shared "Person" object over itself. A click goes through LevelClick, which waits out a
 * possible drag, to OpenChosen, which loads the level, opens the popup through MapScene and
 * schedules the tutorial hint. MapScene has to set level before Start runs.
 */
#include "meta/map/UILevel.h"

#include <algorithm>

#include "core/Configure.h"
#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/SpriteRenderer.h"
#include "engine/Tween.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "meta/GameData.h"
#include "meta/levelend/PopupParts.h"
#include "meta/map/MapScene.h"
#include "meta/map/UILevelPopup.h"
#include "meta/screens/AnimatedButton.h"
#include "meta/screens/Help.h"
#include "meta/screens/PopupOpener.h"
#include "services/AudioManager.h"

namespace {
constexpr float kPersonAbove = 96;  // canvas units over the button's centre
constexpr float kPersonBob = 16;
constexpr float kHintRaise = 1.55f;  // world units, from over the booster slots to over the target
}  // namespace

void UILevel::Awake() {
    background = eng::MakeHandle(gameObject()->GetComponent<eng::UIImage>());
    number = PopupParts::Find<eng::UIText>(*this, "Number");
    star1 = PopupParts::Find<eng::UIImage>(*this, "Star1");
    star2 = PopupParts::Find<eng::UIImage>(*this, "Star2");
    star3 = PopupParts::Find<eng::UIImage>(*this, "Star3");
    button = gameObject()->handle();
    if (auto* b = gameObject()->GetComponent<AnimatedButton>()) {
        // The listener holds a handle, not this, so a click that arrives after the button is gone
        // does nothing.
        eng::Handle<UILevel> me = eng::MakeHandle(this);
        b->onClick.AddListener([me] {
            if (UILevel* l = me.get()) l->LevelClick();
        });
    }
}

void UILevel::Start() {
    if (eng::UIText* t = number.get()) t->text = std::to_string(level);
    const GameData* data = GameData::instance.get();
    const Configure* config = Configure::instance.get();
    // At least level 1 counts as open, even without saved data. With openedLevel 7, buttons 1 to 6
    // are OPENED, 7 is CURRENT and 8 onward are LOCKED.
    int opened = data ? std::max(1, int(data->openedLevel)) : 1;
    auto face = [this](const std::string& sprite) {
        if (eng::UIImage* i = background.get()) i->sprite = sprite;
    };
    if (level == opened) {
        status = MAP_LEVEL_STATUS::CURRENT;
        face(currentBackgroundSprite);
        // No higher level can turn the last button into a passed one, so it shows its stars while
        // still current.
        if (config && level == config->maxLevel && data) SetStartNumber(data->GetLevelStar(level));
        if (eng::GameObject* person = gameObject()->engine().Find("Person")) {
            eng::Vec3 p = gameObject()->localPosition();
            // Person must share the button's parent and anchor, because the button's local
            // position is reused for it below.
            person->SetParent(gameObject()->parent(), false);
            if (auto* rt = eng::RectTransform::Ensure(*person)) rt->SetAnchor({0.5f, 0});
            person->SetLocalPosition({p.x, p.y + kPersonAbove, 0});
            // Ends an earlier movement first, so that two tweens do not move the figure at once.
            eng::Tween::Stop(person);
            eng::TweenArgs args;
            args.time = 1;
            args.islocal = true;
            args.easetype = eng::EaseType::linear;
            args.looptype = eng::LoopType::pingPong;
            // Moves 16 units up in one second and back in the next, without end.
            eng::Tween::MoveBy(person, {0, kPersonBob, 0}, args);
        }
    } else if (level < opened) {
        status = MAP_LEVEL_STATUS::OPENED;
        face(openedBackgroundSprite);
        if (data) SetStartNumber(data->GetLevelStar(level));
    } else {
        status = MAP_LEVEL_STATUS::LOCKED;
        face(lockedBackgroundSprite);
        // A locked button neither animates nor reacts, and its stars are hidden.
        if (eng::GameObject* b = button.get()) {
            if (auto* a = b->GetComponent<eng::Animator>()) a->SetEnabled(false);
            if (auto* ab = b->GetComponent<AnimatedButton>()) ab->interactable = false;
        }
        for (auto* s : {star1.get(), star2.get(), star3.get()})
            if (s) s->gameObject()->SetActive(false);
        if (eng::UIText* t = number.get()) t->color = {0.85f, 0.82f, 0.88f, 1};
    }
}

// A count outside 1..3 leaves the template's sprites as they are. With 2 stars the first two turn
// gold and the third grey.
void UILevel::SetStartNumber(int star) {
    if (star < 1 || star > 3) return;
    eng::UIImage* stars[3] = {star1.get(), star2.get(), star3.get()};
    for (int i = 0; i < 3; ++i)
        if (stars[i]) stars[i]->sprite = i < star ? starGoldSprite : starGreySprite;
}

void UILevel::LevelClick() {
    // A finger that went down on a button to drag the map opens nothing.
    if (gameObject()->engine().input().GetMouseButton(0)) {
        // The handle is passed as a parameter because a coroutine copies its parameters into its
        // frame; a capture would die with the temporary lambda at the first wait.
        StartCoroutine([](eng::Handle<UILevel> me) -> eng::Routine {
            co_await eng::WaitWhile{[] { return eng::Engine::current().input().GetMouseButton(0); }};
            UILevel* l = me.get();
            MapScene* map = l ? MapScene::Find(l->gameObject()->engine()) : nullptr;
            // Checked after the release, when the strip has moved as far as this press will take
            // it. Without a MapScene the click counts as a tap.
            if (l && !(map && map->DraggedSincePress())) l->OpenChosen();
        }(eng::MakeHandle(this)));
        return;
    }
    OpenChosen();
}

// A locked level still makes the click sound but goes no further. The level must be loaded before
// the popup opens, since the popup's Start reads the result; a failed load opens the popup all the
// same, with its placeholder text.
void UILevel::OpenChosen() {
    if (AudioManager* a = AudioManager::instance.get()) a->ButtonClickAudio();
    if (status == MAP_LEVEL_STATUS::LOCKED) return;
    UILevelPopup::LoadChosenLevel(level);
    if (MapScene* map = MapScene::Find(gameObject()->engine())) map->OpenLevelPopup();
    ShowHelp(level);
}

// The level argument is not used: Help decides what to show. The half second lets the popup open
// first.
void UILevel::ShowHelp(int) {
    eng::Handle<UILevel> me = eng::MakeHandle(this);
    StartCoroutine([](eng::Handle<UILevel>) -> eng::Routine {
        co_await eng::WaitForSeconds{0.5f};
        if (Help* h = Help::instance.get(); h && h->onMap) {
            h->help = true;
            h->ShowOnMap();
            // On the map the hint points into the level popup: it draws above the popups'
            // canvas, over the stars and target, leaving the booster slots and Play free.
            if (eng::GameObject* panel = h->current.get()) {
                for (auto* sr : panel->GetComponentsInChildren<eng::SpriteRenderer>(true))
                    sr->sortingOrder += 2 * PopupOpener::kUIRootOrder;
                eng::Vec3 p = panel->localPosition();
                panel->SetLocalPosition({p.x, p.y + kHintRaise, p.z});
            }
        }
    }(me));
}
