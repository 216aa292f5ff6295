#include <gtest/gtest.h>

#include "tests/support/Shell.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/sdl/SdlLibraries.h"

namespace fs = std::filesystem;

namespace {

using testsupport::ErrorLines;
using testsupport::Shell;
using testsupport::ShellResult;

class CookieBinaryTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("cookie-shot-" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    // The command line of the game binary; `wrapper` runs it (e.g. under a virtual display).
    std::string Cookie(const std::string& args, const std::string& wrapper = "") const {
        return "SDL_AUDIODRIVER=dummy " + wrapper + std::string(COOKIE_BINARY) + " --data-dir '" +
               (dir / "data").string() + "' " + args;
    }
    fs::path dir;
};

struct Pixel {
    int r, g, b;
};

Pixel At(SDL_Surface* s, int x, int y) {
    Uint32 v = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch)[x];
    Uint8 r, g, b, a;
    SDL_GetRGBA(v, s->format, &r, &g, &b, &a);
    return {r, g, b};
}

bool Near(Pixel p, int r, int g, int b, int tol = 12) {
    return std::abs(p.r - r) <= tol && std::abs(p.g - g) <= tol && std::abs(p.b - b) <= tol;
}

std::string Show(Pixel p) {
    return std::string("(").append(std::to_string(p.r)).append(", ").append(std::to_string(p.g)).append(", ")
        .append(std::to_string(p.b)).append(")");
}

TEST_F(CookieBinaryTest, ScreenshotOfTheSampleSceneWithoutADisplay) {
    fs::path png = dir / "sample.png";
    // No display at all: the offscreen mode must not need one.
    ShellResult r = Shell("env -u DISPLAY -u WAYLAND_DISPLAY " + Cookie("--scene Sample --screenshot '" + png.string() + "' --frames 10"));
    ASSERT_EQ(r.code, 0) << r.output;
    EXPECT_TRUE(ErrorLines(r.output).empty()) << r.output;
    ASSERT_TRUE(eng::SdlLibraries::Init());
    SDL_Surface* loaded = IMG_Load(png.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, 720);
    EXPECT_EQ(s->h, 1280);
    // The camera shows 100 pixels per unit around the centre: world (x, y) is
    // pixel (360 + 100x, 640 - 100y). The sprites sit on the row y = 2.5.
    EXPECT_TRUE(Near(At(s, 185, 390), 47, 127, 239)) << "blue cookie " << Show(At(s, 185, 390));
    // Red (order 1) overlaps blue (order 0) at x = -1.2.
    EXPECT_TRUE(Near(At(s, 240, 390), 224, 50, 60)) << "red over blue " << Show(At(s, 240, 390));
    // The star on "Effect" covers the green piece on "Default" despite its order 10.
    EXPECT_TRUE(Near(At(s, 500, 390), 255, 210, 31)) << "star over green " << Show(At(s, 500, 390));
    // The title, white with a dark outline, in its box 40..680 x 65..155.
    int lit = 0, dark = 0, above = 0;
    for (int y = 65; y < 155; ++y)
        for (int x = 40; x < 680; ++x) {
            Pixel p = At(s, x, y);
            lit += p.r > 230 && p.g > 230 && p.b > 230;
            dark += p.r < 40 && p.g < 30 && p.b < 60;
        }
    for (int y = 5; y < 50; ++y)
        for (int x = 0; x < 720; ++x) {
            Pixel p = At(s, x, y);
            above += p.r > 230 && p.g > 230 && p.b > 230;
        }
    EXPECT_GT(lit, 3000);
    EXPECT_GT(dark, 1000);
    EXPECT_EQ(above, 0);
    SDL_FreeSurface(s);
}

TEST_F(CookieBinaryTest, ScreenshotThatCannotBeWrittenFailsClearly) {
    // A folder cannot be made where a file stands.
    std::ofstream(dir / "taken") << "a file";
    std::string bad = (dir / "taken" / "shot.png").string();
    ShellResult r = Shell(Cookie("--screenshot '" + bad + "' --frames 1"));
    EXPECT_EQ(r.code, 1) << r.output;
    auto errors = ErrorLines(r.output);
    ASSERT_FALSE(errors.empty()) << r.output;
    EXPECT_NE(errors.back().find("shot.png"), std::string::npos) << errors.back();
}

TEST_F(CookieBinaryTest, ScreenshotAfterSecondsOfVirtualTime) {
    fs::path png = dir / "later.png";
    ShellResult r = Shell(Cookie("--screenshot '" + png.string() + "' --seconds 2.5"));
    ASSERT_EQ(r.code, 0) << r.output;
    EXPECT_TRUE(fs::exists(png));
}

TEST_F(CookieBinaryTest, WindowRunsUnderAVirtualDisplayWithoutErrors) {
    if (Shell("command -v xvfb-run").code != 0) GTEST_SKIP() << "xvfb-run is not installed";
    // Leak reports from the X and GL libraries are theirs, not ours.
    ShellResult r = Shell("ASAN_OPTIONS=detect_leaks=0 " + Cookie("--frames 180", "xvfb-run -a "));
    EXPECT_EQ(r.code, 0) << r.output;
    EXPECT_TRUE(ErrorLines(r.output).empty()) << r.output;
}

}  // namespace
