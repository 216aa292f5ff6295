// Dragging a piece: which drags become swaps, which swaps stand, what they cost
// and how long the board stays locked.
#include "board/LaterParts.h"
#include "engine/Camera.h"
#include "tests/turn/TurnFixture.h"

namespace {
// No line anywhere, and no swap of (0, 0) with its right neighbour makes one.
const char* kQuiet = R"(target_1: 2,99,6
b. g. o. p.
g. o. p. b.
o. p. b. g.
p. b. g. o.
)";
// Dragging (0, 0) right makes three greens in the top row.
const char* kThree = R"(target_1: 2,99,6
g. b. g. g.
g. o. p. b.
o. p. b. g.
p. b. g. o.
)";
}  // namespace

class SwapTest : public TurnFixture {
protected:
    // Presses the centre of a cell, moves the pointer by `delta` world units, and releases.
    void DragBy(int i, int j, eng::Vec3 delta) {
        eng::Camera* camera = eng::Camera::main();
        Node* n = board().GetNode(i, j);
        eng::Vec3 at = n->gameObject()->TransformPoint(board().NodeLocalPosition(i, j));
        engine.input().PointerDown(camera->WorldToScreenPoint(at));
        Frame();
        engine.input().PointerMove(camera->WorldToScreenPoint(at + delta));
        Frame();
        Frame();
        engine.input().PointerUp(camera->WorldToScreenPoint(at + delta));
        Frame();
    }
};

TEST_F(SwapTest, ASwapWithoutALineIsUndoneFreeOfChargeAndUnlocksWhenTheReturnEnds) {
    Play(kQuiet);
    const std::string before = Text();
    double start = engine.time().time;
    Drag(0, 0, Dir::right);
    EXPECT_TRUE(board().lockSwap);
    EXPECT_EQ(board().dropTime, 1);
    // There and back: two swap animations, then the lock goes.
    while (board().lockSwap && engine.time().time - start < 2) Frame();
    double locked = engine.time().time - start;
    EXPECT_NEAR(locked, 2 * config().swapTime, 3.0 / 60);
    EXPECT_EQ(board().moveLeft, 20);
    EXPECT_EQ(board().matching, 0);
    EXPECT_EQ(Text(), before);
    Item* back = At(0, 0);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->gameObject()->localPosition(), board().NodeLocalPosition(0, 0));
    EXPECT_FALSE(back->drag);
    EXPECT_EQ(back->swapItem, nullptr);
}

TEST_F(SwapTest, AStandingSwapCostsAMoveAndHoldsTheLockUntilTheTurnHasSettled) {
    Play(kThree);
    Drag(0, 0, Dir::right);
    UntilMatching();
    EXPECT_EQ(board().moveLeft, 19);
    // The lock outlives the destroy routine by 0.2 s.
    while (board().matching > 0) {
        EXPECT_TRUE(board().lockSwap);
        Frame();
    }
    double routineEnd = engine.time().time;
    while (board().lockSwap) Frame();
    EXPECT_NEAR(engine.time().time - routineEnd, 0.2, 1.5 / 60);
    EXPECT_EQ(Code(0, 0), "b.");
    EXPECT_EQ(board().score, 3 * config().scoreItem);
    EXPECT_TRUE(board().GetMatches(FIND_DIRECTION::NONE, 3).empty());
}

TEST_F(SwapTest, ALineOnlyAtTheOtherPiecesNewCellMakesTheSwapStand) {
    // Dragging (1, 0) up brings the green at (0, 0) down into a green row.
    Play(R"(target_1: 2,99,6
g. b. o. p.
b. g. g. o.
o. p. b. g.
p. b. g. o.
)");
    Drag(1, 0, Dir::up);
    Settle();
    EXPECT_EQ(board().moveLeft, 19);
    EXPECT_EQ(board().score, 3 * config().scoreItem);
}

TEST_F(SwapTest, WithSwapCheckingOffEverySwapStandsAndTheRoutineFindsNothing) {
    Play(kQuiet);
    config().checkSwap = false;
    Drag(0, 0, Dir::right);
    UntilMatching();
    Settle();
    EXPECT_EQ(board().moveLeft, 19);
    EXPECT_EQ(Code(0, 0), "g.");
    EXPECT_EQ(Code(0, 1), "b.");
    EXPECT_EQ(board().score, 0);
    EXPECT_FALSE(board().lockSwap);
}

TEST_F(SwapTest, ADragOfAtMostATenthOfAUnitNeverSwaps) {
    Play(kThree);
    const std::string before = Text();
    DragBy(0, 0, {0.09f, 0, 0});
    EXPECT_FALSE(board().lockSwap);
    Step(1);
    EXPECT_EQ(Text(), before);
    EXPECT_FALSE(At(0, 0)->drag);  // the release ended the press
    // Just past the threshold the same drag swaps.
    DragBy(0, 0, {0.12f, 0, 0});
    EXPECT_TRUE(board().lockSwap);
}

