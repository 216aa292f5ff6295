#include "SpriteCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <memory>
#include <set>
#include <vector>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace eng {
namespace fs = std::filesystem;

namespace {
// Runs on worker threads too, so it touches neither the cache nor the renderer. Returns null when
// the file cannot be opened or rasterised; otherwise the caller owns the surface.
SDL_Surface* LoadSvg(const fs::path& file, int size) {
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    if (!rw) return nullptr;
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, size, size);
    SDL_RWclose(rw);
    return s;
}

bool IsSvg(const fs::path& f) { return f.extension() == ".svg"; }
}  // namespace

RasterBatch RasterBatch::Start(const std::vector<std::pair<std::string, float>>& wanted, int largeFrom) {
    RasterBatch b;
    std::set<std::pair<std::string, int>> seen;
    for (auto& [path, pixels] : wanted) {
        int size = SpriteCache::RasterSize(pixels);
        if (size >= largeFrom) size = SpriteCache::RasterSize(pixels / 4);
        // Sizes that round alike make one job: 100 and 120 pixels both become 128.
        if (!seen.insert({path, size}).second) continue;
        auto f = SpriteCache::Resolve(path);
        if (f && IsSvg(*f)) b.jobs_.push_back({path, *f, size, nullptr});
    }
    // The largest first: they take longest.
    std::stable_sort(b.jobs_.begin(), b.jobs_.end(), [](const Job& x, const Job& y) { return x.size > y.size; });
    if (b.jobs_.empty()) return b;
    unsigned n = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    auto next = std::make_shared<std::atomic<size_t>>(0);
    // Workers claim indices from the shared counter, so no two write the same job. The pointer
    // stays valid because jobs_ no longer grows, and moving the batch passes on the vector's
    // storage without moving its elements.
    Job* jobs = b.jobs_.data();
    size_t count = b.jobs_.size();
    for (unsigned i = 0; i < n && i < count; ++i)
        b.workers_.emplace_back([next, jobs, count] {
            for (size_t k; (k = next->fetch_add(1)) < count;) jobs[k].surface = LoadSvg(jobs[k].file, jobs[k].size);
        });
    return b;
}

void RasterBatch::Wait() {
    // After the joins the surfaces can be read from this thread. Clearing the list lets Wait run
    // again, as it does in the destructor after Adopt.
    for (auto& w : workers_) w.join();
    workers_.clear();
}

RasterBatch::~RasterBatch() {
    // Must come first: the workers still write into jobs_, and destroying a joinable std::thread
    // ends the program.
    Wait();
    for (auto& j : jobs_)
        if (j.surface) SDL_FreeSurface(j.surface);
}

void SpriteCache::Adopt(RasterBatch& batch) {
    batch.Wait();
    for (auto& j : batch.jobs_) {
        // Ownership leaves the job here; the surface is then freed by Upload or in the branch
        // below.
        SDL_Surface* s = std::exchange(j.surface, nullptr);
        if (!s) continue;  // served (and reported) when drawn, as without the batch
        Entry& e = Load(j.path);
        // Overwriting a size that is already cached would lose its texture without destroying it.
        if (e.kind != Entry::Kind::Svg || e.rasters.count(j.size)) {
            SDL_FreeSurface(s);
            continue;
        }
        e.rasters[j.size] = {Upload(s), frame_};
    }
    batch.jobs_.clear();
}

SpriteCache::SpriteCache(SDL_Renderer* renderer) : renderer_(renderer) {}

SpriteCache::~SpriteCache() {
    // A running rasterisation cannot be cancelled, so its surface is awaited and then freed.
    // TakeLate erases each future it has read, so get() is called once for each.
    WaitLate();
    for (auto& l : late_)
        if (SDL_Surface* s = l.surface.get()) SDL_FreeSurface(s);
    for (auto& [p, e] : entries_)
        for (auto& [s, r] : e.rasters) SDL_DestroyTexture(r.tex.texture);
    if (placeholder_.texture) SDL_DestroyTexture(placeholder_.texture);
    if (white_.texture) SDL_DestroyTexture(white_.texture);
}

