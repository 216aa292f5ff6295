// What each explosion sounds and shows: its sound, its pooled effect at the
// piece, its stripe animations (in front of the board, removed after a second),
// and no picture where the piece's type has none.
#include "tests/specials/SpecialsFixture.h"

#include "engine/Audio.h"
#include "board/Tile.h"
#include "engine/EffectPool.h"
#include "engine/SpriteRenderer.h"
#include "engine/SettingsStore.h"
#include "services/AudioManager.h"

namespace {
// An expected stripe: the object's name without its "(Clone)" ending, and its turn in degrees.
struct Stripe {
    std::string name;
    float rotation;
};

// One row of the table: the piece to place, the effect set on it before it is destroyed, and what
// must then be heard and seen.
struct EffectCase {
    const char* code;  // at (3, 3), a purple cell
    BREAKER_EFFECT effect;
    std::vector<std::string> sounds;
    // A count of 0 is a check too: that effect must not be shown.
    std::vector<std::pair<std::string, int>> pooled;  // effect, copies out
    // Compared by index with what Stripes() returns, so the order within a row matters.
    std::vector<Stripe> stripes;
    bool deep = false;  // the pooled effect stands at depth -12
};
// GoogleTest finds this by argument-dependent lookup and uses it to describe the parameter when a
// case fails.
void PrintTo(const EffectCase& c, std::ostream* os) { *os << c.code << " with effect " << int(c.effect); }

using B = BREAKER_EFFECT;
// Purple because a code of one character takes the colour of its cell, and at (3, 3) that is (3 +
// 2 * 3) mod 6 = 3, the letter p.
const std::string kCookie = "Effects/Cookie Explosion (Purple)", kBomb = "Effects/Explosion (Purple)",
                  kStriped = "Effects/Striped (Purple)";
// The NORMAL rows show what each piece does by itself. The later rows give a breaker or bomb
// another effect, which changes the stripes: "-" alone shows one at 90 degrees, with CROSS one at
// 0 and one at 90.
const EffectCase kCases[] = {
    {"p.", B::NORMAL, {"cookieCrush"}, {{kCookie, 1}}, {}},
    {"Gp", B::NORMAL, {"gingerbreadExplode"}, {{kCookie, 1}}, {}},
    {"Rp", B::NORMAL, {"rockCandyExplode"}, {{kCookie, 1}}, {}},
    {"mm", B::NORMAL, {"marshmallowExplode"}, {{"Effects/Marshmallow Explosion", 1}}, {}},
    {"C1", B::NORMAL, {"chocolateExplode"}, {{"Effects/Chocolate Explosion", 1}}, {}},
    {"K1", B::NORMAL, {"collectibleExplode"}, {}, {}},
    {"@@", B::NORMAL, {"rainbowExplode"}, {{"Effects/Rainbow", 1}}, {}},
    {"*", B::NORMAL, {"bombExplode"}, {{kBomb, 1}}, {}, true},
    {"x", B::NORMAL, {"colRowBreakerExplode"}, {{kStriped, 1}}, {{"StripeAnim4", 45}, {"StripeAnim4", -45}}},
    {"|", B::NORMAL, {"colRowBreakerExplode"}, {{kStriped, 1}}, {{"StripeAnim4", 0}}},
    {"-", B::NORMAL, {"colRowBreakerExplode"}, {{kStriped, 1}}, {{"StripeAnim4", 90}}},
    {"|", B::BIG_COLUMN_BREAKER, {"colRowBreakerExplode"}, {{kStriped, 1}}, {{"BigStripeAnim4", 0}}},
    {"-", B::BIG_ROW_BREAKER, {"colRowBreakerExplode"}, {{kStriped, 1}}, {{"BigStripeAnim4", 90}}},
    {"-", B::CROSS, {"colRowBreakerExplode"}, {{kStriped, 1}}, {{"StripeAnim4", 0}, {"StripeAnim4", 90}}},
    // The X breaker has no bomb picture and the bomb no X pictures: skipped, the blast is not.
    {"x", B::BOMB_X_BREAKER, {"bombExplode", "colRowBreakerExplode"}, {{kBomb, 0}, {kStriped, 1}},
     {{"StripeAnim4", 45}, {"StripeAnim4", -45}}},
    {"*", B::BOMB_X_BREAKER, {"bombExplode", "colRowBreakerExplode"}, {{kBomb, 1}, {kStriped, 0}}, {}, true},
    {"-", B::CROSS_X_BREAKER, {"colRowBreakerExplode"}, {{kStriped, 1}}, {{"StripeAnim4", 0}, {"StripeAnim4", 90}}},
    {"x", B::CROSS_X_BREAKER, {"colRowBreakerExplode"}, {{kStriped, 2}},
     {{"StripeAnim4", 0}, {"StripeAnim4", 90}, {"StripeAnim4", 45}, {"StripeAnim4", -45}}},
};
}  // namespace

