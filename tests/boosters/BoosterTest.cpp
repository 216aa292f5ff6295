// The in-level boosters from a small board: arming on the bar, firing on the next
// touch, the cells each one clears, the stock taken (and stored) once, no move spent.
#include <map>
#include <set>
#include <vector>

#include "board/Node.h"
#include "board/targets/UITop.h"
#include "core/Configure.h"
#include "engine/Resources.h"
#include "meta/screens/Popup.h"
#include "meta/screens/PopupOpener.h"
#include "tests/boosters/BoosterFixture.h"
#include "tests/core/LogCapture.h"

namespace {
// No line anywhere; a yellow target that keeps the level going.
const char* kSquare = R"(target_1: 2,99,6
b. g. o. p. r.
g. o. p. r. b.
o. p. r. b. g.
p. r. b. g. o.
r. b. g. o. p.
)";

// Nine columns, no line.
const char* kWide = R"(target_1: 2,99,6
b. g. o. b. g. o. b. g. o.
g. o. b. g. o. b. g. o. b.
o. b. g. o. b. g. o. b. g.
)";

// The oven exchanging (0, 2) and (3, 3) makes the blue line of row 0.
const char* kOven = R"(target_1: 2,99,6
b. b. r. g. p.
g. o. p. r. o.
o. p. g. o. g.
p. r. o. b. r.
r. g. p. g. p.
)";

// Pieces a booster may not take: a gingerbread, a row breaker, chocolate, rock
// candy and a caged cookie.
const char* kObstacles = R"(target_1: 2,99,6
b. g. o. p. r.
g. Gb b- C1 b.
o. p. r. b. g.
p. Rr b.^ g. o.
r. b. g. o. p.
)";
}  // namespace

// Adds only the suite's name to the fixture. The tests mostly follow one course: Play builds the
// board, GiveStock fills a stock and refreshes its label, Click arms, Tap fires, and Settle lets
// the board come to rest. GiveStock comes after Play so that the bar it refreshes is the one on
// screen.
class BoosterTest : public BoosterFixture {};

