#include "StaticLayer.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace eng {

namespace {
// Outside items of this many are not worth a redraw of the texture.
constexpr size_t kWorthRebuilding = 24;
constexpr size_t kWorthComposing = 16;
}  // namespace

StaticLayer::StaticLayer(SDL_Renderer* renderer) : renderer_(renderer) {}

StaticLayer::~StaticLayer() {
    if (texture_) SDL_DestroyTexture(texture_);
}

void StaticLayer::Drop() { inTexture_.clear(); }

StaticLayer::Box StaticLayer::Grow(const Rect& r) {
    // Filtering and whole-pixel edges reach a little beyond the exact box.
    return {r.x - 2, r.y - 2, r.x + r.w + 2, r.y + r.h + 2};
}

bool StaticLayer::Overlaps(const Box& b) const {
    return std::any_of(left_.begin(), left_.end(),
                       [&](const Box& o) { return b.x0 < o.x1 && o.x0 < b.x1 && b.y0 < o.y1 && o.y0 < b.y1; });
}

const StaticLayer::Plan& StaticLayer::Choose(const DrawList& list, const std::vector<Rect>& footprints,
                                             const PixelRect& area, int outW, int outH) {
    const auto& items = list.items();
    size_t n = items.size();
    hashes_.resize(n);
    nextAges_.clear();
    for (size_t i = 0; i < n; ++i) {
        hashes_[i] = DrawList::Hash(items[i]);
        auto it = ages_.find(hashes_[i]);
        int age = it == ages_.end() ? 0 : std::min(it->second + 1, 1 << 20);
        nextAges_[hashes_[i]] = age;
    }
    std::swap(ages_, nextAges_);
    // What the texture depends on besides its items: masks, background, area and output size.
    uint64_t key = 1469598103934665603ull;
    auto mix = [&](uint64_t v) { key = (key ^ v) * 1099511628211ull; };
    for (const MaskArea& m : list.masks())
        for (int v : {m.layer, m.back, m.front, m.x0, m.y0, m.x1, m.y1}) mix(uint64_t(uint32_t(v)));
    Color bg = list.background();
    for (float v : {bg.r, bg.g, bg.b, bg.a}) {
        uint32_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        mix(bits);
    }
    for (int v : {area.x, area.y, area.w, area.h, outW, outH}) mix(uint64_t(uint32_t(v)));

    plan_.use = plan_.rebuild = false;
    plan_.cached.assign(n, 0);
    left_.clear();
    // The texture as it stands, if every item it shows is still there, unmoved
    // and not covered by an item drawn before it that it does not show.
    bool valid = texture_ && texW_ == outW && texH_ == outH && key == key_ && !inTexture_.empty();
    size_t outsideSteady = 0;
    if (valid) {
        size_t p = 0;
        for (size_t i = 0; i < n; ++i) {
            Box b = Grow(footprints[i]);
            if (p < inTexture_.size() && hashes_[i] == inTexture_[p] && !Overlaps(b)) {
                plan_.cached[i] = 1;
                ++p;
            } else {
                left_.push_back(b);
                if (ages_[hashes_[i]] >= kSteadyFrames) ++outsideSteady;
            }
        }
        valid = p == inTexture_.size();
    }
    if (valid && outsideSteady < kWorthRebuilding) {
        plan_.use = true;
        return plan_;
    }
    // Compose again from the items that have stood still.
    plan_.cached.assign(n, 0);
    left_.clear();
    std::vector<uint64_t> chosen;
    for (size_t i = 0; i < n; ++i) {
        Box b = Grow(footprints[i]);
        if (ages_[hashes_[i]] >= kSteadyFrames && !Overlaps(b)) {
            plan_.cached[i] = 1;
            chosen.push_back(hashes_[i]);
        } else {
            left_.push_back(b);
        }
    }
    inTexture_.clear();
    if (chosen.size() < kWorthComposing) {
        plan_.cached.assign(n, 0);
        return plan_;
    }
    if (!texture_ || texW_ != outW || texH_ != outH) {
        if (texture_) SDL_DestroyTexture(texture_);
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, outW, outH);
        texW_ = outW, texH_ = outH;
        if (!texture_) {
            plan_.cached.assign(n, 0);
            return plan_;
        }
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
    }
    inTexture_ = std::move(chosen);
    key_ = key;
    plan_.use = plan_.rebuild = true;
    return plan_;
}

}  // namespace eng
