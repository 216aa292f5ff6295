#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "SdlTestUtil.h"
#include "engine/EngineComponents.h"
#include "engine/Resources.h"
#include "engine/SpriteMask.h"

using namespace eng;
using sdltest::Near;
using sdltest::Rgb;
using sdltest::Show;

namespace {

class SpriteMaskTest : public sdltest::OffscreenScene {
protected:
    SpriteMaskTest() { RegisterEngineComponents(); }
    // A mask built from a template desc, as the board's cell templates would carry it.
    SpriteMask* Mask(Vec3 pos, const nlohmann::json& desc) {
        GameObject* g = engine.CreateObject("Mask");
        g->SetLocalPosition(pos);
        std::string error;
        EXPECT_TRUE(ComponentFactory::Build(*g, desc, error)) << error;
        return g->GetComponent<SpriteMask>();
    }
    // Game-area pixel (x, y), origin bottom left.
    Rgba At(int x, int y) { return target.GamePixel(x, y); }
};

TEST_F(SpriteMaskTest, SpritesInTheRangeShowOnlyInsideTheMasksWithoutASeam) {
    // Two masks meeting at x = 0.01: half a pixel off the pixel grid (50 pixels a
    // unit, screen centre 180), where their edges, worked out from either side,
    // round to different pixels. A half-transparent square 2 units wide straddles
    // both and sticks out on either side.
    nlohmann::json desc = {{"type", "SpriteMask"}, {"size", {0.90009, 1.0}}, {"backOrder", 0}, {"frontOrder", 1}};
    ASSERT_TRUE(Mask({-0.440045f, 0, 0}, desc));
    ASSERT_TRUE(Mask({0.460045f, 0, 0}, desc));
    Square("Piece", {0, 0, 0}, Rgb(250, 250, 250, 128), "Default", 1, 2);
    // Out of the masks' range: another order, another layer.
    Square("Tile", {0, -2.5f, 0}, Rgb(200, 40, 40), "Default", -30, 2);
    Square("Spark", {0, 2.5f, 0}, Rgb(40, 200, 40), "Effect", 0, 2);
    Render();

    const int y = 320;  // the row through the masks' middle
    Rgba inside = At(160, y);
    EXPECT_TRUE(Near(At(137, y), inside.r, inside.g, inside.b, 2)) << Show(At(137, y));
    EXPECT_TRUE(Near(At(223, y), inside.r, inside.g, inside.b, 2)) << Show(At(223, y));
    EXPECT_GT(inside.r, 120) << "inside the left mask " << Show(inside);
    // Along the seam the piece is drawn exactly once: neither a gap nor a double layer.
    for (int x = 176; x <= 185; ++x)
        EXPECT_TRUE(Near(At(x, y), inside.r, inside.g, inside.b, 2)) << "x " << x << ": " << Show(At(x, y));
    EXPECT_TRUE(Near(At(200, y), inside.r, inside.g, inside.b, 2)) << Show(At(200, y));
    // Beyond the masks (from 135.5 and to 225.5 pixels) the piece is hidden.
    EXPECT_TRUE(Near(At(133, y), 40, 40, 40)) << Show(At(133, y));
    EXPECT_TRUE(Near(At(227, y), 40, 40, 40)) << Show(At(227, y));
    // Above and below the masks' height (25 pixels each way) likewise.
    EXPECT_TRUE(Near(At(160, y + 30), 40, 40, 40)) << Show(At(160, y + 30));
    // Sprites the masks do not cover draw whole.
    EXPECT_TRUE(Near(At(135, 195), 200, 40, 40)) << Show(At(135, 195));
    EXPECT_TRUE(Near(At(135, 445), 40, 200, 40)) << Show(At(135, 445));
}

TEST_F(SpriteMaskTest, DisabledOrMissingMasksLeaveSpritesWhole) {
    nlohmann::json desc = {{"type", "SpriteMask"}, {"size", {1, 1}}, {"enabled", false}};
    ASSERT_TRUE(Mask({0, 0, 0}, desc));
    Square("Piece", {3, 0, 0}, Rgb(30, 30, 220));
    Render();
    EXPECT_TRUE(Near(WorldPixel(3, 0), 30, 30, 220)) << Show(WorldPixel(3, 0));
}

TEST_F(SpriteMaskTest, APieceOutsideEveryMaskOfItsRangeIsHidden) {
    Mask({0, 0, 0}, {{"type", "SpriteMask"}, {"size", {1, 1}}});
    Square("Above", {0, 3, 0}, Rgb(30, 30, 220));
    Render();
    EXPECT_TRUE(Near(WorldPixel(0, 3), 40, 40, 40)) << Show(WorldPixel(0, 3));
}

TEST_F(SpriteMaskTest, TemplateKeysAreChecked) {
    GameObject* g = engine.CreateObject("Mask");
    std::string error;
    EXPECT_FALSE(ComponentFactory::Build(*g, {{"type", "SpriteMask"}, {"size", {0, 1}}, {"backOrder", "low"}}, error));
    EXPECT_NE(error.find("size"), std::string::npos) << error;
    EXPECT_NE(error.find("backOrder"), std::string::npos) << error;
}

}  // namespace
