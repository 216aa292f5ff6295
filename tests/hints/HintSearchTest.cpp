// The move search on small boards: the three kinds of suggestion, the order in
// which patterns, cells and kinds are tried, and what may take part in a move.
#include <algorithm>
#include <cstring>
#include <map>
#include <random>
#include <set>
#include <utility>

#include "board/Cage.h"
#include "core/ItemTypeRules.h"
#include "tests/board/BoardFixture.h"

namespace {
using Cell = std::pair<int, int>;
using Cells = std::map<Cell, std::string>;

// A 5 x 5 board in a four-colour tiling by row and column parity (b g / o p),
// in which no swap makes a line, with some cells replaced.
std::string Tiled(const Cells& cells, int rows = 5, int columns = 5) {
    std::string text;
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < columns; ++j) {
            auto it = cells.find({i, j});
            std::string code = it != cells.end() ? it->second : std::string(1, "bgop"[(i % 2) * 2 + j % 2]) + ".";
            text += (j ? " " : "") + code;
        }
        text += "\n";
    }
    return text;
}

// The outer patterns round a target cell in their order: the mover, then the two line pieces.
struct Pattern {
    Cell mover, first, second;
};
const Pattern kPatterns[] = {
    {{1, 0}, {0, -1}, {0, -2}}, {{-1, 0}, {0, -1}, {0, -2}}, {{1, 0}, {0, 1}, {0, 2}},
    {{-1, 0}, {0, 1}, {0, 2}},  {{0, 1}, {-1, 0}, {-2, 0}},  {{0, 1}, {1, 0}, {2, 0}},
    {{0, -1}, {-1, 0}, {-2, 0}}, {{0, -1}, {1, 0}, {2, 0}},  {{0, -1}, {0, 1}, {0, 2}},
    {{0, 1}, {0, -1}, {0, -2}}, {{-1, 0}, {1, 0}, {2, 0}},  {{1, 0}, {-1, 0}, {-2, 0}},
};

// Red pieces on the cells (i, j) + offsets.
Cells Reds(Cell target, std::initializer_list<Cell> offsets) {
    Cells out;
    for (auto [di, dj] : offsets) out[{target.first + di, target.second + dj}] = "r.";
    return out;
}
}  // namespace

class HintSearchTest : public BoardFixture {
protected:
    // The cells of hintItems in their order, "i,j" each.
    std::string Hint() const {
        std::string out;
        for (auto& h : board->hintItems)
            if (Item* p = h.get(); p && p->node) out += (out.empty() ? "" : " ") + std::to_string(p->node->i) + "," + std::to_string(p->node->j);
        return out;
    }
    std::string Literal(const std::vector<int>& colours);
    std::string Colour(const std::string& text) {
        Build(text);
        return board->GetHintByColor() ? Hint() : "none";
    }
};

TEST_F(HintSearchTest, EachOuterPatternNamesTheMoverThenItsTwoLinePieces) {
    // Target (2, 2); each pattern alone.
    int n = 0;
    for (const Pattern& c : kPatterns) {
        ++n;
        SCOPED_TRACE("pattern " + std::to_string(n));
        auto at = [](Cell d) { return std::to_string(2 + d.first) + "," + std::to_string(2 + d.second); };
        EXPECT_EQ(Colour(Tiled(Reds({2, 2}, {c.mover, c.first, c.second}))),
                  at(c.mover) + " " + at(c.first) + " " + at(c.second));
    }
}

// The search as the rules read, one cell test at a time through CheckHintNode, for
// the colours in the given order.
std::string HintSearchTest::Literal(const std::vector<int>& colours) {
    Board& b = *board;
    auto node = [&](int i, int j) { return b.GetNode(i, j); };
    auto movable = [](const eng::Handle<Item>& h) { return h.get() && h->Movable(); };
    for (int c : colours)
        for (int j = 0; j < b.Columns(); ++j)
            for (int i = 0; i < b.Rows(); ++i) {
                Node* n = node(i, j);
                if (!n || !n->item || !n->item->Movable()) continue;
                for (const Pattern& p : kPatterns) {
                    b.hintItems.clear();
                    b.CheckHintNode(node(i + p.mover.first, j + p.mover.second), c, true);
                    b.CheckHintNode(node(i + p.first.first, j + p.first.second), c, false);
                    b.CheckHintNode(node(i + p.second.first, j + p.second.second), c, false);
                    if (b.hintItems.size() == 3) return Hint();
                }
                b.hintItems.clear();
                size_t h = 0;
                for (Node* side : {n->LeftNeighbor(), n->RightNeighbor()}) b.CheckHintNode(side, c, false);
                h = b.hintItems.size();
                for (Node* side : {n->TopNeighbor(), n->BottomNeighbor()}) b.CheckHintNode(side, c, false);
                size_t v = b.hintItems.size() - h;
                auto& l = b.hintItems;
                if (l.size() == 3) {
                    if ((h < v && movable(l[0])) || (v < h && movable(l[2]))) return Hint();
                } else if (l.size() == 4) {
                    if (movable(l[0])) l.erase(l.begin() + 1);
                    else if (movable(l[1])) l.erase(l.begin());
                    else if (movable(l[2])) l.erase(l.begin() + 3);
                    else if (movable(l[3])) l.erase(l.begin() + 2);
                    if (l.size() == 3) return Hint();
                }
            }
    b.hintItems.clear();
    return "none";
}

