// The boosters chosen before the level: on the board when it starts, taken from
// stock then, and never taken without being placed.
#include <set>

#include "board/Node.h"
#include "board/targets/UITop.h"
#include "engine/UIText.h"
#include "tests/boosters/BoosterFixture.h"
#include "tests/core/LogCapture.h"

namespace {
const char* kRandom = R"(target_1: 2,99,6
?. ?. ?. ?. ?.
?. ?. ?. ?. ?.
?. ?. ?. ?. ?.
?. ?. ?. ?. ?.
)";

struct Count {
    int rainbows = 0, bombs = 0;
    std::set<int> cells;
};
}  // namespace

class BeginBoosterTest : public BoosterFixture {
protected:
    Count Specials() {
        Count c;
        for (Item* p : board().GetListItems()) {
            if (!p) continue;
            if (p->type == ITEM_TYPE::COOKIE_RAINBOW) ++c.rainbows, c.cells.insert(p->node->OrderOnBoard());
            if (Item::IsBombBreaker(p->type)) ++c.bombs, c.cells.insert(p->node->OrderOnBoard());
        }
        return c;
    }
};

TEST_F(BeginBoosterTest, FiveMovesARainbowAndABombBreakerAreOnTheBoardAtStart) {
    for (uint64_t seed : {1, 2, 3, 4, 5}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        data().SaveBeginFiveMoves(2);
        data().SaveBeginRainbow(1);
        data().SaveBeginBombBreaker(3);
        config().beginFiveMoves = config().beginRainbow = config().beginBombBreaker = true;
        Play(kRandom, seed, 30);
        Count c = Specials();
        EXPECT_EQ(c.rainbows, 1);
        EXPECT_EQ(c.bombs, 1);
        EXPECT_EQ(c.cells.size(), 2u) << "both on one cell";
        EXPECT_EQ(board().moveLeft, 20 + config().plusMoves);
        EXPECT_EQ(board().UITop->movesText->text, std::to_string(20 + config().plusMoves));
        // Taken from stock and stored as the board started.
        EXPECT_EQ(Stored("begin_five_moves"), 1);
        EXPECT_EQ(Stored("begin_rainbow"), 0);
        EXPECT_EQ(Stored("begin_bomb_breaker"), 2);
        EXPECT_FALSE(config().beginRainbow);
        EXPECT_FALSE(config().beginBombBreaker);
        // The rainbow is colourless and neither forms a line at the start.
        EXPECT_TRUE(board().GetMatches(FIND_DIRECTION::NONE, 3).empty());
        config().beginFiveMoves = false;
    }
}

TEST_F(BeginBoosterTest, TheBombBreakerIsNotRecolouredAwayWhenItStartsInALine) {
    // Two colours on a small board: the placed breaker often sits in an accidental
    // line that the start then breaks by recolouring the cookies around it.
    const char* twoColours = "cookies: 1,1,0,0,0,0\ncookies_weight: 1,1,0,0,0,0\ntarget_1: 2,99,1\n"
                             "?. ?. ?. ?.\n?. ?. ?. ?.\n?. ?. ?. ?.\n";
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        data().SaveBeginBombBreaker(1);
        config().beginBombBreaker = true;
        Play(twoColours, seed, 30);
        EXPECT_EQ(Specials().bombs, 1);
        EXPECT_EQ(Stored("begin_bomb_breaker"), 0);
    }
}

TEST_F(BeginBoosterTest, AStockIsNeverTakenBelowZeroNorWithoutAPlainCookieForTheBooster) {
    // Chosen without stock (a console session): placed, the stock left at 0.
    config().beginFiveMoves = config().beginRainbow = config().beginBombBreaker = true;
    Play(kRandom, 1, 30);
    EXPECT_EQ(Specials().rainbows, 1);
    EXPECT_EQ(Specials().bombs, 1);
    EXPECT_EQ(board().moveLeft, 20 + config().plusMoves);
    for (const char* key : {"begin_five_moves", "begin_rainbow", "begin_bomb_breaker"})
        EXPECT_EQ(Stored(key), 0) << key << " below zero";

    // Only chocolate, rock candy and caged cookies: nowhere to put them.
    data().SaveBeginRainbow(1);
    data().SaveBeginBombBreaker(1);
    config().beginFiveMoves = false;
    config().beginRainbow = config().beginBombBreaker = true;
    LogCapture log;
    Play("target_1: 2,99,6\nC1 Rb b.^ C2\nRg g.^ C1 Ro\n", 1, 30);
    EXPECT_EQ(Specials().rainbows, 0);
    EXPECT_EQ(Specials().bombs, 0);
    EXPECT_EQ(Stored("begin_rainbow"), 1);
    EXPECT_EQ(Stored("begin_bomb_breaker"), 1);
    EXPECT_FALSE(config().beginRainbow || config().beginBombBreaker);
    EXPECT_TRUE(log.errors.empty());
}
