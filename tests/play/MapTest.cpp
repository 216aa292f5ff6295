// The map over the real game: the level buttons and counters, the level popup and
// its begin boosters, Play for a life, the lives popup, the way back after a win,
// and pictures of the map and the popup.
#include "tests/play/PlayFrame.h"

#include <fstream>

#include "board/Board.h"
#include "core/Configure.h"
#include "core/LevelLoader.h"
#include "engine/GameObject.h"
#include "engine/ScrollView.h"
#include "engine/UIImage.h"
#include "engine/UILayout.h"
#include "engine/UIText.h"
#include "meta/GameData.h"
#include "meta/map/MapScene.h"
#include "meta/map/UILevel.h"
#include "meta/screens/Help.h"
#include "meta/screens/Popup.h"
#include "tests/core/LogCapture.h"

using namespace playtest;

namespace {
// Seeds player data and settings, loads the Map scene and drives it the way a player would, by
// clicking objects by path and moving a pointer. Each test changes GameData or Configure, calls
// ToMap, clicks, and steps the virtual clock so that popups and scrolling can run. It then reads
// the result back from the scene's texts, sprites and active flags, or from rendered pixels. The
// helpers share the engine and console of PlayFrame, so whatever a test saves or opens stays in
// force for its later steps.
class MapTest : public PlayFrame {
protected:
    // The short step runs some frames after the load, before a test queries the scene. A failed
    // ASSERT here leaves only this helper; the test body goes on.
    void ToMap() {
        ASSERT_TRUE(engine.LoadSceneNow("Map"));
        console.Step(0.1);
    }
    GameData& data() { return *GameData::instance; }
    Configure& config() { return *Configure::instance; }
    // Dereferences the lookup, so call it, and Button with it, only while the Map scene is loaded.
    MapScene& map() { return *MapScene::Find(engine); }
    UILevel* Button(int n) { return map().LevelButton(n); }
    // Tests compare the whole vector, so the order of the popups and a second copy of one both
    // matter.
    std::vector<std::string> Popups() {
        std::vector<std::string> out;
        for (Popup* p : Popup::OpenPopups(engine)) out.push_back(p->gameObject()->name);
        return out;
    }
    // For clicks that must succeed. Where a refusal is expected, call console.Click directly and
    // check its result.
    void Click(const std::string& path) {
        std::string error;
        ASSERT_TRUE(console.Click(path, error)) << error;
    }
    // "Name" or "Name/child/path", the first part found by name anywhere.
    eng::GameObject* Part(const std::string& path) {
        // Splits at the first slash only: "LevelPopup(Clone)/Booster2/Icon" finds
        // "LevelPopup(Clone)" and then its child path "Booster2/Icon". Without a slash, substr(0,
        // npos) is the whole path and the found object itself is returned. A null first part is
        // passed back as null.
        size_t slash = path.find('/');
        eng::GameObject* g = engine.Find(path.substr(0, slash));
        return g && slash != std::string::npos ? g->FindChild(path.substr(slash + 1)) : g;
    }
    // A missing object or text component records a failure and yields "", so the test continues
    // instead of dereferencing null.
    std::string Text(const std::string& path) {
        eng::GameObject* g = Part(path);
        auto* t = g ? g->GetComponent<eng::UIText>() : nullptr;
        EXPECT_NE(t, nullptr) << path;
        return t ? t->text : "";
    }
    // A missing object counts as not shown, just like an inactive one, so a false result does not
    // tell the two apart.
    bool Shows(const std::string& path) {
        eng::GameObject* g = Part(path);
        return g && g->activeInHierarchy();
    }
    // Gives "" without a failure when the object, the child or its image is missing; the
    // comparison in the caller then shows the difference.
    std::string Sprite(eng::GameObject* g, const char* child) {
        eng::GameObject* c = g ? g->FindDescendant(child) : nullptr;
        auto* i = c ? c->GetComponent<eng::UIImage>() : nullptr;
        return i ? i->sprite : "";
    }
    // Uses EXPECT and an early return because ASSERT cannot be used in a function that returns a
    // value. It reads the last rendered frame, so call Render after any change and before this.
    eng::Rgba AtObject(eng::GameObject* g, eng::Vec2 offset = {}) {
        EXPECT_NE(g, nullptr);
        if (!g) return {};
        eng::Vec2 s = *eng::UILayout::ScreenPoint(*g, offset);
        return target.GamePixel(int(s.x), int(s.y));
    }
};

const std::string kGold = UILevel::starGoldSprite, kGrey = UILevel::starGreySprite;
}  // namespace

