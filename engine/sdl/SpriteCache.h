#pragma once
#include <cstdint>
#include <filesystem>
#include <future>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace eng {

struct SpriteTexture {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    bool placeholder = false;
};

// SVG sprites rasterised on worker threads ahead of the first frame, while the
// window and its renderer are made; a SpriteCache takes them in as textures.
class RasterBatch {
public:
    RasterBatch() = default;
    // Starts on the pictures `wanted` names: sprite paths and the pixels they are drawn at.
    // Pictures of `largeFrom` pixels or more are made at a quarter of their size, as
    // stand-ins for a cache that makes large ones late (SpriteCache::lateFrom).
    static RasterBatch Start(const std::vector<std::pair<std::string, float>>& wanted, int largeFrom = 1 << 30);
    RasterBatch(RasterBatch&&) = default;
    RasterBatch& operator=(RasterBatch&&) = delete;
    ~RasterBatch();
    size_t size() const { return jobs_.size(); }

private:
    friend class SpriteCache;
    struct Job {
        std::string path;
        std::filesystem::path file;
        int size = 0;
        SDL_Surface* surface = nullptr;
    };
    void Wait();
    std::vector<Job> jobs_;
    std::vector<std::thread> workers_;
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
    // Takes in what a batch rasterised (waiting for it to finish).
    void Adopt(RasterBatch& batch);

    // Rasters of at least this size are made on a worker thread (a window sets
    // it): until one is ready the picture is drawn from a smaller raster of it.
    int lateFrom = 1 << 30;
    static constexpr int kLateSize = 1024;
    // Takes in the late rasters that are ready; whether there were any (the
    // frame on screen then shows a stand-in and should be drawn again).
    bool TakeLate();
    // Waits for the late rasters under way (tests).
    void WaitLate();
    // Goes up whenever a picture already drawn gets a better raster.
    uint64_t generation() const { return generation_; }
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
    // Called once per frame: drops the least recently used rasters over the budget,
    // after a resize every raster that frame did not use (the old sizes), and the
    // sizes of a picture not drawn for kStaleFrames while it was drawn at another.
    void EndFrame();
    // The output is now w x h pixels: the budget follows it (eight screens' worth,
    // 32 MiB at least) and the rasters of the old size go after the next frame.
    void Resized(int w, int h);
    size_t rasterCount() const { return rasterCount_; }
    size_t textureBytes() const { return bytes_; }
    size_t budgetBytes = size_t(256) << 20;
    static constexpr size_t kMinBudget = size_t(32) << 20;
    static constexpr uint64_t kStaleFrames = 120;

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
    bool dropUnused_ = false;
    struct Late {
        std::string path;
        int size = 0;
        std::future<SDL_Surface*> surface;
    };
    std::vector<Late> late_;
    std::set<std::pair<std::string, int>> notLate_;  // failed on the worker
    uint64_t generation_ = 0;
    void StartLate(const std::string& path, const Entry& e, int size);
    size_t bytes_ = 0;
    size_t rasterCount_ = 0;
};

}  // namespace eng
