/*
 * Pins down when behaviours receive their callbacks: on creation, in a frame, when hidden,
 * disabled or destroyed, and on application events. It also covers transforms and lookups in the
 * object tree. Recorder appends "id:callback" to the vector behind gLog, which the fixture points
 * at its own log, and Take returns that log and empties it, so an expectation covers only what
 * happened since the last Take. Fixed steps are 0.02 s long, and the frame lengths are chosen to
 * run a known number of them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Engine.h"

using namespace eng;

namespace {

// Null whenever no fixture test is running, so every writer checks it first.
std::vector<std::string>* gLog = nullptr;

struct Recorder : Behaviour {
    std::string id;
    explicit Recorder(std::string i) : id(std::move(i)) {}
    void Rec(const char* what) {
        if (gLog) gLog->push_back(id + ":" + what);
    }
    void Awake() override { Rec("Awake"); }
    void OnEnable() override { Rec("OnEnable"); }
    void Start() override { Rec("Start"); }
    void FixedUpdate() override { Rec("FixedUpdate"); }
    void Update() override { Rec("Update"); }
    void LateUpdate() override { Rec("LateUpdate"); }
    void OnDisable() override { Rec("OnDisable"); }
    void OnDestroy() override { Rec("OnDestroy"); }
    // One callback reports both directions, and the flag picks the name written to the log.
    void OnApplicationPause(bool p) override { Rec(p ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Rec("Quit"); }
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { gLog = &log; }
    // The log is declared after the engine and so destroyed before it. Clearing the pointer here
    // keeps callbacks from the engine's own shutdown from writing to a dead vector.
    void TearDown() override { gLog = nullptr; }
    // The contents are moved out and the vector itself stays in place, so gLog remains valid.
    std::vector<std::string> Take() { return std::exchange(log, {}); }
    Engine engine;
    std::vector<std::string> log;
};

using V = std::vector<std::string>;

TEST_F(LifecycleTest, CallbacksInFrameOrder) {
    auto* go = engine.CreateObject("A");
    go->AddComponent<Recorder>("a");
    // Both run inside AddComponent, before any frame; Start waits for the first frame.
    EXPECT_EQ(Take(), (V{"a:Awake", "a:OnEnable"}));
    // 0.02 s: exactly one fixed step before Update.
    engine.Frame(0.02f);
    // Start comes before even the first fixed step, and does not appear again in later frames.
    EXPECT_EQ(Take(), (V{"a:Start", "a:FixedUpdate", "a:Update", "a:LateUpdate"}));
    // A short frame runs no fixed step; a long one runs several.
    engine.Frame(0.005f);
    // The total is 0.025 s and the next fixed step is due at 0.04.
    EXPECT_EQ(Take(), (V{"a:Update", "a:LateUpdate"}));
    // 0.025 + 0.04 = 0.065: the steps at 0.04 and 0.06 catch up.
    engine.Frame(0.04f);
    EXPECT_EQ(Take(), (V{"a:FixedUpdate", "a:FixedUpdate", "a:Update", "a:LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesWhenActivated) {
    auto* parent = engine.CreateObject("P");
    parent->SetActive(false);
    auto* child = engine.CreateObject("C", parent);
    child->AddComponent<Recorder>("c");
    EXPECT_TRUE(Take().empty());
    engine.Frame(0.005f);
    EXPECT_TRUE(Take().empty());
    parent->SetActive(true);
    EXPECT_EQ(Take(), (V{"c:Awake", "c:OnEnable"}));
    engine.Frame(0.005f);
    // Only 0.01 s have passed in all, so no fixed step is expected.
    EXPECT_EQ(Take(), (V{"c:Start", "c:Update", "c:LateUpdate"}));
    parent->SetActive(false);
    EXPECT_EQ(Take(), (V{"c:OnDisable"}));
    // The child's own flag is untouched by hiding the parent; only its state in the tree changes.
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
}

TEST_F(LifecycleTest, DisabledBehaviourSkipsUpdatesAndStartsWhenEnabled) {
    auto* go = engine.CreateObject("A");
    auto* r = go->AddComponent<Recorder>("a");
    r->SetEnabled(false);
    // Disabling calls OnDisable at once. Start has not run yet and is held back until the
    // behaviour is enabled again.
    EXPECT_EQ(Take(), (V{"a:Awake", "a:OnEnable", "a:OnDisable"}));
    engine.Frame(0.005f);
    EXPECT_TRUE(Take().empty());
    r->SetEnabled(true);
    engine.Frame(0.005f);
    EXPECT_EQ(Take(), (V{"a:OnEnable", "a:Start", "a:Update", "a:LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToEndOfFrame) {
    auto* go = engine.CreateObject("A");
    go->AddComponent<Recorder>("a");
    auto* child = engine.CreateObject("B", go);
    child->AddComponent<Recorder>("b");
    // Taken while the objects are alive. After the frame that removes them the raw pointers must
    // not be used, while the handles can still be asked and turn up empty.
    Handle<GameObject> h = go->handle(), hc = child->handle();
    engine.Frame(0.01f);
    Take();
    engine.Destroy(go);
    EXPECT_TRUE(h);  // still there until the frame ends
    EXPECT_TRUE(go->destroyPending());
    engine.Frame(0.01f);
    // Children go with their parent. Every OnDisable comes before the first OnDestroy, parent
    // first, and an object waiting for destruction gets no more updates.
    EXPECT_EQ(Take(), (V{"a:OnDisable", "b:OnDisable", "a:OnDestroy", "b:OnDestroy"}));
    EXPECT_FALSE(h);
    EXPECT_FALSE(hc);
    EXPECT_EQ(h.get(), nullptr);
    EXPECT_EQ(engine.behaviourCount(), 0u);
}

TEST_F(LifecycleTest, ApplicationEventsReachAwokenBehaviours) {
    engine.CreateObject("A")->AddComponent<Recorder>("a");
    auto* off = engine.CreateObject("B");
    // Hidden before the component is added, which is what keeps it from waking.
    off->SetActive(false);
    off->AddComponent<Recorder>("b");  // never awoken: gets nothing
    Take();
    engine.ApplicationPause(true);
    engine.ApplicationPause(false);
    engine.ApplicationQuit();
    EXPECT_EQ(Take(), (V{"a:Pause", "a:Resume", "a:Quit"}));
    EXPECT_TRUE(engine.quitRequested());
}

TEST(TransformTest, WorldValuesThroughParents) {
    Engine engine;
    auto* p = engine.CreateObject("P");
    p->SetLocalPosition({1, 2, 0});
    p->SetLocalRotation(90);
    p->SetLocalScale({2, 2, 1});
    auto* c = engine.CreateObject("C", p);
    c->SetLocalPosition({1, 0, 0});
    c->SetLocalRotation(10);
    // Scale, then rotate, then move: (1, 0) becomes (2, 0), turned by 90 degrees (0, 2), and from
    // the parent's (1, 2) that gives (1, 4).
    Vec3 w = c->position();
    EXPECT_NEAR(w.x, 1, 1e-5);
    EXPECT_NEAR(w.y, 4, 1e-5);
    EXPECT_NEAR(c->rotation(), 100, 1e-4);
    EXPECT_EQ(c->lossyScale(), (Vec3{2, 2, 1}));
    // The same steps backwards: (3, 2) less (1, 2) is (2, 0), turned back by 90 degrees (0, -2),
    // and divided by the scale of 2 it gives (0, -1).
    c->SetPosition({3, 2, 0});
    EXPECT_NEAR(c->localPosition().x, 0, 1e-5);
    EXPECT_NEAR(c->localPosition().y, -1, 1e-5);
    // Re-parenting keeps the world position by default.
    c->SetParent(nullptr);
    EXPECT_NEAR(c->position().x, 3, 1e-5);
    EXPECT_NEAR(c->position().y, 2, 1e-5);
    EXPECT_NEAR(c->rotation(), 100, 1e-4);
}

TEST(HierarchyTest, SiblingOrderAndLookup) {
    Engine engine;
    auto* root = engine.CreateObject("Board");
    auto* a = engine.CreateObject("a", root);
    auto* b = engine.CreateObject("b", root);
    auto* c = engine.CreateObject("c", root);
    engine.CreateObject("deep", b);
    EXPECT_EQ(b->GetSiblingIndex(), 1);
    // The order is now c, a, b, and after the next move c, b, a.
    c->SetAsFirstSibling();
    EXPECT_EQ(root->GetChild(0), c);
    EXPECT_EQ(root->GetChild(1), a);
    a->SetAsLastSibling();
    EXPECT_EQ(root->GetChild(2), a);
    EXPECT_EQ(GameObject::Find("Board"), root);
    // Find takes a bare name at any depth or a path with slashes from the top, while FindChild
    // takes its path from the object it is called on.
    EXPECT_EQ(GameObject::Find("deep"), b->GetChild(0));
    EXPECT_EQ(GameObject::Find("Board/b/deep"), b->GetChild(0));
    EXPECT_EQ(root->FindChild("b/deep"), b->GetChild(0));
    // "deep" keeps its own active flag, but a hidden parent is enough to hide it from Find.
    b->SetActive(false);
    EXPECT_EQ(GameObject::Find("deep"), nullptr);  // only active objects are found
    EXPECT_NE(root->FindChild("b/deep"), nullptr);  // child lookup sees inactive ones
}

}  // namespace

namespace {

// Overrides a single step, so it shows whether the order holds when a neighbour takes part in only
// some of them.
struct OnlyLate : Behaviour {
    void LateUpdate() override {
        if (gLog) gLog->push_back("l:LateUpdate");
    }
};
struct Quiet : Behaviour {};

// The steps a behaviour does not override are dropped from the frame once seen
// empty; the others keep creation order through that, and through a pause of
// their object.
TEST_F(LifecycleTest, StepsLeftOutAreSkippedAndTheOthersKeepTheirOrder) {
    GameObject* a = engine.CreateObject("A");
    a->AddComponent<Recorder>("a");
    engine.CreateObject("Q")->AddComponent<Quiet>();
    engine.CreateObject("L")->AddComponent<OnlyLate>();
    engine.CreateObject("B")->AddComponent<Recorder>("b");
    Take();
    // A settled frame of 0.02 s: one fixed step, then each kind of step for all objects in
    // creation order. Quiet never shows up, and l keeps its place between a and b.
    const V steps{"a:FixedUpdate", "b:FixedUpdate", "a:Update", "b:Update", "a:LateUpdate", "l:LateUpdate",
                  "b:LateUpdate"};
    engine.Frame(0.02f);
    V first = Take();
    // The first frame opens with the two Start calls, so the comparison begins after them.
    EXPECT_EQ(V(first.begin() + 2, first.end()), steps);
    for (int i = 0; i < 3; ++i) {
        engine.Frame(0.02f);
        EXPECT_EQ(Take(), steps) << "frame " << i;
    }
    a->SetActive(false);
    engine.Frame(0.02f);
    // OnDisable was logged by SetActive, before the frame began.
    EXPECT_EQ(Take(), (V{"a:OnDisable", "b:FixedUpdate", "b:Update", "l:LateUpdate", "b:LateUpdate"}));
    a->SetActive(true);
    Take();
    engine.Frame(0.02f);
    // Once active again, a is back in front of b and not at the end of the line.
    EXPECT_EQ(Take(), steps);
}

}  // namespace

TEST_F(LifecycleTest, StepsFollowTheObjectThroughAMoveUnderAHiddenParentAndLateComponents) {
    GameObject* hidden = engine.CreateObject("Hidden");
    hidden->SetActive(false);
    GameObject* a = engine.CreateObject("A");
    a->AddComponent<Recorder>("a");
    engine.Frame(0.02f);
    Take();
    // Moving under a hidden parent works like being hidden: a gets OnDisable and no more steps,
    // although its own flag was never changed. The false turns off keeping the world position.
    a->SetParent(hidden, false);
    engine.Frame(0.02f);
    EXPECT_EQ(Take(), (V{"a:OnDisable"}));
    GameObject* b = engine.CreateObject("B", hidden);
    b->AddComponent<Recorder>("b");  // on a hidden object: nothing yet
    engine.Frame(0.02f);
    EXPECT_EQ(Take(), V{});
    hidden->SetActive(true);
    engine.Frame(0.02f);
    // Having woken and started earlier, a only gets OnEnable, while b goes through Awake, OnEnable
    // and Start for the first time. Both then take part in the steps of the same frame, a first.
    EXPECT_EQ(Take(), (V{"a:OnEnable", "b:Awake", "b:OnEnable", "b:Start", "a:FixedUpdate", "b:FixedUpdate",
                         "a:Update", "b:Update", "a:LateUpdate", "b:LateUpdate"}));
}
