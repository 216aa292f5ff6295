#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

struct SDL_Renderer;
struct SDL_Texture;

namespace eng {

struct SpriteTexture {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    bool placeholder = false;
};

// Sprite textures by resource path. An SVG is rasterised at the size it is
// drawn (rounded up to steps of a half octave, so animations reuse a few
// sizes) the first time that size is asked for; a PNG is loaded once. A path
// with no readable file is served a magenta and grey checker, logged once.
class SpriteCache {
public:
    explicit SpriteCache(SDL_Renderer* renderer);
    ~SpriteCache();
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    // The texture for `path` drawn with its longer side `drawnPixels` long.
    SpriteTexture Get(const std::string& path, float drawnPixels);
    // A white pixel for plain rectangles.
    SpriteTexture White();

    // Whether `path` has been served the placeholder.
    bool IsPlaceholder(std::string_view path) const;
    const std::set<std::string, std::less<>>& placeholderPaths() const { return placeholders_; }
    // The file behind a sprite path: assets/<path>.svg, else .png.
    static std::optional<std::filesystem::path> Resolve(std::string_view path);
    // Whether a path would be drawn as the placeholder (no file, or one that
    // does not decode); needs no renderer.
    static bool WouldBePlaceholder(std::string_view path);

    // The size an SVG is rasterised at for a drawn size.
    static int RasterSize(float drawnPixels);
    // Called once per frame: drops the least recently used rasters over the budget.
    void EndFrame();
    size_t rasterCount() const { return rasterCount_; }
    size_t textureBytes() const { return bytes_; }
    size_t budgetBytes = size_t(256) << 20;

private:
    struct Raster {
        SpriteTexture tex;
        uint64_t lastUsed = 0;
    };
    struct Entry {
        enum class Kind { Svg, Png, Missing } kind = Kind::Missing;
        std::filesystem::path file;
        std::map<int, Raster> rasters;  // by raster size; a PNG has one, at 0
    };
    Entry& Load(const std::string& path);
    SpriteTexture Placeholder();
    SpriteTexture Upload(void* surface);
    void ServePlaceholder(const std::string& path, Entry& e, const std::string& why);

    SDL_Renderer* renderer_;
    std::map<std::string, Entry, std::less<>> entries_;
    std::set<std::string, std::less<>> placeholders_;
    SpriteTexture placeholder_, white_;
    uint64_t frame_ = 1;
    size_t bytes_ = 0;
    size_t rasterCount_ = 0;
};

}  // namespace eng
