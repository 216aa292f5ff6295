// What the bar does for the tutorial of a booster's level: it holds the tutorial
// object at its booster's place and turns the first step into the second when the
// booster's button is pressed, and lets it go once the booster is used. The level
// number is the test's.
#include "meta/screens/Help.h"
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
    Help& help() { return *Help::instance; }
    std::string Current() {
        eng::GameObject* c = help().current.get();
        return c ? c->name : std::string("none");
    }
};

TEST_F(BoosterTutorialTest, TheBoosterLevelsTutorialSitsWithTheBarAndGoesWithTheBoostersUse) {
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
        std::string level = std::to_string(c.level);
        SCOPED_TRACE("level " + level);
        EXPECT_EQ(Booster::TutorialBooster(c.level), c.booster);
        GiveStock(c.booster, 1);
        Play(kSquare, 1, c.level);
        ASSERT_TRUE(Help::instance);
        EXPECT_EQ(help().gameObject()->parent(), bar().gameObject());
        EXPECT_EQ(help().gameObject()->GetSiblingIndex(), c.place);
        EXPECT_EQ(help().step, 1);
        EXPECT_EQ(Current(), "Level " + level + " Step 1");
        // The booster's button: the first step goes, the second shows.
        ASSERT_TRUE(Click(c.booster));
        EXPECT_EQ(help().step, 2);
        EXPECT_EQ(Current(), "Level " + level + " Step 2");
        EXPECT_EQ(help().current->parent(), help().gameObject());
        EXPECT_TRUE(help().current->activeInHierarchy());
        EXPECT_EQ(board().booster, c.booster) << "the tutorial's press arms the booster as well";
        // Using it ends the tutorial.
        Tap(2, 2);
        if (c.booster == BOOSTER_TYPE::OVEN_BREAKER) {
            EXPECT_EQ(help().step, 2) << "the oven's first touch only picks a piece";
            Tap(4, 4);
        }
        EXPECT_EQ(help().step, 0);
        EXPECT_FALSE(help().gameObject()->activeSelf());
        Settle();
        EXPECT_EQ(Stock(c.booster), 0);
    }
}

TEST_F(BoosterTutorialTest, OtherLevelsLeaveTheTutorialWhereItIs) {
    for (int level : {6, 8, 13, 24, 26}) {
        SCOPED_TRACE("level " + std::to_string(level));
        EXPECT_EQ(Booster::TutorialBooster(level), BOOSTER_TYPE::NONE);
        GiveStock(BOOSTER_TYPE::SINGLE_BREAKER, 1);
        Play(kSquare, 1, level);
        ASSERT_TRUE(Help::instance);
        EXPECT_EQ(help().gameObject()->parent(), nullptr);
        if (level >= 7) {
            int step = help().step;
            ASSERT_TRUE(Click(BOOSTER_TYPE::SINGLE_BREAKER));
            EXPECT_EQ(help().step, step);
            EXPECT_EQ(board().booster, BOOSTER_TYPE::SINGLE_BREAKER);
        }
    }
}
