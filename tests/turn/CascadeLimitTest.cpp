// A level whose colours cannot avoid lines (here a single colour) refills into
// new lines after every round; the turn still ends, and the log says why.
#include "tests/core/LogCapture.h"
#include "tests/turn/TurnFixture.h"

namespace {
const char* kOneColour = R"(cookies: 1,0,0,0,0,0
cookies_weight: 1,0,0,0,0,0
target_1: 2,9999,1
?. ?. ?. ?.
?. ?. ?. ?.
?. ?. ?. ?.
?. ?. ?. ?.
)";
}  // namespace

class CascadeLimitTest : public TurnFixture {};

TEST_F(CascadeLimitTest, EndlessRefillLinesStillEndTheTurn) {
    LogCapture log;
    Play(kOneColour);
    const int moves = board().moveLeft;
    Drag(1, 1, Dir::right);
    Settle();  // fails after ten minutes of game time when the cascade never stops
    EXPECT_EQ(board().moveLeft, moves - 1);
    EXPECT_FALSE(board().lockSwap);
    EXPECT_GT(board().score, 0);
    bool said = false;
    for (auto& w : log.warnings) said = said || w.find("cascade") != std::string::npos;
    EXPECT_TRUE(said) << "no warning about the endless cascade";
    // The next turn is played too.
    Drag(2, 2, Dir::up);
    Settle();
    EXPECT_EQ(board().moveLeft, moves - 2);
}
