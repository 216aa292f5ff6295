// How a level ends: the outcome table after a turn, the bonus play-out, what a
// win records, the win and lose popups, and the popups at the start and after
// long cascades. Boards closed at the top by holes, so the turns are exact.
#include <algorithm>

#include "board/levelend/LevelEndPopups.h"
#include "engine/UIText.h"
#include "meta/GameData.h"
#include "meta/levelend/UILosePopup.h"
#include "meta/levelend/UIWinPopup.h"
#include "meta/screens/AnimatedButton.h"
#include "meta/screens/Popup.h"
#include "tests/turn/TurnFixture.h"

namespace {

// One swap, (1, 2) down, makes a line of three blue cookies in row 2.
const char* kOneBlueLine = R"(
## ## ## ## ##
o. g. b. p. y.
b. b. y. r. g.
g. p. r. o. p.
)";

}  // namespace

// Adds a GameData object to the turn fixture and reaches the popups from outside, by object name:
// tests wait with Step or Frame, look a popup up, read its labels and press its buttons as a
// player would.
class LevelEndTest : public TurnFixture {
protected:
    void SetUp() override {
        TurnFixture::SetUp();
        auto* go = engine.CreateObject("GameData");
        // The component is added while its object is inactive, and the object is switched on only
        // once the component is in place.
        go->SetActive(false);
        data = go->AddComponent<GameData>();
        go->SetActive(true);
    }
    std::vector<std::string> Popups() {
        std::vector<std::string> names;
        for (Popup* p : Popup::OpenPopups(engine)) names.push_back(p->gameObject()->name);
        return names;
    }
    // The name must match in full, so the "(Clone)" ending belongs to it.
    bool IsOpen(const std::string& name) {
        auto names = Popups();
        return std::find(names.begin(), names.end(), name) != names.end();
    }
    // Plays `props` over the blue-line board and makes its one swap.
    void PlayTheLine(const std::string& props, int number = 50) {
        // The board text starts with a line break, so properties that end in one are parted from
        // the first row by a blank line.
        Play(props + kOneBlueLine, 1, number);
        Drag(1, 2, Dir::down);
    }
    std::string Label(const char* popup, const char* name) {
        eng::GameObject* p = engine.Find(popup);
        eng::GameObject* g = p ? p->FindDescendant(name) : nullptr;
        auto* t = g ? g->GetComponent<eng::UIText>() : nullptr;
        return t ? t->text : "<none>";
    }
    // True means that the button was found and took the click, not that its action succeeded: Keep
    // with too few coins also returns true. The 0.2 seconds let the result show before the caller
    // checks it.
    bool Click(const char* popup, const char* button) {
        eng::GameObject* p = engine.Find(popup);
        eng::GameObject* g = p ? p->FindDescendant(button) : nullptr;
        auto* b = g ? g->GetComponent<AnimatedButton>() : nullptr;
        if (!b || !b->Click()) return false;
        Step(0.2);
        return true;
    }
    // Points at the component made in SetUp; tests set coins and the opened level through it, and
    // nothing here deletes it.
    GameData* data = nullptr;
};

TEST_F(LevelEndTest, TheStartShowsTheTargetPopupForASecondThenPlayBegins) {
    auto r = LevelText::Parse(std::string("moves: 9\ntarget_1: 2,3,1\n") + kOneBlueLine);
    ASSERT_TRUE(r.ok());
    std::string error;
    // Must be set before the level is loaded. The target popup still names the 9 moves of the
    // level text.
    config().beginFiveMoves = true;
    ASSERT_TRUE(console.LoadDefinition(r.level, 50, error)) << error;
    // The checks stand on both sides of the opening: at 0.45 seconds the state is already
    // OPENING_POPUP but nothing shows, at 0.55 the popup is there.
    Step(0.45);
    EXPECT_EQ(board().state, GAME_STATE::OPENING_POPUP);
    EXPECT_FALSE(IsOpen("TargetPopup(Clone)"));
    Step(0.1);
    EXPECT_TRUE(IsOpen("TargetPopup(Clone)"));
    EXPECT_EQ(Label("TargetPopup(Clone)", "Title"), "Level 50");
    EXPECT_EQ(Label("TargetPopup(Clone)", "Moves"), "in 9 moves");
    Step(1.0);
    EXPECT_FALSE(IsOpen("TargetPopup(Clone)"));  // closing
    Step(0.5);
    EXPECT_EQ(board().state, GAME_STATE::WAITING_USER_SWAP);
    // The five extra moves chosen before the level are greeted, once.
    EXPECT_TRUE(IsOpen("Plus5MovesPopup(Clone)"));
    // The flag is used up by this start, so a later level does not get the extra moves again.
    EXPECT_FALSE(config().beginFiveMoves);
    Step(1.1);
    EXPECT_FALSE(IsOpen("Plus5MovesPopup(Clone)"));
}

