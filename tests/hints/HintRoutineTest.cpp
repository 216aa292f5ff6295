// The hint routines in the play scene on the virtual clock: the delay and the
// repeat of the shake, hiding on a swap, hints off, no search without moves, the
// reshuffle of a board without a move behind its popup, a board that can never
// have a move, and routines stopped early.
#include <cmath>

#include "core/ItemTypeRules.h"
#include "core/LevelLoader.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Tween.h"
#include "meta/screens/Popup.h"
#include "tests/core/LogCapture.h"
#include "tests/turn/TurnFixture.h"

namespace {
// One move only: the red at (3, 2) up, next to the reds at (2, 1) and (2, 0).
const char* kOneMove = R"(cookies: 1,1,1,1,1,0
target_1: 2,99,1
b. g. b. g. b.
o. p. o. p. o.
r. r. b. g. b.
o. p. r. p. o.
b. g. b. g. b.
)";

// No swap makes a line: four colours tiled by row and column parity, with a lone
// breaker, a caged cookie, a chocolate and a marshmallow.
const char* kNoMove = R"(cookies: 1,1,1,1,0,0
target_1: 2,99,1
b. g. b. g. b. mm
o. p. o. p. o. p.
b. g. b* g. b. g.
o. p. o. p.^ o. p.
b. g. b. g. b. g.
o. p. o. p. o. C2
)";
}  // namespace

class HintRoutineTest : public TurnFixture {
protected:
    void SetUp() override {
        TurnFixture::SetUp();
        config().showHint = true;
        config().hintDelay = 2;
    }

    // A piece that is not falling or swapping is animated only by the hint: its shake,
    // then the turn back upright.
    bool Animated(Item* p) { return p && eng::Tween::Count(p->gameObject()) > 0; }
    bool AnyAnimated() {
        for (Item* p : board().GetListItems())
            if (Animated(p)) return true;
        return false;
    }
    // Game times, from now, at which a shake starts: pieces animated for more than
    // half a second (turning back upright alone takes 0.2 s).
    std::vector<double> ShakeStarts(double seconds) {
        std::vector<double> out;
        double start = engine.time().time, began = AnyAnimated() ? 0 : -1;
        auto close = [&](double now) {
            if (began >= 0 && now - began > 0.5) out.push_back(began);
            began = -1;
        };
        while (engine.time().time - start < seconds - 1e-9) {
            Frame();
            double now = engine.time().time - start;
            if (!AnyAnimated()) close(now);
            else if (began < 0) began = now;
        }
        close(seconds);
        return out;
    }
    std::string Hint() { return console.HintText(); }
};

TEST_F(HintRoutineTest, TheSuggestionShakesAfterTheDelayAndAgainWhileThePlayerIsIdle) {
    Play(kOneMove);
    EXPECT_EQ(Hint(), "3,2 2,1 2,0\n");
    // Search, wait hintDelay, shake for 1 s while waiting 1.5 s, search again ...
    auto starts = ShakeStarts(10);
    ASSERT_EQ(starts.size(), 3u);
    EXPECT_NEAR(starts[0], 2.0, 0.05);
    EXPECT_NEAR(starts[1], 5.5, 0.05);
    EXPECT_NEAR(starts[2], 9.0, 0.05);
    // ... shaking exactly the suggested pieces, which end upright.
    Step(2.8);  // 0.3 s into the next shake
    EXPECT_EQ(Hint(), "3,2 2,1 2,0\n");
    bool swung = false;
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j) {
            bool suggested = (i == 3 && j == 2) || (i == 2 && j < 2);
            EXPECT_EQ(Animated(At(i, j)), suggested) << i << ", " << j;
            swung = swung || std::fabs(At(i, j)->gameObject()->localRotation()) > 1;
        }
    EXPECT_TRUE(swung);
    Step(1.0);
    EXPECT_FALSE(AnyAnimated());
    for (Item* p : board().GetListItems()) EXPECT_EQ(p->gameObject()->localRotation(), 0.0f);
}

TEST_F(HintRoutineTest, AnySwapHidesTheSuggestionUntilThePlayerIsIdleAgain) {
    Play(kOneMove);
    Step(2.3);
    ASSERT_TRUE(AnyAnimated());
    std::vector<eng::Handle<Item>> shaken = board().hintItems;
    // Blue and green in the top row make nothing: the pair goes there and back.
    Drag(0, 0, Dir::right);
    EXPECT_TRUE(board().hintItems.empty());
    Step(0.25);
    for (auto& h : shaken) {
        ASSERT_TRUE(h.get());
        EXPECT_EQ(h->gameObject()->localRotation(), 0.0f);
        EXPECT_EQ(eng::Tween::Count(h->gameObject()), 0);
    }
    Settle();
    EXPECT_EQ(board().moveLeft, 20);
    // Idle again: the suggestion comes back.
    auto starts = ShakeStarts(8);
    ASSERT_FALSE(starts.empty());
    EXPECT_EQ(Hint(), "3,2 2,1 2,0\n");
}