TEST_F(MapTest, ButtonsShowLockedCurrentAndPassedLevelsAndTheCounterSumsTheirStars) {
    // Worked numbers: 3 + 2 + 1 + 0 stars make 6, and five open levels at three stars each make
    // 15, hence "6/15" below.
    int stars[] = {3, 2, 1, 0};
    for (int n = 1; n <= 4; ++n) data().SaveLevelStatistics(n, 100 * n, stars[n - 1]);
    data().SaveOpendedLevel(5);
    ToMap();
    EXPECT_EQ(Text("StarText"), "6/15");
    ASSERT_NE(Button(100), nullptr) << "one button per level up to maxLevel";
    EXPECT_EQ(Button(101), nullptr);
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(Button(n)->status, MAP_LEVEL_STATUS::OPENED) << n;
    EXPECT_EQ(Button(5)->status, MAP_LEVEL_STATUS::CURRENT);
    EXPECT_EQ(Button(6)->status, MAP_LEVEL_STATUS::LOCKED);
    struct { int level; std::string s1, s2, s3; } faces[] = {
        {1, kGold, kGold, kGold}, {2, kGold, kGold, kGrey}, {3, kGold, kGrey, kGrey}, {4, kGrey, kGrey, kGrey}};
    for (auto& f : faces) {
        eng::GameObject* b = Button(f.level)->gameObject();
        // Joining the three sprite names checks all the stars and their left-to-right order in one
        // comparison.
        EXPECT_EQ(Sprite(b, "Star1") + Sprite(b, "Star2") + Sprite(b, "Star3"), f.s1 + f.s2 + f.s3) << f.level;
        EXPECT_EQ(b->GetComponent<eng::UIImage>()->sprite, UILevel::openedBackgroundSprite);
    }
    EXPECT_FALSE(Shows("Level 6/Star1")) << "a locked level shows no stars";
    // The marker stands over the current level.
    eng::GameObject* person = engine.Find("Person");
    ASSERT_NE(person, nullptr);
    // Local positions are comparable only under the same parent, so this check gives the next one
    // its meaning.
    EXPECT_EQ(person->parent(), Button(5)->gameObject()->parent());
    EXPECT_NEAR(person->localPosition().x, Button(5)->gameObject()->localPosition().x, 0.01);
    // A locked level cannot be chosen; an open one opens its popup once.
    std::string error;
    EXPECT_FALSE(console.Click("Level 6", error));
    Click("Level 3");
    Click("Level 3");
    EXPECT_EQ(Popups(), (std::vector<std::string>{"LevelPopup(Clone)"}));
    // The level is already set in the loader when the popup opens, before Play is pressed.
    EXPECT_EQ(LevelLoader::instance->level, 3);
    EXPECT_EQ(Text("LevelText"), "Level 3");
    EXPECT_TRUE(Shows("LevelPopup(Clone)/Star1"));
    EXPECT_FALSE(Shows("LevelPopup(Clone)/Star2")) << "one star earned on level 3";
}

