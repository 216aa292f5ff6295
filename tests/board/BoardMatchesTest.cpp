#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <tuple>

#include "BoardFixture.h"
#include "tests/core/LogCapture.h"
#include "core/CellCodes.h"
#include "core/ItemTypeRules.h"

using T = ITEM_TYPE;

namespace {
// The cells of a line, as (row, column) in list order.
std::vector<std::pair<int, int>> Cells(const std::vector<Item*>& line) {
    std::vector<std::pair<int, int>> out;
    for (Item* p : line) out.emplace_back(p->node->i, p->node->j);
    return out;
}
using C = std::vector<std::pair<int, int>>;

// Fixed-colour lines are refused by the level reader, so these boards go in by hand:
// read with empty cells where the pieces go, then the pieces put back.
LevelDefinition Unchecked(const std::string& text) {
    std::string shape, code;
    std::istringstream lines(text);
    std::vector<ITEM_TYPE> items;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream cells(line);
        for (bool first = true; cells >> code; first = false) {
            auto cell = CellCodes::Parse(code);
            EXPECT_TRUE(cell) << code;
            items.push_back(cell->item);
            if (!first) shape += ' ';
            shape += cell->tile == TILE_TYPE::LIGHT_TILE ? ".." : code;
        }
        shape += "\n";
    }
    auto r = LevelText::Parse(shape);
    EXPECT_TRUE(r.ok()) << (r.errors.empty() ? "" : r.errors[0]);
    r.level.itemLayerData = items;
    return r.level;
}
}  // namespace

class BoardMatchesTest : public BoardFixture {
protected:
    void BuildUnchecked(const std::string& text) {
        loader->SetLevel(Unchecked(text));
        BuildLoaded();
    }
};

TEST_F(BoardMatchesTest, CornerOfAnLReportsItsRowOnly) {
    BuildUnchecked(
        "b. b. b. g.\n"
        "b. g. r. y.\n"
        "b. r. y. g.\n");
    EXPECT_EQ(Cells(board->GetNode(0, 0)->FindMatches(FIND_DIRECTION::NONE, 3)), (C{{0, 0}, {0, 1}, {0, 2}}));
    EXPECT_EQ(Cells(board->GetNode(0, 0)->FindMatches(FIND_DIRECTION::COLUMN, 3)), (C{{0, 0}, {1, 0}, {2, 0}}));
    EXPECT_EQ(Cells(board->GetNode(1, 0)->FindMatches(FIND_DIRECTION::NONE, 3)), (C{{1, 0}, {0, 0}, {2, 0}}));
    EXPECT_TRUE(board->GetNode(1, 0)->FindMatches(FIND_DIRECTION::ROW, 3).empty());
    EXPECT_TRUE(board->GetNode(1, 1)->FindMatches(FIND_DIRECTION::NONE, 3).empty());
    // Five cells lie on lines, each listed from its own start.
    EXPECT_EQ(board->GetMatches(FIND_DIRECTION::NONE, 3).size(), 5u);
    EXPECT_EQ(board->GetMatches(FIND_DIRECTION::ROW, 3).size(), 3u);
}

TEST_F(BoardMatchesTest, RunOrderIsStartThenLeftThenRight) {
    BuildUnchecked("g. b. b. b. b. b. g.\n");
    EXPECT_EQ(Cells(board->GetNode(0, 3)->FindMatches(FIND_DIRECTION::ROW, 3)),
              (C{{0, 3}, {0, 2}, {0, 1}, {0, 4}, {0, 5}}));
    auto lines = board->GetMatches(FIND_DIRECTION::NONE, 3);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(Cells(lines[0]), (C{{0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}}));  // from its leftmost cell: left to right
    EXPECT_TRUE(board->GetNode(0, 3)->FindMatches(FIND_DIRECTION::ROW, 6).empty());
}

TEST_F(BoardMatchesTest, WhatMatchesAndWhatBreaksALine) {
    BuildUnchecked(
        "r. r| Gr r*\n"
        "y. @@ y. y.\n"
        "g. mm g. g.\n"
        "b. K2 b. b.\n");
    // Breakers and a gingerbread of the colour join the line.
    EXPECT_EQ(board->GetNode(0, 0)->FindMatches(FIND_DIRECTION::NONE, 3).size(), 4u);
    // A rainbow, a marshmallow and a collectible of the same number break it.
    for (int i : {1, 2, 3}) EXPECT_TRUE(board->GetNode(i, 0)->FindMatches(FIND_DIRECTION::NONE, 3).empty()) << i;
    EXPECT_EQ(board->GetNode(1, 2)->FindMatches(FIND_DIRECTION::NONE, 3).size(), 0u);
    EXPECT_TRUE(board->GetNode(1, 1)->FindMatches(FIND_DIRECTION::NONE, 1).empty());  // a rainbow is no line
    // A piece being destroyed splits the run.
    At(0, 2)->destroying = true;
    EXPECT_TRUE(board->GetNode(0, 0)->FindMatches(FIND_DIRECTION::NONE, 3).empty());
    // An empty cell is no line at all.
    EXPECT_EQ(board->GetMatches(FIND_DIRECTION::NONE, 3).size(), 0u);
}