TEST_F(SwapTest, DirectionFollowsTheLargerComponentAndTiesCancel) {
    Play(kQuiet);
    // Pointer moved left: swapDirection (1, 0, 0), the left neighbour.
    Item* piece = At(1, 1);
    DragBy(1, 1, {-0.3f, 0.05f, 0});
    EXPECT_TRUE(board().lockSwap);
    EXPECT_EQ(board().touchedItem, piece);
    EXPECT_EQ(board().swappedItem, At(1, 0));
    EXPECT_EQ(piece->swapDirection, eng::Vec3(1, 0, 0));
    Settle();
    // Pointer moved down: (0, 1, 0), the lower neighbour.
    piece = At(1, 1);
    Item* lower = At(2, 1);
    DragBy(1, 1, {0.05f, -0.3f, 0});
    EXPECT_EQ(piece->swapDirection, eng::Vec3(0, 1, 0));
    EXPECT_EQ(board().swappedItem, lower);
    Settle();
    // Equal components choose nothing: the drag is cancelled at once.
    piece = At(1, 1);
    piece->drag = true;
    piece->SwapDirection({0.3f, -0.3f, 0});
    EXPECT_FALSE(board().lockSwap);
    EXPECT_FALSE(piece->drag);
    EXPECT_EQ(piece->swapDirection, eng::Vec3());
}

TEST_F(SwapTest, DragsThatCannotBecomeSwapsAreCancelledAtOnce) {
    Play(R"(target_1: 2,99,6
b. C2 o. p.
g. o.^ p. Rb
o. .. b. g.
)");
    const std::string before = Text();
    struct Attempt {
        int i, j;
        Dir d;
    } attempts[] = {
        {0, 0, Dir::right},  // onto a chocolate
        {1, 2, Dir::right},  // onto a rock candy
        {1, 0, Dir::right},  // onto a caged piece
        {0, 0, Dir::up},     // off the board
        {2, 0, Dir::right},  // into an empty cell
        {0, 1, Dir::down},   // a chocolate cannot be pressed
        {1, 1, Dir::left},   // nor a caged piece
    };
    for (auto& a : attempts) {
        Drag(a.i, a.j, a.d);
        EXPECT_FALSE(board().lockSwap) << a.i << "," << a.j;
        Item* p = At(a.i, a.j);
        if (p) {
            EXPECT_FALSE(p->drag) << a.i << "," << a.j;
        }
    }
    Step(1);
    EXPECT_EQ(Text(), before);
    EXPECT_EQ(board().moveLeft, 20);
}

TEST_F(SwapTest, APressOnAnImmovablePieceKeepsTheGingerbreadGuards) {
    Play(R"(target_1: 2,99,6
b. C2 o.
g. o. p.
)");
    board().movingGingerbread = board().generatingGingerbread = board().skipGenerateGingerbread = true;
    std::string error;
    ASSERT_TRUE(console.Tap(0, 1, error)) << error;
    EXPECT_TRUE(board().movingGingerbread && board().generatingGingerbread && board().skipGenerateGingerbread);
    ASSERT_TRUE(console.Tap(0, 0, error)) << error;
    EXPECT_FALSE(board().movingGingerbread || board().generatingGingerbread || board().skipGenerateGingerbread);
}

TEST_F(SwapTest, NoPressIsTakenWithoutMovesOrWhileTheTutorialHoldsTheTouches) {
    Play(kThree);
    board().moveLeft = 0;
    Drag(0, 0, Dir::right);
    EXPECT_FALSE(board().lockSwap);
    EXPECT_FALSE(At(0, 0)->drag);

    board().moveLeft = 5;
    eng::GameObject* help = engine.CreateObject("Help");
    config().touchIsSwallowed = true;
    Drag(0, 0, Dir::right);
    EXPECT_FALSE(board().lockSwap);
    // Hidden tutorial, or the flag clear: touches go through again.
    help->SetActive(false);
    Drag(0, 0, Dir::right);
    EXPECT_TRUE(board().lockSwap);
}

TEST_F(SwapTest, ATutorialStepAllowsOnlyItsOneSwapBothWays) {
    // Level 1, step 2: cell 5 dragged down or cell 14 dragged up (a 9-column board).
    Play(R"(target_1: 2,99,6
b. g. o. p. r. y. b. g. o.
o. p. r. y. b. g. o. p. r.
)",
         1, 1);
    // The play scene's own tutorial; the rule alone, its panels (made for the 9 x 9 level) put away.
    Help* help = Help::instance.get();
    ASSERT_NE(help, nullptr);
    for (auto& panel : help->gameObject()->children()) panel->SetActive(false);
    help->step = 2;
    Drag(0, 4, Dir::down);
    EXPECT_FALSE(board().lockSwap) << "cell 4 is not the tutorial's";
    Drag(0, 5, Dir::right);
    EXPECT_FALSE(board().lockSwap) << "cell 5 only downwards";
    Drag(0, 5, Dir::down);
    EXPECT_TRUE(board().lockSwap);
    Settle();
    Drag(1, 5, Dir::up);
    EXPECT_TRUE(board().lockSwap);
    Settle();
    // Another step of the same level has no restriction.
    help->step = 3;
    Drag(0, 0, Dir::right);
    EXPECT_TRUE(board().lockSwap);
}

TEST_F(SwapTest, AForcedSwapStandsWithoutALineAndCostsNoMove) {
    Play(kQuiet);
    Item* piece = At(0, 0);
    piece->swapDirection = {-1, 0, 0};
    piece->neighborNode = eng::MakeHandle(board().GetNode(0, 1));
    piece->swapItem = board().GetNode(0, 1)->item;
    piece->Swap(true);
    UntilMatching();
    Settle();
    EXPECT_EQ(board().moveLeft, 20);
    EXPECT_EQ(Code(0, 1), "b.");
    EXPECT_FALSE(board().lockSwap);
}
