// The animation controller: named states whose clips move scale, position,
// rotation, alpha and fill on the game clock, read from templates.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/EngineComponents.h"
#include "engine/Resources.h"
#include "engine/UIImage.h"

using namespace eng;

namespace {
// A power of two, so clip times add up exactly.
constexpr float kDt = 0.125f;

// Path and keys are taken by value and moved on, so the braced lists at the call sites are built
// once. An empty path means the animator's own object; "Panel" names a child of it.
AnimTrack Track(std::string path, AnimProperty p, std::vector<AnimKey> keys) { return {std::move(path), p, std::move(keys)}; }

// Members are initialised in the order they stand, so the engine has to come before the objects it
// creates, and the parent before its child.
struct AnimatorTest : ::testing::Test {
    Engine engine;
    GameObject* obj = engine.CreateObject("Popup");
    GameObject* child = engine.CreateObject("Panel", obj);
    Animator* anim = nullptr;

    void SetUp() override {
        // The states are filled in after the component is added and before the first frame,
        // because the default state is entered during that frame.
        anim = obj->AddComponent<Animator>();
        // Grows from nothing past full size and settles, then idles.
        anim->states["Open"] = {0, false, "Idle",
                                {Track("", AnimProperty::scale, {{0, {0, 0}}, {0.25f, {1.2f, 1.2f}}, {0.5f, {1, 1}}})}};
        // 90 degrees over one second: four frames of 0.125 s make 0.5 s and turn the panel by 45.
        anim->states["Idle"] = {1, true, "", {Track("Panel", AnimProperty::rotation, {{0, {0, 0}}, {1, {90, 0}}})}};
        // With a length of 0 the clip ends at its last key, here 0.5 s. It neither loops nor names
        // a next state, so it stays on that key.
        anim->states["Close"] = {0, false, "", {Track("", AnimProperty::scale, {{0, {1, 1}}, {0.5f, {0, 0}}})}};
        anim->defaultState = "Open";
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(kDt);
    }
};
}  // namespace

TEST_F(AnimatorTest, DefaultStatePlaysOnTheClockHoldsItsEndAndMovesToTheNextState) {
    // Full size first, so that reading 0 after Play can only come from the clip's first key.
    obj->SetLocalScale({1, 1, 1});
    EXPECT_TRUE(anim->Play("Open"));  // the first values at once
    EXPECT_FLOAT_EQ(obj->localScale().x, 0);
    Frames(1);  // started, and one frame of the clip
    EXPECT_TRUE(anim->IsInState("Open"));
    // 0.125 s is half way between the keys at 0 and 0.25 s, and half of 1.2 is 0.6.
    EXPECT_FLOAT_EQ(obj->localScale().x, 0.6f);
    Frames(1);
    EXPECT_FLOAT_EQ(obj->localScale().y, 1.2f);
    Frames(1);
    // 0.375 s is half way from 1.2 at 0.25 s to 1 at 0.5 s.
    EXPECT_FLOAT_EQ(obj->localScale().x, 1.1f);
    Frames(1);  // the end: exactly the last key, then the next state
    EXPECT_FLOAT_EQ(obj->localScale().x, 1.0f);
    EXPECT_TRUE(anim->IsInState("Idle"));
    // Idle began at time 0 when Open ended on the fourth frame, so these frames alone carry it to
    // 0.5 s.
    Frames(4);
    EXPECT_FLOAT_EQ(child->localRotation(), 45);
    Frames(4);  // a looping clip wraps round
    // At exactly one second the clip reads its first key again, not the 90 of its last. This is
    // why the frame time must add up without rounding.
    EXPECT_FLOAT_EQ(child->localRotation(), 0);
    EXPECT_TRUE(anim->IsInState("Idle"));
    EXPECT_FALSE(anim->finished());
}

TEST_F(AnimatorTest, StartEntersTheDefaultStateAndPlayRestartsAStateUnknownOnesChangeNothing) {
    // Without a call to Play the first frame enters the default state and also advances it by one
    // step, hence 0.6 and not 0.
    Frames(1);
    EXPECT_TRUE(anim->IsInState("Open"));
    EXPECT_FLOAT_EQ(obj->localScale().x, 0.6f);
    // Open now stands at 0.375 s with a scale of 1.1, so the 1 read after Play is the first key of
    // Close.
    Frames(2);
    EXPECT_TRUE(anim->Play("Close"));
    EXPECT_FLOAT_EQ(obj->localScale().x, 1);
    // A trigger that names no state returns false and leaves the running clip alone.
    EXPECT_FALSE(anim->SetTrigger("Pressed"));
    EXPECT_TRUE(anim->IsInState("Close"));
    Frames(2);
    // 0.25 s into a clip of 0.5 s that shrinks from 1 to 0.
    EXPECT_FLOAT_EQ(obj->localScale().x, 0.5f);
    Frames(10);  // holds its end: no next state
    EXPECT_FLOAT_EQ(obj->localScale().x, 0);
    EXPECT_TRUE(anim->IsInState("Close"));
    EXPECT_TRUE(anim->finished());
}