TEST_F(LevelEndTest, TheLastMoveReachingTheTargetsWinsWithoutThePlayOut) {
    data->openedLevel = 50;
    int coins = data->playerCoin;
    // Requests are compared with the count at the start, so the test does not depend on the
    // counter being zero.
    int asked = LevelEndPopups::InterstitialRequests();
    // The third threshold is far above what one line scores, so the result is exactly two stars
    // and the two-star bonus.
    PlayTheLine("moves: 1\ntarget_1: 2,3,1\nscore_1_star: 10\nscore_2_star: 20\nscore_3_star: 99999\n");
    Settle();
    EXPECT_EQ(board().state, GAME_STATE::OPENING_POPUP);
    EXPECT_EQ(board().moveLeft, 0);
    EXPECT_EQ(board().star, 2);
    EXPECT_TRUE(IsOpen("WinPopup(Clone)"));
    EXPECT_FALSE(IsOpen("CompletedPopup(Clone)"));
    EXPECT_EQ(data->openedLevel, 51);
    EXPECT_EQ(data->playerCoin, coins + config().bonus2Star);
    EXPECT_EQ(data->levelStatistics.size(), 1u);
    // The decision asks for an advertisement, and the star show again.
    Step(0.2);
    EXPECT_EQ(LevelEndPopups::InterstitialRequests(), asked + 1);
    Step(3);
    EXPECT_EQ(LevelEndPopups::InterstitialRequests(), asked + 2);
}

TEST_F(LevelEndTest, TheLastMoveMissingTheTargetsLosesAndKeepBuysFiveMoves) {
    // The swap clears three cookies, which meets the 2,3,1 of the winning tests but not this
    // target, and it uses the only move.
    PlayTheLine("moves: 1\ntarget_1: 2,9,1\n");
    Settle();
    EXPECT_EQ(board().state, GAME_STATE::OPENING_POPUP);
    ASSERT_TRUE(IsOpen("LosePopup(Clone)"));
    EXPECT_EQ(Label("LosePopup(Clone)", "KeepCost"), std::to_string(config().keepPlayingCost));
    EXPECT_EQ(Label("LosePopup(Clone)", "SkipCost"), std::to_string(config().skipLevelCost));
    // One coin short: nothing is bought and the popup stays.
    data->playerCoin = config().keepPlayingCost - 1;
    ASSERT_TRUE(Click("LosePopup(Clone)", "Keep"));
    EXPECT_EQ(data->playerCoin, config().keepPlayingCost - 1);
    EXPECT_EQ(board().moveLeft, 0);
    EXPECT_TRUE(IsOpen("LosePopup(Clone)"));
    // Exactly the price: five moves, no coins left, play goes on.
    data->playerCoin = config().keepPlayingCost;
    // The popup that refused the first click is used again, so a refusal must leave its button
    // working.
    ASSERT_TRUE(Click("LosePopup(Clone)", "Keep"));
    EXPECT_EQ(data->playerCoin, 0);
    EXPECT_EQ(board().moveLeft, 5);
    EXPECT_EQ(board().state, GAME_STATE::WAITING_USER_SWAP);
    EXPECT_FALSE(IsOpen("LosePopup(Clone)"));
}

