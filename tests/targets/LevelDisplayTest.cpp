// The level display in virtual time: the score label counting up, the progress bar
// and its star greetings around each threshold, the moves, and the icons' flights.
#include <cmath>

#include "board/ItemSprite.h"
#include "engine/Camera.h"
#include "engine/UILayout.h"
#include "tests/targets/TargetsFixture.h"

class LevelDisplayTest : public TargetsFixture {
protected:
    // Stars at 1000 / 2000 / 3000 (the level text's defaults), cake set 2.
    void PlayStars() {
        Play(R"(cake: 2
target_1: 2,50,1
## ## ## ##
b. p. o. g.
o. g. b. p.
)");
    }
    std::string Cake() { return top().cake->sprite; }
    std::string Mark(int k) {
        eng::Handle<eng::UIImage>* m[] = {&top().progressStar1, &top().progressStar2, &top().progressStar3};
        return m[k - 1]->get()->sprite;
    }
    float Fill() { return top().progess->fillAmount; }
};

TEST_F(LevelDisplayTest, TheTopPanelStartsFromTheLevel) {
    config().beginFiveMoves = true;
    Play("moves: 12\ncake: 3\n## ##\nb. p.\no. g.\n", 1, 37);
    EXPECT_EQ(top().levelText->text, "Level 37");
    EXPECT_EQ(top().scoreText->text, "0");
    EXPECT_EQ(top().movesText->text, "17");
    EXPECT_EQ(Cake(), "Cakes/cake_3_1");
    EXPECT_EQ(Fill(), 0);
    EXPECT_EQ(top().star1, 1000);
    EXPECT_EQ(top().star3, 3000);
}

TEST_F(LevelDisplayTest, TheBarFillsTowardsEachStarAndGreetsTheBandItLandsIn) {
    struct Case {
        int score;
        float fill;
        int cakeStage;  // 1: no star greeted
        int greeted;    // the star mark that turns gold, 0 none
    } cases[] = {
        {0, 0, 1, 0},           {999, 0.33f * 0.999f, 1, 0}, {1000, 0.33f, 2, 1},  {1001, 0.33f + 0.33f * 0.001f, 2, 1},
        {1999, 0.33f + 0.33f * 0.999f, 2, 1}, {2000, 0.66f, 3, 2}, {2001, 0.66f + 0.34f * 0.001f, 3, 2},
        {2999, 0.66f + 0.34f * 0.999f, 3, 2}, {3000, 1, 4, 3},   {3001, 1, 4, 3},      {90000, 1, 4, 3},
    };
    const std::string gold = SpriteOfTemplate(Configure::ProgressGoldStar());
    ASSERT_FALSE(gold.empty());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        PlayStars();
        std::string plain = Mark(1);
        top().UpdateProgressBar(c.score);
        EXPECT_NEAR(top().progress, c.fill, 1e-5f);
        EXPECT_EQ(Cake(), "Cakes/cake_2_" + std::to_string(c.cakeStage));
        EXPECT_EQ(top().greeting1, c.greeted == 1);
        EXPECT_EQ(top().greeting2, c.greeted == 2);
        EXPECT_EQ(top().greeting3, c.greeted == 3);
        // The mark turns gold after `duration`; the bar stops a frame short of its target.
        Step(0.45);
        for (int k = 1; k <= 3; ++k) EXPECT_EQ(Mark(k), plain) << "mark " << k << " early";
        Step(0.1);
        for (int k = 1; k <= 3; ++k) EXPECT_EQ(Mark(k), k == c.greeted ? gold : plain) << "mark " << k;
        EXPECT_NEAR(Fill(), c.fill, 0.035f);
        if (c.fill > 0) {
            EXPECT_LT(Fill(), c.fill);
        }
    }
}

