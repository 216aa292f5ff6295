// What the bar does for the tutorial of a booster's level: it holds the tutorial
// object at its booster's place and turns the first step into the second when the
// booster's button is pressed. The level number is the test's.
#include "board/LaterParts.h"
#include "tests/boosters/BoosterFixture.h"

namespace {
const char* kSquare = R"(target_1: 2,99,6
b. g. o. p. r.
g. o. p. r. b.
o. p. r. b. g.
p. r. b. g. o.
r. b. g. o. p.
)";
}  // namespace

class BoosterTutorialTest : public BoosterFixture {
protected:
    // The tutorial object as the tutorial will make it: "Help", at its first step.
    Help& MakeHelp() {
        eng::GameObject* g = engine.CreateObject("Help");
        engine.DontDestroyOnLoad(g);
        Help* help = g->AddComponent<Help>();
        help->step = 1;
        Help::instance = eng::MakeHandle(help);
        return *help;
    }
};

TEST_F(BoosterTutorialTest, TheBoosterLevelsTutorialSitsWithTheBarAndMovesToItsSecondStep) {
    struct Case {
        int level;
        BOOSTER_TYPE booster;
        int place;
    } cases[] = {{7, BOOSTER_TYPE::SINGLE_BREAKER, 0},
                 {12, BOOSTER_TYPE::ROW_BREAKER, 1},
                 {15, BOOSTER_TYPE::COLUMN_BREAKER, 2},
                 {18, BOOSTER_TYPE::RAINBOW_BREAKER, 3},
                 {25, BOOSTER_TYPE::OVEN_BREAKER, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        EXPECT_EQ(Booster::TutorialBooster(c.level), c.booster);
        Help& help = MakeHelp();
        eng::Handle<Help> handle = eng::MakeHandle(&help);
        GiveStock(c.booster, 1);
        Play(kSquare, 1, c.level);
        ASSERT_TRUE(handle);
        EXPECT_EQ(help.gameObject()->parent(), bar().gameObject());
        EXPECT_EQ(help.gameObject()->GetSiblingIndex(), c.place);
        ASSERT_TRUE(Click(c.booster));
        EXPECT_EQ(help.step, 2);
        ASSERT_TRUE(help.current);
        EXPECT_EQ(help.current->name, "Level " + std::to_string(c.level) + " Step 2");
        EXPECT_EQ(help.current->parent(), help.gameObject());
        EXPECT_EQ(board().booster, c.booster) << "the tutorial's press arms the booster as well";
        // A second press (disarming) leaves the second step as it is.
        eng::GameObject* second = help.current.get();
        ASSERT_TRUE(Click(c.booster));
        EXPECT_EQ(help.current.get(), second);
        EXPECT_EQ(help.step, 2);
        engine.Destroy(help.gameObject());
    }
}

TEST_F(BoosterTutorialTest, OtherLevelsLeaveTheTutorialWhereItIs) {
    for (int level : {6, 8, 13, 24, 26}) {
        SCOPED_TRACE("level " + std::to_string(level));
        EXPECT_EQ(Booster::TutorialBooster(level), BOOSTER_TYPE::NONE);
        Help& help = MakeHelp();
        GiveStock(BOOSTER_TYPE::SINGLE_BREAKER, 1);
        Play(kSquare, 1, level);
        EXPECT_EQ(help.gameObject()->parent(), nullptr);
        if (level >= 7) {
            ASSERT_TRUE(Click(BOOSTER_TYPE::SINGLE_BREAKER));
            EXPECT_EQ(help.step, 1);
            EXPECT_FALSE(help.current);
        }
        engine.Destroy(help.gameObject());
    }
}