TEST_F(LevelEndTest, SkippingALostLevelPaysAndCountsItAsPassed) {
    data->openedLevel = 50;
    PlayTheLine("moves: 1\ntarget_1: 2,9,1\n");
    Settle();
    // The 7 coins above the price show that exactly the price is taken and that no star bonus is
    // added to the rest.
    data->playerCoin = config().skipLevelCost + 7;
    ASSERT_TRUE(Click("LosePopup(Clone)", "Skip"));
    EXPECT_EQ(data->playerCoin, 7);  // no stars, no bonus
    EXPECT_EQ(data->openedLevel, 51);
    EXPECT_EQ(config().autoPopup, 51);
}

TEST_F(LevelEndTest, AWinWithMovesLeftTurnsThemIntoBreakersThatAllFire) {
    PlayTheLine("moves: 4\ntarget_1: 2,3,1\n");
    // The completed popup, then one star flight per move left.
    for (int f = 0; f < 200 && !IsOpen("CompletedPopup(Clone)"); ++f) Frame();
    EXPECT_TRUE(IsOpen("CompletedPopup(Clone)"));
    int lowest = board().moveLeft;
    bool sawPlayOut = false;
    for (int f = 0; f < 60 * 30 && !IsOpen("WinPopup(Clone)"); ++f) {
        Frame();
        // The play-out is a passing state, over by the time the win popup is up, so it has to be
        // sampled on each frame.
        sawPlayOut = sawPlayOut || board().state == GAME_STATE::PRE_WIN_AUTO_PLAYING;
        EXPECT_LE(board().moveLeft, lowest);  // counts down, never back up
        // Keeping the latest reading compares each frame with the one before, so even a brief rise
        // fails.
        lowest = board().moveLeft;
    }
    EXPECT_TRUE(sawPlayOut);
    ASSERT_TRUE(IsOpen("WinPopup(Clone)"));
    EXPECT_EQ(board().moveLeft, 0);
    EXPECT_TRUE(board().GetAllSpecialItems().empty());
    EXPECT_EQ(board().state, GAME_STATE::OPENING_POPUP);
}

TEST_F(LevelEndTest, MoreMovesThanCookiesSpendOnlyAsManyAsStarsFly) {
    Play(R"(moves: 20
target_1: 2,3,1
## ## ## ## ##
C1 C1 C1 C1 C1
b. b. y. b. C1
C1 C1 C1 C1 C1
)");
    // Trades the blue cookie at (2, 3) with the yellow one at (2, 2): b b y b becomes b b b y. The
    // line goes, 19 of the 20 moves are left, and the one star brings that to 18.
    Drag(2, 3, Dir::left);
    for (int f = 0; f < 60 * 30 && !IsOpen("WinPopup(Clone)"); ++f) Frame();
    ASSERT_TRUE(IsOpen("WinPopup(Clone)"));
    // One move played; the yellow cookie is the only plain cookie left, so one star
    // flies and the other 18 moves are neither spent nor shown as spent.
    EXPECT_EQ(board().moveLeft, 18);
}

// SaveLevelInfo is called directly with a set score, so no turn has to be played. Thresholds are
// inclusive: 99 gives no star, 100 gives one, and 199 still gives one.
TEST_F(LevelEndTest, StarsBonusAndTheNextLevelFollowTheScore) {
    Play("moves: 5\ntarget_1: 2,9,1\nscore_1_star: 100\nscore_2_star: 200\nscore_3_star: 300\n" + std::string(kOneBlueLine));
    struct Case {
        int score, stars, coins;
    } cases[] = {{99, 0, 0}, {100, 1, config().bonus1Star}, {199, 1, config().bonus1Star},
                 {200, 2, config().bonus2Star}, {300, 3, config().bonus3Star}};
    for (const Case& c : cases) {
        // Coins start from zero in each case, so the total is this save's pay alone. Bonuses do
        // not add up: 200 points pay bonus2Star without bonus1Star on top.
        data->playerCoin = 0;
        data->openedLevel = 50;
        board().score = c.score;
        board().SaveLevelInfo();
        EXPECT_EQ(board().star, c.stars) << c.score;
        EXPECT_EQ(data->playerCoin, c.coins) << c.score;
        EXPECT_EQ(data->openedLevel, 51) << "a win opens the next level, even with 0 stars";
    }
    // The best result is kept.
    ASSERT_EQ(data->levelStatistics.size(), 1u);
    // At the last level nothing further opens.
    config().maxLevel = 50;
    data->openedLevel = 50;
    board().SaveLevelInfo();
    EXPECT_EQ(data->openedLevel, 50);
}