std::optional<fs::path> SpriteCache::Resolve(std::string_view path) { return Resources::Resolve(path, {".svg", ".png"}); }

bool SpriteCache::WouldBePlaceholder(std::string_view path) {
    auto f = Resolve(path);
    if (!f) return true;
    // The size has no bearing on whether the file parses, so a small one keeps the test cheap.
    SDL_Surface* s = IsSvg(*f) ? LoadSvg(*f, 16) : IMG_Load(f->c_str());
    if (!s) return true;
    SDL_FreeSurface(s);
    return false;
}

int SpriteCache::RasterSize(float px) {
    // 8, 11, 16, 23, 32, 45, 64, ... 4096: never more than 1.42 times the drawn size.
    float p = std::clamp(std::isfinite(px) ? px : 8.0f, 8.0f, 4096.0f);
    // Counts half octaves above 8: 50 pixels gives 2 * log2(6.25) = 5.29, rounded up to 6, and 8 *
    // 2^3 = 64. The small offsets keep float error from lifting an exact size such as 64 to the
    // next step.
    float steps = std::ceil(2 * std::log2(p / 8) - 1e-4f);
    return std::min(4096, int(std::ceil(8 * std::pow(2.0f, steps / 2) - 1e-3f)));
}

SpriteTexture SpriteCache::Upload(void* surf) {
    auto* s = static_cast<SDL_Surface*>(surf);
    SpriteTexture t;
    t.texture = SDL_CreateTextureFromSurface(renderer_, s);
    t.w = s->w;
    t.h = s->h;
    // The surface belongs to Upload from the call on and is freed even if no texture could be
    // made, so callers must not touch it again.
    SDL_FreeSurface(s);
    if (t.texture) {
        SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t.texture, SDL_ScaleModeLinear);
        bytes_ += size_t(t.w) * t.h * 4;
        ++rasterCount_;
    }
    return t;
}

SpriteTexture SpriteCache::Placeholder() {
    // Made on first use and kept until the destructor, outside bytes_ and the budget.
    if (!placeholder_.texture) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!s) return {};
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                bool m = ((x / 8) + (y / 8)) % 2 == 0;
                auto* px = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch) + x;
                *px = m ? SDL_MapRGBA(s->format, 255, 0, 255, 255) : SDL_MapRGBA(s->format, 128, 128, 128, 255);
            }
        placeholder_.texture = SDL_CreateTextureFromSurface(renderer_, s);
        placeholder_.w = placeholder_.h = 16;
        SDL_FreeSurface(s);
        // Nearest sampling keeps the edges of the 8-pixel squares sharp when the checker is
        // stretched.
        if (placeholder_.texture) SDL_SetTextureScaleMode(placeholder_.texture, SDL_ScaleModeNearest);
    }
    SpriteTexture t = placeholder_;
    t.placeholder = true;
    return t;
}

SpriteTexture SpriteCache::White() {
    if (!white_.texture) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!s) return {};
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 255));
        white_.texture = SDL_CreateTextureFromSurface(renderer_, s);
        white_.w = white_.h = 1;
        SDL_FreeSurface(s);
        if (white_.texture) SDL_SetTextureBlendMode(white_.texture, SDL_BLENDMODE_BLEND);
    }
    return white_;
}

void SpriteCache::ServePlaceholder(const std::string& path, Entry& e, const std::string& why) {
    // Missing is final: Load finds the entry from now on and does not try the file again.
    e.kind = Entry::Kind::Missing;
    if (placeholders_.insert(path).second) {
        if (why.empty())
            Log::Warning(Str("sprite \"", path, "\" not found (looked for ", (Resources::root() / path).string(),
                             ".svg and .png); drawing a placeholder"));
        else
            Log::Error(Str("sprite ", e.file.string(), ": ", why, "; drawing a placeholder"));
    }
}

