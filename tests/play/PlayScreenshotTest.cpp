#include <cmath>
#include <algorithm>
#include <cstdlib>
#include <string>

#include "PlayFrame.h"
#include "app/PlayScene.h"
#include "board/Board.h"
#include "board/Cage.h"
#include "board/Item.h"
#include "board/Node.h"
#include "board/Tile.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"

namespace {

using playtest::Raster;

std::string Show(eng::Rgba p) {
    return "(" + std::to_string(p.r) + ", " + std::to_string(p.g) + ", " + std::to_string(p.b) + ")";
}

int Distance(eng::Rgba a, eng::Rgba b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

class PlayScreenshotTest : public playtest::PlayFrame {
protected:
    struct Drawn {
        std::string path;
        eng::Vec3 centre;
        eng::Vec2 size;  // world units, scale applied
    };
    static Drawn Of(eng::GameObject* g) {
        auto* sr = g->GetComponentInChildren<eng::SpriteRenderer>();
        if (!sr) return {};
        eng::Vec3 s = sr->gameObject()->lossyScale();
        return {sr->sprite, sr->gameObject()->position(), {sr->size.x * s.x, sr->size.y * s.y}};
    }
    std::optional<Raster> RasterOf(const Drawn& d) {
        return Raster::Of(d.path, int(std::lround(d.size.x * ppu())), int(std::lround(d.size.y * ppu())));
    }

    // The mean colour of the picture's opaque middle (the central `share` of each
    // side) against the same screen pixels: equal when the right art is drawn, at
    // the right place and size. Returns the larger channel difference.
    int Compare(const Raster& ref, eng::Vec3 centre, float share, std::string& detail) {
        eng::Vec2 c = Screen(centre);
        double want[3] = {0, 0, 0}, got[3] = {0, 0, 0};
        int n = 0;
        for (int y = 0; y < ref.h; ++y)
            for (int x = 0; x < ref.w; ++x) {
                if (std::abs(x + 0.5f - ref.w * 0.5f) > ref.w * share * 0.5f ||
                    std::abs(y + 0.5f - ref.h * 0.5f) > ref.h * share * 0.5f || ref.At(x, y).a < 255)
                    continue;
                eng::Rgba p = target.GamePixel(int(std::floor(c.x - ref.w * 0.5f + x + 0.5f)),
                                               int(std::floor(c.y + ref.h * 0.5f - y - 0.5f)));
                const eng::Rgba& r = ref.At(x, y);
                want[0] += r.r, want[1] += r.g, want[2] += r.b;
                got[0] += p.r, got[1] += p.g, got[2] += p.b;
                ++n;
            }
        if (n < 20) {
            detail = "hardly any opaque pixels in the middle of the picture";
            return 255;
        }
        int worst = 0;
        for (int k = 0; k < 3; ++k) worst = std::max(worst, int(std::lround(std::abs(want[k] - got[k]) / n)));
        detail = "art (" + std::to_string(int(want[0] / n)) + ", " + std::to_string(int(want[1] / n)) + ", " +
                 std::to_string(int(want[2] / n)) + ") drawn (" + std::to_string(int(got[0] / n)) + ", " +
                 std::to_string(int(got[1] / n)) + ", " + std::to_string(int(got[2] / n)) + ")";
        return worst;
    }
};

TEST_F(PlayScreenshotTest, EveryCellOfTheShowcaseLevelShowsItsPiecesArt) {
    Play(999, 11);
    Render();
    Board& board = *console.board();
    EXPECT_TRUE(target.frame().sprites().placeholderPaths().empty())
        << "served the placeholder: " << *target.frame().sprites().placeholderPaths().begin();
    int pieces = 0, caged = 0;
    for (int i = 0; i < board.Rows(); ++i)
        for (int j = 0; j < board.Columns(); ++j) {
            Node* node = board.GetNode(i, j);
            ASSERT_NE(node, nullptr);
            Item* item = node->item.get();
            if (!node->CanStoreItem()) {
                EXPECT_EQ(item, nullptr) << "a piece on cell (" << i << ", " << j << "), which holds none";
                continue;
            }
            ASSERT_NE(item, nullptr) << "cell (" << i << ", " << j << ") is empty after settling";
            eng::Vec3 cell = node->tile->gameObject()->position();
            Drawn piece = Of(item->gameObject());
            SCOPED_TRACE("cell (" + std::to_string(i) + ", " + std::to_string(j) + ") " + piece.path);
            EXPECT_LT((piece.centre - cell).Length(), 0.01f) << "the piece is off its cell";
            EXPECT_FALSE(eng::SpriteCache::WouldBePlaceholder(piece.path));
            auto ref = RasterOf(piece);
            ASSERT_TRUE(ref);
            // A cage is drawn over its piece.
            if (Cage* cage = node->cage.get()) {
                Drawn bars = Of(cage->gameObject());
                auto over = RasterOf(bars);
                ASSERT_TRUE(over) << bars.path;
                ref->Under(*over);
                ++caged;
            }
            std::string detail;
            EXPECT_LE(Compare(*ref, cell, 0.5f, detail), 14) << detail;
            ++pieces;
        }
    // The showcase's shape: 9 x 9 less its holes, pass-through cells and corners.
    EXPECT_GT(pieces, 60);
    EXPECT_GT(caged, 0);
}

TEST_F(PlayScreenshotTest, TheFrameClosesEveryOuterSideOfTheBoard) {
    Play(999, 11);
    Render();
    Board& board = *console.board();
    // The frame's colours about the middle of its band (it shades from the board
    // outwards), from the straight pieces' art.
    auto band = [&](const char* piece, bool across) {
        eng::Vec2 size = across ? eng::Vec2{1.12f, 0.16f} : eng::Vec2{0.16f, 1.12f};
        auto r = Raster::Of(std::string("Sprites/Prefabs/PlayScene/TileLayer/") + piece,
                            int(std::lround(size.x * ppu())), int(std::lround(size.y * ppu())));
        EXPECT_TRUE(r) << piece;
        std::vector<eng::Rgba> shades;
        if (!r) return shades;
        for (int k = -1; k <= 0; ++k)
            shades.push_back(across ? r->At(r->w / 2, r->h / 2 + k) : r->At(r->w / 2 + k, r->h / 2));
        return shades;
    };
    struct Side {
        int di, dj;
        std::vector<eng::Rgba> shades;
        const char* name;
    } sides[] = {{-1, 0, band("Top/top_top_top", true), "top"},
                 {1, 0, band("Bottom/bottom_bottom_bottom", true), "bottom"},
                 {0, -1, band("Left/left_left_left", false), "left"},
                 {0, 1, band("Right/right_right_right", false), "right"}};
    const float out = Tile{}.borderPosition;  // the band's middle, just outside the cell
    int framed = 0;
    for (int i = 0; i < board.Rows(); ++i)
        for (int j = 0; j < board.Columns(); ++j) {
            Node* node = board.GetNode(i, j);
            if (!node || !node->CanStoreItem()) continue;
            eng::Vec3 cell = node->tile->gameObject()->position();
            for (const Side& s : sides) {
                Node* next = board.GetNode(i + s.di, j + s.dj);
                if (next && next->CanStoreItem()) continue;
                // Along the side, away from the corners where other pieces meet.
                for (float along : {-0.25f, 0.0f, 0.25f}) {
                    eng::Vec3 p = cell + eng::Vec3{s.dj * out + (s.di != 0) * along, -s.di * out + (s.dj != 0) * along, 0};
                    eng::Rgba got = At(p);
                    int nearest = 255;
                    for (auto& shade : s.shades) nearest = std::min(nearest, Distance(got, shade));
                    EXPECT_LE(nearest, 16) << "cell (" << i << ", " << j << ") " << s.name << " side at " << along
                                           << ": frame " << Show(s.shades.front()) << ", drawn " << Show(got);
                }
                ++framed;
            }
        }
    // The showcase has notches, a hole and pass-through cells: many outer sides.
    EXPECT_GT(framed, 40);
}

TEST_F(PlayScreenshotTest, TheBackgroundCoversTheScreenBehindTheBoard) {
    Play(999, 11);
    Render();
    // The camera's clear colour never shows: the picture reaches every edge and corner.
    eng::Color clear = camera().backgroundColor;
    eng::Rgba bare{uint8_t(std::lround(clear.r * 255)), uint8_t(std::lround(clear.g * 255)),
                   uint8_t(std::lround(clear.b * 255)), 255};
    auto background = Raster::Of("Sprites/Backgrounds/play", 720, 1280);
    ASSERT_TRUE(background);
    for (auto [x, y] : {std::pair{0, 0}, {719, 0}, {0, 1279}, {719, 1279}, {360, 1270}, {5, 640}, {714, 640}}) {
        eng::Rgba got = target.GamePixel(x, y);
        EXPECT_GT(Distance(got, bare), 3) << x << ", " << y << " shows the clear colour";
        // Not stretched: the screen is 9:16 like the picture, so it is only grown a
        // little past the edges and pixels match the picture's about the centre.
        int bx = std::clamp(int(std::lround(360 + (x - 360) / 1.01)), 0, 719);
        int by = std::clamp(int(std::lround(640 + (1279 - y - 640) / 1.01)), 0, 1279);
        EXPECT_LE(Distance(got, background->At(bx, by)), 12) << x << ", " << y << ": " << Show(got);
    }
}

TEST_F(PlayScreenshotTest, PiecesShowOnlyOverTheCellsThatHoldThem) {
    Play(999, 11);
    Board& board = *console.board();
    // The first swap that makes a line; then look at the frames of the falls.
    bool swapped = false;
    for (int i = 0; i < board.Rows() && !swapped; ++i)
        for (int j = 0; j + 1 < board.Columns() && !swapped; ++j) {
            std::string error;
            int before = board.moveLeft;
            if (!console.Drag(i, j, app::PlayConsole::Direction::right, error)) continue;
            console.Step(0.25);
            swapped = board.moveLeft < before;
            if (!swapped) console.Settle(error);
        }
    ASSERT_TRUE(swapped) << "no swap on the board made a line";
    // Screen pixels on or within a pixel and a half of a cell that holds pieces
    // (rounding at the cells' edges does not count).
    std::vector<bool> nearCell(size_t(720 * 1280), false);
    for (auto& handle : board.nodes) {
        Node* n = handle.get();
        if (!n || !n->CanStoreItem()) continue;
        eng::Vec3 c = n->tile->gameObject()->position();
        float half = Board::NodeSize() / 2;
        eng::Vec2 lo = Screen(c - eng::Vec3{half, half, 0}), hi = Screen(c + eng::Vec3{half, half, 0});
        for (int y = std::max(0, int(lo.y - 1.5f)); y <= std::min(1279, int(hi.y + 1.5f)); ++y)
            for (int x = std::max(0, int(lo.x - 1.5f)); x <= std::min(719, int(hi.x + 1.5f)); ++x)
                nearCell[size_t(y * 720 + x)] = true;
    }
    int seen = 0;
    for (int f = 0; f < 120; ++f) {
        console.Step(1.0 / 60);
        // Pieces that reach off the cells (falling in from above, sliding past a
        // hole's corner) and the screen pixels of theirs that lie off every cell.
        struct Off {
            eng::SpriteRenderer* sprite;
            std::vector<std::pair<int, int>> pixels;
        };
        std::vector<Off> off;
        for (Item* item : board.GetListItems()) {
            if (!item) continue;
            Drawn d = Of(item->gameObject());
            eng::Vec2 lo = Screen(d.centre - eng::Vec3{d.size.x / 2, d.size.y / 2, 0});
            eng::Vec2 hi = Screen(d.centre + eng::Vec3{d.size.x / 2, d.size.y / 2, 0});
            Off o{item->gameObject()->GetComponentInChildren<eng::SpriteRenderer>(), {}};
            for (int y = std::max(0, int(lo.y)); y <= std::min(1279, int(hi.y)); ++y)
                for (int x = std::max(0, int(lo.x)); x <= std::min(719, int(hi.x)); ++x)
                    if (!nearCell[size_t(y * 720 + x)]) o.pixels.push_back({x, y});
            if (!o.pixels.empty()) off.push_back(std::move(o));
        }
        if (off.empty()) continue;
        // The frame with those pieces and without them: the same there, pixel for pixel.
        Render();
        std::vector<eng::Rgba> with;
        for (auto& o : off)
            for (auto [x, y] : o.pixels) with.push_back(target.GamePixel(x, y));
        for (auto& o : off) o.sprite->enabled = false;
        Render();
        size_t k = 0;
        int shown = 0;
        for (auto& o : off)
            for (auto [x, y] : o.pixels) shown += !(with[k++] == target.GamePixel(x, y));
        for (auto& o : off) o.sprite->enabled = true;
        EXPECT_EQ(shown, 0) << "frame " << f << ": pieces show off the cells in " << shown << " pixels";
        seen += int(off.size());
    }
    EXPECT_GT(seen, 0) << "no piece was seen off the cells (dropping in from above)";
}

// The camera shows the widest level with its frame and a margin, and taller
// levels between the top bar and the bottom.
TEST(PlayCameraSizeTest, TheWidestBoardAndTallBoardsFit) {
    const float aspect = 9.0f / 16.0f;
    const float frame = 2 * (Tile{}.borderPosition + 0.08f);  // frame pieces reach this far past the outer centres
    struct Case {
        int rows, columns;
    } cases[] = {{9, 9}, {5, 5}, {9, 7}, {12, 9}, {16, 8}};
    float nine = app::PlayCameraSize(9, 9, aspect);
    for (auto c : cases) {
        float size = app::PlayCameraSize(c.rows, c.columns, aspect);
        float width = 2 * size * aspect, height = 2 * size;
        float boardW = (std::max(c.columns, 9) - 1) * Board::NodeSize() + frame;
        float boardH = (c.rows - 1) * Board::NodeSize() + frame;
        EXPECT_GT(width - boardW, 0.4f) << c.rows << "x" << c.columns << ": no margin across";
        EXPECT_LT(boardH, height * 0.76f) << c.rows << "x" << c.columns << ": runs under the top bar";
        // Boards up to 9 x 9 share one scale, so pieces keep their size from level to level.
        if (c.rows <= 9 && c.columns <= 9) {
            EXPECT_FLOAT_EQ(size, nine);
        }
    }
    EXPECT_NEAR(2 * nine * aspect - ((9 - 1) * Board::NodeSize() + frame), 0.64f, 0.05f);
}

}  // namespace

namespace {
// A piece on the straight way between two cells past an inner corner of the frame
// (top left of level 999: cells (0, 2) and (1, 1) with a hole at (0, 1)) does not
// cover the frame.
TEST_F(PlayScreenshotTest, APieceSlidingPastAnInnerCornerStaysUnderTheFrame) {
    Play(999, 11);
    Board& board = *console.board();
    ASSERT_EQ(board.GetNode(0, 1)->tile->type, TILE_TYPE::NONE);
    Item* piece = board.GetNode(0, 2)->item.get();
    ASSERT_NE(piece, nullptr);
    ASSERT_TRUE(board.GetNode(1, 1)->CanStoreItem());
    eng::Vec3 a = board.GetNode(0, 2)->tile->gameObject()->position();
    eng::Vec3 b = board.GetNode(1, 1)->tile->gameObject()->position();
    std::vector<eng::SpriteRenderer*> frame;
    for (auto& n : board.nodes)
        for (auto* sr : n->gameObject()->GetComponentsInChildren<eng::SpriteRenderer>())
            if (sr->sprite.find("TileLayer/Top/") != std::string::npos ||
                sr->sprite.find("TileLayer/Left/") != std::string::npos)
                frame.push_back(sr);
    ASSERT_FALSE(frame.empty());
    // A square cookie fills its corners, where the frame's mitre is.
    piece->color = 2;
    piece->ChangeSpriteAndType(2);
    auto* sprite = piece->gameObject()->GetComponentInChildren<eng::SpriteRenderer>();
    for (float share : {0.4f, 0.5f, 0.6f}) {
        SCOPED_TRACE(share);
        piece->gameObject()->SetPosition(a + (b - a) * share);
        eng::Vec2 c = Screen((a + b) * 0.5f);
        int r = int(ppu() * 0.3f);
        auto grab = [&] {
            Render();
            std::vector<eng::Rgba> px;
            for (int y = int(c.y) - r; y <= int(c.y) + r; ++y)
                for (int x = int(c.x) - r; x <= int(c.x) + r; ++x) px.push_back(target.GamePixel(x, y));
            return px;
        };
        auto all = grab();
        for (auto* sr : frame) sr->enabled = false;
        auto noFrame = grab();
        for (auto* sr : frame) sr->enabled = true;
        sprite->enabled = false;
        auto noPiece = grab();
        sprite->enabled = true;
        // Where the frame clearly shows, hiding the piece changes nothing (its
        // anti-aliased rim may let a little through).
        int over = 0, framePixels = 0;
        for (size_t k = 0; k < all.size(); ++k) {
            if (Distance(all[k], noFrame[k]) < 48) continue;
            ++framePixels;
            over += Distance(all[k], noPiece[k]) > 24;
        }
        EXPECT_GT(framePixels, 0);
        EXPECT_EQ(over, 0) << "the piece is drawn over the frame in " << over << " pixels";
    }
}
}  // namespace

namespace {
// In play: a refill of level 999 slides pieces from (0, 2) down to (1, 1) past the
// inner corner of the frame at the hole (0, 1). In no frame of the slide does a
// piece cover the frame there.
TEST_F(PlayScreenshotTest, PiecesSlidingPastAnInnerCornerInPlayStayUnderTheFrame) {
    Play(999, 11);
    Board& board = *console.board();
    ASSERT_EQ(board.GetNode(0, 1)->tile->type, TILE_TYPE::NONE);
    std::vector<eng::SpriteRenderer*> frame;
    for (auto& n : board.nodes)
        for (auto* sr : n->gameObject()->GetComponentsInChildren<eng::SpriteRenderer>())
            if (sr->sprite.find("TileLayer/Top/") != std::string::npos ||
                sr->sprite.find("TileLayer/Bottom/") != std::string::npos ||
                sr->sprite.find("TileLayer/Left/") != std::string::npos ||
                sr->sprite.find("TileLayer/Right/") != std::string::npos)
                frame.push_back(sr);
    ASSERT_FALSE(frame.empty());
    // The rainbow at (2, 4) swapped with the orange above it clears every orange,
    // (0, 2) and (1, 1) among them.
    std::string error;
    ASSERT_TRUE(console.Drag(2, 4, app::PlayConsole::Direction::up, error)) << error;
    // The corner between (0, 1), (0, 2) and (1, 1), and the screen square round it.
    eng::Vec3 corner = (board.GetNode(0, 2)->tile->gameObject()->position() +
                        board.GetNode(1, 1)->tile->gameObject()->position()) * 0.5f;
    eng::Vec2 c = Screen(corner);
    int r = int(ppu() * 0.6f);
    auto grab = [&] {
        Render();
        std::vector<eng::Rgba> px;
        for (int y = int(c.y) - r; y <= int(c.y) + r; ++y)
            for (int x = int(c.x) - r; x <= int(c.x) + r; ++x) px.push_back(target.GamePixel(x, y));
        return px;
    };
    int near = 0, worst = 0, worstFrame = -1;
    for (int f = 0; f < 150; ++f) {
        console.Step(1.0 / 60);
        std::vector<eng::SpriteRenderer*> pieces;
        for (Item* item : board.GetListItems()) {
            if (!item) continue;
            eng::Vec3 p = item->gameObject()->position();
            if (std::abs(p.x - corner.x) > 1 || std::abs(p.y - corner.y) > 1) continue;
            if (auto* sr = item->gameObject()->GetComponentInChildren<eng::SpriteRenderer>()) pieces.push_back(sr);
        }
        if (pieces.empty()) continue;
        ++near;
        auto all = grab();
        for (auto* sr : pieces) sr->enabled = false;
        auto noPiece = grab();
        for (auto* sr : frame) sr->enabled = false;
        auto bare = grab();
        for (auto* sr : frame) sr->enabled = true;
        for (auto* sr : pieces) sr->enabled = true;
        // Wherever the frame shows, even its anti-aliased edge, hiding the pieces
        // changes nothing.
        int over = 0;
        for (size_t k = 0; k < all.size(); ++k)
            if (Distance(noPiece[k], bare[k]) >= 16 && Distance(all[k], noPiece[k]) > 8) ++over;
        if (over > worst) worst = over, worstFrame = f;
    }
    EXPECT_GT(near, 0) << "no piece came near the corner";
    EXPECT_EQ(worst, 0) << "a piece covers the frame in " << worst << " pixels (frame " << worstFrame << ")";
}
}  // namespace