TEST_F(MapTest, BeginBoosterSlotsUnlockAtTheirLevelAndToggleOnlyWithStock) {
    // The unlock level is fixed at 15 so that levels 14 and 15 test both sides of the boundary.
    // Opening up to 40 makes both of them clickable, as well as level 40, which is used at the
    // end.
    config().beginRainbowLevel = 15;
    data().SaveOpendedLevel(40);
    data().SaveBeginRainbow(2);
    ToMap();
    LogCapture log;  // level 40 has no file yet
    Click("Level 14");
    EXPECT_TRUE(Shows("LevelPopup(Clone)/Booster2/Locked"));
    EXPECT_EQ(Text("LevelPopup(Clone)/Booster2/Locked/LockedText"), "Require\nLevel 15");
    EXPECT_FALSE(Shows("LevelPopup(Clone)/Booster2/Icon"));
    Click("LevelPopup(Clone)/Close");
    // Closing takes time: the popup must be gone before the next level button is clicked.
    console.Step(0.6);
    EXPECT_TRUE(Popups().empty());

    Click("Level 15");
    EXPECT_FALSE(Shows("LevelPopup(Clone)/Booster2/Locked"));
    EXPECT_EQ(Text("LevelPopup(Clone)/Booster2/Count/Number"), "2");
    Click("LevelPopup(Clone)/Booster2");
    EXPECT_TRUE(config().beginRainbow);
    EXPECT_TRUE(Shows("LevelPopup(Clone)/Booster2/Tick"));
    Click("LevelPopup(Clone)/Booster2");
    EXPECT_FALSE(config().beginRainbow);
    EXPECT_FALSE(Shows("LevelPopup(Clone)/Booster2/Tick"));
    // No stock: the purchase popup's place (it comes later); no flag changes.
    EXPECT_TRUE(Shows("LevelPopup(Clone)/Booster1/Add"));
    Click("LevelPopup(Clone)/Booster1");
    EXPECT_FALSE(config().beginFiveMoves);
    EXPECT_EQ(Popups(), (std::vector<std::string>{"LevelPopup(Clone)"}));
    Click("LevelPopup(Clone)/Close");
    console.Step(0.6);
    // A level without a file says so and costs nothing.
    Click("Level 40");
    EXPECT_NE(Text("LevelPopup(Clone)/TargetPanel/TargetText").find("oven"), std::string::npos);
    int lives = config().life;
    Click("LevelPopup(Clone)/Play");
    EXPECT_EQ(engine.activeScene(), "Map");
    EXPECT_EQ(config().life, lives);
    bool named = false;
    // Other errors may be logged too, so one matching entry anywhere is enough.
    for (auto& e : log.errors) named = named || e.find("level 40 cannot be played") != std::string::npos;
    EXPECT_TRUE(named);
}

TEST_F(MapTest, PlayCostsALifeAndWithoutOneOpensTheLivesPopupWhoseButtonGivesOne) {
    ToMap();
    Click("LifeBar");
    EXPECT_EQ(Popups(), (std::vector<std::string>{"LifePopup(Clone)"}));
    EXPECT_EQ(Text("LifeRemain"), "Life: 5/5");
    EXPECT_FALSE(Shows("LifePopup(Clone)/Recovery")) << "full lives: nothing to give";
    Click("LifePopup(Clone)/Close");
    console.Step(0.6);

    config().life = 0;
    Click("Level 1");
    Click("LevelPopup(Clone)/Play");
    EXPECT_EQ(engine.activeScene(), "Map");
    // The lives popup opens over the level popup without replacing it, which is why Play can be
    // clicked again once the lives popup is closed.
    EXPECT_EQ(Popups(), (std::vector<std::string>{"LevelPopup(Clone)", "LifePopup(Clone)"}));
    EXPECT_EQ(Text("LifeRemain"), "Life: 0/5");
    Click("LifePopup(Clone)/Recovery");
    EXPECT_EQ(config().life, 1);
    EXPECT_EQ(Text("LifeRemain"), "Life: 1/5");
    // The button goes after giving one life, although 1/5 is still short of full. That single life
    // is then spent by Play, which brings the count back to 0.
    EXPECT_FALSE(Shows("LifePopup(Clone)/Recovery"));
    Click("LifePopup(Clone)/Close");
    console.Step(0.6);
    Click("LevelPopup(Clone)/Play");
    EXPECT_EQ(engine.activeScene(), "Play");
    EXPECT_EQ(config().life, 0);
    EXPECT_EQ(LevelLoader::instance->level, 1);
}

