#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "DrawList.h"
#include "Letterbox.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace eng {

// The part of a frame that has stood still for a while (background, tiles,
// borders, pieces at rest), composed once into a texture the size of the output
// and copied in one draw. Items that change, and anything drawn before them
// that they overlap, are drawn over it as usual, so the pixels are the same as
// drawing every item: an item comes from the texture only when no item left
// out of it comes earlier and overlaps it.
class StaticLayer {
public:
    explicit StaticLayer(SDL_Renderer* renderer);
    ~StaticLayer();
    StaticLayer(const StaticLayer&) = delete;
    StaticLayer& operator=(const StaticLayer&) = delete;

    struct Plan {
        bool use = false;      // the frame starts with a copy of the texture
        bool rebuild = false;  // the texture must first be drawn again, with the `cached` items
        std::vector<char> cached;  // per item of the list: shown by the texture
    };
    // Chooses for this frame's list, given the box each item covers (game-area
    // pixels); the caller draws a rebuild into texture().
    const Plan& Choose(const DrawList& list, const std::vector<Rect>& footprints, const PixelRect& area, int outputW,
                       int outputH);
    SDL_Texture* texture() const { return texture_; }
    // Forgets the texture's content (the pictures it was drawn from may be gone).
    void Drop();

    // Frames an item must stay unchanged before it joins the texture.
    static constexpr int kSteadyFrames = 8;

private:
    struct Box {
        float x0, y0, x1, y1;
    };
    static Box Grow(const Rect& r);
    bool Overlaps(const Box& b) const;

    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
    int texW_ = 0, texH_ = 0;
    uint64_t key_ = 0;                 // masks, background, area and output of the texture
    std::vector<uint64_t> inTexture_;  // the hashes the texture shows, in draw order
    std::unordered_map<uint64_t, int> ages_, nextAges_;  // frames an item has looked the same
    std::vector<uint64_t> hashes_;
    std::vector<Box> left_;  // footprints of the items drawn over the texture so far
    Plan plan_;
};

}  // namespace eng