TEST_F(LevelDisplayTest, StarsAreGreetedOnceEachAndAJumpLeavesThePassedMarkAsItWas) {
    PlayStars();
    std::string plain = Mark(1), gold = SpriteOfTemplate(Configure::ProgressGoldStar());
    top().UpdateProgressBar(2500);
    Step(0.6);
    EXPECT_EQ(Cake(), "Cakes/cake_2_3");
    EXPECT_EQ(Mark(1), plain);
    EXPECT_EQ(Mark(2), gold);
    EXPECT_FALSE(top().greeting1);
    // The punch settles back; in the same band there is no second greeting (no punch).
    Step(1.5);
    EXPECT_FLOAT_EQ(top().cake->gameObject()->localScale().x, 1);
    top().UpdateProgressBar(2600);
    Frame();
    EXPECT_FLOAT_EQ(top().cake->gameObject()->localScale().x, 1);
    top().UpdateProgressBar(3200);
    Frame();
    EXPECT_GT(top().cake->gameObject()->localScale().x, 1) << "the cake punches on a new star";
    Step(2.1);
    EXPECT_FLOAT_EQ(top().cake->gameObject()->localScale().x, 1);
    EXPECT_EQ(Cake(), "Cakes/cake_2_4");
    EXPECT_EQ(Mark(3), gold);
    EXPECT_EQ(Mark(1), plain);
}

TEST_F(LevelDisplayTest, ThresholdsOutOfOrderNeverMakeABrokenFill) {
    Play("score_1_star: 0\nscore_2_star: 0\nscore_3_star: 0\n## ##\nb. p.\no. g.\n");
    for (int score : {0, 10}) {
        top().UpdateProgressBar(score);
        EXPECT_TRUE(std::isfinite(top().progress));
        EXPECT_GE(top().progress, 0);
        EXPECT_LE(top().progress, 1);
    }
}

TEST_F(LevelDisplayTest, TheScoreLabelCountsUpFromTheLastShownScoreInHalfASecond) {
    PlayStars();
    top().UpdateScoreAmount(600);
    Frame();
    int early = std::stoi(top().scoreText->text);
    EXPECT_GE(early, 0);
    EXPECT_LT(early, 60);
    Step(0.25);
    int middle = std::stoi(top().scoreText->text);
    EXPECT_NEAR(middle, 300, 40);
    Step(0.3);
    EXPECT_EQ(top().scoreText->text, "600");
    EXPECT_EQ(top().start, 600);
    // The next count starts from 600.
    top().UpdateScoreAmount(1000);
    Frame();
    EXPECT_GE(std::stoi(top().scoreText->text), 600);
    EXPECT_LT(std::stoi(top().scoreText->text), 650);
    Step(0.6);
    EXPECT_EQ(top().scoreText->text, "1000");
}

// Dragging (3, 0) right makes three blues in column 0; their removal drops g. into
// the bottom row next to two more greens: a second pass at cascade level 2.
TEST_F(LevelDisplayTest, ACascadeScoresWithItsLevelAndTheLabelFollows) {
    Play(R"(target_1: 2,99,6
## ## ## ##
o. p. o. p.
g. o. p. o.
p. b. o. p.
b. o. p. o.
b. g. g. o.
)");
    Drag(3, 0, Dir::right);
    UntilMatching();
    UntilShrinking();
    Step(config().destroyTime + 0.05);
    // The first pass has scored at level 1; the label is on its way there.
    EXPECT_EQ(board().score, 3 * config().scoreItem);
    Settle();
    EXPECT_EQ(board().dropTime, 2);
    EXPECT_EQ(board().score, 3 * config().scoreItem * 1 + 3 * config().scoreItem * 2);
    Step(0.6);
    EXPECT_EQ(top().scoreText->text, std::to_string(board().score));
    EXPECT_NEAR(top().progress, top().FillFor(board().score), 1e-6f);
}

TEST_F(LevelDisplayTest, MovesGoDownToZeroAndFiveMovesAreSet) {
    Play("moves: 2\n## ##\nb. p.\no. g.\n");
    top().DecreaseMoves(false);
    EXPECT_EQ(top().movesText->text, "1");
    top().DecreaseMoves(true);
    top().DecreaseMoves(true);
    EXPECT_EQ(top().moves, 0);
    EXPECT_EQ(top().movesText->text, "0");
    top().Set5Moves();
    EXPECT_EQ(top().moves, 5);
    EXPECT_EQ(top().movesText->text, "5");
    Step(1);
}

