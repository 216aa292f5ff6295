// Rainbow combinations: the pieces of one colour go one at a time, converted
// breakers go off one at a time with a refill after each, two rainbows clear the
// board column by column; the board is held in DESTROYING_ITEMS meanwhile.
#include "tests/specials/SpecialsFixture.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "core/ItemTypeRules.h"

namespace {
using D = app::PlayConsole::Direction;
constexpr double kFrameTime = 1.0 / 60;

// When each watched piece started to go (-1: not yet).
struct Starts {
    std::vector<eng::Handle<Item>> pieces;
    std::vector<double> at;
    void Add(Item* p) {
        pieces.push_back(eng::MakeHandle(p));
        at.push_back(-1);
    }
    void Look(double now) {
        for (size_t k = 0; k < pieces.size(); ++k)
            if (at[k] < 0 && (!pieces[k] || pieces[k]->destroying)) at[k] = now;
    }
    bool All() const {
        return std::all_of(at.begin(), at.end(), [](double t) { return t >= 0; });
    }
};

// One frame apart at most, either way.
::testing::AssertionResult About(double actual, double expected) {
    if (std::abs(actual - expected) <= kFrameTime * 1.5) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is not about " << expected;
}
}  // namespace

class RainbowTest : public SpecialsFixture {
protected:
    // Yellow here: the rainbow at (3, 3), its yellow partner at (3, 4), a yellow
    // column breaker alone in column 0 and a yellow gingerbread.
    std::string SameColourBoard() { return Grid(7, 7, {{{3, 3}, "@@"}, {{5, 0}, "|"}, {{1, 2}, "Gy"}}); }
};

class SameColourTest : public RainbowTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SameColourTest, EveryPieceOfTheCookiesColourGoesOneByOneWhileTheBoardIsHeld) {
    const bool rainbowDragged = GetParam();
    Play(SameColourBoard());
    Pieces kept = Keep();
    Starts yellow;
    for (int i = 0; i < 7; ++i)
        for (int j = 0; j < 7; ++j)
            if (At(i, j)->color == 6) yellow.Add(At(i, j));
    ASSERT_EQ(yellow.pieces.size(), 7u) << "breaker and gingerbread included";
    eng::Handle<Item> rainbow = eng::MakeHandle(At(3, 3));

    if (rainbowDragged) Drag(3, 3, D::right);
    else Drag(3, 4, D::left);
    UntilSwapped();
    const double swapped = engine.time().time;
    EXPECT_TRUE(rainbow->destroying) << "the rainbow goes at once";
    EXPECT_EQ(board().state, GAME_STATE::DESTROYING_ITEMS);
    EXPECT_EQ(board().matching, 1) << "only the list routine, counted as a routine of the turn";
    EXPECT_EQ(board().moveLeft, 19);

    double restored = -1;
    std::string goneWhenRestored;
    for (int f = 0; f < 600 && restored < 0; ++f) {
        Frame();
        yellow.Look(engine.time().time);
        if (board().state != GAME_STATE::DESTROYING_ITEMS) {
            restored = engine.time().time;
            goneWhenRestored = Gone(kept);
        } else {
            ASSERT_TRUE(board().lockSwap);
        }
    }
    ASSERT_TRUE(yellow.All());
    EXPECT_EQ(board().state, GAME_STATE::WAITING_USER_SWAP) << "the state found is restored";
    // In board order, 0.1 s apart, the first 0.1 s after the swap.
    std::vector<double> order = yellow.at;
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
    EXPECT_TRUE(About(order.front() - swapped, 0.1));
    for (size_t k = 1; k < order.size(); ++k) EXPECT_TRUE(About(order[k] - order[k - 1], 0.1)) << k;
    EXPECT_TRUE(About(restored - order.back(), 0.1));
    // The yellows, the rainbow and the column of the yellow column breaker; nothing else.
    EXPECT_EQ(goneWhenRestored,
              "x......\n"
              "x.x..x.\n"
              "x......\n"
              "xx.xx..\n"
              "x......\n"
              "x..x..x\n"
              "x......\n");
    EXPECT_EQ(board().matching, 1) << "the list has handed over to a destroy routine";
    ExpectSettledTurn();
}

INSTANTIATE_TEST_SUITE_P(BothOrders, SameColourTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "RainbowDragged" : "CookieDragged"; });