SpriteCache::Entry& SpriteCache::Load(const std::string& path) {
    if (auto it = entries_.find(path); it != entries_.end()) return it->second;
    // Entries are never erased and std::map keeps its elements in place, so the reference stays
    // valid while other paths are added.
    Entry& e = entries_[path];
    auto f = Resolve(path);
    if (!f) {
        ServePlaceholder(path, e, "");
        return e;
    }
    e.file = *f;
    if (IsSvg(*f)) {
        // Nothing is rasterised yet, as the size is known only in Get; a PNG is decoded and
        // uploaded right here.
        e.kind = Entry::Kind::Svg;
        return e;
    }
    SDL_Surface* s = IMG_Load(f->c_str());
    if (!s) {
        ServePlaceholder(path, e, IMG_GetError());
        return e;
    }
    e.kind = Entry::Kind::Png;
    e.rasters[0] = {Upload(s), frame_};
    return e;
}

SpriteTexture SpriteCache::Get(const std::string& path, float drawnPixels) {
    Entry& e = Load(path);
    switch (e.kind) {
        case Entry::Kind::Missing:
            return Placeholder();
        case Entry::Kind::Png: {
            auto& r = e.rasters.begin()->second;
            r.lastUsed = frame_;
            return r.tex;
        }
        case Entry::Kind::Svg:
            break;
    }
    int size = RasterSize(drawnPixels);
    // A late (large) picture is made at the size it is drawn, to the next 64 pixels:
    // the half-octave step would add up to twice the pixels.
    if (size >= lateFrom) size = std::min(size, int(std::ceil(std::max(drawnPixels, 1.0f) / 64)) * 64);
    if (auto it = e.rasters.find(size); it != e.rasters.end()) {
        it->second.lastUsed = frame_;
        return it->second.tex;
    }
    // A size that failed on a worker skips this block and is made below, where the failure is
    // reported.
    if (size >= lateFrom && !notLate_.count({path, size})) {
        // Drawn meanwhile from the largest raster of it there is (one is made quickly if none).
        if (std::none_of(late_.begin(), late_.end(), [&](const Late& l) { return l.size == size && l.path == path; }))
            StartLate(path, e, size);
        if (e.rasters.empty()) {
            int small = RasterSize(drawnPixels / 4);
            // Goes one level deep, since small is below lateFrom: 1200 pixels asks again with 300
            // and gets a raster of 363. If small is not below it, the full size is made on this
            // thread.
            if (small < lateFrom) return Get(path, drawnPixels / 4);
        } else {
            // The map is ordered by size, so the last raster is the largest. The stamp keeps
            // EndFrame from dropping it while it stands in.
            auto& r = e.rasters.rbegin()->second;
            r.lastUsed = frame_;
            return r.tex;
        }
    }
    SDL_Surface* s = LoadSvg(e.file, size);
    if (!s) {
        std::string why = IMG_GetError();
        ServePlaceholder(path, e, why.empty() ? "not a readable SVG" : why);
        return Placeholder();
    }
    SpriteTexture t = Upload(s);
    e.rasters[size] = {t, frame_};
    return t;
}

void SpriteCache::StartLate(const std::string& path, const Entry& e, int size) {
    // The task takes a copy of the file path, so the worker shares nothing with the cache.
    late_.push_back({path, size, std::async(std::launch::async, [file = e.file, size] { return LoadSvg(file, size); })});
}

bool SpriteCache::TakeLate() {
    bool took = false;
    for (auto it = late_.begin(); it != late_.end();) {
        // A wait of zero only polls, so a frame is not held up by a raster still being made.
        if (it->surface.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            ++it;
            continue;
        }
        SDL_Surface* s = it->surface.get();
        Entry& e = Load(it->path);
        if (s && e.kind == Entry::Kind::Svg && !e.rasters.count(it->size)) {
            // The stand-ins go: the picture is drawn from this raster from now on.
            std::erase_if(e.rasters, [&](auto& kv) {
                if (kv.first >= it->size) return false;
                bytes_ -= size_t(kv.second.tex.w) * kv.second.tex.h * 4;
                SDL_DestroyTexture(kv.second.tex.texture);
                return true;
            });
            e.rasters[it->size] = {Upload(s), frame_};
            took = true;
        } else if (s) {
            // The size was made some other way meanwhile, or the path has become a placeholder.
            SDL_FreeSurface(s);
        } else if (!s) {
            // Made on the spot next time, which reports what is wrong with it.
            notLate_.insert({it->path, it->size});
            // Counts as a change although no raster came, so the generation rises and a redraw can
            // reach Get, which tries the size itself.
            took = true;
        }
        it = late_.erase(it);
    }
    if (took) ++generation_;
    return took;
}

