// The board's start: the level it plays, its moves and targets, and the sequence
// that leads to the first swap.
#include "tests/turn/TurnFixture.h"

class LevelStartTest : public TurnFixture {};

TEST_F(LevelStartTest, APlaySceneStartedWithoutAChosenLevelPlaysTheShowcaseLevel) {
    ASSERT_EQ(LevelLoader::instance->level, 0);
    engine.LoadSceneNow("Play");
    EXPECT_EQ(LevelLoader::instance->level, 999);
    Frame();
    EXPECT_EQ(board().Rows(), LevelLoader::instance->row);
    EXPECT_EQ(board().moveLeft, LevelLoader::instance->moves);
    EXPECT_EQ(board().target1Left, LevelLoader::instance->target1Amount);
    EXPECT_EQ(int(board().nodes.size()), LevelLoader::instance->row * LevelLoader::instance->column);
}

TEST_F(LevelStartTest, TheBoardTakesSwapsOnlyOnceTheStartSequenceIsOver) {
    auto r = LevelText::Parse("moves: 12\ntarget_1: 2,30,4\ntarget_2: 3,5\ng. b. g. g.\no. p. b. r.\n");
    ASSERT_TRUE(r.ok());
    std::string error;
    ASSERT_TRUE(console.LoadDefinition(r.level, 50, error)) << error;
    EXPECT_EQ(board().moveLeft, 12);
    EXPECT_EQ(board().target1Left, 30);
    EXPECT_EQ(board().target2Left, 5);
    EXPECT_EQ(board().state, GAME_STATE::OPENING_POPUP);
    // A drag during the target popup is ignored.
    Drag(0, 0, Dir::right);
    EXPECT_FALSE(board().lockSwap);
    Step(2.0);
    EXPECT_EQ(board().state, GAME_STATE::WAITING_USER_SWAP);
    Drag(0, 0, Dir::right);
    EXPECT_TRUE(board().lockSwap);
}