TEST_F(BoosterTest, EachBoosterClearsItsCellsTakesOneFromStockAndNoMove) {
    // The touch is at (2, 2) in each case, so the lists differ only by what the booster does with
    // that cell.
    struct Case {
        BOOSTER_TYPE type;
        std::vector<std::pair<int, int>> cleared;
    } cases[] = {
        {BOOSTER_TYPE::SINGLE_BREAKER, {{2, 2}}},
        {BOOSTER_TYPE::ROW_BREAKER, {{2, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 4}}},
        {BOOSTER_TYPE::COLUMN_BREAKER, {{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}}},
        // (2, 2) is red: every red piece.
        {BOOSTER_TYPE::RAINBOW_BREAKER, {{0, 4}, {1, 3}, {2, 2}, {3, 1}, {4, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Of(c.type).button);
        Play(kSquare, 1, 25);
        GiveStock(c.type, 3);
        std::vector<eng::Handle<Item>> targets;
        // The handles are taken before the touch and turn false when their piece is destroyed.
        // Looking at the cells afterwards would not do, because new pieces have dropped into them
        // by then.
        for (auto [i, j] : c.cleared) targets.push_back(eng::MakeHandle(At(i, j)));
        int moves = board().moveLeft;
        // Firing disarms the booster, so each use needs a press of its own.
        ASSERT_TRUE(Click(c.type));
        EXPECT_EQ(board().booster, c.type);
        Tap(2, 2);
        // Spent and stored at the touch, before the pieces are gone.
        EXPECT_EQ(Stock(c.type), 2);
        // Stored parses the file on disk afresh, so this fails if the stock was lowered in memory
        // but not saved.
        EXPECT_EQ(Stored(c.type), 2);
        EXPECT_EQ(board().booster, BOOSTER_TYPE::NONE);
        // The lock goes on at the touch and must be off again after Settle; in between no swap or
        // other booster can start.
        EXPECT_TRUE(board().lockSwap);
        Settle();
        for (size_t k = 0; k < targets.size(); ++k)
            EXPECT_FALSE(targets[k]) << "cell (" << c.cleared[k].first << ", " << c.cleared[k].second << ") kept its piece";
        EXPECT_EQ(board().moveLeft, moves);
        // Three less one is 2. A second taking when the pieces go would leave 1 here, although the
        // check at the touch had passed.
        EXPECT_EQ(Stock(c.type), 2) << "spent twice";
        EXPECT_EQ(Stored(c.type), 2);
        EXPECT_EQ(bar().Amount(c.type)->text, "2");
        EXPECT_FALSE(board().lockSwap);
        EXPECT_EQ(board().state, GAME_STATE::WAITING_USER_SWAP);
        // These four boosters score for what they clear, unlike the first pass after an oven
        // exchange.
        EXPECT_GT(board().score, 0);
    }
}

// The touch is in column 4, yet the run has to begin at column 0: the touched cell chooses the row
// and not the starting point.
TEST_F(BoosterTest, TheRowBreakerTakesItsRowFromLeftToRightATenthOfASecondApart) {
    Play(kWide, 1, 25);
    GiveStock(BOOSTER_TYPE::ROW_BREAKER, 1);
    std::vector<eng::Handle<Item>> row;
    for (int j = 0; j < 9; ++j) row.push_back(eng::MakeHandle(At(1, j)));
    ASSERT_TRUE(Click(BOOSTER_TYPE::ROW_BREAKER));
    // Read before the touch, so that the delays are counted from the touch itself.
    double touched = engine.time().time;
    Tap(1, 4);
    EXPECT_EQ(Stored(BOOSTER_TYPE::ROW_BREAKER), 0);
    EXPECT_FALSE(Gone(row[8])) << "the stock drops at the touch, while the row still stands";
    std::vector<double> when(9, -1);
    // The first piece may go within the tap, before a frame has run; it then gets the time of the
    // touch. Otherwise it stays at -1, which means still standing, and the loop below catches it.
    when[0] = Gone(row[0]) ? touched : -1;
    // Nine pieces have eight gaps of 0.1, so the run spans 0.8 seconds and fits well within 1.5.
    while (engine.time().time - touched < 1.5) {
        Frame();
        for (int j = 0; j < 9; ++j)
            if (when[size_t(j)] < 0 && Gone(row[size_t(j)])) when[size_t(j)] = engine.time().time;
    }
    for (int j = 0; j < 9; ++j) {
        // Has to stop at a piece that never went, since its -1 would spoil the difference taken
        // next.
        ASSERT_GE(when[size_t(j)], 0) << "column " << j << " stayed";
        if (j) {
            // The times are read once a frame, so a gap can come out slightly longer or shorter
            // than 0.1; the 0.02 allows for that.
            EXPECT_NEAR(when[size_t(j)] - when[size_t(j - 1)], 0.1, 0.02) << "column " << j;
        }
    }
    Settle();
    EXPECT_EQ(board().moveLeft, 20);
    EXPECT_EQ(Stock(BOOSTER_TYPE::ROW_BREAKER), 0);
}

TEST_F(BoosterTest, ArmingLocksTheOtherButtonsAndASecondPressDisarmsWithoutSpending) {
    Play(kSquare, 1, 25);
    // Every kind gets a stock, so a button that refuses a press below does so because of the armed
    // one and not for want of stock.
    for (const Kind& k : kKinds) GiveStock(k.type, 2);
    ASSERT_TRUE(Click(BOOSTER_TYPE::ROW_BREAKER));
    EXPECT_EQ(board().booster, BOOSTER_TYPE::ROW_BREAKER);
    EXPECT_TRUE(bar().Highlight(BOOSTER_TYPE::ROW_BREAKER)->activeSelf());
    for (const Kind& k : kKinds) {
        if (k.type == BOOSTER_TYPE::ROW_BREAKER) continue;
        EXPECT_FALSE(ButtonOf(k.type)->interactable) << k.button;
        // Click returns false here because the button is not interactable. This differs from a
        // busy board, where the press succeeds and simply arms nothing.
        EXPECT_FALSE(Click(k.type)) << k.button << " could be pressed";
    }
    EXPECT_EQ(board().booster, BOOSTER_TYPE::ROW_BREAKER);
    ASSERT_TRUE(Click(BOOSTER_TYPE::ROW_BREAKER));
    EXPECT_EQ(board().booster, BOOSTER_TYPE::NONE);
    EXPECT_FALSE(bar().Highlight(BOOSTER_TYPE::ROW_BREAKER)->activeSelf());
    for (const Kind& k : kKinds) {
        EXPECT_TRUE(ButtonOf(k.type)->interactable) << k.button;
        // Still 2 for the row breaker as well: arming reserves nothing, and the stock is touched
        // only on use.
        EXPECT_EQ(Stock(k.type), 2) << k.button;
    }
    // A touch now is an ordinary press again: nothing is destroyed.
    Tap(2, 2);
    // A booster that fires sets this lock at the touch, so an open lock shows that the tap was not
    // taken as one.
    EXPECT_FALSE(board().lockSwap);
    EXPECT_NE(At(2, 2), nullptr);
}

TEST_F(BoosterTest, TheButtonsWaitWhileTheBoardIsBusy) {
    Play(kSquare, 1, 25);
    GiveStock(BOOSTER_TYPE::SINGLE_BREAKER, 1);
    // A turn under way, then a popup over the board.
    board().lockSwap = true;
    EXPECT_TRUE(Click(BOOSTER_TYPE::SINGLE_BREAKER));  // the button itself moves...
    EXPECT_EQ(board().booster, BOOSTER_TYPE::NONE);    // ...but arms nothing
    board().lockSwap = false;
    // The lock is off again, so the state alone has to hold the booster back.
    board().state = GAME_STATE::OPENING_POPUP;
    EXPECT_TRUE(Click(BOOSTER_TYPE::SINGLE_BREAKER));
    EXPECT_EQ(board().booster, BOOSTER_TYPE::NONE);
    EXPECT_EQ(Stock(BOOSTER_TYPE::SINGLE_BREAKER), 1);
    // Armed while idle, a touch during a turn is not taken.
    board().state = GAME_STATE::WAITING_USER_SWAP;
    // Armed before the lock goes on; in the other order the press would arm nothing and the tap
    // would prove nothing.
    ASSERT_TRUE(Click(BOOSTER_TYPE::SINGLE_BREAKER));
    board().lockSwap = true;
    Tap(2, 2);
    // The refused touch is not used up: the booster stays armed and the player can touch again
    // once the turn is over.
    EXPECT_EQ(board().booster, BOOSTER_TYPE::SINGLE_BREAKER);
    EXPECT_FALSE(Gone(eng::MakeHandle(At(2, 2))));
    EXPECT_EQ(Stock(BOOSTER_TYPE::SINGLE_BREAKER), 1);
    board().lockSwap = false;
    ASSERT_TRUE(Click(BOOSTER_TYPE::SINGLE_BREAKER));  // disarmed again
    // While the row breaker's run goes on, another booster cannot be armed.
    GiveStock(BOOSTER_TYPE::ROW_BREAKER, 1);
    GiveStock(BOOSTER_TYPE::COLUMN_BREAKER, 1);
    ASSERT_TRUE(Click(BOOSTER_TYPE::ROW_BREAKER));
    // Fires along row 0 and leaves the run unfinished, so here the lock is a real one and not set
    // by the test.
    Tap(0, 0);
    ASSERT_TRUE(board().lockSwap);
    EXPECT_TRUE(Click(BOOSTER_TYPE::COLUMN_BREAKER));
    EXPECT_EQ(board().booster, BOOSTER_TYPE::NONE);
    // Had the column breaker been armed after all, this touch would fire it and its stock would
    // not stay at 1.
    Tap(4, 4);
    Settle();
    EXPECT_EQ(Stock(BOOSTER_TYPE::COLUMN_BREAKER), 1);
    EXPECT_EQ(Stock(BOOSTER_TYPE::ROW_BREAKER), 0);
}

TEST_F(BoosterTest, APieceTheArmedBoosterCannotTakeLeavesItArmedAndTheStockWhole) {
    struct Case {
        BOOSTER_TYPE type;
        int i, j;
        const char* what;
    } cases[] = {
        {BOOSTER_TYPE::RAINBOW_BREAKER, 1, 1, "gingerbread"},
        {BOOSTER_TYPE::RAINBOW_BREAKER, 1, 2, "row breaker"},
        {BOOSTER_TYPE::RAINBOW_BREAKER, 1, 3, "chocolate"},
        {BOOSTER_TYPE::OVEN_BREAKER, 1, 3, "chocolate"},
        {BOOSTER_TYPE::OVEN_BREAKER, 3, 1, "rock candy"},
        {BOOSTER_TYPE::OVEN_BREAKER, 3, 2, "caged cookie"},
    };
    // Each case has a fresh board and a stock of exactly 1, so a single wrong taking shows as 0
    // both in memory and on disk.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Of(c.type).button) + " on a " + c.what);
        Play(kObstacles, 1, 25);
        GiveStock(c.type, 1);
        Item* piece = At(c.i, c.j);
        ASSERT_NE(piece, nullptr);
        eng::Handle<Item> kept = eng::MakeHandle(piece);
        ASSERT_TRUE(Click(c.type));
        Tap(c.i, c.j);
        // Runs a second of play, so that a destruction or a taking that comes late would also be
        // seen.
        Step(1);
        EXPECT_EQ(board().booster, c.type);
        EXPECT_EQ(Stock(c.type), 1);
        EXPECT_EQ(Stored(c.type), 1);
        EXPECT_FALSE(board().lockSwap);
        // For the oven, a refused piece must not be remembered as the first of the pair, or the
        // next touch would exchange it.
        EXPECT_FALSE(board().ovenTouchItem);
        // Checked first because the next line reads through the handle.
        ASSERT_TRUE(kept);
        EXPECT_FALSE(kept->destroying);
    }
}

TEST_F(BoosterTest, TheSingleBreakerOnACagedCookieBreaksTheCageAndOnChocolateTakesALayer) {
    Play(kObstacles, 1, 25);
    GiveStock(BOOSTER_TYPE::SINGLE_BREAKER, 2);
    ASSERT_TRUE(Click(BOOSTER_TYPE::SINGLE_BREAKER));
    Tap(3, 2);
    Settle();
    // The first use is spent on the cage alone: the stock goes from 2 to 1 here and from 1 to 0
    // with the chocolate.
    EXPECT_FALSE(board().GetNode(3, 2)->cage);
    EXPECT_EQ(Stock(BOOSTER_TYPE::SINGLE_BREAKER), 1);
    ASSERT_TRUE(Click(BOOSTER_TYPE::SINGLE_BREAKER));
    // Taken after the first Settle, so it follows the piece that stands at (1, 3) once the board
    // has come to rest.
    eng::Handle<Item> chocolate = eng::MakeHandle(At(1, 3));
    Tap(1, 3);
    Settle();
    // One hit is enough for this chocolate, so the piece itself is gone and not just changed.
    EXPECT_FALSE(chocolate);
    EXPECT_EQ(Stock(BOOSTER_TYPE::SINGLE_BREAKER), 0);
    EXPECT_EQ(board().moveLeft, 20);
}

TEST_F(BoosterTest, TheOvenPicksAPieceLetsItGoAndExchangesTwoFarApart) {
    Play(kOven, 1, 25);
    GiveStock(BOOSTER_TYPE::OVEN_BREAKER, 2);
    ASSERT_TRUE(Click(BOOSTER_TYPE::OVEN_BREAKER));
    // Arming is what must have set this to 0; it is checked before any touch.
    EXPECT_EQ(board().dropTime, 0) << "the oven's first pass scores nothing";
    // A is red and B is blue. The two cells share neither row nor column, so no ordinary swap
    // could bring them together.
    Item* a = At(0, 2);
    Item* b = At(3, 3);
    eng::Handle<Item> ha = eng::MakeHandle(a), hb = eng::MakeHandle(b);
    // Touch A, touch A again: picked, then let go; still armed.
    Tap(0, 2);
    EXPECT_TRUE(board().ovenTouchItem == a);
    EXPECT_TRUE(board().GetNode(0, 2)->ovenActive);
    Tap(0, 2);
    EXPECT_FALSE(board().ovenTouchItem);
    Step(2.0 / 60);  // the highlight goes at the end of the frame
    EXPECT_FALSE(board().GetNode(0, 2)->ovenActive);
    EXPECT_EQ(board().booster, BOOSTER_TYPE::OVEN_BREAKER);
    // Picking and letting go cost nothing, however often they are done.
    EXPECT_EQ(Stock(BOOSTER_TYPE::OVEN_BREAKER), 2);

    // Touch A, then B far away: both marked, they change places in swapTime.
    Tap(0, 2);
    Tap(3, 3);
    EXPECT_TRUE(board().lockSwap);
    EXPECT_TRUE(board().GetNode(0, 2)->ovenActive);
    EXPECT_TRUE(board().GetNode(3, 3)->ovenActive);
    EXPECT_EQ(Stock(BOOSTER_TYPE::OVEN_BREAKER), 2) << "taken only once the exchange is done";
    // Waits for the exchange and two frames more, enough for its end to be handled but with the
    // new line still on the board.
    Step(config().swapTime + 2.0 / 60);
    ASSERT_TRUE(ha && hb);
    // The link runs both ways, from piece to node and from node to piece, and both ends must
    // change together. If only one did, later matching and falling would work from a board that
    // contradicts itself.
    EXPECT_EQ(ha->node.get(), board().GetNode(3, 3));
    EXPECT_EQ(hb->node.get(), board().GetNode(0, 2));
    EXPECT_EQ(board().GetNode(3, 3)->item.get(), ha.get());
    EXPECT_EQ(board().GetNode(0, 2)->item.get(), hb.get());
    // The links alone could be right with the picture wrong, so the piece must also stand at its
    // new node's place, turned into world coordinates.
    EXPECT_TRUE(Near(ha->gameObject()->position(), board().GetNode(3, 3)->gameObject()->TransformPoint(
                                                         board().NodeLocalPosition(3, 3))));
    EXPECT_FALSE(board().GetNode(0, 2)->ovenActive);
    EXPECT_FALSE(board().GetNode(3, 3)->ovenActive);
    EXPECT_EQ(Stock(BOOSTER_TYPE::OVEN_BREAKER), 1);
    EXPECT_EQ(Stored(BOOSTER_TYPE::OVEN_BREAKER), 1);
    EXPECT_EQ(board().booster, BOOSTER_TYPE::NONE);

    // The blue line it made goes, and its pass scores nothing.
    std::vector<eng::Handle<Item>> line{eng::MakeHandle(At(0, 0)), eng::MakeHandle(At(0, 1)), hb};
    // Follows the two blue pieces of row 0 and the one brought to (0, 2). The loop stops on the
    // frame where the last of them goes, so the score is read before Settle lets later matches add
    // to it. The 120 frames only bound the wait if the line stays.
    for (int f = 0; f < 120 && (line[0] || line[1] || line[2]); ++f) Frame();
    EXPECT_FALSE(line[0] || line[1] || line[2]) << "the line was not destroyed";
    EXPECT_EQ(board().score, 0);
    Settle();
    EXPECT_EQ(board().moveLeft, 20);
    ASSERT_TRUE(ha);
    // Red at (3, 3) makes row 3 read p r o r r and column 3 read g r g r g, so no line forms
    // there. An ordinary swap may need a line on its own account; the oven's exchange is not
    // undone.
    EXPECT_EQ(ha->node.get(), board().GetNode(3, 3)) << "the exchange stands without a line there";
}

TEST_F(BoosterTest, DisarmingTheOvenLetsGoOfThePickedPiece) {
    Play(kOven, 1, 25);
    GiveStock(BOOSTER_TYPE::OVEN_BREAKER, 1);
    ASSERT_TRUE(Click(BOOSTER_TYPE::OVEN_BREAKER));
    Tap(1, 1);
    ASSERT_TRUE(board().GetNode(1, 1)->ovenActive);
    ASSERT_TRUE(Click(BOOSTER_TYPE::OVEN_BREAKER));
    EXPECT_EQ(board().booster, BOOSTER_TYPE::NONE);
    EXPECT_FALSE(board().ovenTouchItem);
    // No Step is run before this check, whereas letting go by a second touch is given two frames
    // for the highlight to clear.
    EXPECT_FALSE(board().GetNode(1, 1)->ovenActive) << "the highlight stayed on the board";
    // Armed again, the first touch picks afresh.
    ASSERT_TRUE(Click(BOOSTER_TYPE::OVEN_BREAKER));
    Tap(4, 4);
    EXPECT_TRUE(board().ovenTouchItem == At(4, 4));
    // If (1, 1) were still held, the touch at (4, 4) would count as the second of the pair and
    // start an exchange, with the lock on.
    EXPECT_FALSE(board().lockSwap);
    EXPECT_EQ(Stock(BOOSTER_TYPE::OVEN_BREAKER), 1);
}

TEST_F(BoosterTest, TheSingleBreakerOnARainbowTakesEveryPieceOfADrawnColour) {
    // The drawn colour is one of the level's five.
    Play("cookies: 1,1,1,1,1,0\ncookies_weight: 1,1,1,1,1,0\ntarget_1: 2,99,5\nb. g. o. p. r.\ng. o. p. r. b.\no. p. @@ b. g.\np. r. b. g. o.\nr. b. g. o. p.\n", 3, 25);
    GiveStock(BOOSTER_TYPE::SINGLE_BREAKER, 1);
    std::map<int, std::vector<eng::Handle<Item>>> byColour;
    // Groups the cookies by colour before the touch. Only these pieces are followed; those that
    // drop in later are not in the lists, so they cannot make a cleared colour look unfinished.
    for (Item* p : board().GetListItems())
        if (p && p->IsCookie()) byColour[p->color].push_back(eng::MakeHandle(p));
    ASSERT_TRUE(Click(BOOSTER_TYPE::SINGLE_BREAKER));
    Tap(2, 2);
    Settle();
    int wholeColours = 0;
    for (auto& [colour, pieces] : byColour) {
        bool all = true;
        for (auto& p : pieces) all = all && !p;
        // The bool adds 1 for a colour with no piece left. Each list has at least one entry, since
        // an entry creates it, so an empty group cannot count as cleared.
        wholeColours += all;
    }
    // At least one and not exactly one: the test does not know which colour was drawn, and matches
    // in the refill may finish off another.
    EXPECT_GE(wholeColours, 1) << "no colour went as a whole";
    EXPECT_EQ(Stock(BOOSTER_TYPE::SINGLE_BREAKER), 0);
}

TEST_F(BoosterTest, WithNoStockTheButtonOpensThePurchasePopupsOpener) {
    // No stock is given: the player data starts in an empty folder, so every stock is 0.
    Play(kSquare, 1, 25);
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.button);
        PopupOpener* opener = bar().Opener(k.type);
        ASSERT_NE(opener, nullptr);
        EXPECT_EQ(opener->popupTemplate, Booster::PurchasePopup(k.type));
    }
    // Spells one path out in full, because the loop above compares the openers only with what
    // PurchasePopup itself returns.
    EXPECT_EQ(Booster::PurchasePopup(BOOSTER_TYPE::RAINBOW_BREAKER), "Prefabs/PlayScene/RainbowBoosterPopup");
    // Until the shop's popups exist the press shows nothing and leaves the board playable.
    ASSERT_FALSE(eng::Resources::Exists(Booster::PurchasePopup(BOOSTER_TYPE::SINGLE_BREAKER)));
    {
        // Lives in a block of its own so that it hears only this one press.
        LogCapture log;
        ASSERT_TRUE(Click(BOOSTER_TYPE::SINGLE_BREAKER));
        EXPECT_TRUE(log.errors.empty()) << log.errors.front();
        EXPECT_TRUE(log.warnings.empty()) << log.warnings.front();
    }
    EXPECT_EQ(board().booster, BOOSTER_TYPE::NONE);
    EXPECT_EQ(board().state, GAME_STATE::WAITING_USER_SWAP);
    EXPECT_EQ(Popup::Topmost(engine), nullptr);
    EXPECT_EQ(Stock(BOOSTER_TYPE::SINGLE_BREAKER), 0);
    // With a popup behind the opener the same press opens it over the board.
    bar().Opener(BOOSTER_TYPE::SINGLE_BREAKER)->popupTemplate = "Prefabs/PlayScene/SettingsPopup";
    // The same button and the same empty stock as before; only the template differs, so the popup
    // is due to the opener.
    ASSERT_TRUE(Click(BOOSTER_TYPE::SINGLE_BREAKER));
    ASSERT_NE(Popup::Topmost(engine), nullptr);
    EXPECT_EQ(Popup::Topmost(engine)->gameObject()->name, "SettingsPopup(Clone)");
    // This is the state that keeps boosters from being armed, so the bar stays idle beneath the
    // popup.
    EXPECT_EQ(board().state, GAME_STATE::OPENING_POPUP);
    EXPECT_EQ(board().booster, BOOSTER_TYPE::NONE);
}

