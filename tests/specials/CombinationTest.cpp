// Swaps of two special pieces: which cells each combination clears, and which of
// the two pieces carries the pattern.
#include "tests/specials/SpecialsFixture.h"

#include "core/ItemTypeRules.h"
#include "engine/SpriteRenderer.h"

namespace {
using D = app::PlayConsole::Direction;

// One swap on a 7 by 7 board. Row and column name the dragged piece before the swap. In the
// expected picture x is a cleared cell and a dot one that stays, with row 0 on top.
struct ComboCase {
    const char* name;
    SpecialsFixture::Cells cells;
    int row, column;
    D direction;
    const char* gone;       // the cells cleared once the blasts are over, before the refill
    // The position after the swap. A bomb at (3,4) that is hit by a drag from (3,3) to the right
    // is looked up at (3,3). With -1 the check is skipped.
    int plainRow = -1, plainColumn = -1;  // the piece that is turned into a plain cookie by the swap
};
// GoogleTest finds this overload by the type's namespace and prints the case name in a failure
// instead of raw bytes.
void PrintTo(const ComboCase& c, std::ostream* os) { *os << c.name; }

// Patterns are centred on the cells after the swap. Two bombs at (3,3) and (3,4) clear columns 2
// to 4 and 3 to 5 in rows 2 to 4, which together make a block four wide and three high.
const ComboCase kCases[] = {
    {"row breaker dragged onto a column breaker: a cross from the dragged piece's new cell only",
     {{{3, 3}, "-"}, {{3, 4}, "|"}}, 3, 3, D::right,
     "....x..\n"
     "....x..\n"
     "....x..\n"
     "xxxxxxx\n"
     "....x..\n"
     "....x..\n"
     "....x..\n"},
    {"column breaker dragged down onto a row breaker: the cross is the dragged piece's",
     {{{3, 3}, "|"}, {{4, 3}, "-"}}, 3, 3, D::down,
     "...x...\n"
     "...x...\n"
     "...x...\n"
     "...x...\n"
     "xxxxxxx\n"
     "...x...\n"
     "...x...\n"},
    {"two bombs: each clears its own square around its cell after the swap",
     {{{3, 3}, "*"}, {{3, 4}, "*"}}, 3, 3, D::right,
     ".......\n"
     ".......\n"
     "..xxxx.\n"
     "..xxxx.\n"
     "..xxxx.\n"
     ".......\n"
     ".......\n"},
    {"two X breakers: each clears both diagonals through its cell",
     {{{3, 3}, "x"}, {{3, 4}, "x"}}, 3, 3, D::right,
     "xx....x\n"
     ".xx..xx\n"
     "..xxxx.\n"
     "...xx..\n"
     "..xxxx.\n"
     ".xx..xx\n"
     "xx....x\n"},
    {"column breaker dragged onto a bomb: it grows, then clears the three columns around its new cell",
     {{{3, 3}, "|"}, {{3, 4}, "*"}}, 3, 3, D::right,
     "...xxx.\n"
     "...xxx.\n"
     "...xxx.\n"
     "...xxx.\n"
     "...xxx.\n"
     "...xxx.\n"
     "...xxx.\n",
     3, 3},
    {"bomb dragged onto a column breaker: the column breaker still fires, around its own new cell",
     {{{3, 3}, "*"}, {{3, 4}, "|"}}, 3, 3, D::right,
     "..xxx..\n"
     "..xxx..\n"
     "..xxx..\n"
     "..xxx..\n"
     "..xxx..\n"
     "..xxx..\n"
     "..xxx..\n",
     3, 4},
    {"row breaker dragged down onto a bomb: three rows",
     {{{3, 3}, "-"}, {{4, 3}, "*"}}, 3, 3, D::down,
     ".......\n"
     ".......\n"
     ".......\n"
     "xxxxxxx\n"
     "xxxxxxx\n"
     "xxxxxxx\n"
     ".......\n",
     3, 3},
    {"a big row blast on row 0: row -1 stands for the own row, so rows 0 and 1 go",
     {{{1, 3}, "-"}, {{0, 3}, "*"}}, 1, 3, D::up,
     "xxxxxxx\n"
     "xxxxxxx\n"
     ".......\n"
     ".......\n"
     ".......\n"
     ".......\n"
     ".......\n",
     1, 3},
    {"X breaker dragged onto a row breaker: row, column and diagonals of the X's new cell; the row breaker goes as a cookie",
     {{{3, 3}, "x"}, {{4, 3}, "-"}}, 3, 3, D::down,
     "...x...\n"
     "x..x..x\n"
     ".x.x.x.\n"
     "..xxx..\n"
     "xxxxxxx\n"
     "..xxx..\n"
     ".x.x.x.\n",
     3, 3},
    {"row breaker dragged onto an X breaker: the same pattern, now fired by the row breaker",
     {{{3, 3}, "-"}, {{4, 3}, "x"}}, 3, 3, D::down,
     "...x...\n"
     "x..x..x\n"
     ".x.x.x.\n"
     "..xxx..\n"
     "xxxxxxx\n"
     "..xxx..\n"
     ".x.x.x.\n",
     3, 3},
    {"bomb dragged onto an X breaker: square and diagonals of the bomb's new cell; the X goes as a cookie",
     {{{3, 3}, "*"}, {{4, 3}, "x"}}, 3, 3, D::down,
     ".......\n"
     "x.....x\n"
     ".x...x.\n"
     "..xxx..\n"
     "..xxx..\n"
     "..xxx..\n"
     ".x...x.\n",
     3, 3},
    {"X breaker dragged onto a bomb: the same pattern around the X's new cell; the bomb goes as a cookie",
     {{{3, 3}, "x"}, {{4, 3}, "*"}}, 3, 3, D::down,
     ".......\n"
     "x.....x\n"
     ".x...x.\n"
     "..xxx..\n"
     "..xxx..\n"
     "..xxx..\n"
     ".x...x.\n",
     3, 3},
};
}  // namespace