void SpriteCache::WaitLate() {
    for (auto& l : late_) l.surface.wait();
}

bool SpriteCache::IsPlaceholder(std::string_view path) const { return placeholders_.count(path) > 0; }

void SpriteCache::Resized(int w, int h) {
    // 1080 x 1920 gives 66,355,200 bytes; 720 x 1280 gives 29,491,200, which is raised to the
    // minimum of 33,554,432. Widening to size_t first keeps the product from overflowing int.
    budgetBytes = std::max(kMinBudget, size_t(std::max(w, 1)) * size_t(std::max(h, 1)) * 4 * 8);
    dropUnused_ = true;
}

void SpriteCache::EndFrame() {
    // By the end of the frame, rasters in use at the new size carry the current stamp, so the rest
    // can go. PNGs are exempt from all three clean-ups, as their one raster serves every drawn
    // size.
    if (std::exchange(dropUnused_, false))
        for (auto& [p, e] : entries_)
            if (e.kind == Entry::Kind::Svg)
                std::erase_if(e.rasters, [&](auto& kv) {
                    if (kv.second.lastUsed == frame_) return false;
                    bytes_ -= size_t(kv.second.tex.w) * kv.second.tex.h * 4;
                    SDL_DestroyTexture(kv.second.tex.texture);
                    return true;
                });
    // Sizes a picture passed through (a popup growing in) go once it has been drawn
    // at another size for a while; the size it was drawn at last stays.
    if (frame_ % kStaleFrames == 0)
        for (auto& [p, e] : entries_) {
            if (e.kind != Entry::Kind::Svg || e.rasters.size() < 2) continue;
            uint64_t latest = 0;
            for (auto& [s, r] : e.rasters) latest = std::max(latest, r.lastUsed);
            std::erase_if(e.rasters, [&](auto& kv) {
                // At frame 240 with another size drawn in that frame, a raster last used at 120
                // goes and one used at 121 stays.
                if (kv.second.lastUsed == latest || kv.second.lastUsed + kStaleFrames > frame_) return false;
                bytes_ -= size_t(kv.second.tex.w) * kv.second.tex.h * 4;
                SDL_DestroyTexture(kv.second.tex.texture);
                return true;
            });
        }
    // Counting up first means that lastUsed + 1 < frame_ spares the frame just drawn. The cache
    // may therefore stay over budget rather than drop what is on screen and make it again each
    // frame.
    ++frame_;
    if (bytes_ <= budgetBytes) return;
    struct Old {
        uint64_t used;
        Entry* e;
        int size;
    };
    std::vector<Old> all;
    for (auto& [p, e] : entries_)
        if (e.kind == Entry::Kind::Svg)
            for (auto& [s, r] : e.rasters)
                if (r.lastUsed + 1 < frame_) all.push_back({r.lastUsed, &e, s});
    // Longest unused first; the loop stops as soon as the total fits the budget.
    std::sort(all.begin(), all.end(), [](const Old& a, const Old& b) { return a.used < b.used; });
    for (auto& o : all) {
        if (bytes_ <= budgetBytes) break;
        auto it = o.e->rasters.find(o.size);
        bytes_ -= size_t(it->second.tex.w) * it->second.tex.h * 4;
        SDL_DestroyTexture(it->second.tex.texture);
        o.e->rasters.erase(it);
    }
}

}  // namespace eng