// SetUp and Stripes must not call GetParam: BeamTest derives from this class and runs with TEST_F,
// where there is no parameter.
class ExplosionEffectTest : public SpecialsFixture, public ::testing::WithParamInterface<EffectCase> {
protected:
    void SetUp() override {
        SpecialsFixture::SetUp();
        recorder = &eng::Audio::UseRecorder();
        engine.settings().SetInt("sound_on", 1);
        eng::GameObject* audio = engine.CreateObject("AudioManager");
        audio->AddComponent<eng::AudioSource>();
        audio->AddComponent<AudioManager>();
    }
    // Searches only the top level of the scene. The name test matches both StripeAnim4 and
    // BigStripeAnim4, and objects already marked for destruction are left out. The pointers are
    // not owned, so fetch them again after time has passed.
    std::vector<eng::GameObject*> Stripes() {
        std::vector<eng::GameObject*> out;
        for (auto& root : engine.roots())
            if (root->name.find("StripeAnim") != std::string::npos && !root->destroyPending()) out.push_back(root.get());
        return out;
    }
    eng::RecordingAudioDriver* recorder = nullptr;
};

TEST_P(ExplosionEffectTest, SoundPooledEffectAndStripes) {
    const EffectCase& c = GetParam();
    Play(Grid(7, 7, {{{3, 3}, c.code}}));
    Item* piece = At(3, 3);
    ASSERT_NE(piece, nullptr);
    // Copied now, because the piece may be gone by the time the effects are compared with it.
    const eng::Vec3 at = piece->gameObject()->position();
    piece->effect = c.effect;
    // Drops whatever was played while the board was set up; otherwise the counts of exactly 1
    // below could include it.
    recorder->Clear();
    piece->Destroy(piece->IsCollectible());
    Frame();  // the shrink starts: the explosion fires

    for (auto& clip : c.sounds) EXPECT_EQ(recorder->CountOf("Sounds/" + clip), 1) << clip;
    eng::EffectPool* pool = eng::EffectPool::Find();
    for (auto& [path, copies] : c.pooled) {
        // Checked inside the loop, so a row that expects no pooled effect, such as K1, passes
        // without a pool.
        ASSERT_NE(pool, nullptr);
        EXPECT_EQ(pool->ActiveCount(path), copies) << path;
        // Copies that were put away remain children of the pool, so only active ones count. The
        // name is the path after its slash plus "(Clone)": "Effects/Rainbow" gives
        // "Rainbow(Clone)".
        for (auto& child : pool->gameObject()->children())
            if (child->activeSelf() && child->name == path.substr(path.find('/') + 1) + "(Clone)") {
                eng::Vec3 p = child->position();
                // Depth is set to 0 on both sides to compare the place on the board alone; the
                // next check looks at depth.
                EXPECT_TRUE(Near({p.x, p.y, 0}, {at.x, at.y, 0})) << path;
                EXPECT_EQ(p.z, c.deep ? -12.0f : at.z) << path;
            }
    }
    auto stripes = Stripes();
    // Must stop the test on a mismatch, since the loop below indexes the expected stripes by k.
    ASSERT_EQ(stripes.size(), c.stripes.size());
    for (size_t k = 0; k < stripes.size(); ++k) {
        EXPECT_EQ(stripes[k]->name, c.stripes[k].name + "(Clone)");
        EXPECT_EQ(stripes[k]->localRotation(), c.stripes[k].rotation);
        eng::Vec3 p = stripes[k]->position();
        // This holds because (3, 3) is the middle of a 7 by 7 board: a beam centred on its line is
        // then centred on the piece as well. BeamTest covers the other places.
        EXPECT_TRUE(Near({p.x, p.y, 0}, {at.x, at.y, 0}));
        EXPECT_EQ(p.z, -12.0f);
    }
    Step(0.25);
    EXPECT_EQ(Stripes().size(), c.stripes.size()) << "still there while they sweep";
    stripes = Stripes();
    // The size check above lets the test go on when it fails, so both bounds are needed here.
    for (size_t k = 0; k < stripes.size() && k < c.stripes.size(); ++k)
        EXPECT_EQ(stripes[k]->localRotation(), c.stripes[k].rotation) << "the sweep keeps the beam along its line";
    // 0.25 + 0.2 = 0.45 s after the explosion's frame, no stripe may be left.
    Step(0.2);
    EXPECT_TRUE(Stripes().empty()) << "stripe animations are removed once faded, before the refill lands";
    Step(0.4);
    for (auto& [path, copies] : c.pooled) {
        if (copies) {
            EXPECT_EQ(pool->ActiveCount(path), 0) << path << " is put away when its burst is over";
        }
    }
}

