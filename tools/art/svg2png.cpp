// Rasterises SVG pictures with SDL_image, the same rasteriser the game uses.
//   svg2png SIZE IN.svg OUT.png                  one picture, longest side SIZE pixels
//   svg2png --sheet SIZE COLS OUT.png IN.svg...  a contact sheet on a checked background
// Build: c++ -std=c++20 tools/art/svg2png.cpp $(pkg-config --cflags --libs sdl2 SDL2_image) -o svg2png
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

SDL_Surface* Load(const char* file, int size) {
    SDL_RWops* rw = SDL_RWFromFile(file, "rb");
    if (!rw) return nullptr;
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, size, size);
    SDL_RWclose(rw);
    if (!s) return nullptr;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    return argb;
}

int Sheet(int size, int cols, const char* out, int n, char** files) {
    int rows = (n + cols - 1) / cols;
    int cell = size + 8;
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, cols * cell, rows * cell, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!sheet) return 1;
    for (int y = 0; y < sheet->h; y += 16)
        for (int x = 0; x < sheet->w; x += 16) {
            SDL_Rect r{x, y, 16, 16};
            bool dark = ((x / 16) + (y / 16)) % 2;
            SDL_FillRect(sheet, &r, dark ? SDL_MapRGB(sheet->format, 96, 72, 96) : SDL_MapRGB(sheet->format, 120, 92, 118));
        }
    for (int i = 0; i < n; ++i) {
        SDL_Surface* s = Load(files[i], size);
        if (!s) {
            std::fprintf(stderr, "%s: %s\n", files[i], IMG_GetError());
            continue;
        }
        SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
        SDL_Rect dst{(i % cols) * cell + 4 + (size - s->w) / 2, (i / cols) * cell + 4 + (size - s->h) / 2, s->w, s->h};
        SDL_BlitSurface(s, nullptr, sheet, &dst);
        SDL_FreeSurface(s);
    }
    int rc = IMG_SavePNG(sheet, out) == 0 ? 0 : 1;
    SDL_FreeSurface(sheet);
    return rc;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 6 && std::string(argv[1]) == "--sheet")
        return Sheet(std::atoi(argv[2]), std::atoi(argv[3]), argv[4], argc - 5, argv + 5);
    if (argc != 4) {
        std::fprintf(stderr, "usage: svg2png SIZE IN.svg OUT.png | --sheet SIZE COLS OUT.png IN.svg...\n");
        return 2;
    }
    SDL_Surface* s = Load(argv[2], std::atoi(argv[1]));
    if (!s) {
        std::fprintf(stderr, "%s: %s\n", argv[2], IMG_GetError());
        return 1;
    }
    int rc = IMG_SavePNG(s, argv[3]) == 0 ? 0 : 1;
    SDL_FreeSurface(s);
    return rc;
}
