// Popups: opened from a template under the scene's UI root with a dimmed
// background that fades in; closed with their animation, the background fading
// out, both gone 0.5 s later.
#include "engine/GameObject.h"
#include "engine/UIImage.h"
#include "meta/screens/AnimatedButton.h"
#include "meta/screens/Popup.h"
#include "meta/screens/PopupOpener.h"
#include "tests/meta/screens/ScreenFixture.h"

using namespace screens_test;

namespace {
struct PopupTest : ScreenTest {
    ScratchAssets assets;
    PopupOpener* opener = nullptr;
    void SetUp() override {
        // The template has to exist in the scratch assets before a test opens it by this path.
        assets.Write("Prefabs/Test/TestPopup", kTestPopup);
        opener = engine.CreateObject("Opener")->AddComponent<PopupOpener>();
        opener->popupTemplate = "Prefabs/Test/TestPopup";
        Frames(1);
    }
    // Keeps the order of the children, which the tests use to check that a background sits right
    // before its popup.
    std::vector<std::string> Names(eng::GameObject* root) {
        std::vector<std::string> out;
        for (auto& c : root->children()) out.push_back(c->name);
        return out;
    }
    // The fade is separate from the image's own colour: color.a stays at 0.6 while this value runs
    // between 0 and 1.
    float BackgroundAlpha(eng::GameObject* bg) { return bg->GetComponent<eng::UIImage>()->fadeAlpha(); }
};
}  // namespace

TEST_F(PopupTest, OpenedTwiceGivesTwoInstancesOfOneNameEachOverItsOwnBackground) {
    eng::GameObject* a = opener->OpenPopup();
    eng::GameObject* b = opener->OpenPopup();
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->name, "TestPopup(Clone)");
    EXPECT_EQ(b->name, "TestPopup(Clone)");
    eng::GameObject* root = engine.Find(PopupOpener::kUIRootName);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(a->parent(), root);
    // Each background lies directly behind its popup.
    EXPECT_EQ(Names(root), (std::vector<std::string>{"PopupBackground", "TestPopup(Clone)", "PopupBackground",
                                                      "TestPopup(Clone)"}));
    // The list runs from the oldest popup to the newest, and Topmost gives the last one opened.
    auto open = Popup::OpenPopups(engine);
    ASSERT_EQ(open.size(), 2u);
    EXPECT_EQ(open[0]->gameObject(), a);
    EXPECT_EQ(Popup::Topmost(engine)->gameObject(), b);
}

TEST_F(PopupTest, OpensFromNothingAndTheBackgroundFadesInOverPointFourSeconds) {
    eng::GameObject* p = opener->OpenPopup();
    ASSERT_NE(p, nullptr);
    // No frame has run since opening, so scale and fade are still at their starting value of 0.
    EXPECT_FLOAT_EQ(p->localScale().x, 0);
    eng::GameObject* bg = p->GetComponent<Popup>()->m_background.get();
    ASSERT_NE(bg, nullptr);
    EXPECT_FLOAT_EQ(BackgroundAlpha(bg), 0);
    auto* image = bg->GetComponent<eng::UIImage>();
    EXPECT_NEAR(image->color.a, 0.6f, 1e-6);
    EXPECT_NEAR(image->color.r, 10 / 255.0f, 1e-6);
    // 0.2 s is half of the 0.4 s fade, hence about 0.5, with a tolerance for frame steps. The next
    // wait brings the total to 0.45 s, past the end.
    Seconds(0.2);
    EXPECT_NEAR(BackgroundAlpha(bg), 0.5f, 0.05f);
    Seconds(0.25);
    EXPECT_FLOAT_EQ(BackgroundAlpha(bg), 1);
    EXPECT_FLOAT_EQ(p->localScale().x, 1);  // the "Open" animation grew it
}

TEST_F(PopupTest, ClosingPlaysCloseFadesTheBackgroundAndRemovesBothAfterHalfASecond) {
    eng::GameObject* p = opener->OpenPopup();
    // Lets the opening animation and fade finish, so that closing starts from full scale and full
    // alpha.
    Seconds(0.5);
    Popup* popup = p->GetComponent<Popup>();
    // Handles are taken while both objects exist. They can still be tested after the removal, when
    // p and popup must no longer be used.
    eng::Handle<eng::GameObject> popupHandle = p->handle(), bg = popup->m_background;
    auto* ok = p->FindChild("Ok")->GetComponent<AnimatedButton>();
    EXPECT_TRUE(ok->IsInteractable());
    popup->Close();
    popup->Close();  // a second close changes nothing
    EXPECT_FALSE(ok->Click()) << "the buttons of a closing popup no longer act";
    EXPECT_TRUE(Popup::OpenPopups(engine).empty());  // closing: no longer counted as open
    // The fade out is quicker than the fade in: half gone after 0.1 s and finished by 0.25 s. The
    // objects stay until 0.5 s, and the last wait reaches 0.55 s.
    Seconds(0.1);
    EXPECT_NEAR(BackgroundAlpha(bg.get()), 0.5f, 0.05f);
    EXPECT_LT(p->localScale().x, 1);
    Seconds(0.15);
    EXPECT_FLOAT_EQ(BackgroundAlpha(bg.get()), 0);
    EXPECT_TRUE(popupHandle && bg);  // still there until 0.5 s
    Seconds(0.3);
    EXPECT_FALSE(popupHandle);
    EXPECT_FALSE(bg);
}

TEST_F(PopupTest, ByPathWithoutAnOpenerAndAMissingTemplateOpensNothing) {
    // The static call needs just a path and no PopupOpener component, and gives the same kind of
    // instance.
    eng::GameObject* p = PopupOpener::Open("Prefabs/Test/TestPopup");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->name, "TestPopup(Clone)");
    EXPECT_EQ(PopupOpener::Open("Prefabs/Test/NoSuchPopup"), nullptr);
    // The failed open adds nothing to the list, so the first popup is still the one that counts.
    EXPECT_EQ(Popup::OpenPopups(engine).size(), 1u);
}
