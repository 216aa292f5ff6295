// The runtime's effect pool and burst: copies handed out, put away when their
// burst is over, reused; templates it does not hold are refused.
#include <gtest/gtest.h>

#include "app/Modes.h"
#include "engine/EffectBurst.h"
#include "engine/EffectPool.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/SpriteRenderer.h"
#include "tests/core/LogCapture.h"

namespace {
constexpr float kFrame = 1.0f / 60;
const char* kRainbow = "Effects/Rainbow";  // a 0.6 s burst from 0.4 to 1.2 times its size

// GoogleTest builds a new fixture object for each test, so engine and pool start fresh and no copy
// put away in one test can be handed out in the next.
class EffectPoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        app::RegisterComponents();
        pool = engine.CreateObject("Pool")->AddComponent<eng::EffectPool>();
    }
    eng::Engine engine;
    // Not owned: the component hangs on an object created by the engine, so the pointer is good
    // only as long as the engine is.
    eng::EffectPool* pool = nullptr;
};
}  // namespace

TEST_F(EffectPoolTest, CopiesArePutAwayWhenTheirBurstEndsAndHandedOutAgain) {
    ASSERT_EQ(eng::EffectPool::Find(), pool);
    eng::GameObject* a = pool->Spawn(kRainbow, {1, 2, 0});
    eng::GameObject* b = pool->Spawn(kRainbow, {3, 4, 0});
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b) << "both are shown at once";
    EXPECT_EQ(a->parent(), pool->gameObject());
    EXPECT_EQ(a->position(), eng::Vec3(1, 2, 0));
    EXPECT_EQ(pool->ActiveCount(kRainbow), 2);

    // Half way: grown between its two sizes, half faded, turned half of its spin.
    engine.Advance(0.3, kFrame);
    auto* burst = a->GetComponent<eng::EffectBurst>();
    auto* sprite = a->GetComponent<eng::SpriteRenderer>();
    ASSERT_TRUE(burst && sprite);
    // 0.3 s of the 0.6 s burst is one half: 0.4 + 0.5 * (1.2 - 0.4) = 0.8. One frame more or less
    // moves the burst by 1/36, about 0.022 in scale and 0.028 in alpha, which the tolerances leave
    // room for.
    EXPECT_NEAR(a->localScale().x, 0.8f, 0.03f);
    EXPECT_NEAR(sprite->color.a, 0.5f, 0.05f);
    EXPECT_NEAR(a->localRotation(), 90.0f, 5.0f);

    // 0.3 + 0.35 = 0.65 s, just past the 0.6 s burst. Both copies were spawned at the same time,
    // so both are due.
    engine.Advance(0.35, kFrame);
    EXPECT_EQ(pool->ActiveCount(kRainbow), 0);
    EXPECT_EQ(pool->ReadyCount(kRainbow), 2);
    eng::GameObject* again = pool->Spawn(kRainbow, {5, 6, 0});
    // Either copy will do: the test does not fix the order in which ready copies are taken.
    EXPECT_TRUE(again == a || again == b) << "a put-away copy is reused";
    EXPECT_EQ(pool->ReadyCount(kRainbow), 1);
    // Shown from the start again.
    EXPECT_NEAR(again->localScale().x, 0.4f, 1e-4f);
    EXPECT_EQ(again->GetComponent<eng::SpriteRenderer>()->color.a, 1.0f);
}

TEST_F(EffectPoolTest, PastItsLimitThePoolRestartsTheCopyShownLongest) {
    pool->limit = 2;
    eng::GameObject* first = pool->Spawn(kRainbow, {0, 0, 0});
    // The frame between spawns gives the copies different ages; without it nothing would tell
    // which has been shown longest.
    engine.Frame(kFrame);
    eng::GameObject* second = pool->Spawn(kRainbow, {1, 0, 0});
    engine.Frame(kFrame);
    eng::GameObject* third = pool->Spawn(kRainbow, {2, 0, 0});
    EXPECT_NE(first, second);
    // With both allowed copies out, the third request gets the oldest one back, moved to the new
    // place, and the active count stays at 2.
    EXPECT_EQ(third, first);
    EXPECT_EQ(first->position(), eng::Vec3(2, 0, 0));
    EXPECT_EQ(pool->ActiveCount(kRainbow), 2);
}

