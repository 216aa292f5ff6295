/*
 * Builds small boards from board text and checks what GenerateBoard made of them. The geometry
 * tests cover cell lookup, numbering and positions, the generate tests the objects and pieces
 * inside each cell, and the border tests the edge pieces hung under the tiles. The tests look at
 * the result through the nodes, through child object names, whose order counts, and through the
 * board printed back as text. Expected positions assume cells of 0.96 units with the grid centred
 * on the board object.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "BoardFixture.h"
#include "board/Cage.h"
#include "board/Tile.h"
#include "board/Waffle.h"

using T = ITEM_TYPE;

namespace {
// Compares with a small tolerance because positions come out of float arithmetic; z is ignored.
bool Near(eng::Vec3 a, eng::Vec3 b) { return std::fabs(a.x - b.x) < 1e-4f && std::fabs(a.y - b.y) < 1e-4f; }
#define EXPECT_AT(actual, px, py) EXPECT_TRUE(Near(actual, eng::Vec3{px, py, 0})) << (actual).x << ", " << (actual).y

// Repeats one cell code in board text form: Grid(2, 3) gives two lines of ".. .. ..".
std::string Grid(int rows, int cols, const std::string& cell = "..") {
    std::string s;
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < cols; ++j) s += (j ? " " : "") + cell;
        s += "\n";
    }
    return s;
}

std::vector<std::string> ChildNames(eng::GameObject* obj) {
    std::vector<std::string> names;
    for (auto& c : obj->children()) names.push_back(c->name);
    return names;
}
using Names = std::vector<std::string>;
}  // namespace

class BoardGeometryTest : public BoardFixture {};

TEST_F(BoardGeometryTest, CellsOutsideTheGridAreNone) {
    Build(Grid(3, 4));
    EXPECT_EQ(board->GetNode(-1, 0), nullptr);
    EXPECT_EQ(board->GetNode(0, 4), nullptr);
    EXPECT_EQ(board->GetNode(3, 0), nullptr);
    EXPECT_EQ(board->GetNode(0, -1), nullptr);
    Node* corner = board->GetNode(0, 0);
    ASSERT_NE(corner, nullptr);
    EXPECT_EQ(corner->TopNeighbor(), nullptr);
    EXPECT_EQ(corner->LeftNeighbor(), nullptr);
    EXPECT_EQ(corner->TopLeftNeighbor(), nullptr);
    EXPECT_EQ(corner->BottomRightNeighbor(), board->GetNode(1, 1));
    Node* n = board->GetNode(1, 2);
    // Cells are numbered row by row: row 1 * 4 columns + column 2 = 6.
    EXPECT_EQ(n->OrderOnBoard(), 6);
    EXPECT_EQ(board->NodeOrder(1, 2), 6);
    EXPECT_EQ(n->TopRightNeighbor(), board->GetNode(0, 3));
    EXPECT_EQ(n->BottomLeftNeighbor(), board->GetNode(2, 1));
    EXPECT_EQ(board->GetNode(2, 3)->BottomNeighbor(), nullptr);
    EXPECT_EQ(board->nodes.size(), 12u);
}

TEST_F(BoardGeometryTest, GridIsCentredOnTheBoard) {
    Build(Grid(9, 9));
    // The centres of the outer cells are (9 - 1) / 2 = 4 cells from the middle, and 4 * 0.96 =
    // 3.84. Row 0 is at the top, so its y is positive.
    EXPECT_AT(board->NodeLocalPosition(0, 0), -3.84f, 3.84f);
    EXPECT_AT(board->NodeLocalPosition(8, 8), 3.84f, -3.84f);
    EXPECT_AT(board->NodeLocalPosition(4, 4), 0.0f, 0.0f);
    EXPECT_FLOAT_EQ(Board::NodeSize(), 0.96f);
}

TEST_F(BoardGeometryTest, EightColumnsSevenRows) {
    Build(Grid(7, 8));
    // With 8 columns the first centre is 3.5 * 0.96 = 3.36 left of the middle, and with 7 rows it
    // is 3 * 0.96 = 2.88 above it.
    EXPECT_AT(board->NodeLocalPosition(0, 0), -3.36f, 2.88f);
    // This position shares the first cell's x but lies one whole unit lower: 2.88 - 1 = 1.88.
    EXPECT_AT(board->CalculateFirstNodePosition(), -3.36f, 1.88f);
    // Everything in a cell sits at the cell's position, the cell object at the origin.
    Node* n = board->GetNode(2, 5);
    EXPECT_AT(n->gameObject()->localPosition(), 0.0f, 0.0f);
    EXPECT_AT(n->tile->gameObject()->localPosition(), -3.36f + 0.96f * 5, 2.88f - 0.96f * 2);
}

TEST_F(BoardGeometryTest, FirstPieceDownAColumn) {
    Build(".. b.\n.. ..\ng. ..\n");
    eng::Vec3 green = At(2, 0)->gameObject()->position();
    // The arguments are a starting row and a column. From row 0 of column 0 the walk passes two
    // empty cells and stops at the green piece in row 2.
    EXPECT_AT(board->ColumnFirstItemPosition(0, 0), green.x, green.y);
    EXPECT_AT(board->ColumnFirstItemPosition(1, 1), 0.0f, 0.0f);  // nothing below: the walk leaves the grid
    eng::Vec3 blue = At(0, 1)->gameObject()->position();
    EXPECT_AT(board->ColumnFirstItemPosition(0, 1), blue.x, blue.y);
}

class BoardGenerateTest : public BoardFixture {};

TEST_F(BoardGenerateTest, LayersOfACell) {
    // The second cell carries every layer at once: a random cookie, a waffle of type 2 from "~2"
    // and a cage from "^". The child lists below check the order of the layers as well as their
    // presence.
    Build("b. ?.~2^\n");
    EXPECT_EQ(ChildNames(board->gameObject()), (Names{"Node 0", "Node 1"}));
    Node* plain = board->GetNode(0, 0);
    EXPECT_EQ(ChildNames(plain->gameObject()), (Names{"Tile", "Item", "Mask"}));
    Node* full = board->GetNode(0, 1);
    EXPECT_EQ(ChildNames(full->gameObject()), (Names{"Tile", "Waffle", "Item", "Mask", "Cage"}));
    EXPECT_EQ(full->waffle->type, WAFFLE_TYPE::WAFFLE_2);
    EXPECT_EQ(full->waffle->node.get(), full);
    EXPECT_EQ(full->cage->type, CAGE_TYPE::CAGE_1);
    EXPECT_EQ(full->tile->type, TILE_TYPE::LIGHT_TILE);
    Item* piece = plain->item.get();
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->type, T::COOKIE_1);
    EXPECT_EQ(piece->color, 1);
    EXPECT_EQ(piece->node.get(), plain);
    EXPECT_EQ(piece->board.get(), board);
    EXPECT_EQ(piece->gameObject()->parent(), plain->gameObject());
    // Two cells in one row put the centres half a cell either side of the middle, at -0.48 and
    // 0.48.
    EXPECT_AT(piece->gameObject()->localPosition(), -0.48f, 0.0f);
    // The piece draws and can be picked.
    EXPECT_NE(piece->gameObject()->GetComponent<eng::SpriteRenderer>(), nullptr);
    // Random cells hold a cookie of a level colour, never the placeholder.
    EXPECT_TRUE(At(0, 1)->IsCookie());
}

TEST_F(BoardGenerateTest, NodeNamesCountRowMajor) {
    Build(Grid(2, 7));
    EXPECT_NE(board->gameObject()->FindChild("Node 9"), nullptr);
    // Row 1 * 7 columns + column 2 = 9.
    EXPECT_EQ(board->GetNode(1, 2)->gameObject()->name, "Node 9");
}

TEST_F(BoardGenerateTest, HolesAndPassThroughCells) {
    auto r = LevelText::Parse("## :: b.\n");
    ASSERT_TRUE(r.ok());
    r.level.itemLayerData = {T::COOKIE_2, T::COOKIE_3, T::COOKIE_1};  // pieces the level asks for in vain
    loader->SetLevel(r.level);
    BuildLoaded();
    for (int j : {0, 1}) {
        Node* n = board->GetNode(0, j);
        EXPECT_EQ(ChildNames(n->gameObject()), (Names{"Tile"})) << j;  // no border, no mask, no piece
        EXPECT_EQ(n->tile->gameObject()->childCount(), 0) << j;
        EXPECT_FALSE(n->CanStoreItem());
    }
    EXPECT_EQ(board->GetNode(0, 0)->tile->type, TILE_TYPE::NONE);
    EXPECT_EQ(board->GetNode(0, 1)->tile->type, TILE_TYPE::PASS_THROUGH);
    EXPECT_TRUE(board->GetNode(0, 1)->CanGoThrough());
    EXPECT_FALSE(board->GetNode(0, 0)->CanGoThrough());
    EXPECT_EQ(Text(), "## :: b.\n");
    auto items = board->GetListItems();
    // The list keeps an entry for each cell, null where there is no piece, so an index into it is
    // also a cell number.
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0], nullptr);
    EXPECT_EQ(items[2], At(0, 2));
}

TEST_F(BoardGenerateTest, BoardTextOfABuiltBoard) {
    std::string fixed = "b| g- @@ mm\nC3 Ro Gy K7\nbx~1 y*^ .. ##\n";
    // No cell here is random, so the printed board has to equal the text it was built from.
    Build(fixed);
    EXPECT_EQ(Text(), fixed);
    EXPECT_EQ(At(1, 3)->color, 7);  // a collectible's colour is its number
    // Chocolate, like the rainbow in the next check, belongs to no colour and reports 0.
    EXPECT_EQ(At(1, 0)->color, 0);
    EXPECT_EQ(At(0, 2)->color, 0);
}

TEST_F(BoardGenerateTest, RandomGingerbreadFollowsTheCookieWeights) {
    // Only the third colour is allowed and has a weight, so the result does not depend on the
    // seed: each random cell has to come out as number 3 of its own kind.
    Build("cookies: 0,0,1,0,0,0\ncookies_weight: 0,0,5,0,0,0\n\nG? R? ?.\n");
    EXPECT_EQ(At(0, 0)->type, T::GINGERBREAD_3);
    EXPECT_EQ(At(0, 0)->color, 3);
    EXPECT_EQ(At(0, 1)->type, T::ROCK_CANDY_3);
    EXPECT_EQ(At(0, 2)->type, T::COOKIE_3);
}

TEST_F(BoardGenerateTest, CagesHoldTheirPieces) {
    Build("b.^ g. C1 Rb Gr mm K2\n");
    EXPECT_FALSE(At(0, 0)->Movable());
    EXPECT_TRUE(At(0, 1)->Movable());
    EXPECT_FALSE(At(0, 2)->Movable());  // chocolate
    EXPECT_FALSE(At(0, 3)->Movable());  // rock candy
    EXPECT_TRUE(At(0, 4)->Movable());   // gingerbread
    EXPECT_TRUE(At(0, 5)->Movable());   // marshmallow
    EXPECT_TRUE(At(0, 6)->Movable());   // collectible
    EXPECT_FALSE(At(0, 6)->Destroyable());
    EXPECT_FALSE(At(0, 5)->Matchable());
    // Once the cage is gone the cookie moves again.
    Node* caged = board->GetNode(0, 0);
    // Being held is a matter of the cell and not of the piece: the same cookie becomes movable as
    // soon as the node's cage handle reads empty.
    engine.Destroy(caged->cage->gameObject());
    engine.Frame(1 / 60.f);
    EXPECT_FALSE(caged->cage);
    EXPECT_TRUE(At(0, 0)->Movable());
}

TEST_F(BoardGenerateTest, OriginTypeDescribesTheCell) {
    Build("?. b.\n");
    Item* random = At(0, 0);
    EXPECT_EQ(random->OriginCookieType(), T::COOKIE_RAMDOM);
    EXPECT_EQ(At(0, 1)->OriginCookieType(), T::COOKIE_1);
    // The origin is what the level put in the cell, so overwriting the piece's type must not
    // change the answer.
    random->type = T::COOKIE_4_BOMB_BREAKER;  // whatever the piece is now
    EXPECT_EQ(random->OriginCookieType(), T::COOKIE_RAMDOM);
}

TEST_F(BoardGenerateTest, CollectibleBoxesOnlyForACollectibleTarget) {
    const std::string rows = "\n.. .. ..\n.. ## ..\n";
    // Both builds carry the same markers and differ only in the target, so the boxes of the second
    // build can come only from its target.
    Build("target_1: 2,10,1\ncollectible_collect_marker: 0,1,5\ncollectible_collect_node_marker: 2" + rows);
    for (auto& n : board->nodes) EXPECT_EQ(n->gameObject()->FindChild("Box"), nullptr);

    engine.Destroy(board->gameObject());
    engine.Frame(1 / 60.f);
    Build("target_3: 5,3,1\ncollectible_collect_marker: 0,1,5\ncollectible_collect_node_marker: 2" + rows);
    // The column marker names columns 0, 1 and 5, of which this three-column board has the first
    // two; their boxes belong to the bottom row. The lower row's centre is at y = -0.48, and 0.76
    // below it is -1.24.
    eng::GameObject* byColumn = board->GetNode(1, 0)->gameObject()->FindChild("Box");
    ASSERT_NE(byColumn, nullptr);
    EXPECT_AT(byColumn->localPosition(), -0.96f, -1.24f);  // the cell's position, 0.76 lower
    EXPECT_EQ(board->GetNode(1, 1)->gameObject()->FindChild("Box"), nullptr);  // a hole stores nothing
    EXPECT_NE(board->GetNode(0, 2)->gameObject()->FindChild("Box"), nullptr);  // by cell number, top row
}

class BoardBorderTest : public BoardFixture {
protected:
    // Borders are child objects of the tile, so their names in creation order tell which edges
    // were drawn and with which ends.
    std::vector<std::string> Borders(int i, int j) { return ChildNames(board->GetNode(i, j)->tile->gameObject()); }
};

TEST_F(BoardBorderTest, LoneTileHasFourCorneredBorders) {
    Build("## ## ##\n## .. ##\n## ## ##\n");
    // A name holds the side and then the shape of its two ends: left and right for a horizontal
    // border, top and bottom for a vertical one. With holes all round, both ends of each side are
    // corners.
    EXPECT_EQ(Borders(1, 1), (Names{"top_left_corner_right_corner", "bottom_left_corner_right_corner",
                                    "left_top_corner_bottom_corner", "right_top_corner_bottom_corner"}));
    Tile* tile = board->GetNode(1, 1)->tile.get();
    eng::GameObject* top = tile->gameObject()->FindChild("top_left_corner_right_corner");
    eng::GameObject* left = tile->gameObject()->FindChild("left_top_corner_bottom_corner");
    eng::Vec3 at = tile->gameObject()->position();
    // The border sits 0.55 from the tile's centre, slightly beyond the cell edge at 0.96 / 2 =
    // 0.48.
    EXPECT_AT(top->position(), at.x, at.y + 0.55f);
    EXPECT_AT(left->position(), at.x - 0.55f, at.y);
}

TEST_F(BoardBorderTest, InsideABlockNoBorders) {
    Build(Grid(3, 3));
    EXPECT_TRUE(Borders(1, 1).empty());
    // The corner cell's top border has a corner on the left, where the grid ends, and runs on
    // straight to the right, where the neighbour continues the edge.
    EXPECT_EQ(Borders(0, 0), (Names{"top_left_corner_top", "left_top_corner_left"}));
    EXPECT_EQ(Borders(0, 1), (Names{"top_top_top"}));
}

TEST_F(BoardBorderTest, BevelsAndStraightEnds) {
    // Row 1, column 1 has a playable left neighbour but no top-left one: "top_top_...".
    // Its top-right neighbour is playable: the right end is a bevel.
    Build("## ## ..\n.. .. ##\n");
    // There is no left border because the left neighbour is playable. The playable cell at the top
    // right bevels both borders that meet there, the right end of the top one and the top end of
    // the right one.
    EXPECT_EQ(Borders(1, 1), (Names{"top_top_right_bevel", "bottom_bottom_right_corner", "right_top_bevel_bottom_corner"}));
    EXPECT_EQ(Borders(0, 2), (Names{"top_left_corner_right_corner", "bottom_left_bevel_right_corner",
                                    "left_top_corner_bottom_bevel", "right_top_corner_bottom_corner"}));
    // Pass-through cells are not playable neighbours.
    Build(":: ..\n");
    // All four sides get a border, including the one that faces the pass-through cell.
    EXPECT_EQ(Borders(0, 1).size(), 4u);
}

TEST_F(BoardBorderTest, EveryBorderNameIsOneOfTheNineOfItsSide) {
    for (const char* side : {"top", "bottom", "left", "right"}) {
        auto names = Tile::AllBorderNames(side);
        // Each of the two ends can be a corner, straight or a bevel, which makes 3 * 3 = 9 names.
        // The set below shows that no name repeats.
        EXPECT_EQ(names.size(), 9u);
        EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 9u);
    }
    // An irregular board with holes at the edges and inside, to bring out many combinations of
    // ends.
    Build("## .. .. ## ..\n.. .. ## .. ..\n.. ## .. .. ##\n## .. .. .. ..\n");
    for (auto& n : board->nodes)
        for (auto& border : n->tile->gameObject()->children()) {
            // The text before the first underscore is the side, which selects the list the name
            // has to be in.
            std::string side = border->name.substr(0, border->name.find('_'));
            auto names = Tile::AllBorderNames(side);
            EXPECT_NE(std::find(names.begin(), names.end(), border->name), names.end()) << border->name;
        }
}