TEST_F(RainbowTest, ABreakerTurnsOnlyThePlainCookiesOfItsColourWhichThenGoOffOneAtATime) {
    // Two plain yellows, in lines that reach neither each other, the gingerbread nor
    // the breaker; the pattern's other yellows are recoloured.
    Play(Grid(7, 7,
              {{{3, 3}, "@@"}, {{3, 4}, "-"}, {{3, 1}, "Gy"}, {{1, 5}, "o."}, {{5, 3}, "b."}, {{5, 6}, "o."}}));
    ASSERT_TRUE(board().GetMatches(FIND_DIRECTION::NONE, 3).empty());
    eng::Handle<Item> breaker = eng::MakeHandle(At(3, 4));
    eng::Handle<Item> gingerbread = eng::MakeHandle(At(3, 1));
    Drag(3, 3, D::right);
    UntilSwapped();
    const double swapped = engine.time().time;

    ASSERT_EQ(board().changingList.size(), 2u);
    Starts converted;
    for (auto& h : board().changingList) {
        ASSERT_TRUE(h);
        EXPECT_TRUE(h->type == ITEM_TYPE::COOKIE_6_ROW_BREAKER || h->type == ITEM_TYPE::COOKIE_6_COLUMN_BREAKER);
        EXPECT_FALSE(h->destroying);
        converted.Add(h.get());
    }
    EXPECT_EQ(converted.pieces[0], At(1, 2));
    EXPECT_EQ(converted.pieces[1], At(5, 0));
    EXPECT_EQ(gingerbread->type, ITEM_TYPE::GINGERBREAD_6);
    EXPECT_EQ(breaker->type, ITEM_TYPE::COOKIE_6_ROW_BREAKER) << "the swapped breaker is left as it is";
    EXPECT_EQ(board().state, GAME_STATE::DESTROYING_ITEMS);

    bool refilledBetween = false;
    for (int f = 0; f < 600 && board().state == GAME_STATE::DESTROYING_ITEMS; ++f) {
        Frame();
        converted.Look(engine.time().time);
        if (converted.at[0] >= 0 && converted.at[1] < 0 && board().droppingItems > 0) refilledBetween = true;
    }
    ASSERT_TRUE(converted.All());
    EXPECT_TRUE(About(converted.at[0] - swapped, 0.5));
    EXPECT_GE(converted.at[1] - converted.at[0], config().destroyTime);
    EXPECT_TRUE(refilledBetween) << "the board is refilled after each one";
    EXPECT_EQ(board().state, GAME_STATE::WAITING_USER_SWAP);
    ASSERT_TRUE(breaker);
    EXPECT_FALSE(breaker->destroying);
    EXPECT_TRUE(gingerbread);
    ExpectSettledTurn();
}

TEST_F(RainbowTest, TwoRainbowsClearTheBoardColumnByColumnAndLeaveCollectibles) {
    Play(Grid(7, 7, {{{3, 3}, "@@"}, {{3, 4}, "@@"}, {{6, 5}, "K1"}, {{2, 0}, "K2"}}));
    std::vector<Starts> columns(7);
    for (int i = 0; i < 7; ++i)
        for (int j = 0; j < 7; ++j)
            if (!At(i, j)->IsCollectible()) columns[size_t(j)].Add(At(i, j));
    eng::Handle<Item> k1 = eng::MakeHandle(At(6, 5)), k2 = eng::MakeHandle(At(2, 0));
    eng::Handle<Item> dragged = eng::MakeHandle(At(3, 3)), other = eng::MakeHandle(At(3, 4));
    Drag(3, 3, D::right);
    UntilSwapped();
    const double swapped = engine.time().time;
    EXPECT_TRUE(dragged->destroying);
    EXPECT_TRUE(other->destroying);
    for (auto& c : columns) c.Look(swapped);
    for (int f = 0; f < 120; ++f) {
        Frame();
        for (auto& c : columns) c.Look(engine.time().time);
    }
    for (size_t j = 0; j < columns.size(); ++j) {
        ASSERT_TRUE(columns[j].All()) << "column " << j;
        for (size_t k = 0; k < columns[j].at.size(); ++k) {
            // The rainbows went with the swap; every other piece with its column.
            bool rainbow = columns[j].pieces[k] == dragged || columns[j].pieces[k] == other;
            EXPECT_TRUE(About(columns[j].at[k] - swapped, rainbow ? 0 : 0.2 * double(j)))
                << "column " << j << " piece " << k;
        }
    }
    ExpectSettledTurn();
    EXPECT_TRUE(k1 && k2) << "collectibles stay";
    EXPECT_FALSE(k1->destroying || k2->destroying);
}

