// The cells an explosion reaches, at the edges of the grid and around holes.
#include "tests/specials/SpecialsFixture.h"

namespace {
// Cells of a list, as "(i,j)" or "()" for an empty entry.
std::string Where(const std::vector<Item*>& list) {
    std::string out;
    for (Item* p : list) {
        Node* n = p ? p->node.get() : nullptr;
        if (!n) {
            out += "()";
            continue;
        }
        out.append("(").append(std::to_string(n->i)).append(",").append(std::to_string(n->j)).append(")");
    }
    return out;
}
}  // namespace

class AreaTest : public SpecialsFixture {};

TEST_F(AreaTest, AreasKeepBoardOrderAndStopAtTheGrid) {
    Play("target_1: 2,999,6\n"
         "b. o. r. b.\n"
         "g. .. y. g.\n"
         "o. r. ## o.\n");
    Board& b = board();
    EXPECT_EQ(Where(b.ItemAround(b.GetNode(0, 0))), "(0,0)(0,1)(1,0)()") << "a corner: four cells, one empty";
    EXPECT_EQ(Where(b.ItemAround(b.GetNode(1, 2))), "(0,1)(0,2)(0,3)()(1,2)(1,3)(2,1)()(2,3)");
    // Both diagonals, top row first, the left one before the right one; pieces only.
    EXPECT_EQ(Where(b.XCrossItems(b.GetNode(1, 1))), "(0,0)(0,2)(2,0)");
    EXPECT_EQ(Where(b.XCrossItems(b.GetNode(0, 3))), "(0,3)(1,2)(2,1)");
    EXPECT_EQ(Where(b.ColumnItems(2)), "(0,2)(1,2)()");
    EXPECT_EQ(Where(b.RowItems(1)), "(1,0)()(1,2)(1,3)");
    EXPECT_TRUE(b.ColumnItems(-1).empty());
    EXPECT_TRUE(b.ColumnItems(4).empty());
    EXPECT_TRUE(b.RowItems(3).empty());
}

TEST_F(AreaTest, ABombInTheTopLeftCornerHitsOnlyTheFourCellsThatExist) {
    // The swap makes a blue column of three under the bomb (the masks follow the
    // pieces: the dragged blue came from (2, 1)).
    Play(Grid(7, 7, {{{0, 0}, "*"}, {{1, 0}, "b."}, {{2, 1}, "b."}}));
    ASSERT_TRUE(board().GetMatches(FIND_DIRECTION::NONE, 3).empty());
    Pieces kept = Keep();
    Drag(2, 1, app::PlayConsole::Direction::left);
    UntilDestroyed();
    EXPECT_EQ(Gone(kept),
              "xx.....\n"
              "xx.....\n"
              ".x.....\n"
              ".......\n"
              ".......\n"
              ".......\n"
              ".......\n");
    ExpectSettledTurn();
}