// A beam covers its own row or column from the first to the last cell, wherever
// the breaker stands: it never reaches past the frame.
class BeamTest : public ExplosionEffectTest {};

TEST_F(BeamTest, ABeamCoversItsLineAndStaysInsideTheBoard) {
    // The breakers stand away from the middle of their lines, so a beam centred on its breaker
    // would fail. For "g-" at (2, 1) the row runs from (2, 0) to (2, 6) and its middle is column
    // 3, not 1.
    struct Case {
        const char* code;
        int i, j;
        bool column;
    } cases[] = {{"b|", 0, 0, true}, {"b-", 6, 6, false}, {"g-", 2, 1, false}, {"r|", 5, 6, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        Play(Grid(7, 7, {{{c.i, c.j}, c.code}}));
        Item* piece = At(c.i, c.j);
        ASSERT_NE(piece, nullptr);
        piece->Destroy(false);
        Frame();
        auto stripes = Stripes();
        ASSERT_EQ(stripes.size(), 1u);
        auto* sprite = stripes[0]->GetComponent<eng::SpriteRenderer>();
        ASSERT_NE(sprite, nullptr);
        EXPECT_FLOAT_EQ(sprite->size.y, 7 * Board::NodeSize());
        // For a column the row index runs from 0 to 6 with j fixed; for a row it is the other way
        // round.
        eng::Vec3 first = board().GetNode(c.column ? 0 : c.i, c.column ? c.j : 0)->tile->gameObject()->position();
        eng::Vec3 last = board().GetNode(c.column ? 6 : c.i, c.column ? c.j : 6)->tile->gameObject()->position();
        eng::Vec3 mid = (first + last) * 0.5f;
        eng::Vec3 p = stripes[0]->position();
        EXPECT_TRUE(Near({p.x, p.y, 0}, {mid.x, mid.y, 0}));
        // Lets this stripe fade and go, so that the next case finds only its own.
        Step(1);
    }
}

// An X breaker's two beams cover their diagonals from the first to the last cell
// that is not a hole, and every corner of each beam lies on a cell, short of the
// frame that reaches into the cells at the board's edge.
TEST_F(BeamTest, DiagonalBeamsCoverTheirDiagonalsAndStayInsideTheFrame) {
    struct Case {
        int i, j;
        // In the last case the holes at (6, 6) and (0, 6) shorten one end of each diagonal. The
        // hole at (1, 1) lies within one, so that beam must still reach across it to (0, 0).
        Cells holes;
    } cases[] = {{0, 0, {}}, {0, 3, {}}, {3, 3, {}}, {5, 1, {}}, {6, 6, {}},
                 {3, 3, {{{6, 6}, "##"}, {{0, 6}, "##"}, {{1, 1}, "##"}}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "x breaker at " << c.i << "," << c.j << " with " << c.holes.size() << " holes");
        Cells cells = c.holes;
        cells[{c.i, c.j}] = "x";
        Play(Grid(7, 7, cells));
        Item* piece = At(c.i, c.j);
        ASSERT_NE(piece, nullptr);
        piece->Destroy(false);
        Frame();
        auto stripes = Stripes();
        // Two beams are due even in a corner: from (0, 0) one of the diagonals is a single cell.
        ASSERT_EQ(stripes.size(), 2u);
        // How far from a cell's centre, in x and in y, a beam's corner may lie, with 1e-3 for
        // rounding. The border position is read from a default Tile.
        const float inside = Tile{}.borderPosition - 0.08f + 1e-3f;
        for (eng::GameObject* stripe : stripes) {
            auto* sprite = stripe->GetComponent<eng::SpriteRenderer>();
            ASSERT_NE(sprite, nullptr);
            float rotation = stripe->localRotation();
            int slope = rotation > 0 ? 1 : -1;  // 45: down to the right
            // Unit vectors along the beam's length and across its width, so the dot products
            // further down are plain distances.
            eng::Vec3 along = eng::RotateZ({0, 1, 0}, rotation), across = eng::RotateZ({1, 0, 0}, rotation);
            eng::Vec3 centre = stripe->position();
            // Both values are halves, width included, as the corners are measured from the centre.
            float half = sprite->size.y * 0.5f, width = sprite->size.x * 0.5f;
            for (float a : {-half, half})
                for (float w : {-width, width}) {
                    eng::Vec3 corner = centre + along * a + across * w;
                    // One cell that is not a hole is enough, but it must hold the corner in both x
                    // and y; a corner over a hole or off the board finds none.
                    bool onCell = false;
                    for (auto& n : board().nodes)
                        if (n && n->tile && n->tile->type != TILE_TYPE::NONE) {
                            eng::Vec3 p = n->tile->gameObject()->position();
                            onCell |= std::abs(corner.x - p.x) <= inside && std::abs(corner.y - p.y) <= inside;
                        }
                    EXPECT_TRUE(onCell) << "a corner of the beam turned " << rotation << " lies off the cells at "
                                        << corner.x << "," << corner.y;
                }
            // Seven steps each way pass the end of any diagonal on this board; places without a
            // cell are skipped. From (5, 1) with slope 1 only (4, 0), (5, 1) and (6, 2) remain.
            for (int k = -7; k <= 7; ++k) {
                Node* n = board().GetNode(c.i + k, c.j + slope * k);
                if (!n || !n->tile || n->tile->type == TILE_TYPE::NONE) continue;
                eng::Vec3 d = n->tile->gameObject()->position() - centre;
                float on = d.x * along.x + d.y * along.y, off = d.x * across.x + d.y * across.y;
                EXPECT_NEAR(off, 0, 1e-3f);
                // Measured to the cell's centre, which has to lie no further out than the beam's
                // end.
                EXPECT_LE(std::abs(on), half) << "the beam turned " << rotation << " misses " << n->i << "," << n->j;
            }
        }
        Step(1);
    }
}

// Cases are named by their index, so a row inserted into the table renames all the rows after it.
INSTANTIATE_TEST_SUITE_P(Kinds, ExplosionEffectTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::to_string(info.index); });

