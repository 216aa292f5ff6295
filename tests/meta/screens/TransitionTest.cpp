// Scene changes: the curtain fades in over half the duration, the scene loads,
// the curtain fades out over the other half; its overlay survives the load.
#include "engine/GameObject.h"
#include "engine/UIImage.h"
#include "meta/screens/Transition.h"
#include "tests/meta/screens/ScreenFixture.h"

using namespace screens_test;

namespace {
// Drives a scene change by the clock and watches it through the static overlay root, the layer's
// alpha and the engine's active scene. Each test starts in First, whose marker object shows
// whether the old scene is still there. A change that is running blocks another, so the tests step
// past its end before starting the next.
struct TransitionTest : ScreenTest {
    void SetUp() override {
        engine.RegisterScene("First", [this] { engine.CreateObject("InFirst"); });
        engine.RegisterScene("Second", [this] { engine.CreateObject("InSecond"); });
        engine.LoadSceneNow("First");
    }
    eng::GameObject* Overlay() { return Transition::m_overlayRoot.get(); }
    // Returns -1 when the overlay or its layer is missing, a value no real alpha can be confused
    // with.
    float LayerAlpha() {
        eng::GameObject* layer = Overlay() ? Overlay()->FindChild("Background Layer") : nullptr;
        return layer ? layer->GetComponent<eng::UIImage>()->fadeAlpha() : -1;
    }
};
}  // namespace

TEST_F(TransitionTest, DurationOneFadesInHalfASecondLoadsAndFadesOutHalfASecond) {
    ASSERT_TRUE(Transition::LoadLevel("Second", 1, eng::Color::black()));
    // The handle turns false when the object is destroyed, so it can tell survival across the load
    // from removal after the fade-out.
    eng::Handle<eng::GameObject> overlay = eng::MakeHandle(Overlay());
    ASSERT_TRUE(overlay);
    eng::GameObject* picture = Overlay()->FindChild("Loading Image(Clone)");
    ASSERT_NE(picture, nullptr) << "the loading picture";
    EXPECT_EQ(Overlay()->GetChild(0)->name, "Background Layer");
    EXPECT_EQ(Overlay()->FindChild("Transition")->GetSiblingIndex(), 1);  // after the layer, before the picture
    Seconds(0.25);
    // A quarter second is half of the 0.5 s fade. One frame moves the alpha by 1/30, about 0.033,
    // so the tolerance allows a single frame of drift.
    EXPECT_NEAR(LayerAlpha(), 0.5f, 0.04f);
    EXPECT_NEAR(picture->GetComponent<eng::UIGraphic>()->fadeAlpha(), LayerAlpha(), 1e-6);
    EXPECT_EQ(engine.activeScene(), "First");
    EXPECT_FALSE(Transition::LoadLevel("First", 1, eng::Color::black())) << "one change at a time";
    Seconds(0.25);
    EXPECT_FLOAT_EQ(LayerAlpha(), 1);
    EXPECT_EQ(engine.activeScene(), "First");
    Frames(2);  // the covered frame, then the load at the end of the next
    EXPECT_EQ(engine.activeScene(), "Second");
    EXPECT_NE(engine.Find("InSecond"), nullptr);
    EXPECT_EQ(engine.Find("InFirst"), nullptr);
    ASSERT_TRUE(overlay) << "the overlay survives the load";
    EXPECT_GT(LayerAlpha(), 0.9f);
    Seconds(0.25);
    EXPECT_NEAR(LayerAlpha(), 0.5f, 0.05f);
    Seconds(0.25);
    Frames(2);
    EXPECT_FALSE(overlay) << "gone once the fade-out ends";
    EXPECT_FALSE(Transition::running());
    EXPECT_TRUE(Transition::LoadLevel("First", 0, eng::Color::black())) << "free for the next change";
    Frames(4);
    EXPECT_EQ(engine.activeScene(), "First");
}

TEST_F(TransitionTest, AnUnknownSceneLeavesTheCurtainUpNoLongerThanTheFade) {
    // The whole change lasts 0.5 s, so one second is enough for it to finish even though no scene
    // gets loaded.
    ASSERT_TRUE(Transition::LoadLevel("Nowhere", 0.5f, eng::Color::white()));
    Seconds(1);
    EXPECT_FALSE(Transition::running());
    EXPECT_EQ(engine.activeScene(), "First");
}

TEST_F(TransitionTest, SceneTransitionRunsItsOwnSceneDurationAndColour) {
    auto* st = engine.CreateObject("Button")->AddComponent<SceneTransition>();
    EXPECT_EQ(st->scene, "<Insert scene name>");
    st->scene = "Second";
    st->duration = 0.2f;
    st->color = {1, 1, 1, 1};
    ASSERT_TRUE(st->PerformTransition());
    auto* layer = Overlay();
    Frames(1);
    auto* image = layer->FindChild("Background Layer")->GetComponent<eng::UIImage>();
    EXPECT_EQ(image->color, (eng::Color{1, 1, 1, 1}));
    // Half of 0.2 s is 0.1 s of fade-in, which leaves ample time within 0.3 s for the covered
    // frame and the load.
    Seconds(0.3);
    EXPECT_EQ(engine.activeScene(), "Second");
}