TEST_F(HintSearchTest, RandomBoardsGiveWhatTheRulesReadOneCellAtATime) {
    // Two or three colours, so moves of every shape are common and often several at
    // one cell, with cages, holes, obstacles and breakers (which line up by their
    // colour) now and then.
    std::mt19937 rng(14);
    const char* extras[] = {"b.^", "g.^", "C1", "##", "..", "mm", "o*", "b-", "g|", "Ro", "o.^"};
    int found = 0;
    const int kRounds = 1000;
    for (int round = 0; round < kRounds; ++round) {
        const char* palette = round % 2 ? "bgo" : "bg";
        // Drawn cell by cell, never the third of a line (the level reader refuses those).
        std::string text = round % 2 ? "cookies: 1,1,1,0,0,0\n" : "cookies: 1,1,0,0,0,0\n";
        char colour[6][6] = {};
        for (int i = 0; i < 6; ++i) {
            for (int j = 0; j < 6; ++j) {
                std::string code;
                for (;;) {
                    code = rng() % 6 == 0 ? extras[rng() % std::size(extras)] : std::string(1, palette[rng() % std::strlen(palette)]) + ".";
                    char c = std::string("bgo").find(code[0]) != std::string::npos ? code[0] : 0;
                    bool row = j >= 2 && c && colour[i][j - 1] == c && colour[i][j - 2] == c;
                    bool column = i >= 2 && c && colour[i - 1][j] == c && colour[i - 2][j] == c;
                    if (row || column) continue;
                    colour[i][j] = c;
                    break;
                }
                text += (j ? " " : "") + code;
            }
            text += "\n";
        }
        Build(text);
        std::vector<int> order = loader->usingColors;
        engine.random().Seed(uint64_t(round));
        Board::Shuffle(order);
        std::string want = Literal(order);
        engine.random().Seed(uint64_t(round));
        std::string got = board->GetHintByColor() ? Hint() : "none";
        ASSERT_EQ(got, want) << "round " << round << "\n" << text;
        found += want != "none";
        engine.Destroy(board->gameObject());
        engine.Frame(0.01f);
    }
    EXPECT_GT(found, kRounds * 3 / 4);
}

TEST_F(HintSearchTest, TheFirstPatternAndTheFirstCellInColumnOrderWin) {
    // Patterns 1 and 3 both line up at (2, 2): pattern 1 is tried first.
    EXPECT_EQ(Colour(Tiled(Reds({2, 2}, {{1, 0}, {0, -1}, {0, -2}, {0, 1}, {0, 2}}))), "3,2 2,1 2,0");
    // A move at the bottom of column 1 comes before one at the top of column 3 ...
    Cells both = Reds({4, 1}, {{-1, 0}, {-2, 0}, {0, 1}});
    for (auto& [cell, code] : Reds({0, 3}, {{1, 0}, {2, 0}, {0, -1}})) both[cell] = code;
    EXPECT_EQ(Colour(Tiled(both)), "4,2 3,1 2,1");
    // ... and in one column the upper target first.
    Cells column = Reds({1, 2}, {{0, -1}, {1, 0}, {2, 0}});
    column[{4, 1}] = "r.";  // with (2, 2) and (3, 2) it lines up at the lower target (4, 2)
    EXPECT_EQ(Colour(Tiled(column)), "1,1 2,2 3,2");
}

