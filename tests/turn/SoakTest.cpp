// Long random play on several boards: after every turn the board must be whole.
// Special pieces are placed now and then, and swaps of two of them (or of a
// rainbow and a cookie) are chosen often, so every combination gets played.
// Hints are on: the suggested swap is played now and then and must stand, and
// now and then the board is painted into one without a move, which the idle hint
// cycle must find and reshuffle; a settled board always has a suggestion.
#include <algorithm>
#include <vector>

#include "board/Cage.h"
#include "board/Tile.h"
#include "core/ItemTypeRules.h"
#include "tests/turn/TurnFixture.h"

namespace {
struct Swap {
    int i, j;
    app::PlayConsole::Direction d;
    int ni, nj;
};

const char* kOpen9 = R"(target_1: 2,99999,1
?. ?. ?. ?. ?. ?. ?. ?. ?.
?. ?. ?. ?. ?. ?. ?. ?. ?.
?. ?. ?. ?. ?. ?. ?. ?. ?.
?. ?. ?. ?. ?. ?. ?. ?. ?.
?. ?. ?. ?. ?. ?. ?. ?. ?.
?. ?. ?. ?. ?. ?. ?. ?. ?.
?. ?. ?. ?. ?. ?. ?. ?. ?.
?. ?. ?. ?. ?. ?. ?. ?. ?.
?. ?. ?. ?. ?. ?. ?. ?. ?.
)";

// Holes, pass-through rows, immovable pieces, cages, waffles and every obstacle.
const char* kObstacles = R"(cookies: 1,1,1,1,0,0
target_1: 2,99999,1
:: :: ?. ?. ?. :: ::
?. ?. ?. ?. ?. ?. ?.
?. C3 ?.~2 ## ?.~1 Rb ?.
?. ?. ?.^ mm ?.^ ?. ?.
?. ?.~3 ?. C1 ?. ?.~2 ?.
?. ?. ?. ?. ?. ?. ?.
## ?. ?.^ ?. ?.^ ?. ##
)";

// Four colours only: long cascades.
const char* kFourColours = R"(cookies: 1,1,1,1,0,0
target_1: 2,99999,1
?. ?. ?. ?. ?. ?.
?. ?. ?. ?. ?. ?.
?. ?. ?. ?. ?. ?.
?. ?. ?. ?. ?. ?.
?. ?. ?. ?. ?. ?.
?. ?. ?. ?. ?. ?.
)";

// Targets that spawn pieces: gingerbreads made and climbing, marshmallows and
// collectibles entering with the refill.
const char* kSpawned = R"(cookies: 1,1,1,1,1,0
target_1: 11,99999
target_2: 3,3
target_3: 5,99999,2
gingerbread: 1,1,0,0,0,0
gingerbread_weight: 1,1,0,0,0,0
gingerbread_max_on_board: 3
gingerbread_generate_marker: 1,4
marshmallow_more_than_target: 1
collectible_max_on_board: 2
collectible_generate_marker: 0,3,6
collectible_collect_marker: 2
?. ?. ?. ?. ?. ?. ?.
?. ?. ?. ?. ?. ?. ?.
?. ?. ## ?. ?. ?. ?.
?. ?. ?. ?. ?.^ ?. ?.
?. ?. ?. ?. ?. ?. ?.
?. ?. ?. ?. ?. ?. ?.
)";
}  // namespace