TEST_F(HintRoutineTest, WithHintsOffNothingShakesAndABoardWithoutAMoveStaysAsItIs) {
    config().showHint = false;
    for (const char* level : {kOneMove, kNoMove}) {
        Play(level);
        std::string before = Text();
        EXPECT_TRUE(ShakeStarts(20).empty());
        EXPECT_EQ(Text(), before);
        EXPECT_EQ(board().state, GAME_STATE::WAITING_USER_SWAP);
        EXPECT_FALSE(board().lockSwap);
        EXPECT_EQ(engine.Find(Board::kNoMatchesPopup), nullptr);
        EXPECT_TRUE(board().hintItems.empty());
    }
}

TEST_F(HintRoutineTest, WithNoMoveLeftTheSearchStopsUntilMoreMovesAreBought) {
    Play(kOneMove);
    board().moveLeft = 0;
    // The shake already waiting goes ahead; the search after it stops and stays stopped.
    EXPECT_EQ(ShakeStarts(4).size(), 1u);
    EXPECT_EQ(board().checkHintCall, 1);
    board().Hint();
    EXPECT_EQ(board().checkHintCall, 1);
    EXPECT_TRUE(ShakeStarts(10).empty());
    // Buying moves clears the guard and searches again.
    board().checkHintCall = 0;
    board().moveLeft = 5;
    board().Hint();
    EXPECT_EQ(board().checkHintCall, 0);
    EXPECT_EQ(board().hintItems.size(), 3u);
    auto starts = ShakeStarts(3);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_NEAR(starts[0], 2.0, 0.05);
}

TEST_F(HintRoutineTest, ABoardWithoutAMoveIsReshuffledBehindTheNoMatchesPopup) {
    auto r = LevelText::Parse(kNoMove);
    ASSERT_TRUE(r.ok());
    engine.random().Seed(3);
    std::string error;
    ASSERT_TRUE(console.LoadDefinition(r.level, 50, error)) << error;
    // The target popup's time, then the search finds nothing.
    double start = -1;
    for (int f = 0; f < 300 && start < 0; ++f) {
        Frame();
        if (board().state == GAME_STATE::NO_MATCHES_REGENERATING) start = engine.time().time;
    }
    ASSERT_GE(start, 0) << "no reshuffle began";
    EXPECT_TRUE(board().lockSwap);
    eng::GameObject* popup = engine.Find(Board::kNoMatchesPopup);
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->parent(), nullptr);
    EXPECT_NE(popup->parent()->GetComponent<eng::Canvas>(), nullptr) << "the popup lies under the UI root";
    ASSERT_TRUE(board().noMatchesPopup.get()) << "the scene gives the board its opener";
    eng::Handle<eng::GameObject> shown = eng::MakeHandle(popup);

    std::vector<eng::Handle<Item>> pieces;
    std::vector<ITEM_TYPE> types;
    for (Item* p : board().GetListItems()) {
        pieces.push_back(eng::MakeHandle(p));
        types.push_back(p ? p->type : ITEM_TYPE::NONE);
    }
    auto opened = [&] { return shown.get() ? shown->GetComponent<Popup>() : nullptr; };
    auto since = [&] { return engine.time().time - start; };
    eng::Camera* camera = eng::Camera::main();
    float width = 2 * camera->orthographicSize * float(engine.screenWidth) / float(engine.screenHeight);
    float leftmost = 0;
    bool fadedIn = false, closing = false;
    while (board().state == GAME_STATE::NO_MATCHES_REGENERATING && since() < 10) {
        Frame();
        leftmost = std::min(leftmost, board().gameObject()->position().x);
        if (Popup* p = opened(); p && since() > 0.4 && since() < 0.9)
            fadedIn = !p->closing() && p->gameObject()->localScale().x == 1.0f;
        if (Popup* p = opened(); p && since() > 1.1 && since() < 1.3) closing = p->closing();
        if (since() > 1.55 && since() < 1.6) {
            EXPECT_FALSE(shown.get()) << "the popup is gone before the board slides";
        }
        if (since() > 1.55 && since() < 1.95) {
            EXPECT_LT(board().gameObject()->position().x, -0.1f);
        }
    }
    EXPECT_TRUE(fadedIn);
    EXPECT_TRUE(closing);
    EXPECT_NEAR(since(), 2.5, 0.1) << "popup 1 s, close 0.5 s, out 0.5 s, recolour, back 0.5 s";
    EXPECT_LE(leftmost, -width) << "one screen width to the left";
    EXPECT_EQ(board().gameObject()->position().x, 0.0f);
    EXPECT_EQ(board().state, GAME_STATE::WAITING_USER_SWAP);
    Settle();

    // A move, no line, and only the movable plain cookies took new colours, in place.
    EXPECT_NE(Hint(), "none\n") << Text();
    EXPECT_TRUE(board().GetMatches(FIND_DIRECTION::NONE, 3).empty()) << Text();
    std::vector<Item*> now = board().GetListItems();
    for (size_t k = 0; k < now.size(); ++k) {
        EXPECT_EQ(now[k], pieces[k].get()) << "cell " << k << " kept its piece";
        if (!ItemTypeRules::IsCookie(types[k]) || !now[k]->Movable()) {
            EXPECT_EQ(now[k]->type, types[k]) << "cell " << k;
        } else {
            EXPECT_TRUE(now[k]->IsCookie());
            EXPECT_GE(now[k]->color, 1);
            EXPECT_LE(now[k]->color, 4);
        }
    }
    EXPECT_EQ(Code(3, 3), "p.^");
    EXPECT_EQ(Code(2, 2), "b*");
    EXPECT_EQ(Code(5, 5), "C2");
    EXPECT_EQ(Code(0, 5), "mm");
    EXPECT_EQ(board().moveLeft, 20);
}