TEST_F(HintSearchTest, AMiddlePieceMovesInWhenTheOuterPatternsFindNothing) {
    struct Case {
        const char* name;
        Cells cells;
        const char* want;
    };
    Cell t{2, 2};
    auto with = [](Cells c, Cell cell, const char* code) {
        c[cell] = code;
        return c;
    };
    const Case cases[] = {
        {"side and both vertical: the side piece moves", Reds(t, {{0, -1}, {-1, 0}, {1, 0}}), "2,1 1,2 3,2"},
        {"... not when it is caged", with(Reds(t, {{-1, 0}, {1, 0}}), {2, 1}, "r.^"), "none"},
        {"both sides and one vertical: the vertical one moves", Reds(t, {{0, -1}, {0, 1}, {1, 0}}), "2,1 2,3 3,2"},
        {"... not when it is caged", with(Reds(t, {{0, -1}, {0, 1}}), {3, 2}, "r.^"), "none"},
        {"four round it: the left one moves", Reds(t, {{0, -1}, {0, 1}, {-1, 0}, {1, 0}}), "2,1 1,2 3,2"},
        {"four, the left one caged: the right one", with(Reds(t, {{0, 1}, {-1, 0}, {1, 0}}), {2, 1}, "r.^"),
         "2,3 1,2 3,2"},
        {"four, the sides caged: the top one", with(with(Reds(t, {{-1, 0}, {1, 0}}), {2, 1}, "r.^"), {2, 3}, "r.^"),
         "2,1 2,3 1,2"},
        {"four, none movable: no move there",
         with(with(with(with({}, {2, 1}, "r.^"), {2, 3}, "r.^"), {1, 2}, "r.^"), {3, 2}, "r.^"), "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Colour(Tiled(c.cells)), c.want);
    }
}

TEST_F(HintSearchTest, WhatMayMoveAndWhatMayLineUp) {
    Cells line = Reds({2, 2}, {{1, 0}, {0, -1}, {0, -2}});  // pattern 1 at (2, 2)
    auto with = [&](Cell cell, const char* code) {
        Cells c = line;
        c[cell] = code;
        return Tiled(c);
    };
    // The piece moved away from the target cell must be movable; anything movable will do.
    EXPECT_EQ(Colour(with({2, 2}, "C1")), "none");
    EXPECT_EQ(Colour(with({2, 2}, "b.^")), "none");
    EXPECT_EQ(Colour(with({2, 2}, "mm")), "3,2 2,1 2,0");
    // The mover must be movable; the line pieces need not.
    EXPECT_EQ(Colour(with({3, 2}, "r.^")), "none");
    EXPECT_EQ(Colour(with({2, 0}, "r.^")), "3,2 2,1 2,0");
    // A breaker lines up by its colour; a rock candy of the colour does not.
    EXPECT_EQ(Colour(with({2, 1}, "r*")), "3,2 2,1 2,0");
    EXPECT_EQ(Colour(with({2, 1}, "Rr")), "none");
    // No swap across a hole or from an empty cell.
    EXPECT_EQ(Colour(with({3, 2}, "..")), "none");
}

TEST_F(HintSearchTest, ARainbowIsSuggestedAloneWhenANeighbourWouldCombineWithIt) {
    // Only swaps that stand count: a rainbow goes with a plain cookie, a breaker or a
    // rainbow; with a marshmallow, a gingerbread or a collectible it is played back.
    struct Case {
        const char* neighbour;
        bool move;
    };
    const Case cases[] = {{"b.", true},  {"b*", true},  {"g-", true},   {"@@", true}, {"mm", false},
                          {"Gb", false}, {"K1", false}, {"C1", false},  {"b.^", false}, {"Rb", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.neighbour);
        Build(std::string("## ## ##\n## @@ ") + c.neighbour + "\n## ## ##\n");
        EXPECT_EQ(board->GetHintByRainbowItem(), c.move);
        if (c.move) {
            EXPECT_EQ(Hint(), "1,1");
        }
    }
    // A caged rainbow cannot be swapped at all.
    Build("## ## ##\n## @@^ b.\n## ## ##\n");
    EXPECT_FALSE(board->GetHintByRainbowItem());
}

TEST_F(HintSearchTest, TwoBreakersSideBySideGiveTheNeighbourThenTheFirstFound) {
    Build(Tiled({{{2, 1}, "b*"}, {{2, 2}, "g*"}}));
    ASSERT_TRUE(board->GetHintByBreaker());
    EXPECT_EQ(Hint(), "2,2 2,1");
    // Above and below, and a caged breaker not at all.
    Build(Tiled({{{1, 3}, "px"}, {{2, 3}, "o|"}}));
    ASSERT_TRUE(board->GetHintByBreaker());
    EXPECT_EQ(Hint(), "2,3 1,3");
    Build(Tiled({{{2, 1}, "b*"}, {{2, 2}, "g*^"}, {{0, 4}, "p-"}}));
    EXPECT_FALSE(board->GetHintByBreaker());
}

TEST_F(HintSearchTest, TheKindsAreTriedRainbowBreakersThenColours) {
    Cells all = Reds({2, 2}, {{1, 0}, {0, -1}, {0, -2}});
    all[{0, 3}] = "g*";  // breakers of the colours the tiling has there
    all[{0, 4}] = "b*";
    all[{4, 4}] = "@@";
    Build(Tiled(all));
    ASSERT_TRUE(board->FindHint());
    EXPECT_EQ(Hint(), "4,4");
    all.erase({4, 4});
    Build(Tiled(all));
    ASSERT_TRUE(board->FindHint());
    EXPECT_EQ(Hint(), "0,4 0,3");
    all.erase({0, 4});
    Build(Tiled(all));
    ASSERT_TRUE(board->FindHint());
    EXPECT_EQ(Hint(), "3,2 2,1 2,0");
    Build(Tiled({}));
    EXPECT_FALSE(board->FindHint());
    EXPECT_TRUE(board->hintItems.empty());
}

TEST_F(HintSearchTest, TheColourComesFirstAtRandomAndTheLevelsListStaysAsItWasRead) {
    // A red move in column 0 and a yellow one in column 6: which is found depends on
    // the colour drawn first, never on anything else.
    Cells two = Reds({2, 0}, {{1, 0}, {0, 1}, {0, 2}});
    for (auto [di, dj] : {Cell{1, 0}, Cell{0, -1}, Cell{0, -2}}) two[{2 + di, 6 + dj}] = "y.";
    Build(Tiled(two, 5, 7));
    std::vector<int> read = loader->usingColors;
    std::set<std::string> seen;
    for (int k = 0; k < 40; ++k) {
        ASSERT_TRUE(board->GetHintByColor());
        seen.insert(Hint());
    }
    EXPECT_EQ(seen, (std::set<std::string>{"3,0 2,1 2,2", "3,6 2,5 2,4"}));
    EXPECT_EQ(loader->usingColors, read);
}

TEST_F(HintSearchTest, ShuffleGivesEveryOrderInPlace) {
    std::set<std::vector<int>> orders;
    for (int k = 0; k < 300; ++k) {
        std::vector<int> list{1, 2, 3};
        std::vector<int>& same = Board::Shuffle(list);
        EXPECT_EQ(&same, &list);
        std::vector<int> sorted = list;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3}));
        orders.insert(list);
    }
    EXPECT_EQ(orders.size(), 6u);
    std::vector<int> none, one{4};
    EXPECT_TRUE(Board::Shuffle(none).empty());
    EXPECT_EQ(Board::Shuffle(one), std::vector<int>{4});
}