TEST_F(BoardMatchesTest, HolesAndPassThroughCellsBreakLines) {
    BuildUnchecked("b. b. ## b. b. :: b. b.\n");
    EXPECT_TRUE(board->GetMatches(FIND_DIRECTION::NONE, 3).empty());
    EXPECT_EQ(board->GetMatches(FIND_DIRECTION::NONE, 2).size(), 6u);
}

class NoMatchesTest : public BoardMatchesTest {};

TEST_F(NoMatchesTest, RandomCellsAreRecolouredAndFixedOnesKept) {
    // Random cells that all start blue, beside fixed pieces.
    auto def = Unchecked(
        "g. b. ?. ?. ?. b. g.\n"
        "y. ?. ?. ?. ?. ?. y.\n");
    def.cookieWeight = {1, 0, 0, 0, 0, 0};
    loader->SetLevel(def);
    BuildLoaded();
    loader->cookieWeight = {1, 1, 1, 1, 1, 1};  // the recolouring may use every colour
    ASSERT_FALSE(board->GetMatches(FIND_DIRECTION::NONE, 3).empty());
    LogCapture log;
    board->GenerateNoMatches();
    EXPECT_TRUE(log.errors.empty());
    EXPECT_TRUE(board->GetMatches(FIND_DIRECTION::NONE, 3).empty()) << Text();
    for (auto [i, j, type] : {std::tuple{0, 0, T::COOKIE_2}, {0, 1, T::COOKIE_1}, {0, 5, T::COOKIE_1}, {0, 6, T::COOKIE_2},
                              {1, 0, T::COOKIE_6}, {1, 6, T::COOKIE_6}})
        EXPECT_EQ(At(i, j)->type, type) << i << "," << j;
    for (int j = 1; j < 6; ++j) EXPECT_EQ(At(1, j)->type, ItemTypeRules::CookieOfColor(At(1, j)->color)) << j;
}

TEST_F(NoMatchesTest, ManySeedsAlwaysEndWithoutLines) {
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        engine.random().Seed(seed);
        auto r = LevelText::Parse("cookies: 1,1,1,0,0,0\ncookies_weight: 1,1,1,0,0,0\n\n" + std::string(
            "?. ?. ?. ?. ?. ?.\n?. ?. ?. ?. ?. ?.\n?. ?. ?. ?. ?. ?.\n?. ?. ?. ?. ?. ?.\n?. ?. ?. ?. ?. ?.\n"));
        loader->SetLevel(r.level);
        BuildLoaded();
        board->GenerateNoMatches();
        EXPECT_TRUE(board->GetMatches(FIND_DIRECTION::NONE, 3).empty()) << seed << "\n" << Text();
        for (auto* p : board->GetListItems()) {
            ASSERT_NE(p, nullptr);
            EXPECT_TRUE(p->color >= 1 && p->color <= 3);
            EXPECT_EQ(p->type, ItemTypeRules::CookieOfColor(p->color));
        }
        engine.Destroy(board->gameObject());
        engine.Frame(1 / 60.f);
    }
}

TEST_F(NoMatchesTest, AFixedLineEndsTheRepetitionWithAnError) {
    BuildUnchecked("b. b. b. ?. ?.\n");
    LogCapture log;
    board->GenerateNoMatches();  // must return
    EXPECT_TRUE(log.ErrorMentions({"cannot be recoloured", "(0,0)", "(0,2)"})) << (log.errors.empty() ? "" : log.errors[0]);
    EXPECT_EQ(Text(), "b. b. b. " + CellCodes::ItemCode(At(0, 3)->type) + " " + CellCodes::ItemCode(At(0, 4)->type) + "\n");
}

TEST_F(NoMatchesTest, GenerateColorAvoidsTheExceptionAndTheNeighbours) {
    Build(
        "cookies: 1,1,1,1,0,0\ncookies_weight: 1,1,1,1,0,0\n\n"
        ".. b. ..\n"
        "g. ?. o.\n"
        ".. y. ..\n");
    Item* piece = At(1, 1);
    for (int k = 0; k < 30; ++k) {
        piece->GenerateColor(4);
        // Blue above, green and orange beside and purple excluded leave nothing: any colour but 4 will do.
        EXPECT_NE(piece->color, 4);
        EXPECT_EQ(Item::GetCookie(piece->type), piece->type);
    }
    // With purple allowed again it is the only candidate (the piece below does not count).
    for (int k = 0; k < 10; ++k) {
        piece->GenerateColor(0);
        EXPECT_EQ(piece->color, 4);
        EXPECT_EQ(piece->type, T::COOKIE_4);
    }
    // Its picture follows its type.
    EXPECT_EQ(piece->gameObject()->GetComponent<eng::SpriteRenderer>()->sprite, "Sprites/Prefabs/Cookies/purple");
    // Colours outside 1-6 change nothing.
    piece->ChangeSpriteAndType(9);
    EXPECT_EQ(piece->type, T::COOKIE_4);
}
