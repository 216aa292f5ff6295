// Animated buttons: a press plays "Pressed" and clicks 0.1 s later; a button that
// is not interactable does nothing.
#include "engine/Animator.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/UIImage.h"
#include "engine/UILayout.h"
#include "meta/screens/AnimatedButton.h"
#include "tests/meta/screens/ScreenFixture.h"

using namespace screens_test;

namespace {
// One 200 by 80 button on a canvas, with a listener that counts its clicks.
struct AnimatedButtonTest : ScreenTest {
    AnimatedButton* button = nullptr;
    eng::Animator* anim = nullptr;
    int clicks = 0;
    void SetUp() override {
        eng::GameObject* canvas = engine.CreateObject("Canvas");
        canvas->AddComponent<eng::Canvas>();
        eng::GameObject* g = engine.CreateObject("Play", canvas);
        eng::RectTransform::Ensure(*g)->sizeDelta = {200, 80};
        g->AddComponent<eng::UIImage>();
        anim = g->AddComponent<eng::Animator>();
        // The scale shrinks to 0.9 at 0.05 s and is back to 1 at 0.1 s, the moment the click is
        // due.
        anim->states["Pressed"] = {0, false, "", {{"", eng::AnimProperty::scale, {{0, {1, 1}}, {0.05f, {0.9f, 0.9f}}, {0.1f, {1, 1}}}}}};
        button = g->AddComponent<AnimatedButton>();
        button->onClick.AddListener([this] { ++clicks; });
        Frames(1);
    }
    // Press and release fall in separate frames. No frame runs after the release, so the caller
    // decides how much time passes next.
    void PressAndRelease() {
        eng::Vec2 at = *eng::UILayout::ScreenPoint(*button->gameObject());
        engine.input().PointerDown(at);
        Frames(1);
        engine.input().PointerUp(at);
    }
};
}  // namespace

TEST_F(AnimatedButtonTest, APressPlaysPressedAndClicksATenthOfASecondLater) {
    PressAndRelease();
    EXPECT_TRUE(anim->IsInState("Pressed"));
    EXPECT_EQ(clicks, 0);
    // The click is still pending after 0.08 s and has fired after 0.11 s. The further second shows
    // that it does not repeat.
    Seconds(0.08);
    EXPECT_EQ(clicks, 0);
    Seconds(0.03);
    EXPECT_EQ(clicks, 1);
    Seconds(1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(AnimatedButtonTest, NotInteractableOrInactiveItNeverClicks) {
    button->interactable = false;
    PressAndRelease();
    // Click reports whether it was accepted, so a direct call is refused just like the pointer
    // press before it.
    EXPECT_FALSE(button->Click());
    Seconds(0.5);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(anim->IsInState("Pressed"));

    button->interactable = true;
    engine.input().PointerDown({5, 5});  // far from the button
    Frames(1);
    Seconds(0.5);
    EXPECT_EQ(clicks, 0);

    // This click is accepted and would fire 0.1 s later; deactivating the object in between drops
    // it.
    EXPECT_TRUE(button->Click());
    button->gameObject()->SetActive(false);  // hidden before the click fires: the click goes with it
    Seconds(0.5);
    EXPECT_EQ(clicks, 0);
}