TEST_F(EffectPoolTest, AnEffectWithoutABurstStaysOutForThePoolsLifetime) {
    pool->lifetime = 0.25f;
    eng::GameObject* shown = pool->Spawn("Effects/Booster Active", {0, 0, 0});
    ASSERT_NE(shown, nullptr);
    // 0.2 s is short of the 0.25 s lifetime; the further 0.1 s makes 0.3 s and passes it.
    engine.Advance(0.2, kFrame);
    EXPECT_TRUE(shown->activeSelf());
    engine.Advance(0.1, kFrame);
    // The pointer can still be read here because a copy is put away by switching it off, not by
    // destroying it.
    EXPECT_FALSE(shown->activeSelf());
}

TEST_F(EffectPoolTest, TemplatesItDoesNotHoldAreRefusedWithAMessage) {
    LogCapture log;
    // A list that is not empty limits the pool to the templates named in it, so another effect is
    // refused.
    pool->templates = {kRainbow};
    EXPECT_EQ(pool->Spawn("Effects/Moves Ring", {0, 0, 0}), nullptr);
    EXPECT_TRUE(log.ErrorMentions({"Pool", "Effects/Moves Ring"}));
    // An empty list sets no such limit: the rainbow spawns below without being listed, and only a
    // path with no template behind it still fails.
    pool->templates.clear();
    EXPECT_EQ(pool->Spawn("Effects/No Such Effect", {0, 0, 0}), nullptr);
    EXPECT_TRUE(log.ErrorMentions({"Effects/No Such Effect"}));
    EXPECT_NE(pool->Spawn(kRainbow, {0, 0, 0}), nullptr);
}

TEST_F(EffectPoolTest, APoolFromATemplateReadsItsKeysAndReportsBadOnes) {
    LogCapture log;
    std::string error;
    eng::GameObject* obj = engine.CreateObject("Scene Pool");
    nlohmann::json good = {{"type", "EffectPool"}, {"templates", {kRainbow}}, {"lifetime", 2}, {"limit", 4}};
    ASSERT_TRUE(eng::ComponentFactory::Build(*obj, good, error)) << error;
    auto* built = obj->GetComponent<eng::EffectPool>();
    EXPECT_EQ(built->templates, std::vector<std::string>{kRainbow});
    EXPECT_EQ(built->limit, 4);
    // Two faults in one object, a text where a number belongs and an unknown key. Both must be
    // named after a single Build, so reading may not stop at the first.
    nlohmann::json bad = {{"type", "EffectBurst"}, {"duration", "long"}, {"colour", 1}};
    EXPECT_FALSE(eng::ComponentFactory::Build(*obj, bad, error));
    EXPECT_NE(error.find("duration"), std::string::npos) << error;
    EXPECT_NE(error.find("colour"), std::string::npos) << error;
}

TEST_F(EffectPoolTest, EachCopyGoesAtItsOwnTimeWhicheverWasHandedOutFirst) {
    pool->lifetime = 1.0f;
    eng::GameObject* slow = pool->Spawn("Effects/Booster Active", {0, 0, 0});
    engine.Advance(0.1, kFrame);
    // The lifetime counts as it was when a copy was handed out. The slow copy is due at 1.0 s; the
    // quick one, spawned at 0.1 s, at 0.35 s. At 0.4 s only the quick one is gone, and at 1.05 s
    // the slow one has followed.
    pool->lifetime = 0.25f;
    eng::GameObject* quick = pool->Spawn("Effects/Booster Active", {1, 0, 0});
    ASSERT_TRUE(slow && quick && slow != quick);
    engine.Advance(0.3, kFrame);
    EXPECT_FALSE(quick->activeSelf()) << "the later, shorter one is due first";
    EXPECT_TRUE(slow->activeSelf());
    engine.Advance(0.65, kFrame);
    EXPECT_FALSE(slow->activeSelf());
    // Handed out again after the pool went quiet, a copy still goes when due.
    eng::GameObject* again = pool->Spawn("Effects/Booster Active", {2, 0, 0});
    engine.Advance(0.3, kFrame);
    EXPECT_FALSE(again->activeSelf());
}