TEST_F(LevelDisplayTest, ASwapThatStandsLowersTheShownMoves) {
    // A target still open, so the level plays on after the swap.
    Play(R"(moves: 9
target_1: 2,99,6
## ## ## ##
b. b. p. o.
o. g. b. g.
)");
    Drag(2, 2, Dir::up);
    Settle();
    EXPECT_EQ(board().moveLeft, 8);
    EXPECT_EQ(top().movesText->text, "8");
}

// Each icon's flight lasts 0.4 x (2 + 0.25 x the icons in flight, itself included):
// the first of 13 started together lands after 0.9 s, the 13th after 2.1 s.
TEST_F(LevelDisplayTest, IconsFlyLongerTheMoreAreInFlight) {
    Play(R"(target_1: 3,20
## ## ## ##
mm p. o. g.
o. g. b. p.
)");
    Item* marshmallow = At(1, 0);
    for (int n = 0; n < 13; ++n) board().CollectItem(marshmallow);
    EXPECT_EQ(Left(1), 7);
    double begin = engine.time().time;
    double first = -1, last = -1;
    while (engine.time().time - begin < 3 && last < 0) {
        Frame();
        if (first < 0 && Shown(1) == "19") first = engine.time().time - begin;
        if (Shown(1) == "7") last = engine.time().time - begin;
    }
    EXPECT_NEAR(first, 0.9, 0.06);
    EXPECT_NEAR(last, 2.1, 0.06);
    EXPECT_EQ(board().flyingItems, 0);
}

TEST_F(LevelDisplayTest, TheIconFliesIntoItsSlot) {
    Play(R"(target_1: 2,5,6
target_2: 3,5
## ## ## ##
mm p. o. g.
o. g. b. p.
)");
    board().CollectItem(At(1, 0));
    eng::GameObject* icon = Icon("Flying Marshmallow");
    ASSERT_NE(icon, nullptr);
    eng::Vec3 from = icon->position();
    eng::Vec3 slot = eng::Camera::main()->ScreenToWorldPoint(*eng::UILayout::ScreenPoint(*board().target2));
    Step(0.5);
    EXPECT_GT((icon->position() - from).Length(), 0.5f) << "the icon has not left the board";
    // Where it was last seen before it went: on the slot.
    eng::Vec3 last = icon->position();
    for (int f = 0; f < 60 && Icons("Flying Marshmallow") > 0; ++f) {
        last = icon->position();
        Frame();
    }
    EXPECT_EQ(Icons("Flying Marshmallow"), 0);
    EXPECT_LT(std::hypot(last.x - slot.x, last.y - slot.y), 0.01f);
    EXPECT_EQ(Shown(2), "4");
}

TEST_F(LevelDisplayTest, IconsWhoseDisplayIsGoneAreDroppedAndTheCountReturnsToZero) {
    Play(R"(target_1: 3,9
## ## ## ##
mm p. o. g.
o. g. b. p.
)");
    for (int n = 0; n < 3; ++n) board().CollectItem(At(1, 0));
    Step(0.3);
    EXPECT_EQ(board().flyingItems, 3);
    engine.Destroy(engine.Find("PlayHud"));
    Step(0.1);
    EXPECT_EQ(board().flyingItems, 0);
    EXPECT_EQ(Icons("Flying Marshmallow"), 0);
    EXPECT_EQ(Left(1), 6);
    // A new level while icons fly: the old board goes with them.
    for (int n = 0; n < 2; ++n) board().CollectItem(At(1, 0));
    Step(0.2);
    Play("target_1: 3,4\n## ##\nmm p.\no. g.\n");
    EXPECT_EQ(board().flyingItems, 0);
    EXPECT_EQ(Icons("Flying Marshmallow"), 0);
    EXPECT_EQ(Shown(1), "4");
}