class PooledEffectTest : public SpecialsFixture {};

TEST_F(PooledEffectTest, APutAwayCopyIsHandedOutAgainAtTheNextPiece) {
    Play(Grid(7, 7, {}));
    // Two purple cookies, apart.
    Item* first = At(3, 3);
    Item* second = At(1, 1);
    // (3 + 2 * 3) mod 6 and (1 + 2 * 1) mod 6 are both 3, which is colour 4, so both pieces ask
    // for the same effect.
    ASSERT_EQ(first->color, 4);
    ASSERT_EQ(second->color, 4);
    eng::Vec3 there = second->gameObject()->position();
    first->Destroy(false);
    Frame();
    eng::EffectPool* pool = eng::EffectPool::Find();
    ASSERT_NE(pool, nullptr);
    ASSERT_EQ(pool->ActiveCount(kCookie), 1);
    eng::GameObject* copy = nullptr;
    // Takes the copy that is out now, to recognise it by its address after it has been put away.
    for (auto& child : pool->gameObject()->children())
        if (child->activeSelf()) copy = child.get();
    ASSERT_NE(copy, nullptr);
    Step(0.6);
    EXPECT_EQ(pool->ActiveCount(kCookie), 0);
    EXPECT_EQ(pool->ReadyCount(kCookie), 1);
    second->Destroy(false);
    Frame();
    EXPECT_EQ(pool->ActiveCount(kCookie), 1);
    // A newly made copy would have left the ready one unused and this count at 1.
    EXPECT_EQ(pool->ReadyCount(kCookie), 0);
    EXPECT_TRUE(copy->activeSelf()) << "the same copy, shown again";
    EXPECT_TRUE(Near(copy->position(), there));
}