class SoakTest : public TurnFixture, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        TurnFixture::SetUp();
        config().showHint = true;
    }

    bool Special(ITEM_TYPE t) { return Item::IsBreaker(t) || t == ITEM_TYPE::COOKIE_RAINBOW; }

    // The board as the swap chooser sees it: matchable colours (-1 for none) and pieces.
    struct Snapshot {
        int rows = 0, columns = 0;
        std::vector<int> colour;
        std::vector<Item*> piece;
        int At(int i, int j) const { return colour[size_t(i * columns + j)]; }
    };
    Snapshot Take() {
        Snapshot s;
        s.rows = board().Rows();
        s.columns = board().Columns();
        for (int i = 0; i < s.rows; ++i)
            for (int j = 0; j < s.columns; ++j) {
                Item* p = TurnFixture::At(i, j);
                s.piece.push_back(p);
                s.colour.push_back(p && p->Matchable() ? p->color : -1);
            }
        return s;
    }
    static bool MakesLine(const Snapshot& s, int i, int j, int ni, int nj) {
        auto colourAt = [&](int r, int c) {
            if (r == i && c == j) r = ni, c = nj;
            else if (r == ni && c == nj) r = i, c = j;
            return s.At(r, c);
        };
        for (auto [r, c] : {std::pair{i, j}, std::pair{ni, nj}}) {
            int colour = colourAt(r, c);
            if (colour < 0) continue;
            int h = 1, v = 1;
            for (int k = c - 1; k >= 0 && colourAt(r, k) == colour; --k) ++h;
            for (int k = c + 1; k < s.columns && colourAt(r, k) == colour; ++k) ++h;
            for (int k = r - 1; k >= 0 && colourAt(k, c) == colour; --k) ++v;
            for (int k = r + 1; k < s.rows && colourAt(k, c) == colour; ++k) ++v;
            if (h >= 3 || v >= 3) return true;
        }
        return false;
    }
    // Two special pieces, or a rainbow and a plain cookie: a combination.
    bool SpecialPair(const Item& a, const Item& b) {
        bool rainbowAndCookie = (a.type == ITEM_TYPE::COOKIE_RAINBOW && b.IsCookie()) ||
                                (b.type == ITEM_TYPE::COOKIE_RAINBOW && a.IsCookie());
        return rainbowAndCookie || (Special(a.type) && Special(b.type));
    }
    std::vector<Swap> Candidates(bool lineOnly, bool pairsOnly = false) {
        Snapshot s = Take();
        std::vector<Swap> out;
        using D = app::PlayConsole::Direction;
        for (int i = 0; i < s.rows; ++i)
            for (int j = 0; j < s.columns; ++j)
                for (auto [d, di, dj] : {std::tuple{D::right, 0, 1}, std::tuple{D::down, 1, 0}}) {
                    if (i + di >= s.rows || j + dj >= s.columns) continue;
                    Item* a = s.piece[size_t(i * s.columns + j)];
                    Item* b = s.piece[size_t((i + di) * s.columns + j + dj)];
                    if (!a || !b || !a->Movable() || !b->Movable()) continue;
                    if (pairsOnly != SpecialPair(*a, *b)) continue;
                    if (lineOnly && !MakesLine(s, i, j, i + di, j + dj)) continue;
                    out.push_back({i, j, d, i + di, j + dj});
                }
        return out;
    }

    // Turns a random plain cookie into a special piece of its colour (or a rainbow).
    void PlaceSpecial(eng::Random& rng) {
        Item* p = At(rng.Range(0, board().Rows()), rng.Range(0, board().Columns()));
        if (!p || !p->IsCookie()) return;
        switch (rng.Range(0, 4)) {
            case 0: p->ChangeToColRowBreaker(); break;
            case 1: p->ChangeToBombBreaker(); break;
            case 2: p->ChangeToXBreaker(); break;
            default: p->ChangeToRainbow(); break;
        }
    }

    // Every plain cookie and special piece takes the colour of a four-colour tiling
    // by row and column parity, in which no swap makes a line. The four colours are
    // ones no gingerbread has (gingerbreads keep theirs); false when there are not four.
    bool PaintNoMove() {
        std::vector<int> free{1, 2, 3, 4, 5, 6};
        for (Item* p : board().GetListItems())
            if (p && p->IsGingerbread()) std::erase(free, p->color);
        if (free.size() < 4) return false;
        for (int i = 0; i < board().Rows(); ++i)
            for (int j = 0; j < board().Columns(); ++j) {
                Item* p = At(i, j);
                if (!p || !(p->IsCookie() || Special(p->type))) continue;
                int colour = free[size_t((i % 2) * 2 + j % 2)];
                p->color = colour;
                p->ChangeSpriteAndType(colour);
            }
        return true;
    }

    // The swap the current suggestion stands for: the rainbow with a neighbour it
    // combines with, the two breakers, or the mover into the cell that lines it up.
    bool HintSwap(Swap& out) {
        std::vector<std::pair<int, int>> cells;
        for (auto& h : board().hintItems)
            if (Item* p = h.get(); p && p->node) cells.emplace_back(p->node->i, p->node->j);
        if (cells.empty()) return false;
        using D = app::PlayConsole::Direction;
        auto swapTo = [&](int i, int j, int ni, int nj) {
            D d = nj > j ? D::right : nj < j ? D::left : ni > i ? D::down : D::up;
            out = {i, j, d, ni, nj};
            return true;
        };
        const std::pair<int, int> steps[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
        auto [i, j] = cells[0];
        if (cells.size() == 1) {
            for (auto [di, dj] : steps)
                if (Item* n = At(i + di, j + dj); n && n->Movable() && (n->IsCookie() || Special(n->type)))
                    return swapTo(i, j, i + di, j + dj);
            return false;
        }
        if (cells.size() == 2) return swapTo(i, j, cells[1].first, cells[1].second);
        // The target cell: next to the mover, and in one straight run of three with the others.
        for (auto [di, dj] : steps) {
            std::vector<std::pair<int, int>> run{{i + di, j + dj}, cells[1], cells[2]};
            std::sort(run.begin(), run.end());
            bool row = run[0].first == run[1].first && run[1].first == run[2].first &&
                       run[1].second == run[0].second + 1 && run[2].second == run[0].second + 2;
            bool column = run[0].second == run[1].second && run[1].second == run[2].second &&
                          run[1].first == run[0].first + 1 && run[2].first == run[0].first + 2;
            if (row || column) return swapTo(i, j, i + di, j + dj);
        }
        return false;
    }

    // Idles until the hint cycle finds the painted board without a move and reshuffles it.
    bool IdleUntilReshuffled() {
        for (double waited = 0; waited < config().hintDelay + 5; waited += app::PlayConsole::kFrame) {
            Frame();
            if (board().state == GAME_STATE::NO_MATCHES_REGENERATING) {
                Settle();
                return true;
            }
        }
        return false;
    }

    // Everything a settled board must hold; returns false after reporting the first fault.
    bool Whole(int turn) {
        Board& b = board();
        EXPECT_EQ(b.state, GAME_STATE::WAITING_USER_SWAP) << "turn " << turn;
        EXPECT_FALSE(b.lockSwap) << "turn " << turn;
        EXPECT_EQ(b.destroyingItems, 0) << "turn " << turn;
        EXPECT_EQ(b.droppingItems, 0) << "turn " << turn;
        EXPECT_EQ(b.flyingItems, 0) << "turn " << turn;
        EXPECT_EQ(b.matching, 0) << "turn " << turn;
        EXPECT_TRUE(b.sameColorList.empty() && b.changingList.empty()) << "turn " << turn;
        size_t held = 0;
        for (int i = 0; i < b.Rows(); ++i)
            for (int j = 0; j < b.Columns(); ++j) {
                Node* n = b.GetNode(i, j);
                Item* p = n->item.get();
                if (!p) {
                    // Empty only where no piece can come: no way from the top, no slide.
                    EXPECT_FALSE(n->CanStoreItem() && (n->CanGenerateNewItem() || n->GetSourceNode()))
                        << "turn " << turn << ": (" << i << ", " << j << ") left empty\n"
                        << Text();
                    continue;
                }
                ++held;
                EXPECT_TRUE(n->CanStoreItem()) << "turn " << turn;
                EXPECT_EQ(p->node, n) << "turn " << turn << ": the piece at (" << i << ", " << j << ")";
                EXPECT_EQ(p->gameObject()->parent(), n->gameObject()) << "turn " << turn;
                EXPECT_FALSE(p->destroying || p->dropping) << "turn " << turn;
                EXPECT_TRUE(Near(p->gameObject()->localPosition(), b.NodeLocalPosition(i, j)))
                    << "turn " << turn << " at (" << i << ", " << j << ")";
                EXPECT_EQ(p->gameObject()->localScale(), eng::Vec3(1, 1, 1)) << "turn " << turn;
                EXPECT_NEAR(p->gameObject()->localRotation(), 0, 1e-3) << "turn " << turn << " at (" << i << ", " << j << ")";
            }
        // No piece lives outside the grid.
        EXPECT_EQ(b.gameObject()->GetComponentsInChildren<Item>(true).size(), held) << "turn " << turn;
        auto lines = b.GetMatches(FIND_DIRECTION::NONE, 3);
        EXPECT_TRUE(lines.empty()) << "turn " << turn << ": a line was left\n" << Text();
        // A move is suggested (after a swap back the search waits for the idle time,
        // so the console runs it).
        EXPECT_NE(console.HintText(), "none\n") << "turn " << turn << ": no move on\n" << Text();
        return !::testing::Test::HasFailure();
    }
};

