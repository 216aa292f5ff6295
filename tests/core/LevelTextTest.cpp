/*
 * Checks the plain-text form of a level in both directions, from single cell codes up to whole
 * boards. Cell codes go through CellCodes::Format and back through Parse. Whole levels go text to
 * LevelDefinition, then out again both as text and as a level file, and the results are compared
 * as values. The rest pins down how floor shades are derived from the dark property and how bad
 * input is reported. The tests share one constant text and no mutable state, so they can run in
 * any order.
 */
#include <gtest/gtest.h>

#include "core/CellCodes.h"
#include "core/ItemTypeRules.h"
#include "core/LevelReader.h"
#include "core/LevelText.h"
#include "core/LevelWriter.h"

using T = ITEM_TYPE;

namespace {
// A board of 3 rows by 4 columns after the blank line that ends the properties. Layer data is
// stored row by row, so cell (row, column) sits at row * 4 + column: "K2" at (0, 2) is index 2 and
// "b|^" at (1, 1) is index 5. The assertions below use these indices, so changing the board means
// recomputing them.
const char* kShowcase =
    "cake: 2\n"
    "cookies: 1,1,0,1,1,1\n"
    "cookies_weight: 2,1,0,1,1,3\n"
    "gingerbread: 0,1,0,0,0,0\n"
    "gingerbread_weight: 0,4,0,0,0,0\n"
    "gingerbread_generate_marker: 1,3\n"
    "gingerbread_max_on_board: 2\n"
    "moves: 21\n"
    "target_1: 5,3,2\n"
    "target_2: 4,6\n"
    "target_3: 0,0\n"
    "target_4: 14,2\n"
    "collectible_collect_marker: 0,3\n"
    "collectible_collect_node_marker: 7\n"
    "collectible_generate_marker: 2\n"
    "collectible_max_on_board: 2\n"
    "marshmallow_more_than_target: 1\n"
    "score_1_star: 100\n"
    "score_2_star: 200\n"
    "score_3_star: 300\n"
    "target_text: Bring the keys down\n"
    "dark: checker\n"
    "\n"
    "## ?. K2 ?.~3\n"
    ":: b|^ G? R?\n"
    "C6 @@~1 mm yx\n";
}  // namespace

TEST(LevelTextTest, EveryCellCodeReadsBackToItself) {
    for (int v = 0; v < kItemTypeCount; ++v) {
        T t = static_cast<T>(v);
        for (auto w : {WAFFLE_TYPE::NONE, WAFFLE_TYPE::WAFFLE_3})
            for (auto c : {CAGE_TYPE::NONE, CAGE_TYPE::CAGE_1}) {
                std::string code = CellCodes::Format(TILE_TYPE::LIGHT_TILE, t, w, c);
                auto cell = CellCodes::Parse(code);
                // Must be an ASSERT, because the lines after it dereference the optional.
                ASSERT_TRUE(cell) << code;
                EXPECT_EQ(cell->item, t) << code;
                EXPECT_EQ(cell->waffle, w) << code;
                EXPECT_EQ(cell->cage, c) << code;
            }
    }
    // The dark shade leaves no trace in the code; it travels in the dark property instead. The
    // waffle is written before the cage.
    EXPECT_EQ(CellCodes::Format(TILE_TYPE::DARD_TILE, T::COOKIE_1, WAFFLE_TYPE::WAFFLE_2, CAGE_TYPE::CAGE_1), "b.~2^");
    // The cookie passed here is dropped, since a pass-through cell is written as "::" alone.
    EXPECT_EQ(CellCodes::Format(TILE_TYPE::PASS_THROUGH, T::COOKIE_1, WAFFLE_TYPE::NONE, CAGE_TYPE::NONE), "::");
    EXPECT_EQ(CellCodes::Parse("b.^~2")->waffle, WAFFLE_TYPE::WAFFLE_2);  // modifiers in either order
    // Covers numbers just outside the range or with a leading zero, a modifier without a piece, a
    // fourth waffle layer and a doubled cage.
    for (const char* bad : {"", "b", "bz", "K0", "K21", "K05", "C7", "G.", "~1", "b.~4", "b.^^", "###"})
        EXPECT_FALSE(CellCodes::Parse(bad)) << bad;
}