TEST_F(HintSearchTest, CheckHintNodeTakesAMatchablePieceOfTheColourMovableWhenAsked) {
    Build("b. b.^ Rb g. ..\n");
    struct Case {
        int j, color;
        bool needMove, added;
    };
    const Case cases[] = {{0, 1, true, true},   {0, 2, false, false}, {1, 1, true, false}, {1, 1, false, true},
                          {2, 1, false, false}, {3, 2, true, true},   {4, 1, false, false}, {0, 0, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("cell " + std::to_string(c.j) + " colour " + std::to_string(c.color));
        board->hintItems.clear();
        board->CheckHintNode(board->GetNode(0, c.j), c.color, c.needMove);
        EXPECT_EQ(board->hintItems.size(), c.added ? 1u : 0u);
    }
    board->CheckHintNode(nullptr, 1, false);
    EXPECT_EQ(board->hintItems.size(), 0u);
}

TEST_F(HintSearchTest, ARegenerationRecoloursOnlyMovablePlainCookiesInPlace) {
    Build("cookies: 1,1,0,0,0,0\n"
          "b. g. b* C2\n"
          "g. b.^ @@ mm\n"
          "b. g. Rb~2 g.\n");
    std::vector<Item*> before = board->GetListItems();
    std::vector<ITEM_TYPE> types;
    for (Item* p : before) types.push_back(p->type);
    int changed = 0;
    for (int k = 0; k < 20; ++k) {
        std::vector<int> colours;
        for (Item* p : before) colours.push_back(p->color);
        board->NoMoveRegenerate();
        EXPECT_EQ(board->GetListItems(), before) << "pieces never change places";
        for (size_t n = 0; n < before.size(); ++n) {
            Item* p = before[n];
            bool plain = ItemTypeRules::IsCookie(types[n]) && p->Movable();
            if (!plain) {
                EXPECT_EQ(p->type, types[n]) << Text();
                EXPECT_EQ(p->color, colours[n]) << Text();
                continue;
            }
            EXPECT_TRUE(p->color == 1 || p->color == 2) << "a colour of the level";
            EXPECT_EQ(p->type, ItemTypeRules::CookieOfColor(p->color));
            changed += p->color != colours[n];
        }
    }
    EXPECT_GT(changed, 20);
}