TEST_F(LevelEndTest, TheWinPopupShowsItsStarsOneByOneThenItsButton) {
    // Makes level 50 the last one, which is why the button reads "Close".
    config().maxLevel = 50;
    // One life is added by the time the win popup is up: 4 becomes 5.
    config().life = 4;
    PlayTheLine("moves: 1\ntarget_1: 2,3,1\nscore_1_star: 10\nscore_2_star: 20\nscore_3_star: 99999\n");
    Settle();
    ASSERT_TRUE(IsOpen("WinPopup(Clone)"));
    eng::GameObject* popup = engine.Find("WinPopup(Clone)");
    // A child that exists but is switched off, itself or through a parent, counts as not shown.
    auto shown = [&](const char* name) {
        eng::GameObject* g = popup->FindDescendant(name);
        return g && g->activeInHierarchy();
    };
    EXPECT_EQ(Label("WinPopup(Clone)", "Title"), "Level 50");
    EXPECT_EQ(Label("WinPopup(Clone)", "ButtonText"), "Close");  // the last level
    EXPECT_EQ(Label("WinPopup(Clone)", "BonusText"), std::to_string(config().bonus2Star));
    EXPECT_EQ(config().life, 5);
    EXPECT_FALSE(shown("Star1"));
    // Counted from the settled board, the checks fall at 1.05, 1.55 and 3.65 seconds: first star,
    // second star, then the button. The button must not come while the stars are still appearing.
    Step(1.05);
    EXPECT_TRUE(shown("Star1"));
    EXPECT_FALSE(shown("Star2"));
    Step(0.5);
    EXPECT_TRUE(shown("Star2"));
    EXPECT_FALSE(shown("Star3"));
    EXPECT_FALSE(shown("Next"));
    Step(2.1);
    EXPECT_TRUE(shown("Next"));
}

TEST_F(LevelEndTest, AnEncouragingPopupShowsForASecond) {
    Play(std::string("moves: 9\ntarget_1: 2,9,1\n") + kOneBlueLine);
    // Called directly, so no long cascade is needed. Which of the three popups comes is left open,
    // and any one of them passes.
    board().ShowInspiringPopup();
    Frame();
    auto names = Popups();
    ASSERT_EQ(names.size(), 1u);
    EXPECT_TRUE(names[0] == "AmazingPopup(Clone)" || names[0] == "ExcellentPopup(Clone)" ||
                names[0] == "GreatPopup(Clone)")
        << names[0];
    EXPECT_TRUE(board().showingInspiringPopup);
    Step(1.0);
    EXPECT_TRUE(Popups().empty());
    // The flag outlasts the popup: after one second the popup is gone but the flag is still set,
    // and after two it is cleared.
    EXPECT_TRUE(board().showingInspiringPopup);
    Step(1.0);
    EXPECT_FALSE(board().showingInspiringPopup);
}

TEST_F(LevelEndTest, RandomCookiesAreDistinctPlainCookiesAndBreakersGetANextType) {
    Play(std::string("moves: 9\ntarget_1: 2,9,1\n") + kOneBlueLine);
    EXPECT_TRUE(board().GetRandomItems(0).empty());
    // Asking for more than the board holds gives what there is: three rows of five plain cookies,
    // 15 in all.
    auto all = board().GetRandomItems(100);
    EXPECT_EQ(all.size(), 15u);
    // std::unique finds only neighbouring duplicates, so the list must be sorted first; reaching
    // the end then means that no cookie was picked twice.
    std::sort(all.begin(), all.end());
    EXPECT_EQ(std::unique(all.begin(), all.end()), all.end());
    Item* piece = all.front();
    piece->SetRandomNextType();
    // The direction is drawn at random, so either kind of breaker is right.
    EXPECT_TRUE(Item::IsColumnBreaker(piece->next) || Item::IsRowBreaker(piece->next));
}