// Apply writes one value straight to an object, with no state or clock. Properties that need a
// single number get 0 in the second place. Scale is covered by the fixture's tests.
TEST(AnimatorProperties, EveryPropertyReachesItsComponent) {
    Engine engine;
    GameObject* g = engine.CreateObject("Image");
    // A depth other than 0, so that a position written with only x and y would show if it reset z.
    g->SetLocalPosition({0, 0, 5});
    auto* image = g->AddComponent<UIImage>();
    Animator::Apply(*g, AnimProperty::position, {3, 4});
    Animator::Apply(*g, AnimProperty::rotation, {30, 0});
    Animator::Apply(*g, AnimProperty::alpha, {0.25f, 0});
    Animator::Apply(*g, AnimProperty::fill, {1.5f, 0});
    EXPECT_FLOAT_EQ(g->localPosition().x, 3);
    EXPECT_FLOAT_EQ(g->localPosition().y, 4);
    EXPECT_FLOAT_EQ(g->localPosition().z, 5);  // z stays
    EXPECT_FLOAT_EQ(g->localRotation(), 30);
    EXPECT_FLOAT_EQ(image->color.a, 0.25f);
    EXPECT_FLOAT_EQ(image->fillAmount, 1);  // clamped
}

TEST(AnimatorTemplate, ReadsStatesAndNamesWhatIsWrong) {
    RegisterEngineComponents();
    Engine engine;
    GameObject* g = engine.CreateObject("Button");
    std::string err;
    // A scale key is [time, x, y], an alpha key [time, value]. Normal is an empty state, which is
    // valid and can be the default.
    auto good = nlohmann::json::parse(R"({"type": "Animator", "default": "Normal", "states": {
        "Normal": {},
        "Pressed": {"length": 0.2, "next": "Normal",
                    "tracks": [{"property": "scale", "keys": [[0, 1, 1], [0.1, 0.9, 0.9], [0.2, 1, 1]]},
                               {"path": "Label", "property": "alpha", "keys": [[0, 1], [0.2, 0.5]]}]}}})");
    ASSERT_TRUE(ComponentFactory::Build(*g, good, err)) << err;
    auto* a = g->GetComponent<Animator>();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->defaultState, "Normal");
    // Asserted before the lookups below, since indexing the states with a new name adds an entry,
    // as SetUp does.
    ASSERT_TRUE(a->HasState("Pressed"));
    EXPECT_EQ(a->states["Pressed"].tracks.size(), 2u);
    EXPECT_EQ(a->states["Pressed"].tracks[1].path, "Label");
    EXPECT_FLOAT_EQ(a->states["Pressed"].Length(), 0.2f);

    // Each template breaks one rule, and says is a piece of the message it must cause. The
    // misspelt key is deliberate: unknown keys have to be reported and not ignored.
    struct Case {
        const char* json;
        const char* says;
    } bad[] = {
        {R"({"type": "Animator", "default": "Open", "states": {}})", "\"default\""},
        {R"({"type": "Animator", "states": {"Open": {"tracks": [{"property": "colour", "keys": [[0, 1]]}]}}})", "property"},
        {R"({"type": "Animator", "states": {"Open": {"tracks": [{"property": "scale", "keys": [[0, 1]]}]}}})", "[time, x, y]"},
        {R"({"type": "Animator", "states": {"Open": {"tracks": [{"property": "fill", "keys": [[1, 1], [0, 0]]}]}}})", "time order"},
        {R"({"type": "Animator", "states": {"Open": {"lenght": 1}}})", "unknown key \"lenght\""},
        {R"({"type": "Animator", "state": {}})", "unknown key \"state\""},
    };
    for (auto& c : bad) {
        std::string e;
        // A new object and a new error string for each case, so nothing left by one case can
        // satisfy the next.
        EXPECT_FALSE(ComponentFactory::Build(*engine.CreateObject("Bad"), nlohmann::json::parse(c.json), e)) << c.json;
        EXPECT_NE(e.find(c.says), std::string::npos) << e;
    }
}