TEST_F(BoosterTest, TheBarShowsTheButtonsTheLevelHasReachedWithTheirStocks) {
    // Levels 6 and 7 stand on either side of the first button's arrival, and 17 and 18 on either
    // side of the rainbow breaker's.
    struct Case {
        int level;
        std::set<BOOSTER_TYPE> shown;
    } cases[] = {
        {6, {}},
        {7, {BOOSTER_TYPE::SINGLE_BREAKER}},
        {12, {BOOSTER_TYPE::SINGLE_BREAKER, BOOSTER_TYPE::ROW_BREAKER}},
        {17, {BOOSTER_TYPE::SINGLE_BREAKER, BOOSTER_TYPE::ROW_BREAKER, BOOSTER_TYPE::COLUMN_BREAKER}},
        {18,
         {BOOSTER_TYPE::SINGLE_BREAKER, BOOSTER_TYPE::ROW_BREAKER, BOOSTER_TYPE::COLUMN_BREAKER,
          BOOSTER_TYPE::RAINBOW_BREAKER}},
        {25,
         {BOOSTER_TYPE::SINGLE_BREAKER, BOOSTER_TYPE::ROW_BREAKER, BOOSTER_TYPE::COLUMN_BREAKER,
          BOOSTER_TYPE::RAINBOW_BREAKER, BOOSTER_TYPE::OVEN_BREAKER}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        int n = 1;
        // The kinds get 1 to 5 in the order of kKinds, all different, so a label showing another
        // kind's stock is caught. They are saved before Play, which makes the bar read them as it
        // starts.
        for (const Kind& k : kKinds) (data().*k.save)(n++);
        Play(kSquare, 1, c.level);
        n = 1;
        for (const Kind& k : kKinds) {
            bool shown = c.shown.count(k.type) > 0;
            EXPECT_EQ(bar().Button(k.type)->activeInHierarchy(), shown) << k.button;
            if (shown) {
                EXPECT_EQ(bar().Amount(k.type)->text, std::to_string(n)) << k.button;
            }
            EXPECT_FALSE(bar().Highlight(k.type)->activeSelf());
            // Counts on for hidden buttons too, to keep step with the numbers saved above: the
            // oven breaker is compared with 5, and only at level 25.
            ++n;
        }
        // With no button to show, as at level 6, the panel must go as well.
        EXPECT_EQ(bar().panel->activeSelf(), !c.shown.empty()) << "an empty panel";
    }
}

TEST_F(BoosterTest, TheConsoleArmsByClickFiresByTapAndReportsTheBooster) {
    EXPECT_EQ(console.Execute("set column_breaker 1"), "ok\n");
    EXPECT_EQ(console.Execute("set column_breaker -1"), "error: column_breaker takes a count, 0 or more\n");
    EXPECT_EQ(console.Execute("set column_breaker lots"), "error: column_breaker takes a count, 0 or more\n");
    // Still the 1 from the first command: the two refused values have changed nothing on disk.
    EXPECT_EQ(Stored(BOOSTER_TYPE::COLUMN_BREAKER), 1);
    Play(kSquare, 1, 25);
    EXPECT_EQ(bar().Amount(BOOSTER_TYPE::COLUMN_BREAKER)->text, "1");
    EXPECT_EQ(console.Execute("click ColumnBooster"), "ok\n");
    EXPECT_NE(console.Execute("state").find("booster=COLUMN_BREAKER\n"), std::string::npos);
    // The tap below is at row 4, column 3, the other end of this column, so the piece at the top
    // goes only if the whole column is taken.
    eng::Handle<Item> top = eng::MakeHandle(At(0, 3));
    EXPECT_EQ(console.Execute("tap 4 3"), "ok tapped\n");
    // Already NONE before settle is run: the booster is disarmed by the touch and not by the end
    // of its run.
    EXPECT_NE(console.Execute("state").find("booster=NONE\n"), std::string::npos);
    EXPECT_EQ(console.Execute("settle"), "ok\n");
    EXPECT_FALSE(top);
    EXPECT_EQ(Stock(BOOSTER_TYPE::COLUMN_BREAKER), 0);
}

TEST_F(BoosterTest, ABoosterThatReachesTheLastTargetEndsTheLevel) {
    // One blue cookie to collect: the single breaker takes it.
    Play("target_1: 2,1,1\nmoves: 5\ng. o. p. r.\no. b. r. g.\np. r. g. o.\n", 1, 25);
    GiveStock(BOOSTER_TYPE::SINGLE_BREAKER, 1);
    ASSERT_TRUE(Click(BOOSTER_TYPE::SINGLE_BREAKER));
    // Takes the blue cookie at (1, 1), the only one on the board at the start. No swap is made and
    // the level allows 5 moves, so it can end only through its target.
    Tap(1, 1);
    std::string error;
    ASSERT_TRUE(console.Settle(error)) << error;
    EXPECT_EQ(board().target1Left, 0);
    // The popup state marks the end of the level, which has to be noticed after a booster just as
    // after a swap.
    EXPECT_EQ(board().state, GAME_STATE::OPENING_POPUP) << "the level did not end";
    EXPECT_EQ(Stored(BOOSTER_TYPE::SINGLE_BREAKER), 0);
}