TEST_F(MapTest, WinningALevelReturnsToTheMapWithTheNextOpenAndItsStarsShown) {
    ToMap();
    Click("Level 1");
    Click("LevelPopup(Clone)/Play");
    ASSERT_EQ(engine.activeScene(), "Play");
    EXPECT_EQ(config().life, 4);
    // Level 1 again, one swap from a three-star win, its tutorial set aside.
    std::filesystem::path file = dir / "1.txt";
    // The temporary stream is destroyed at the end of this statement, so the file is written and
    // closed before LoadFile reads it. Counting the ## line as row 0, the drag from (1, 2) down
    // swaps the b of "o g b p y" with the y below it and makes b b b in row 2.
    std::ofstream(file) << "moves: 1\ntarget_1: 2,3,1\nscore_1_star: 10\nscore_2_star: 20\nscore_3_star: 30\n"
                           "\n## ## ## ## ##\no. g. b. p. y.\nb. b. y. r. g.\ng. p. r. o. p.\n";
    std::string error;
    ASSERT_TRUE(console.LoadFile(file, error)) << error;
    // The level may have no hint, so the instance is checked first. The hint and the
    // swallowed-touch flag are both cleared before the drag is sent.
    if (Help* h = Help::instance.get()) h->SelfDisactive();
    config().touchIsSwallowed = false;
    ASSERT_TRUE(console.Settle(error)) << error;
    ASSERT_TRUE(console.Drag(1, 2, app::PlayConsole::Direction::down, error)) << error;
    ASSERT_TRUE(console.Settle(error)) << error;
    // Gives the win popup time to appear before its button is clicked.
    console.Step(4);
    Click("WinPopup(Clone)/Next");
    ASSERT_EQ(engine.activeScene(), "Map");
    EXPECT_EQ(config().life, 5) << "a win gives the life back";
    EXPECT_EQ(Button(2)->status, MAP_LEVEL_STATUS::CURRENT);
    eng::GameObject* one = Button(1)->gameObject();
    EXPECT_EQ(Sprite(one, "Star1") + Sprite(one, "Star2") + Sprite(one, "Star3"), kGold + kGold + kGold);
    // Three stars earned, with levels 1 and 2 open: 2 x 3 = 6.
    EXPECT_EQ(Text("StarText"), "3/6");
    console.Step(0.6);
    EXPECT_EQ(Popups(), (std::vector<std::string>{"LevelPopup(Clone)"})) << "the next level is offered";
    EXPECT_EQ(Text("LevelText"), "Level 2");
}

TEST_F(MapTest, TheStripScrollsByDragAndWheelAndADragFromAButtonOpensNothing) {
    ToMap();
    eng::ScrollView& view = *map().scrollView.get();
    EXPECT_FLOAT_EQ(view.offset(), view.maxOffset()) << "level 1 sits at the bottom";
    EXPECT_FALSE(Shows("FoundTarget"));
    // The press starts on a button, so a release without movement would be a tap on level 1.
    eng::Vec2 p = *eng::UILayout::ScreenPoint(*Button(1)->gameObject(), {});
    engine.input().PointerDown(p);
    console.Step(0.05);
    // Twenty moves of 20 pixels, one per frame, pull the strip 400 pixels down, since y grows
    // upwards. The check below asks for only 300, leaving some slack.
    for (int i = 0; i < 20; ++i) {
        p.y -= 20;
        engine.input().PointerMove(p);
        console.Step(1.0 / 60);
    }
    engine.input().PointerUp(p);
    console.Step(1);
    EXPECT_TRUE(Popups().empty()) << "a drag is not a tap";
    EXPECT_LT(view.offset(), view.maxOffset() - 300);
    // The wheel scrolls on smoothly, up the strip.
    float before = view.offset();
    // The wheel acts at the pointer, so it is first put at the middle of the 720 x 1280 screen.
    engine.input().PointerMove({360, 640});
    engine.input().Wheel(1);
    console.Step(1.0 / 60);
    float after1 = view.offset();
    console.Step(1);
    EXPECT_LT(after1, before);
    // The strip moved in the first frame and must go at least 50 further afterwards, which a
    // single jump would not do.
    EXPECT_LT(view.offset(), after1 - 50);
    // Far from the current level: its button brings it back in about a second.
    view.SetOffset(0);
    console.Step(0.1);
    EXPECT_TRUE(Shows("FoundTarget"));
    Click("FoundTarget");
    console.Step(1.2);
    EXPECT_FLOAT_EQ(view.offset(), view.maxOffset());
    EXPECT_FALSE(Shows("FoundTarget"));
}

