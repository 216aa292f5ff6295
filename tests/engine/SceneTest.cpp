/*
 * Exercises scene loading, object handles, JSON templates, the camera with collider picking,
 * pointer input and random numbers, mostly against a local engine. Destroy and LoadScene take
 * effect at the end of a frame, so the tests run a frame before they look, whereas LoadSceneNow
 * acts at once. Across those frames they keep handles where an object may go, because a handle
 * then reads empty while a raw pointer would dangle. The template tests also change process-wide
 * state, the resource root, and set it again afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Camera.h"
#include "engine/Collider2D.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {

// A long-lived manager: the first copy becomes `instance`, a second destroys itself.
struct Manager : Behaviour {
    static inline Handle<Manager> instance;
    void Awake() override {
        // A handle to a destroyed manager reads empty, so a newcomer then takes its place; only
        // another live manager makes this copy destroy itself.
        if (instance && instance.get() != this) {
            Engine::current().Destroy(gameObject());
            return;
        }
        instance = MakeHandle(this);
        Engine::current().DontDestroyOnLoad(gameObject());
    }
};

TEST(SceneTest, PersistentObjectsSurviveSceneLoadsAndSecondManagerGoes) {
    Engine engine;
    // The handle is static and outlives any one engine, so it is emptied before the scene builds
    // its first manager.
    Manager::instance.reset();
    int builds = 0;
    engine.RegisterScene("Map", [&] {
        ++builds;
        engine.CreateObject("MapScene");
        engine.CreateObject("Configure")->AddComponent<Manager>();  // each scene brings one
    });
    ASSERT_TRUE(engine.LoadSceneNow("Map"));
    Handle<GameObject> first = GameObject::Find("Configure")->handle();
    Handle<GameObject> mapObj = GameObject::Find("MapScene")->handle();
    engine.LoadScene("Map");  // takes effect at the end of the frame
    EXPECT_EQ(builds, 1);
    engine.Frame(1 / 60.f);
    EXPECT_EQ(builds, 2);
    // The reload ran at the end of the frame before, and the duplicate asked for its destruction
    // while being built; this frame carries that out.
    engine.Frame(1 / 60.f);  // the second manager destroyed itself
    EXPECT_TRUE(first);
    EXPECT_FALSE(mapObj);
    EXPECT_EQ(Manager::instance->gameObject(), first.get());
    int managers = 0;
    for (auto& r : engine.roots()) managers += r->name == "Configure";
    EXPECT_EQ(managers, 1);
    // An unknown scene name is refused in the call itself, not later at the end of the frame.
    EXPECT_FALSE(engine.LoadScene("Nope"));
}

// The old scene is gone by the time the new one is built: a handle into it reads
// empty there, so a per-scene single instance (a bar, a tutorial) is taken anew.
TEST(SceneTest, TheNewSceneIsBuiltAfterTheOldOnesObjectsAreGone) {
    Engine engine;
    Handle<GameObject> previous;
    std::vector<bool> sawPrevious;
    engine.RegisterScene("Play", [&] {
        // Sampled inside the builder, the one moment that tells whether the old objects still
        // exist. The first sample is false because nothing was stored yet; the second follows an
        // immediate load and the third a deferred one.
        sawPrevious.push_back(bool(previous));
        previous = engine.CreateObject("Bar")->handle();
    });
    ASSERT_TRUE(engine.LoadSceneNow("Play"));
    ASSERT_TRUE(engine.LoadSceneNow("Play"));
    engine.LoadScene("Play");
    engine.Frame(1 / 60.f);
    EXPECT_EQ(sawPrevious, (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(previous);
}

TEST(HandleTest, ListsOfHandlesReadMissingOnceObjectsGo) {
    Engine engine;
    std::vector<Handle<GameObject>> list;
    for (int i = 0; i < 5; ++i) list.push_back(engine.CreateObject("p" + std::to_string(i))->handle());
    engine.Destroy(list[1].get());
    engine.Destroy(list[3].get());
    engine.Frame(1 / 60.f);
    EXPECT_FALSE(list[1]);
    EXPECT_EQ(list[3].get(), nullptr);
    EXPECT_TRUE(list[0]);
    Handle<GameObject> gone = list[1];
    EXPECT_TRUE(gone == list[1]);  // identity holds after destruction
    EXPECT_FALSE(gone == list[0]);
    // Removes the empty entries instead of leaving gaps, so the list shrinks from 5 to 3 and
    // earlier indexes no longer hold.
    PruneExpired(list);
    EXPECT_EQ(list.size(), 3u);
}

// Notes at Awake whether the child "Sprite" is there, which proves that a template's children are
// built before its components wake.
struct Probe : Behaviour {
    bool childSeenInAwake = false;
    void Awake() override { childSeenInAwake = gameObject()->FindChild("Sprite") != nullptr; }
};

class TemplateTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("cookie-tpl-" + std::to_string(::getpid()));
        fs::create_directories(dir / "Prefabs");
        Resources::SetRoot(dir);
        // Returning true reports success. The JSON and the error text are ignored, so a Probe
        // takes no settings from its template.
        ComponentFactory::Register("Probe", [](GameObject& g, const nlohmann::json&, std::string&) {
            g.AddComponent<Probe>();
            return true;
        });
    }
    void TearDown() override {
        // The root is shared by the whole process, so it is pointed away from the temporary folder
        // before that folder is deleted.
        Resources::SetRoot(COOKIE_SOURCE_DIR "/assets");
        fs::remove_all(dir);
    }
    void Write(const std::string& rel, const std::string& text) { std::ofstream(dir / rel) << text; }
    fs::path dir;
};

TEST_F(TemplateTest, InstantiateBuildsTreeNamesCloneAndWakesAfterChildren) {
    Write("Prefabs/piece.json", R"({"position": [1, 2, 0], "components": [{"type": "Probe"}],
        "children": [{"name": "Sprite", "scale": [2, 2, 1]}, {"name": "Off", "active": false}]})");
    Engine engine;
    // The path is relative to the root and has no extension, yet finds piece.json; its last part
    // becomes the object's name, with "(Clone)" added.
    GameObject* g = engine.Instantiate("Prefabs/piece");
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->name, "piece(Clone)");
    EXPECT_EQ(g->localPosition(), (Vec3{1, 2, 0}));
    ASSERT_NE(g->GetComponent<Probe>(), nullptr);
    EXPECT_TRUE(g->GetComponent<Probe>()->childSeenInAwake);
    EXPECT_EQ(g->FindChild("Sprite")->localScale(), (Vec3{2, 2, 1}));
    // FindChild finds inactive children as well, so a part that starts hidden can still be
    // reached.
    EXPECT_FALSE(g->FindChild("Off")->activeInHierarchy());
    EXPECT_EQ(GameObject::Find("piece(Clone)"), g);
}

TEST_F(TemplateTest, MissingOrMalformedTemplatesYieldNothing) {
    Write("Prefabs/bad.json", "{ not json");
    Write("Prefabs/unknown.json", R"({"components": [{"type": "NoSuchThing"}]})");
    Write("Prefabs/badvec.json", R"({"position": [1]})");
    Log::SetQuiet(true);
    Engine engine;
    for (const char* p : {"Prefabs/none", "Prefabs/bad", "Prefabs/unknown", "Prefabs/badvec", "../etc/passwd"})
        EXPECT_EQ(engine.Instantiate(p), nullptr) << p;
    Log::SetQuiet(false);
    // A template that fails partway must leave no half-built object in the scene.
    EXPECT_TRUE(engine.roots().empty());
}

TEST_F(TemplateTest, TextResourcesByPath) {
    fs::create_directories(dir / "Levels");
    Write("Levels/7.json", "{\"a\":1}");
    EXPECT_EQ(Resources::LoadText("Levels/7").value_or(""), "{\"a\":1}");
    EXPECT_FALSE(Resources::LoadText("Levels/8").has_value());
}

TEST(CameraTest, ScreenToWorldAndPicking) {
    Engine engine;
    engine.screenWidth = 720;
    engine.screenHeight = 1280;
    auto* camObj = engine.CreateObject("Main Camera");
    camObj->tag = "MainCamera";
    auto* cam = camObj->AddComponent<Camera>();
    // The size is half the visible height: 1280 pixels over 2 * 6.4 units gives the 100 pixels per
    // unit.
    cam->orthographicSize = 6.4f;  // 100 px per unit
    camObj->SetPosition({1, 0, -10});
    EXPECT_EQ(Camera::main(), cam);
    // The point is 100 pixels right of and above the screen centre (360, 640), so one unit each
    // way; the camera's x of 1 makes it (2, 1).
    Vec3 w = cam->ScreenToWorldPoint({460, 740});
    EXPECT_NEAR(w.x, 2.0f, 1e-4);
    EXPECT_NEAR(w.y, 1.0f, 1e-4);
    Vec2 s = cam->WorldToScreenPoint({2, 1, 0});
    EXPECT_NEAR(s.x, 460, 1e-3);
    EXPECT_NEAR(s.y, 740, 1e-3);

    auto* a = engine.CreateObject("a");
    a->SetPosition({0, 0, 0});
    a->AddComponent<BoxCollider2D>()->size = {0.96f, 0.96f};
    auto* b = engine.CreateObject("b");
    b->SetPosition({0.96f, 0, 0});
    // Turned by 45 degrees, the square reaches 0.354 along the axes instead of 0.25. So a point
    // 0.3 straight above its centre is inside, while one 0.24 away on both axes is outside, though
    // it would be inside the unturned square.
    b->SetLocalRotation(45);
    b->AddComponent<BoxCollider2D>()->size = {0.5f, 0.5f};
    EXPECT_EQ(Physics2D::OverlapPoint({0.4f, 0.4f})->gameObject(), a);
    EXPECT_EQ(Physics2D::OverlapPoint({0.96f, 0.3f})->gameObject(), b);  // inside the turned square's corner
    EXPECT_EQ(Physics2D::OverlapPoint({0.96f + 0.24f, 0.24f}), nullptr);  // outside it
    // The point tested next lies well inside this box, so the miss can only come from the object
    // being inactive.
    a->SetActive(false);
    EXPECT_EQ(Physics2D::OverlapPoint({0.1f, 0.1f}), nullptr);
}

TEST(InputTest, PressAndReleaseLastOneFrame) {
    Engine engine;
    Input& in = engine.input();
    // This press is over before the watcher exists, so the watcher's first entry shows a held
    // button without a press: "-H--".
    in.PointerDown({10, 20});
    engine.Frame(1 / 60.f);
    // Seen after the frame ran? The flags are cleared at its end; look inside a frame instead.
    struct Watch : Behaviour {
        // One entry for each Update: D pressed, H held, U released, B back key, with a dash for a
        // flag that is off.
        std::vector<std::string> seen;
        void Update() override {
            auto& i = gameObject()->engine().input();
            seen.push_back(std::string(i.GetMouseButtonDown() ? "D" : "-") + (i.GetMouseButton() ? "H" : "-") +
                           (i.GetMouseButtonUp() ? "U" : "-") + (i.backKeyDown() ? "B" : "-"));
        }
    };
    auto* w = engine.CreateObject("w")->AddComponent<Watch>();
    engine.Frame(1 / 60.f);  // Start
    // The button was never released after the first press, yet a second PointerDown raises the
    // press flag again.
    in.PointerDown({1, 1});
    engine.Frame(1 / 60.f);
    engine.Frame(1 / 60.f);
    in.PointerUp({1, 1});
    in.BackKey();
    engine.Frame(1 / 60.f);
    engine.Frame(1 / 60.f);
    // A press and release between two frames both show in the next one.
    in.PointerDown({2, 2});
    in.PointerUp({2, 2});
    engine.Frame(1 / 60.f);
    EXPECT_EQ(w->seen, (std::vector<std::string>{"-H--", "DH--", "-H--", "--UB", "----", "D-U-"}));
    EXPECT_EQ(in.mousePosition(), (Vec2{2, 2}));
}

TEST(RandomTest, RangesAndSeeding) {
    Random r(42), same(42);
    bool sawMin = false, sawMaxMinus1 = false;
    for (int i = 0; i < 2000; ++i) {
        int v = r.Range(1, 7);
        ASSERT_GE(v, 1);
        ASSERT_LT(v, 7);  // max exclusive
        sawMin |= v == 1;
        sawMaxMinus1 |= v == 6;
        EXPECT_EQ(v, same.Range(1, 7));
        float f = r.Range(0.5f, 1.5f);
        // Drawn and dropped to keep both generators in step; without it the next integers would be
        // compared at different places in the sequence.
        same.Range(0.5f, 1.5f);
        ASSERT_GE(f, 0.5f);
        ASSERT_LE(f, 1.5f);  // max inclusive
    }
    EXPECT_TRUE(sawMin && sawMaxMinus1);
    // An empty range and a reversed one both return the lower argument, so callers get a value
    // even when there is nothing to choose from.
    EXPECT_EQ(r.Range(3, 3), 3);
    EXPECT_EQ(r.Range(5, 2), 5);
}

}  // namespace
