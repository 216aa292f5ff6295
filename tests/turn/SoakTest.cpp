// Long random play on several boards: after every turn the board must be whole.
// Special pieces are placed now and then, and swaps of two of them (or of a
// rainbow and a cookie) are chosen often, so every combination gets played.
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

    // Gives a random plain cookie another colour of the level, unless that makes a line.
    void Recolour(eng::Random& rng) {
        Item* p = At(rng.Range(0, board().Rows()), rng.Range(0, board().Columns()));
        if (!p || !p->IsCookie()) return;
        int old = p->color;
        const auto& colours = LevelLoader::instance->usingColors;
        int colour = colours[size_t(rng.Range(0, int(colours.size())))];
        p->color = colour;
        p->ChangeSpriteAndType(colour);
        if (!board().GetMatches(FIND_DIRECTION::NONE, 3).empty()) {
            p->color = old;
            p->ChangeSpriteAndType(old);
        }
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
            }
        // No piece lives outside the grid.
        EXPECT_EQ(b.gameObject()->GetComponentsInChildren<Item>(true).size(), held) << "turn " << turn;
        auto lines = b.GetMatches(FIND_DIRECTION::NONE, 3);
        EXPECT_TRUE(lines.empty()) << "turn " << turn << ": a line was left\n" << Text();
        return !::testing::Test::HasFailure();
    }
};

TEST_P(SoakTest, RandomTurnsLeaveAWholeBoard) {
    Play(GetParam(), 20260101);
    ASSERT_TRUE(Whole(0));
    eng::Random& rng = engine.random();
    const int kTurns = 500;
    int stood = 0, combinations = 0;
    for (int turn = 1; turn <= kTurns; ++turn) {
        board().moveLeft = 99;  // play on; the level's end is not what is tested here
        if (rng.Range(0, 3) == 0) PlaceSpecial(rng);
        std::vector<Swap> swaps;
        if (rng.Range(0, 3) == 0) swaps = Candidates(false, true);
        if (!swaps.empty()) {
            ++combinations;
        } else {
            bool wantLine = rng.Range(0, 5) != 0;
            // A board without a move gets one by recolouring a piece (the reshuffle stands in).
            for (int tries = 0; wantLine && Candidates(true).empty() && tries < 200; ++tries) Recolour(rng);
            swaps = Candidates(wantLine);
            if (swaps.empty()) swaps = Candidates(false);
        }
        ASSERT_FALSE(swaps.empty()) << "no swap left on\n" << Text();
        const Swap& s = swaps[size_t(rng.Range(0, int(swaps.size())))];
        Drag(s.i, s.j, s.d);
        Settle();
        if (board().moveLeft < 99) ++stood;
        ASSERT_TRUE(Whole(turn)) << "after dragging (" << s.i << ", " << s.j << ")";
    }
    // Most turns were real ones, and many were combinations.
    EXPECT_GT(stood, kTurns / 2);
    EXPECT_GT(combinations, kTurns / 20);
}

INSTANTIATE_TEST_SUITE_P(Boards, SoakTest, ::testing::Values(kOpen9, kObstacles, kFourColours, kSpawned));
