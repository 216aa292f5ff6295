#pragma once
#include <compare>
#include <cstdint>
#include <map>
#include <string>

#include "FontLibrary.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace eng {

// What decides the pixels of a rendered text; colours are not part of it (the
// textures are white and tinted when drawn), so recolouring costs nothing.
struct TextKey {
    std::string text;
    int pixelSize = 0;
    int outlinePixels = 0;
    int wrapPixels = 0;  // 0: break at '\n' only
    int align = 1;       // 0 left, 1 centre, 2 right
    bool bold = false;
    auto operator<=>(const TextKey&) const = default;
};

struct TextTexture {
    SDL_Texture* fill = nullptr;
    SDL_Texture* outline = nullptr;  // drawn centred under the fill
    int w = 0, h = 0;                // of the fill
    int outlineW = 0, outlineH = 0;
};

// Rendered text labels. A label whose key has not changed is drawn from the
// texture made the first time; textures unused for `keepFrames` frames go.
class TextCache {
public:
    explicit TextCache(SDL_Renderer* renderer);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // Null when there is nothing to draw (empty text, no font).
    const TextTexture* Get(const TextKey& key);
    void EndFrame();
    // How many texts have been rendered so far (not counting cache hits).
    size_t renderCount() const { return renders_; }
    size_t size() const { return entries_.size(); }
    uint64_t keepFrames = 120;

private:
    struct Entry {
        TextTexture tex;
        bool empty = false;
        uint64_t lastUsed = 0;
    };
    SDL_Texture* Render(TTF_Font* font, const TextKey& key, int& w, int& h);

    SDL_Renderer* renderer_;
    FontLibrary fonts_;
    std::map<TextKey, Entry> entries_;
    uint64_t frame_ = 1;
    size_t renders_ = 0;
};

}  // namespace eng