class CombinationTest : public SpecialsFixture, public ::testing::WithParamInterface<ComboCase> {};

TEST_P(CombinationTest, ClearsItsPatternAndSettles) {
    const ComboCase& c = GetParam();
    Play(Grid(7, 7, c.cells));
    // A match already on the board would clear cells of its own and blur the pattern of the swap.
    ASSERT_TRUE(board().GetMatches(FIND_DIRECTION::NONE, 3).empty());
    // The pieces are remembered before the drag, because Gone compares the later board with this
    // record.
    Pieces kept = Keep();
    Drag(c.row, c.column, c.direction);
    UntilSwapped();
    // The move is paid for by the time the swap ends, before any blast has run.
    EXPECT_EQ(board().moveLeft, 19);
    if (c.plainRow >= 0) {
        // This has to be looked at between the swap and the blasts, since the piece is cleared
        // with the pattern.
        Item* plain = At(c.plainRow, c.plainColumn);
        ASSERT_NE(plain, nullptr);
        EXPECT_EQ(plain->type, ItemTypeRules::CookieOfColor(plain->color)) << "counted as a plain cookie";
    }
    UntilDestroyed();
    EXPECT_EQ(Gone(kept), c.gone);
    ExpectSettledTurn();
}

// The case names contain spaces and punctuation, which GoogleTest does not allow in test names, so
// the index is used. Inserting a row therefore renumbers the tests after it.
INSTANTIATE_TEST_SUITE_P(Pairs, CombinationTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::to_string(info.index); });

class BigBlastTest : public SpecialsFixture {};

TEST_F(BigBlastTest, TheLineBreakerGrowsOnceOnTheEffectLayerBeforeItsBlast) {
    Play(Grid(7, 7, {{{3, 3}, "|"}, {{3, 4}, "*"}}));
    Drag(3, 3, D::right);
    UntilSwapped();
    // The drag to the right puts the column breaker on (3,4) and the bomb on (3,3).
    Item* grower = At(3, 4);
    ASSERT_NE(grower, nullptr);
    EXPECT_TRUE(grower->changing);
    EXPECT_EQ(grower->effect, BREAKER_EFFECT::BIG_COLUMN_BREAKER);
    EXPECT_EQ(grower->gameObject()->GetComponent<eng::SpriteRenderer>()->sortingLayerName, "Effect");
    // The bomb keeps its picture: only its type changed.
    Item* bomb = At(3, 3);
    EXPECT_EQ(bomb->type, ITEM_TYPE::COOKIE_6);
    EXPECT_EQ(bomb->gameObject()->GetComponent<eng::SpriteRenderer>()->sprite,
              "Sprites/Prefabs/Cookies/yellow_bomb_breaker");
    // Nothing goes while it grows.
    eng::Handle<Item> held = eng::MakeHandle(grower);
    Step(config().changingTime * 0.5);
    EXPECT_EQ(board().destroyingItems, 0);
    float half = grower->gameObject()->localScale().x;
    // The scale is read in the middle of the growth, so it is checked against a range and not an
    // exact value.
    EXPECT_GT(half, 1.5f);
    EXPECT_LT(half, 2.0f);
    // A restarted growth would need the full time again and still be running after the next step,
    // which ends only 0.02 s past the first growth.
    grower->ChangeToBig();  // a second growth is refused
    Step(config().changingTime * 0.5 + 0.02);
    ASSERT_TRUE(held);
    EXPECT_TRUE(held->destroying);
    // More than one piece is being destroyed, so the blast has reached other cells and not just
    // the breaker itself.
    EXPECT_GT(board().destroyingItems, 1);
    EXPECT_GT(board().matching, 0) << "the growth ends in a destroy routine";
    ExpectSettledTurn();
}