TEST_P(SoakTest, RandomTurnsLeaveAWholeBoard) {
    Play(GetParam(), 20260101);
    ASSERT_TRUE(Whole(0));
    eng::Random& rng = engine.random();
    const int kTurns = 500;
    int stood = 0, combinations = 0, hinted = 0, reshuffles = 0;
    for (int turn = 1; turn <= kTurns; ++turn) {
        // Play on; the level's end is not what is tested here.
        board().moveLeft = 99;
        board().target1Left = std::max(board().target1Left, 1);
        if (turn % 25 == 0) {
            // Gingerbreads of the same colour may still make a move among themselves.
            if (!PaintNoMove() || board().FindHint()) {
                board().HideHint();
            } else {
                ASSERT_TRUE(IdleUntilReshuffled()) << "turn " << turn << ": a board without a move was left as it was\n"
                                                   << Text();
                ++reshuffles;
                ASSERT_TRUE(Whole(turn)) << "after the reshuffle";
            }
        }
        std::vector<Swap> swaps;
        Swap suggested;
        bool tryPairs = rng.Range(0, 3) == 0;
        bool playHint = !tryPairs && rng.Range(0, 4) == 0 && HintSwap(suggested);
        // Not under a suggestion about to be played: it was found for the board as it was.
        if (!playHint && rng.Range(0, 3) == 0) PlaceSpecial(rng);
        if (playHint) {
            swaps = {suggested};
            ++hinted;
        } else if (tryPairs && !(swaps = Candidates(false, true)).empty()) {
            ++combinations;
        } else {
            swaps = Candidates(rng.Range(0, 5) != 0);
            if (swaps.empty()) swaps = Candidates(false);
        }
        ASSERT_FALSE(swaps.empty()) << "no swap left on\n" << Text();
        const Swap& s = swaps[size_t(rng.Range(0, int(swaps.size())))];
        std::string before = playHint ? Text() + console.HintText() : "";
        Drag(s.i, s.j, s.d);
        Settle();
        if (board().moveLeft < 99) ++stood;
        else EXPECT_FALSE(playHint) << "turn " << turn << ": the suggested swap of (" << s.i << ", " << s.j
                                    << ") to (" << s.ni << ", " << s.nj << ") did not stand on\n" << before;
        ASSERT_TRUE(Whole(turn)) << "after dragging (" << s.i << ", " << s.j << ")";
    }
    // Most turns were real ones, many were combinations, and the suggestion was played often.
    EXPECT_GT(stood, kTurns / 2);
    EXPECT_GE(combinations, kTurns / 20);
    EXPECT_GT(hinted, kTurns / 12);
    EXPECT_GE(reshuffles, kTurns / 25 / 2);
}

INSTANTIATE_TEST_SUITE_P(Boards, SoakTest, ::testing::Values(kOpen9, kObstacles, kFourColours, kSpawned));