TEST(LevelTextTest, LevelTextRoundTripsThroughTheLevelFile) {
    auto r = LevelText::Parse(kShowcase);
    ASSERT_TRUE(r.ok()) << r.errors[0];
    const LevelDefinition& lv = r.level;
    EXPECT_EQ(lv.column, 4);
    EXPECT_EQ(lv.row, 3);
    EXPECT_EQ(lv.tileLayerData[2], TILE_TYPE::LIGHT_TILE);  // (0, 2): even
    EXPECT_EQ(lv.tileLayerData[3], TILE_TYPE::DARD_TILE);   // (0, 3): odd
    EXPECT_EQ(lv.itemLayerData[2], T::COLLECTIBLE_2);
    EXPECT_EQ(lv.itemLayerData[5], T::COOKIE_1_COLUMN_BREAKER);
    EXPECT_EQ(lv.cageLayerData[5], CAGE_TYPE::CAGE_1);
    EXPECT_EQ(lv.target1Type, TARGET_TYPE::COLLECTIBLE);
    // The text says "14,2": the unknown type becomes NONE, but its amount is kept.
    EXPECT_EQ(lv.target4Type, TARGET_TYPE::NONE);
    EXPECT_EQ(lv.target4Amount, 2);
    EXPECT_EQ(lv.targetText, "Bring the keys down");

    // Written back, the text is canonical (properties sorted, an unknown target type
    // as 0) and reads back to the same level; so does the level file.
    std::string canonical = LevelText::Write(lv);
    EXPECT_NE(canonical.find("target_4: 0,2\n"), std::string::npos);
    EXPECT_NE(canonical.find("dark: checker\n\n## ?. K2 ?.~3\n:: b|^ G? R?\nC6 @@~1 mm yx\n"), std::string::npos);
    // Compares strings rather than levels, so this also fixes the order and spelling of what is
    // written.
    EXPECT_EQ(LevelText::Write(LevelText::Parse(canonical).level), canonical);
    auto again = ReadLevelText(LevelWriter::FileText(lv, ""), LevelSource{"written", {}, {}});
    ASSERT_TRUE(again.ok()) << again.errors[0];
    EXPECT_EQ(again.level, lv);
    auto text = LevelText::Parse(LevelText::Write(lv));
    EXPECT_EQ(text.level, lv);
}

TEST(LevelTextTest, ShadesOfPlayableCells) {
    struct Case { const char* dark; std::vector<TILE_TYPE> tiles; };
    using TT = TILE_TYPE;
    // The board is 2 by 2 with a hole at (1, 0), which stays NONE under all six settings.
    // "checker" darkens cells whose row + column is odd, here (0, 1), and "checker2" the even
    // ones. A number list names cell indices: "0,3" darkens (0, 0) and (1, 1), which gives the
    // same tiles as "checker2".
    for (auto& c : {Case{"none", {TT::LIGHT_TILE, TT::LIGHT_TILE, TT::NONE, TT::LIGHT_TILE}},
                    Case{"all", {TT::DARD_TILE, TT::DARD_TILE, TT::NONE, TT::DARD_TILE}},
                    Case{"checker", {TT::LIGHT_TILE, TT::DARD_TILE, TT::NONE, TT::LIGHT_TILE}},
                    Case{"checker2", {TT::DARD_TILE, TT::LIGHT_TILE, TT::NONE, TT::DARD_TILE}},
                    Case{"1", {TT::LIGHT_TILE, TT::DARD_TILE, TT::NONE, TT::LIGHT_TILE}},
                    Case{"0,3", {TT::DARD_TILE, TT::LIGHT_TILE, TT::NONE, TT::DARD_TILE}}}) {
        auto r = LevelText::Parse(std::string("dark: ") + c.dark + "\n\n?. ?.\n## ?.\n");
        ASSERT_TRUE(r.ok()) << c.dark;
        EXPECT_EQ(r.level.tileLayerData, c.tiles) << c.dark;
        EXPECT_EQ(LevelText::Parse(LevelText::Write(r.level)).level, r.level) << c.dark;
    }
    // Dark, light, light fits none of the four named patterns, so the writer has to list the
    // index.
    auto mixed = LevelText::Parse("dark: 0\n\n?. ?. ?.\n");
    EXPECT_NE(LevelText::Write(mixed.level).find("dark: 0\n"), std::string::npos);
}

TEST(LevelTextTest, BadTextNamesTheRowAndColumn) {
    auto r = LevelText::Parse("b. g. zz\ng. b.\n", "fixture");
    // Both faults are reported in one pass: the unknown code in row 0 does not stop the length
    // check of row 1.
    ASSERT_EQ(r.errors.size(), 2u);
    EXPECT_NE(r.errors[0].find("fixture: row 0, column 2: \"zz\""), std::string::npos) << r.errors[0];
    EXPECT_NE(r.errors[1].find("row 1 has 2 cells"), std::string::npos) << r.errors[1];
    // Properties without a board are not a level.
    EXPECT_FALSE(LevelText::Parse("moves: 3\n").ok());
    EXPECT_FALSE(LevelText::Parse("dark: some\n\n?.\n").ok());
    // Properties go through the level reader's own rules.
    auto moves = LevelText::Parse("moves: many\n\n?.\n");
    ASSERT_FALSE(moves.ok());
    EXPECT_NE(moves.errors[0].find("moves"), std::string::npos);
    // More rows or columns than any grid has stop at the limit, with one message.
    std::string tall;
    for (int i = 0; i < 100000; ++i) tall += "b.\n";
    auto big = LevelText::Parse(tall, "tall");
    ASSERT_EQ(big.errors.size(), 1u);
    EXPECT_NE(big.errors[0].find("more than 40 board rows"), std::string::npos) << big.errors[0];
    std::string wide(200000, ' ');
    // Fills the string with "b. " groups, 66667 cells in a single row. The last i is 199998, so i
    // + 1 is still inside; a length that leaves remainder 1 when divided by 3 would write past the
    // last character.
    for (size_t i = 0; i < wide.size(); i += 3) wide[i] = 'b', wide[i + 1] = '.';
    EXPECT_FALSE(LevelText::Parse(wide, "wide").ok());
}
