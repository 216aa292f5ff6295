// The tutorial's rules on level numbers: which panel each Show brings, what Hide
// and a swap back end, the panels' Next and Skip, the map's begin hints, and the
// replay of a passed level.
#include <unistd.h>

#include "core/Configure.h"
#include "core/LevelLoader.h"
#include "engine/GameObject.h"
#include "meta/GameData.h"
#include "meta/screens/Help.h"
#include "tests/meta/screens/ScreenFixture.h"

using namespace screens_test;

namespace {
struct HelpTest : ScreenTest {
    // The process id keeps test processes that run side by side out of each other's folder.
    fs::path dir = fs::temp_directory_path() / ("cookie-help-" + std::to_string(::getpid()));
    Help* help = nullptr;

    void SetUp() override {
        // The data folder is set before the persistent objects exist, so that GameData does not
        // load or save anywhere else.
        engine.SetDataDir(dir);
        app::CreatePersistentObjects(engine);
        Frames(1);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    // A play scene's tutorial on `level`, with the player's newest open level.
    void Start(int level, int opened = 0, int step = 0) {
        // The old tutorial must be gone before the next is made, because a second Help destroys
        // itself while one exists. The frame after Destroy lets the removal take effect.
        if (help) engine.Destroy(help->gameObject());
        Frames(1);
        LevelLoader::instance->level = level;
        // An opened value of 0 stands for the level itself, meaning that it is the newest one and
        // not a replay.
        GameData::instance->openedLevel = opened ? opened : level;
        help = engine.CreateObject("Help")->AddComponent<Help>();
        Frames(1);
        // Set after the first frame, so the test's step is the one Show starts from.
        help->step = step;
    }
    // The names of the panels under the tutorial object that are shown.
    std::vector<std::string> Shown() {
        std::vector<std::string> out;
        for (auto& c : help->gameObject()->children())
            if (c->activeSelf()) out.push_back(c->name);
        return out;
    }
    bool Active() { return help->gameObject()->activeSelf(); }
};
using Names = std::vector<std::string>;
}  // namespace

TEST_F(HelpTest, ShowBringsThePanelOfTheLevelAndStepAndOtherwiseNothing) {
    // Where a panel is due, Show brings the one numbered before + 1 and moves step to it: level 3
    // at step 3 shows "Level 3 Step 4" and ends at 4. Otherwise step stays put, as on level 1 at
    // step 1, where the second panel comes from the Next button.
    struct Case {
        int level, before;
        const char* panel;  // nullptr: nothing shown
        int after;
    } cases[] = {
        {1, 0, "Level 1 Step 1", 1}, {1, 1, nullptr, 1}, {1, 2, "Level 1 Step 3", 3}, {1, 3, nullptr, 3},
        {2, 0, "Level 2 Step 1", 1}, {2, 1, "Level 2 Step 2", 2}, {2, 2, "Level 2 Step 3", 3}, {2, 3, nullptr, 3},
        {3, 3, "Level 3 Step 4", 4}, {3, 4, "Level 3 Step 5", 5}, {3, 5, nullptr, 5},
        {4, 2, "Level 4 Step 3", 3}, {4, 3, nullptr, 3}, {5, 1, "Level 5 Step 2", 2}, {5, 2, nullptr, 2},
        {6, 0, "Level 6 Step 1", 1}, {6, 1, nullptr, 1}, {13, 0, "Level 13 Step 1", 1}, {76, 0, "Level 76 Step 1", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << ", step " << c.before);
        Start(c.level, 0, c.before);
        EXPECT_TRUE(help->help);
        help->Show();
        EXPECT_EQ(Shown(), c.panel ? Names{c.panel} : Names{});
        EXPECT_EQ(help->step, c.after);
        if (c.panel) {
            EXPECT_EQ(help->current.get()->name, c.panel);
        }
    }
}

TEST_F(HelpTest, LevelsWithoutATutorialAndReplaysOfPassedLevelsShowNothing) {
    for (int level : {8, 10, 11, 999}) {
        SCOPED_TRACE(level);
        Start(level);
        EXPECT_FALSE(help->help);
        EXPECT_FALSE(Active()) << "the tutorial object hides itself";
    }
    // The tutorial still counts as running after Start. It is Show that compares the level with
    // the newest open one, ends the tutorial and hides the object.
    Start(2, 5);  // level 2 replayed with level 5 open
    EXPECT_TRUE(help->help);
    help->Show();
    EXPECT_TRUE(Shown().empty());
    EXPECT_FALSE(help->help);
    EXPECT_FALSE(Active());
}

TEST_F(HelpTest, HideHidesThePanelAndEndsTheTutorialWhereTheLevelSaysSo) {
    // On level 7 the step decides: hiding at step 1 keeps the tutorial going, while hiding at step
    // 2 ends it and sets step back to 0.
    Start(7);
    help->Show();  // step 1
    help->Hide();
    EXPECT_TRUE(Shown().empty()) << "the panel is hidden";
    EXPECT_TRUE(help->help);
    EXPECT_EQ(help->step, 1);
    help->step = 2;
    help->Hide();
    EXPECT_FALSE(help->help) << "with step 2 it ends the tutorial";
    EXPECT_EQ(help->step, 0);

    // Level 6 ends at its first Hide, already at step 1.
    Start(6);
    help->Show();
    help->Hide();
    EXPECT_FALSE(help->help);

    Start(13);  // not among the levels whose panel a swap hides
    help->Show();
    help->Hide();
    EXPECT_EQ(Shown(), Names{"Level 13 Step 1"});
    EXPECT_TRUE(help->help);
}

TEST_F(HelpTest, ASwapBackEndsTheTutorialOfTheOneSwapLevels) {
    for (int level : {1, 2, 3, 6}) {
        SCOPED_TRACE(level);
        Start(level, 0, 1);
        help->HideOnSwapBack();
        EXPECT_FALSE(help->help);
        EXPECT_EQ(help->step, 0);
    }
    // Level 7 is the counterexample: a swap back leaves both its tutorial and its step unchanged.
    Start(7, 0, 1);
    help->HideOnSwapBack();
    EXPECT_TRUE(help->help);
    EXPECT_EQ(help->step, 1);
}

TEST_F(HelpTest, NextOnLevelOneBringsStepTwoAndSkipEndsTheTutorialOnAnyLevel) {
    Start(1);
    help->Show();
    auto* first = help->current.get()->GetComponent<HelpPopup>();
    ASSERT_NE(first, nullptr);
    // Touches are swallowed from button down to button up, so the press does not also reach the
    // board. The step changes on the up half, and leaving that out would keep the flag set.
    first->NextButtonDown();
    EXPECT_TRUE(Configure::instance->touchIsSwallowed);
    first->NextButtonUp();
    EXPECT_FALSE(Configure::instance->touchIsSwallowed);
    EXPECT_EQ(Shown(), Names{"Level 1 Step 2"});
    EXPECT_EQ(help->step, 2);

    Start(2);
    help->Show();
    help->current.get()->GetComponent<HelpPopup>()->NextButtonUp();
    EXPECT_EQ(help->step, 1) << "Next does nothing more on level 2";

    // Skip works the same at the first step of each of these levels: the tutorial ends, step
    // returns to 0 and the touch flag is released.
    for (int level : {1, 3, 12, 76}) {
        SCOPED_TRACE(level);
        Start(level);
        help->Show();
        eng::GameObject* panel = help->current.get();
        auto* popup = panel->GetComponent<HelpPopup>();
        if (!popup) popup = panel->AddComponent<HelpPopup>();  // a card of a level not shipped yet
        popup->SkipButtonDown();
        popup->SkipButtonUp();
        EXPECT_FALSE(help->help);
        EXPECT_EQ(help->step, 0);
        EXPECT_FALSE(Configure::instance->touchIsSwallowed);
    }
}

TEST_F(HelpTest, TheMapShowsTheBeginHintOnlyOnItsNewestOpenLevel) {
    Start(10);
    // Level 10 has no tutorial during play, so the object has hidden itself by now and must be
    // activated again before the map hint can show.
    help->gameObject()->SetActive(true);
    help->onMap = true;
    help->ShowOnMap();
    EXPECT_EQ(Shown(), Names{"Level 10 Begin Step 1"});
    EXPECT_EQ(help->step, 1);
    // A repeated call must not add a second panel.
    help->ShowOnMap();
    EXPECT_EQ(Shown().size(), 1u) << "once";

    // With level 21 open, level 20 is already passed and gets no hint.
    Start(20, 21);
    help->gameObject()->SetActive(true);
    help->ShowOnMap();
    EXPECT_TRUE(Shown().empty()) << "a passed level";
}

TEST_F(HelpTest, ASecondTutorialObjectDestroysItself) {
    Start(1);
    // A handle is taken at once because the object is gone after the next frame; a raw pointer
    // would dangle, whereas the handle turns false.
    eng::Handle<eng::GameObject> second = engine.CreateObject("Help")->AddComponent<Help>()->gameObject()->handle();
    Frames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(Help::instance.get(), help);
}
