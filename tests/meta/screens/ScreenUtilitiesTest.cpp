// The small screen utilities: the camera fitted to the screen's shape, a sprite
// stretched over the view, the replacement pictures of small screens, FindC.
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "meta/screens/AnimatedButton.h"
#include "meta/screens/FindC.h"
#include "meta/screens/ResourceManager.h"
#include "meta/screens/ScreenFit.h"
#include "tests/meta/screens/ScreenFixture.h"

using namespace screens_test;

using UtilitiesTest = ScreenTest;

// Builds small scenes on the virtual-clock engine and reads back what each utility wrote into its
// own fields or its object's scale. Pure functions are called directly with sizes, while the
// components run through activation or stepped frames. Creation order matters in the camera scene,
// because the sprite reads the size the camera has already been given.
TEST_F(UtilitiesTest, CameraFollowsTheScreenShapeAndASpriteCoversTheView) {
    // Height over width is 1.7778, so index 1 gives 4.8 + 2.4 = 7.2 and index 0 gives 5.33 + 2.5 =
    // 7.83.
    EXPECT_NEAR(UICameraManger::OrthographicSize(1, 720, 1280), 1280.0 / 720 * 2.7 + 2.4, 1e-5);
    EXPECT_NEAR(UICameraManger::OrthographicSize(0, 720, 1280), 1280.0 / 720 * 3.0 + 2.5, 1e-5);
    EXPECT_NEAR(UICameraManger::OrthographicSize(2, 1000, 1000), 5.5, 1e-5);

    eng::GameObject* cam = engine.CreateObject("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<eng::Camera>();
    cam->AddComponent<UICameraManger>()->index = 1;
    eng::GameObject* bg = engine.CreateObject("Background");
    // This scale must be replaced, not multiplied: with size 7.2 the view is 14.4 high and 8.1
    // wide, so the 2 by 4 sprite ends at 4.05 by 3.6.
    bg->SetLocalScale({3, 3, 1});
    bg->AddComponent<eng::SpriteRenderer>()->size = {2, 4};
    bg->AddComponent<ScaleToScreenSize>();
    Frames(1);
    float o = cam->GetComponent<eng::Camera>()->orthographicSize;
    EXPECT_NEAR(o, 7.2f, 1e-4);
    // The camera is fitted before the sprite starts, being made first.
    EXPECT_NEAR(bg->localScale().y, 2 * o / 4, 1e-4);
    EXPECT_NEAR(bg->localScale().x, 2 * o * 720 / 1280 / 2, 1e-4);
}

TEST_F(UtilitiesTest, SmallScreensLoadTheReplacementsFromTheirOwnFolderOneAFrame) {
    EXPECT_EQ(ResourceManager::Prefix(720), "");
    EXPECT_EQ(ResourceManager::Prefix(700), "");
    EXPECT_EQ(ResourceManager::Prefix(699), "360p/");

    eng::GameObject* g = engine.CreateObject("Resources");
    // Kept inactive until the list is filled, because activation already handles the first entry.
    g->SetActive(false);
    auto* rm = g->AddComponent<ResourceManager>();
    rm->ReplacementTextures = {{"Sprites/Screens/panel", ""}, {"Sprites/Screens/no_such_picture", ""}};
    g->SetActive(true);
    EXPECT_EQ(rm->ReplacementTextures[0].TextureRef, "Sprites/Screens/panel");
    EXPECT_EQ(rm->ReplacementTextures[1].TextureRef, "") << "one a frame";
    Frames(2);
    EXPECT_EQ(rm->ReplacementTextures[1].TextureRef, "") << "missing: left empty";
    EXPECT_TRUE(rm->done());

    // 640 is under the 700 limit, so the path that loaded above now gets the prefix, and there is
    // no fallback to the unprefixed picture.
    engine.screenHeight = 640;
    eng::GameObject* small = engine.CreateObject("Small");
    small->SetActive(false);
    auto* rs = small->AddComponent<ResourceManager>();
    rs->ReplacementTextures = {{"Sprites/Screens/panel", ""}};
    small->SetActive(true);
    EXPECT_EQ(rs->ReplacementTextures[0].TextureRef, "") << "no 360p/ folder is shipped";
}

TEST_F(UtilitiesTest, FindCListsTheObjectsCarryingTheNamedComponent) {
    eng::GameObject* root = engine.CreateObject("Panel");
    engine.CreateObject("Play", root)->AddComponent<AnimatedButton>();
    engine.CreateObject("Other", root);
    auto* find = engine.CreateObject("Finder")->AddComponent<FindC>();
    EXPECT_EQ(find->com, "DailyRewards");
    find->com = "AnimatedButton";
    find->Search();
    EXPECT_EQ(find->allItem, std::vector<std::string>{"Play"});
    EXPECT_EQ(find->all, std::vector<std::string>{"Panel"});
}
