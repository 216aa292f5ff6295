/*
 * Draws small scenes into an offscreen target and reads pixels back to check placement, stacking,
 * blending, fills and text, and reads cache counters to check that costly work is not repeated. A
 * test builds objects with the fixture's helpers, calls Render, then samples by world point or by
 * game pixel, where y runs upwards. The text and sprite caches are reached through the target's
 * frame and keep their contents from one Render to the next, which the counting tests depend on.
 * The log's sinks and quiet flag and the resource root outlive a test, so whoever changes them
 * puts them back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "SdlTestUtil.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/sdl/FrameRenderer.h"
#include "engine/sdl/SpriteCache.h"

using namespace eng;
using sdltest::Near;
using sdltest::Rgb;
using sdltest::Show;

namespace {

// Adds nothing to the scene but a suite name. GoogleTest builds a new fixture for each test, so
// counters and generations start afresh with the target.
class RenderTest : public sdltest::OffscreenScene {};

TEST_F(RenderTest, SpriteCoversItsWorldRectangle) {
    Square("Red", {1, -1, 0}, Rgb(220, 30, 30));
    Render();
    EXPECT_TRUE(Near(WorldPixel(1, -1), 220, 30, 30)) << Show(WorldPixel(1, -1));
    // The square spans x 0.5 to 1.5 and y -1.5 to -0.5, so this point lies just inside its upper
    // right corner.
    EXPECT_TRUE(Near(WorldPixel(1.4f, -0.6f), 220, 30, 30));
    // Half a unit is the edge: just beyond it is the background.
    EXPECT_TRUE(Near(WorldPixel(1.6f, -1), 40, 40, 40)) << Show(WorldPixel(1.6f, -1));
    EXPECT_TRUE(Near(WorldPixel(1, -0.4f), 40, 40, 40));
}

TEST_F(RenderTest, RotationAndParentScaleShapeTheSprite) {
    // A 2x2 square turned 45 degrees is a diamond reaching 1.41 units up.
    GameObject* d = Square("Diamond", {-3, 0, 0}, Rgb(30, 200, 30), "Default", 0, 2);
    // The turned square covers points where |dx| + |dy| is below 1.41. So (0, 1.3) is inside,
    // while (0.9, 0.9), which the unturned square would cover, is outside.
    d->SetLocalRotation(45);
    // A unit square under a parent scaled 3 wide covers three units across.
    GameObject* parent = engine.CreateObject("Parent");
    parent->SetLocalPosition({1.5f, 0, 0});
    parent->SetLocalScale({3, 1, 1});
    // Passing false lets the square take on the parent's place and scale: it spans x 0 to 3 but
    // stays one unit high, so y = 0.6 is already background.
    Square("Wide", {0, 0, 0}, Rgb(30, 30, 200))->SetParent(parent, false);
    Render();
    EXPECT_TRUE(Near(WorldPixel(-3, 1.3f), 30, 200, 30)) << Show(WorldPixel(-3, 1.3f));
    EXPECT_TRUE(Near(WorldPixel(-3 + 0.9f, 0.9f), 40, 40, 40)) << Show(WorldPixel(-2.1f, 0.9f));
    EXPECT_TRUE(Near(WorldPixel(2.8f, 0), 30, 30, 200)) << Show(WorldPixel(2.8f, 0));
    EXPECT_TRUE(Near(WorldPixel(1.5f, 0.6f), 40, 40, 40));
}

// Two squares at one spot: the first is made before the second, and firstOnTop tells whose colour
// must show.
struct OrderCase {
    const char* name;
    const char* firstLayer;
    int firstOrder;
    const char* secondLayer;
    int secondOrder;
    bool firstOnTop;
};

TEST_F(RenderTest, LayersThenOrdersThenSceneOrderDecideWhatIsOnTop) {
    const OrderCase cases[] = {
        {"higher layer beats a higher order", "Effect", 0, "Default", 10, true},
        {"higher order in the same layer", "Default", 2, "Default", 1, true},
        {"same layer and order: made later is on top", "Default", 0, "Default", 0, false},
        {"background under default", "Background", 5, "Default", -5, false},
        {"on top UI over effect", "On Top UI", -1, "Effect", 100, true},
    };
    // The pairs stand 1.5 units apart, so unit squares of different cases never overlap. Five
    // cases reach from -3 to 3, which fits the 7.2 units the camera shows across; a sixth would
    // fall outside.
    float x = -3;
    for (const auto& c : cases) {
        Square("A", {x, 2, 0}, Rgb(250, 0, 0), c.firstLayer, c.firstOrder);
        Square("B", {x, 2, 0}, Rgb(0, 0, 250), c.secondLayer, c.secondOrder);
        x += 1.5f;
    }
    Render();
    // Walks the same positions again, so the start and step must match the loop that placed the
    // squares.
    x = -3;
    for (const auto& c : cases) {
        Rgba p = WorldPixel(x, 2);
        EXPECT_TRUE(c.firstOnTop ? Near(p, 250, 0, 0) : Near(p, 0, 0, 250)) << c.name << ": " << Show(p);
        x += 1.5f;
    }
}

TEST_F(RenderTest, TintAlphaAndDisabledRenderers) {
    Square("Half", {-2, 0, 0}, {1, 1, 1, 0.5f});
    // Hiding is tried both ways, by disabling the renderer and by deactivating the whole object.
    // Either way the background must show through.
    Square("Hidden", {0, 0, 0}, Rgb(250, 0, 0))->GetComponent<SpriteRenderer>()->enabled = false;
    GameObject* off = Square("Inactive", {2, 0, 0}, Rgb(250, 0, 0));
    off->SetActive(false);
    Render();
    // Half white over the grey background.
    EXPECT_TRUE(Near(WorldPixel(-2, 0), 148, 148, 148)) << Show(WorldPixel(-2, 0));
    EXPECT_TRUE(Near(WorldPixel(0, 0), 40, 40, 40));
    EXPECT_TRUE(Near(WorldPixel(2, 0), 40, 40, 40));
}

TEST_F(RenderTest, CanvasDrawsOnTheUiLayerBetweenEffectsAndOnTopSprites) {
    // The 360x640 target shows the 720x1280 canvas at half size.
    GameObject* ui = CanvasObject();
    // The panel covers pixels 130 to 230 across. The red sprite covers 105 to 155 and the blue one
    // 205 to 255, so each overlaps one side of it.
    auto* img = Element("Panel", ui, {0, 0}, {200, 200})->AddComponent<UIImage>();
    img->color = Rgb(0, 200, 0);
    Square("UnderUI", {-1, 0, 0}, Rgb(250, 0, 0), "Effect", 99);
    Square("OverUI", {1, 0, 0}, Rgb(0, 0, 250), "On Top UI");
    Render();
    EXPECT_TRUE(Near(target.GamePixel(180, 320), 0, 200, 0)) << Show(target.GamePixel(180, 320));
    // The panel is 100 pixels wide here: 50 each side of the centre.
    EXPECT_TRUE(Near(target.GamePixel(180 - 40, 320), 0, 200, 0));
    // World x 0.7 is pixel 215 and -0.7 is pixel 145. Both lie where a sprite and the panel
    // overlap, so the colour tells which was drawn last.
    EXPECT_TRUE(Near(WorldPixel(0.7f, 0), 0, 0, 250)) << Show(WorldPixel(0.7f, 0));
    EXPECT_TRUE(Near(WorldPixel(-0.7f, 0), 0, 200, 0)) << Show(WorldPixel(-0.7f, 0));
    // Pixel (120, 380) is outside the panel and above the red sprite, so the canvas itself must
    // not paint a background.
    EXPECT_TRUE(Near(target.GamePixel(180 - 60, 320 + 60), 40, 40, 40));
}

TEST_F(RenderTest, CanvasOrderAndHierarchyOrder) {
    GameObject* back = CanvasObject("Back");
    GameObject* front = CanvasObject("Front");
    front->GetComponent<Canvas>()->sortingOrder = 1;
    back->GetComponent<Canvas>()->sortingOrder = 2;  // drawn last despite being made first
    Element("B", back, {0, 0}, {100, 100})->AddComponent<UIImage>()->color = Rgb(250, 0, 0);
    Element("F", front, {0, 0}, {100, 100})->AddComponent<UIImage>()->color = Rgb(0, 0, 250);
    // Within a canvas, children draw over their parent.
    GameObject* parent = Element("P", front, {300, 0}, {100, 100});
    parent->AddComponent<UIImage>()->color = Rgb(0, 0, 250);
    Element("C", parent, {0, 0}, {50, 50})->AddComponent<UIImage>()->color = Rgb(250, 250, 0);
    Render();
    EXPECT_TRUE(Near(target.GamePixel(180, 320), 250, 0, 0)) << Show(target.GamePixel(180, 320));
    // The parent is centred on pixel 330 and is 50 pixels wide, its child 25. Pixel 330 is in
    // both, and pixel 350 is in the parent alone.
    EXPECT_TRUE(Near(target.GamePixel(180 + 150, 320), 250, 250, 0));
    EXPECT_TRUE(Near(target.GamePixel(180 + 150 + 20, 320), 0, 0, 250));
}

TEST_F(RenderTest, RadialAndHorizontalFillsShowTheirShare) {
    GameObject* ui = CanvasObject();
    auto* timer = Element("Timer", ui, {-200, 0}, {200, 200})->AddComponent<UIImage>();
    timer->color = Rgb(250, 250, 250);
    timer->fillMethod = FillMethod::Radial360;
    timer->fillOrigin = 2;  // top, clockwise: a quarter is the upper right quadrant
    timer->fillAmount = 0.25f;
    auto* bar = Element("Bar", ui, {200, 0}, {200, 40})->AddComponent<UIImage>();
    bar->color = Rgb(250, 250, 250);
    bar->fillMethod = FillMethod::Horizontal;
    bar->fillAmount = 0.5f;
    Render();
    // Timer centre in pixels: (180 - 100, 320), 50 pixels each way.
    EXPECT_TRUE(Near(target.GamePixel(80 + 25, 320 + 25), 250, 250, 250));
    // The upper left would light up if the fill ran anticlockwise, and the lower right if it went
    // past a quarter.
    EXPECT_TRUE(Near(target.GamePixel(80 - 25, 320 + 25), 40, 40, 40));
    EXPECT_TRUE(Near(target.GamePixel(80 + 25, 320 - 25), 40, 40, 40));
    // The bar spans x 230..330; the left half shows.
    EXPECT_TRUE(Near(target.GamePixel(240, 320), 250, 250, 250));
    EXPECT_TRUE(Near(target.GamePixel(320, 320), 40, 40, 40));
}

TEST_F(RenderTest, FadedImageBlendsAndFinishes) {
    GameObject* ui = CanvasObject();
    auto* img = Element("Fade", ui, {0, 0}, {200, 200})->AddComponent<UIImage>();
    img->color = Rgb(250, 250, 250);
    // Sets where the fade starts, so it has to come before CrossFadeAlpha.
    img->SetFadeAlpha(0);
    img->CrossFadeAlpha(1, 1.0f);
    engine.Advance(0.5);
    Render();
    Rgba mid = target.GamePixel(180, 320);
    // Half of 250 over half of 40 is 145. The wide bounds accept an alpha between about a third
    // and two thirds, so the exact frame steps do not matter.
    EXPECT_GT(mid.r, 110);
    EXPECT_LT(mid.r, 180);
    // Brings the total to 1.1 seconds, past the end of the one second fade.
    engine.Advance(0.6);
    Render();
    EXPECT_TRUE(Near(target.GamePixel(180, 320), 250, 250, 250));
    EXPECT_FALSE(img->fading());
}

// Near-white pixels inside a game-area rectangle (origin bottom left).
int LitPixels(const OffscreenTarget& t, int x0, int y0, int x1, int y1) {
    // The upper bounds are exclusive, so neighbouring rectangles do not count a pixel twice.
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (Rgba p = t.GamePixel(x, y); p.r > 200 && p.g > 200 && p.b > 200) ++n;
    return n;
}

TEST_F(RenderTest, TextIsDrawnWhereItsAlignmentPutsIt) {
    GameObject* ui = CanvasObject();
    // Two labels in 600x200 canvas-unit boxes (300x100 pixels here).
    auto* left = Element("Left", ui, {0, 300}, {600, 200})->AddComponent<UIText>();
    // No colour is set on either label, so the counts below rely on text being near white by
    // default.
    left->text = "HELLO";
    left->fontSize = 60;
    left->alignment = TextAnchor::UpperLeft;
    auto* right = Element("Right", ui, {0, -300}, {600, 200})->AddComponent<UIText>();
    right->text = "HELLO";
    right->fontSize = 60;
    right->alignment = TextAnchor::LowerRight;
    Render();
    // Left box: x 30..330, y 420..520 (pixels); the text hugs its upper left corner.
    EXPECT_GT(LitPixels(target, 30, 470, 130, 520), 150);
    // The opposite corner of the box must stay empty. Text that was centred or stretched over the
    // box could pass the first count alone.
    EXPECT_EQ(LitPixels(target, 230, 420, 330, 470), 0);
    // Right box: y 120..220; the text hugs its lower right corner.
    EXPECT_GT(LitPixels(target, 230, 120, 330, 170), 150);
    EXPECT_EQ(LitPixels(target, 30, 170, 130, 220), 0);
    // Nothing outside the boxes.
    EXPECT_EQ(LitPixels(target, 0, 240, 360, 400), 0);
}

TEST_F(RenderTest, UnchangedTextIsNotRenderedAgain) {
    GameObject* ui = CanvasObject();
    auto* label = Element("Label", ui, {0, 0}, {600, 200})->AddComponent<UIText>();
    label->text = "Score 100";
    label->outline = true;
    // Taken once and read after each stage, because the count keeps growing over the whole test.
    TextCache& cache = target.frame().texts();
    for (int i = 0; i < 5; ++i) Render();
    EXPECT_EQ(cache.renderCount(), 1u);
    // Colour and position are applied when drawing, not baked into the text.
    label->color = Rgb(250, 0, 0);
    label->gameObject()->SetLocalPosition({10, 20, 0});
    Render();
    EXPECT_EQ(cache.renderCount(), 1u);
    label->text = "Score 200";
    Render();
    Render();
    EXPECT_EQ(cache.renderCount(), 2u);
    label->fontSize = 40;
    Render();
    EXPECT_EQ(cache.renderCount(), 3u);
    // Going back to an earlier text within a short while reuses it.
    label->text = "Score 200";
    // 32 has to equal the default font size, which "Score 200" was first drawn with. Any other
    // size would be a new text and a fourth render.
    label->fontSize = 32;
    Render();
    EXPECT_EQ(cache.renderCount(), 3u);
}

TEST_F(RenderTest, MissingSpriteDrawsACheckerAndIsReportedOnce) {
    int warnings = 0;
    // The sink captures a local by reference, so it must be removed before the test returns. Quiet
    // mode does not keep messages from reaching it.
    int sink = Log::AddSink([&](LogLevel l, std::string_view m) {
        if (l != LogLevel::Info && m.find("Sprites/Test/nothing-here") != std::string_view::npos) ++warnings;
    });
    Log::SetQuiet(true);
    GameObject* g = Square("Missing", {0, 0, 0}, Color::white(), "Default", 0, 4);
    g->GetComponent<SpriteRenderer>()->sprite = "Sprites/Test/nothing-here";
    for (int i = 0; i < 3; ++i) Render();
    Log::SetQuiet(false);
    Log::RemoveSink(sink);
    EXPECT_EQ(warnings, 1);
    SpriteCache& sprites = target.frame().sprites();
    EXPECT_TRUE(sprites.IsPlaceholder("Sprites/Test/nothing-here"));
    EXPECT_FALSE(sprites.IsPlaceholder("Sprites/Sample/square"));
    EXPECT_EQ(sprites.placeholderPaths().size(), 1u);
    // The checker's two colours both show across the sprite.
    Rgba a = WorldPixel(-1, 1), b = WorldPixel(1, 1);
    // Which cell is magenta does not matter. Together the two checks demand that one sample is
    // magenta and the other grey.
    EXPECT_TRUE(Near(a, 255, 0, 255) || Near(b, 255, 0, 255)) << Show(a) << Show(b);
    EXPECT_TRUE(Near(a, 128, 128, 128) || Near(b, 128, 128, 128)) << Show(a) << Show(b);
    EXPECT_TRUE(SpriteCache::WouldBePlaceholder("Sprites/Test/nothing-here"));
    EXPECT_FALSE(SpriteCache::WouldBePlaceholder("Sprites/Sample/cookie_blue"));
}

TEST_F(RenderTest, UnreadableSpriteFileIsAnErrorNamingTheFile) {
    namespace fs = std::filesystem;
    // The process id keeps test processes running at the same time out of each other's folder.
    fs::path dir = fs::temp_directory_path() / ("cookie-sprites-" + std::to_string(::getpid()));
    fs::create_directories(dir / "Sprites");
    // The stream is a temporary, so the file is closed and complete before anything reads it.
    std::ofstream(dir / "Sprites/broken.png") << "not a picture";
    Resources::SetRoot(dir);
    std::string error;
    int sink = Log::AddSink([&](LogLevel l, std::string_view m) {
        if (l == LogLevel::Error) error = std::string(m);
    });
    Log::SetQuiet(true);
    Square("Broken", {0, 0, 0}, Color::white())->GetComponent<SpriteRenderer>()->sprite = "Sprites/broken";
    Render();
    Log::SetQuiet(false);
    Log::RemoveSink(sink);
    // Must be asked while the root still points at the temporary folder, since it looks for the
    // file there.
    EXPECT_TRUE(SpriteCache::WouldBePlaceholder("Sprites/broken"));
    // The root is shared by the whole process, and later tests load their sprites from the assets
    // folder.
    Resources::SetRoot(COOKIE_SOURCE_DIR "/assets");
    fs::remove_all(dir);
    EXPECT_NE(error.find("broken.png"), std::string::npos) << error;
    EXPECT_TRUE(target.frame().sprites().IsPlaceholder("Sprites/broken"));
}

TEST_F(RenderTest, SvgIsRasterisedPerDrawnSizeStepAndReused) {
    GameObject* g = Square("S", {0, 0, 0}, Color::white(), "Default", 0, 2);
    SpriteCache& sprites = target.frame().sprites();
    Render();
    size_t first = sprites.rasterCount();
    Render();
    // 100 pixels grow to 105, which the same raster still serves. Doubling to 200 needs a new one,
    // and going back to 100 finds the first still kept.
    g->SetLocalScale({1.05f, 1.05f, 1});  // the same size step
    Render();
    EXPECT_EQ(sprites.rasterCount(), first);
    g->SetLocalScale({2, 2, 1});
    Render();
    EXPECT_EQ(sprites.rasterCount(), first + 1);
    g->SetLocalScale({1, 1, 1});
    Render();
    EXPECT_EQ(sprites.rasterCount(), first + 1);
}

TEST_F(RenderTest, RastersMadeAheadOnWorkerThreadsServeTheFirstFrame) {
    Square("A", {-2, 0, 0}, Color::white(), "Default", 0, 2);
    Square("B", {2, 0, 0}, Color::white(), "Default", 0, 2);  // the same picture at the same size: one raster
    Square("Big", {0, 3, 0}, Color::white(), "Default", 0, 5);
    Square("Missing", {0, -3, 0}, Color::white())->GetComponent<SpriteRenderer>()->sprite = "Sprites/Test/nothing-here";
    // Runs without the cache and only returns the rasters. Adopt then hands them over, which must
    // happen before Render or the frame would make its own.
    RasterBatch batch = FrameRenderer::Prefetch(engine, target.gameArea());
    EXPECT_EQ(batch.size(), 2u) << "a missing picture is left to the frame, which reports it";
    SpriteCache& sprites = target.frame().sprites();
    sprites.Adopt(batch);
    size_t made = sprites.rasterCount();
    EXPECT_EQ(made, 2u);
    Log::SetQuiet(true);
    Render();
    Log::SetQuiet(false);
    EXPECT_EQ(sprites.rasterCount(), made) << "nothing rasterised again";
    EXPECT_TRUE(sprites.IsPlaceholder("Sprites/Test/nothing-here"));
    EXPECT_TRUE(Near(WorldPixel(-2, 0), 255, 255, 255)) << Show(WorldPixel(-2, 0));
}

TEST_F(RenderTest, ALargePictureIsFirstDrawnFromAStandInWhileItsRasterIsMadeAside) {
    Square("Big", {0, 0, 0}, Rgb(200, 40, 40), "Default", 0, 25);  // 1250 pixels across
    SpriteCache& sprites = target.frame().sprites();
    sprites.lateFrom = SpriteCache::kLateSize;
    Render();
    EXPECT_TRUE(Near(WorldPixel(0, 0), 200, 40, 40)) << Show(WorldPixel(0, 0));
    size_t standIn = sprites.textureBytes();
    EXPECT_LT(standIn, size_t(1024) * 1024 * 4) << "only a small raster so far";
    EXPECT_EQ(sprites.generation(), 0u);
    // Waits for the raster being made aside, so that TakeLate surely finds it. The generation
    // changes only when it is taken.
    sprites.WaitLate();
    EXPECT_TRUE(sprites.TakeLate());
    EXPECT_FALSE(sprites.TakeLate()) << "taken once";
    EXPECT_EQ(sprites.generation(), 1u);
    size_t made = sprites.rasterCount();
    Render();
    EXPECT_EQ(sprites.rasterCount(), made) << "the late raster is the one drawn now";
    // Made at the drawn size to the next 64 pixels; the stand-in has gone.
    EXPECT_EQ(sprites.textureBytes(), size_t(1280) * 1280 * 4);
    EXPECT_TRUE(Near(WorldPixel(0, 0), 200, 40, 40)) << Show(WorldPixel(0, 0));
}

TEST_F(RenderTest, SizesAPictureWentThroughGoOnceItRestsAtOne) {
    GameObject* g = Square("Growing", {0, 0, 0}, Color::white(), "Default", 0, 1);
    SpriteCache& sprites = target.frame().sprites();
    // At 50 pixels per unit these scales draw the picture 50, 100, 150 and 200 pixels wide.
    for (float s : {1.0f, 2.0f, 3.0f, 4.0f}) {  // grows through four size steps
        g->SetLocalScale({s, s, 1});
        Render();
    }
    size_t kept = sprites.textureBytes();
    // Sizes no longer drawn are dropped only after a number of frames, so the test renders well
    // past kStaleFrames.
    for (uint64_t i = 0; i < 2 * SpriteCache::kStaleFrames; ++i) Render();
    size_t last = size_t(SpriteCache::RasterSize(4 * 50)) * SpriteCache::RasterSize(4 * 50) * 4;
    EXPECT_LT(sprites.textureBytes(), kept);
    EXPECT_EQ(sprites.textureBytes(), last) << "only the size it rests at";
    // The same picture drawn small beside it: both sizes are in use and stay.
    Square("Small", {3, 3, 0}, Color::white(), "Default", 0, 1);
    for (uint64_t i = 0; i < 2 * SpriteCache::kStaleFrames; ++i) Render();
    size_t small = size_t(SpriteCache::RasterSize(50)) * SpriteCache::RasterSize(50) * 4;
    EXPECT_EQ(sprites.textureBytes(), last + small);
}

TEST_F(RenderTest, AResizeDropsTheRastersOfTheOldSizes) {
    GameObject* g = Square("S", {0, 0, 0}, Color::white(), "Default", 0, 2);
    SpriteCache& sprites = target.frame().sprites();
    Render();
    size_t small = sprites.textureBytes();
    g->SetLocalScale({4, 4, 1});
    Render();
    size_t both = sprites.textureBytes();
    // The later check subtracts these unsigned sizes, which means something only if the second
    // raster was added beside the first.
    ASSERT_GT(both, small);
    sprites.Resized(720, 1280);
    // Eight screens of four-byte pixels would be 720 * 1280 * 32 = 29491200 bytes here, and the
    // budget stays at its minimum instead. At 2000 by 2000 the same sum gives 128000000 and is
    // used.
    EXPECT_EQ(sprites.budgetBytes, SpriteCache::kMinBudget);
    Render();
    EXPECT_EQ(sprites.textureBytes(), both - small) << "only the size drawn since the resize is kept";
    sprites.Resized(2000, 2000);
    EXPECT_EQ(sprites.budgetBytes, size_t(2000) * 2000 * 4 * 8);
}

TEST(SpriteCacheTest, RasterSizeCoversTheDrawnSizeWithinAHalfOctave) {
    int last = 0;
    // Steps of 7 percent are finer than half an octave, a factor of about 1.414, so each raster
    // size gets tried. The extra 1 in the bound leaves room for rounding up.
    for (float px = 8; px <= 4096; px *= 1.07f) {
        int r = SpriteCache::RasterSize(px);
        EXPECT_GE(r, px);
        EXPECT_LT(r, px * 1.42f + 1) << px;
        EXPECT_GE(r, last);
        last = r;
    }
    // Sizes are held between 8 and 4096, so nothing drawn yields an empty raster and a huge scale
    // cannot ask for an enormous one.
    EXPECT_EQ(SpriteCache::RasterSize(0), 8);
    EXPECT_EQ(SpriteCache::RasterSize(1e9f), 4096);
}

TEST(LetterboxRenderTest, BarsOutsideTheGameArea) {
    Engine engine;
    OffscreenTarget wide(400, 640);
    ASSERT_TRUE(wide.ok());
    wide.Attach(engine);
    // The engine is told the size of the game area, not of the target. The 40 spare columns become
    // bars 20 pixels wide on each side.
    EXPECT_EQ(engine.screenWidth, 360);
    EXPECT_EQ(engine.screenHeight, 640);
    auto* cam = engine.CreateObject("Cam")->AddComponent<Camera>();
    cam->backgroundColor = Rgb(0, 0, 200);
    wide.Render(engine);
    // Pixel counts across the whole target, bars included. Columns 5 and 395 are in the bars,
    // while 25 and 375 lie just inside the game area.
    EXPECT_TRUE(Near(wide.Pixel(5, 320), 0, 0, 0));
    EXPECT_TRUE(Near(wide.Pixel(395, 320), 0, 0, 0));
    EXPECT_TRUE(Near(wide.Pixel(25, 320), 0, 0, 200));
    EXPECT_TRUE(Near(wide.Pixel(375, 320), 0, 0, 200));
}

}  // namespace
