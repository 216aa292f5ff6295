/*
 * Runs the start screen: it shows the loading text, polls once a frame until the screen is ready,
 * then swaps the texts and may open the wheel. Awake must find the objects before Start shows or
 * hides them.
 */
#include "meta/screens/SplashScene.h"

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "meta/screens/AnimatedButton.h"
#include "meta/screens/PopupOpener.h"
#include "meta/screens/Transition.h"

namespace {
void Show(const eng::Handle<eng::GameObject>& g, bool on) {
    if (eng::GameObject* o = g.get()) o->SetActive(on);
}
}  // namespace

void SplashScene::Awake() {
    eng::GameObject* self = gameObject();
    loadText = eng::MakeHandle(self->FindDescendant("LoadText"));
    playText = eng::MakeHandle(self->FindDescendant("PlayText"));
    outLog = eng::MakeHandle(self->FindDescendant("OutLog"));
    if (eng::GameObject* touch = self->FindDescendant("TouchStart")) {
        // The listener holds a handle, so a click after this screen is destroyed does nothing.
        eng::Handle<SplashScene> me = eng::MakeHandle(this);
        auto click = [me] {
            if (SplashScene* s = me.get()) s->TouchStartClick();
        };
        if (auto* b = touch->GetComponent<eng::Button>()) b->onClick.AddListener(click);
        // If both buttons exist, both may report one touch; LoadLevel refuses the second call
        // while the first change runs.
        if (auto* b = touch->GetComponent<AnimatedButton>()) b->onClick.AddListener(click);
    }
}

void SplashScene::Start() {
    Show(outLog, false);
    Show(playText, false);
    Show(loadText, true);
}

void SplashScene::Update() {
    if (!isFirstEnter) return;
    bool ready = !rewardedVideoReady || rewardedVideoReady();
    if (!ready) return;
    // Cleared first, so the swap happens once.
    isFirstEnter = false;
    Show(playText, true);
    Show(loadText, false);
    if (PopupOpener* wheel = luckySpinPopup.get(); wheel && !gameObject()->engine().Find("LuckySpinPopup(Clone)"))
        wheel->OpenPopup();
}

void SplashScene::TouchStartClick() {
    // The interstitial advertisement shown here comes with the advertising layer.
    Transition::LoadLevel("Map", 0.5f, eng::Color::white());
}