TEST_F(HintRoutineTest, ABoardThatCanHaveNoMoveEndsTheLevelWithAMessageInsteadOfSpinning) {
    struct Case {
        const char* name;
        const char* level;
        const char* says;
    };
    const Case cases[] = {
        {"two cookies that can move", "target_1: 2,99,1\nb. g. C1 C1\nC1 C1 C1 C1\nC1 C1 C1 C1\n", "tried 200"},
        {"none that can move", "target_1: 2,99,1\nb.^ g.^ b.^\ng.^ b.^ g.^\n", "no cookie can take a new colour"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        double start = engine.time().time;
        Play(c.level);
        EXPECT_LT(engine.time().time - start, 10.0);
        EXPECT_TRUE(log.ErrorMentions({"level 50", "no swap can make a line", c.says})) << c.name;
        EXPECT_EQ(board().moveLeft, 0);
        EXPECT_EQ(board().state, GAME_STATE::OPENING_POPUP) << "the level is lost";
        EXPECT_EQ(board().gameObject()->position().x, 0.0f);
        // Nothing searches again.
        EXPECT_TRUE(ShakeStarts(10).empty());
        EXPECT_EQ(board().state, GAME_STATE::OPENING_POPUP);
    }
}

TEST_F(HintRoutineTest, ARoutineStoppedEarlyLowersItsGuard) {
    Play(kOneMove);
    EXPECT_EQ(board().showHintCall, 1) << "the shake waits its delay";
    board().StopAllCoroutines();
    EXPECT_EQ(board().showHintCall, 0);
    // The show routine a swapped-back piece runs goes with the piece.
    Item* piece = At(4, 4);
    piece->StartCoroutine(board().ShowHint());
    EXPECT_EQ(board().showHintCall, 1);
    engine.Destroy(piece->gameObject());
    Frame();
    EXPECT_EQ(board().showHintCall, 0);
    // A search waiting for the board.
    board().lockSwap = true;
    board().Hint();
    EXPECT_EQ(board().checkHintCall, 1);
    EXPECT_TRUE(board().HintSearchWaiting());
    board().StopAllCoroutines();
    EXPECT_EQ(board().checkHintCall, 0);
    EXPECT_FALSE(board().HintSearchWaiting());
    // And hints go on.
    board().lockSwap = false;
    board().Hint();
    EXPECT_EQ(ShakeStarts(3).size(), 1u);
}

TEST_F(HintRoutineTest, SettleWaitsForAPendingSearchButNotBehindAPopup) {
    Play(kOneMove);
    // A search waiting for the lock holds settle back ...
    board().lockSwap = true;
    board().Hint();
    ASSERT_TRUE(board().HintSearchWaiting());
    board().lockSwap = false;
    EXPECT_FALSE(console.Settled());
    Settle();
    EXPECT_FALSE(board().HintSearchWaiting());
    // ... but one left waiting when the level ends in a popup does not.
    board().StopAllCoroutines();
    board().state = GAME_STATE::OPENING_POPUP;
    board().Hint();
    Step(0.5);
    EXPECT_TRUE(board().HintSearchWaiting());
    EXPECT_TRUE(console.Settled());
}

TEST_F(HintRoutineTest, TheShowRoutineOfASwapBackOutlivesThePieceThatWasSwapped) {
    Play(kOneMove);
    // The first shake starts at 2 s and its routine ends at 3.5 s, handing over to a
    // search; a swap that goes there and back across that moment makes the search wait,
    // so the show routine the swap back starts is the only one left.
    Step(3.3);
    Drag(0, 0, Dir::right);
    Settle();
    ASSERT_GT(engine.time().time, 3.5);
    ASSERT_EQ(board().showHintCall, 1);
    // The piece that was dragged goes (a blast, a booster) while that routine waits.
    engine.Destroy(At(0, 0)->gameObject());
    Frame();
    EXPECT_FALSE(ShakeStarts(6).empty()) << "the hints went on";
}