TEST_F(RainbowTest, ABlastReachingARainbowTakesARandomColourOfTheLevelWithIt) {
    // Only red cookies in the level, so the colour drawn is red; no refill.
    // The column breaker ends in column 0: its big blast hits column 0 twice,
    // which sweeps the rainbow's colour only once.
    Play(Grid(8, 7, {{{4, 1}, "|"}, {{4, 0}, "*"}, {{2, 0}, "@@"}}, "cookies: 0,0,0,0,1,0", true));
    ASSERT_TRUE(board().GetMatches(FIND_DIRECTION::NONE, 3).empty());
    Pieces kept = Keep();
    Drag(4, 1, D::left);
    UntilSwapped();
    for (int f = 0; f < 120 && board().sameColorList.empty(); ++f) Frame();
    ASSERT_FALSE(board().sameColorList.empty()) << "the rainbow took no colour";
    std::set<Item*> listed;
    for (auto& h : board().sameColorList) {
        ASSERT_TRUE(h);
        EXPECT_EQ(h->color, 5);
        EXPECT_TRUE(listed.insert(h.get()).second) << "a piece listed twice";
    }
    int reds = 0;
    for (Item* p : board().GetListItems()) reds += p && p->color == 5;
    EXPECT_EQ(int(listed.size()), reds);

    std::string gone;
    for (int f = 0; f < 600 && gone.empty(); ++f) {
        Frame();
        if (board().state != GAME_STATE::DESTROYING_ITEMS) gone = Gone(kept);
    }
    // Columns 0 and 1 and every red (the cells where (i + 2j) mod 6 is 4).
    EXPECT_EQ(gone,
              "-------\n"
              "xx.....\n"
              "xx..x..\n"
              "xx.....\n"
              "xx.x..x\n"
              "xx.....\n"
              "xxx..x.\n"
              "xx.....\n");
    ExpectSettledTurn();
}

TEST_F(RainbowTest, OverlappingListsHoldTheBoardUntilTheLastEndsAndTheTurnStillEnds) {
    // The red sweep reaches a red row breaker whose row holds a second rainbow: its
    // yellow sweep (the level's only colour) works through the same list, and with
    // this many yellows it is the one to end last.
    Play(Grid(8, 7, {{{2, 3}, "@@"}, {{6, 2}, "-"}, {{6, 0}, "@@"}, {{7, 0}, "y."}}, "moves: 1\ncookies: 0,0,0,0,0,1",
              true));
    ASSERT_TRUE(board().GetMatches(FIND_DIRECTION::NONE, 3).empty());
    std::vector<eng::Handle<Item>> yellows;
    for (Item* p : board().GetListItems())
        if (p && p->color == 6) yellows.push_back(eng::MakeHandle(p));
    Drag(2, 3, D::right);
    UntilSwapped();
    int listsSeen = 0;
    size_t lastSize = 0;
    bool freedEarly = false;
    for (int f = 0; f < 600 && board().state == GAME_STATE::DESTROYING_ITEMS; ++f) {
        Frame();
        if (board().sameColorList.size() > lastSize && lastSize > 0) ++listsSeen;
        lastSize = board().sameColorList.size();
        if (!board().lockSwap) freedEarly = true;
    }
    EXPECT_EQ(listsSeen, 1) << "the second rainbow added its colour to the list";
    EXPECT_FALSE(freedEarly);
    for (auto& h : yellows) EXPECT_TRUE(!h || h->destroying) << "every yellow went, also after the red sweep ended";
    Settle();
    EXPECT_EQ(board().moveLeft, 0);
    EXPECT_EQ(board().state, GAME_STATE::OPENING_POPUP) << "the last move's turn ends the level";
}

TEST_F(RainbowTest, TheBoardStaysLockedUntilTheLastConvertedPieceHasGone) {
    // The first converted red, row or column breaker alike, reaches a rainbow: its
    // sweep ends in a destroy routine long before the other converted reds are done.
    Play(Grid(7, 7, {{{4, 4}, "@@"}, {{4, 3}, "-"}, {{0, 4}, "@@"}, {{1, 2}, "@@"}}));
    ASSERT_TRUE(board().GetMatches(FIND_DIRECTION::NONE, 3).empty());
    Drag(4, 4, D::left);
    UntilSwapped();
    ASSERT_EQ(board().changingList.size(), 8u);
    bool sawSweep = false;
    for (int f = 0; f < 3000 && !board().changingList.empty(); ++f) {
        Frame();
        if (board().changingList.empty()) break;  // the list routine ended in this frame
        sawSweep = sawSweep || !board().sameColorList.empty();
        ASSERT_TRUE(board().lockSwap) << "freed while converted pieces are still going, at " << engine.time().time;
        ASSERT_EQ(board().state, GAME_STATE::DESTROYING_ITEMS);
    }
    EXPECT_TRUE(sawSweep);
    EXPECT_TRUE(board().changingList.empty());
    ExpectSettledTurn();
}
