/*
 * Checks the art on disk against three sources of truth: the catalogue list, the SVG features the
 * rasteriser can read, and the output of the art generator. No game engine is started; pictures
 * are loaded straight through SDL_image and files are compared byte by byte. Each test also
 * demands a minimum count at its end, so an empty folder or list cannot pass by leaving the loops
 * with nothing to check.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/AtomicFile.h"

namespace fs = std::filesystem;

namespace {

const fs::path kAssets = fs::path(COOKIE_SOURCE_DIR) / "assets";

struct Entry {
    std::string templ, sprite;
    int line;
};

std::vector<Entry> Catalogue() {
    std::vector<Entry> out;
    std::ifstream in(kAssets / "catalogue.txt");
    std::string l;
    // n also counts blank and comment lines, so it is the line number an editor shows for the
    // entry.
    for (int n = 1; std::getline(in, l); ++n) {
        if (l.empty() || l[0] == '#') continue;
        auto tab = l.find('\t');
        if (tab == std::string::npos) {
            // A malformed line fails the test without stopping the reading, so one run reports all
            // such lines.
            ADD_FAILURE() << "catalogue.txt line " << n << " has no tab: " << l;
            continue;
        }
        out.push_back({l.substr(0, tab), l.substr(tab + 1), n});
    }
    return out;
}

// The picture behind a sprite path: the .svg if there is one, else the .png.
fs::path Picture(const std::string& sprite) {
    fs::path svg = kAssets / (sprite + ".svg");
    return fs::exists(svg) ? svg : kAssets / (sprite + ".png");
}

// Counts pixels that are not fully transparent.
int Opaque(SDL_Surface* s) {
    // ARGB8888 puts alpha in the top byte of each 32-bit pixel, which the shift by 24 below relies
    // on. A failed conversion counts as 0 pixels and so fails the drawing check.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return 0;
    int n = 0;
    for (int y = 0; y < argb->h; ++y) {
        // Rows lie pitch bytes apart, which can be more than w * 4, so the row start is worked out
        // in bytes before the cast.
        auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w; ++x) n += (row[x] >> 24) > 0;
    }
    SDL_FreeSurface(argb);
    return n;
}

TEST(CatalogueArtTest, EverySpriteOfTheCatalogueIsAPictureThatDraws) {
    if (!fs::exists(kAssets / "catalogue.txt")) GTEST_SKIP() << "no catalogue yet";
    auto entries = Catalogue();
    ASSERT_GT(entries.size(), 200u);
    int pictures = 0;
    for (auto& e : entries) {
        if (e.templ != "-") {
            EXPECT_TRUE(fs::exists(kAssets / (e.templ + ".json"))) << "line " << e.line << ": no template " << e.templ;
        }
        // A dash in the sprite column marks a template that has no picture of its own.
        if (e.sprite == "-") continue;
        fs::path file = Picture(e.sprite);
        ASSERT_TRUE(fs::exists(file)) << "line " << e.line << ": no picture for " << e.sprite;
        SDL_Surface* s = nullptr;
        if (file.extension() == ".svg") {
            SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
            ASSERT_TRUE(rw);
            s = IMG_LoadSizedSVG_RW(rw, 64, 64);
            // The sized SVG loader does not close the stream it reads from.
            SDL_RWclose(rw);
        } else {
            s = IMG_Load(file.c_str());
        }
        ASSERT_TRUE(s) << file << ": " << IMG_GetError();
        // For a picture loaded at 64 by 64 the limit is 4096 / 50 = 81 in whole numbers, so at
        // least 82 pixels must show.
        EXPECT_GT(Opaque(s), s->w * s->h / 50) << file << " draws (almost) nothing";
        SDL_FreeSurface(s);
        ++pictures;
    }
    EXPECT_GT(pictures, 200);
}

// The rasteriser reads a subset of SVG; anything else would silently vanish.
TEST(CatalogueArtTest, PicturesKeepToWhatTheRasteriserReads) {
    const char* unsupported[] = {"<text", "<filter", "<mask", "<clipPath", "<style", "<use", "<image", "<pattern"};
    int checked = 0;
    for (auto& dir : {kAssets / "Sprites", kAssets / "Cakes"}) {
        if (!fs::exists(dir)) continue;
        for (auto& f : fs::recursive_directory_iterator(dir)) {
            if (f.path().extension() != ".svg" || f.path().string().find("/Sample/") != std::string::npos) continue;
            auto text = eng::ReadWholeFile(f.path());
            ASSERT_TRUE(text) << f.path();
            EXPECT_LT(text->size(), 20000u) << f.path() << " is heavy";
            EXPECT_NE(text->find("viewBox=\""), std::string::npos) << f.path();
            for (const char* tag : unsupported) EXPECT_EQ(text->find(tag), std::string::npos) << f.path() << " uses " << tag;
            ++checked;
        }
    }
    EXPECT_GT(checked, 150);
}

// The committed pictures are the generator's output: edit the generator, not the files.
TEST(CatalogueArtTest, CommittedPicturesMatchTheGenerator) {
    fs::path script = fs::path(COOKIE_SOURCE_DIR) / "tools/art/generate_art.py";
    // The process id keeps test runs at the same time out of each other's output folder.
    fs::path out = fs::temp_directory_path() / ("cookie-art-" + std::to_string(::getpid()));
    std::string cmd = "python3 '" + script.string() + "' --out '" + out.string() + "' > /dev/null 2>&1";
    if (std::system("python3 -c pass > /dev/null 2>&1") != 0) GTEST_SKIP() << "no python3";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    int compared = 0;
    // The walk goes over the generated files, so each of them needs a counterpart at the same
    // relative path under assets.
    for (auto& f : fs::recursive_directory_iterator(out)) {
        if (!f.is_regular_file()) continue;
        fs::path rel = fs::relative(f.path(), out);
        auto made = eng::ReadWholeFile(f.path());
        auto kept = eng::ReadWholeFile(kAssets / rel);
        EXPECT_TRUE(kept) << rel << " is not committed";
        if (made && kept) {
            EXPECT_TRUE(*made == *kept) << rel << " differs from the generator's output";
        }
        ++compared;
    }
    fs::remove_all(out);
    EXPECT_GT(compared, 150);
}

}  // namespace