TEST_F(MapTest, PicturesOfTheMapItsTopAndTheLevelPopup) {
    data().SaveLevelStatistics(1, 100, 3);
    data().SaveLevelStatistics(2, 100, 2);
    data().SaveOpendedLevel(3);
    ToMap();
    console.Step(1);
    Render();
    NoPlaceholders();
    Keep("map-first-screen.png");
    // The current level's red face, a passed level's blue.
    eng::Rgba current = AtObject(Button(3)->gameObject(), {20, -15});
    EXPECT_GT(current.r, 180);
    EXPECT_LT(current.b, 140);
    eng::Rgba passed = AtObject(Button(1)->gameObject(), {20, -15});
    EXPECT_GT(passed.b, 180);
    EXPECT_LT(passed.r, 150);

    // The button has to be scrolled onto the screen before its pixel can be read.
    map().scrollView->SetOffset(map().OffsetFor(100));
    console.Step(0.2);
    Render();
    NoPlaceholders();
    Keep("map-level-100.png");
    eng::Vec2 top = *eng::UILayout::ScreenPoint(*Button(100)->gameObject(), {});
    EXPECT_GT(top.y, 100);
    EXPECT_LT(top.y, 1180) << "level 100 on the screen, below the top bar";
    eng::Rgba locked = AtObject(Button(100)->gameObject(), {20, -15});
    EXPECT_NEAR(locked.r, locked.b, 40) << "a locked face is grey";

    // Brings level 2 back on screen after the look at level 100, so that it can be clicked.
    map().scrollView->SetOffset(map().OffsetFor(2));
    Click("Level 2");
    console.Step(1);
    Render();
    NoPlaceholders();
    Keep("map-level-popup.png");
    eng::Rgba panel = AtObject(engine.Find("LevelPopup(Clone)"), {-250, -300});
    EXPECT_GT(panel.r, 200);
    EXPECT_GT(panel.b, 150) << "the cream panel";
}

TEST_F(MapTest, TheBeginBoosterHintOfLevelTenShowsWithItsPopupAndGoesWithIt) {
    data().SaveOpendedLevel(10);
    ToMap();
    LogCapture log;  // level 10 may have no file yet
    Click("Level 10");
    console.Step(0.6);
    eng::GameObject* help = engine.Find("Help");
    ASSERT_NE(help, nullptr);
    ASSERT_EQ(help->childCount(), 1) << "the hint of level 10";
    EXPECT_TRUE(help->children()[0]->activeSelf());
    console.Step(0.5);
    Render();
    NoPlaceholders();
    Keep("map-level10-hint.png");
    Click("LevelPopup(Clone)/Close");
    // The hint is switched off at the click itself, with no step in between, and stays a child of
    // Help, so it can still be inspected here.
    EXPECT_FALSE(help->children()[0]->activeSelf());
}

TEST_F(MapTest, ABeginBoosterChosenInThePopupIsSpentWhenTheLevelStarts) {
    // Lowering the unlock level to 1 opens the slot on the first level, and a stock of one makes
    // the spending visible as 1 to 0.
    config().beginFiveMovesLevel = 1;
    data().SaveBeginFiveMoves(1);
    ToMap();
    Click("Level 1");
    Click("LevelPopup(Clone)/Booster1");
    ASSERT_TRUE(config().beginFiveMoves);
    Click("LevelPopup(Clone)/Play");
    ASSERT_EQ(engine.activeScene(), "Play");
    console.Step(1);
    EXPECT_EQ(data().beginFiveMoves, 0);
    // The booster's moves come on top of the level's own count, so both terms are read from their
    // sources rather than written as a number.
    EXPECT_EQ(console.board()->moveLeft, LevelLoader::instance->moves + config().plusMoves);
}
