#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "Letterbox.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace eng {

class Engine;
class FrameRenderer;

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Rgba&) const = default;
};

// Draws frames with SDL's software renderer into a memory surface: no display,
// no video driver. Screenshots, tests and the benchmark use it.
class OffscreenTarget {
public:
    OffscreenTarget(int width, int height);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    bool ok() const { return renderer_ != nullptr; }
    const std::string& error() const { return error_; }

    // Gives the engine the letterboxed game area as its screen size.
    void Attach(Engine& engine) const;
    // Draws the engine's scene as it stands now.
    void Render(const Engine& engine);
    // A pixel of the whole surface, origin top left.
    Rgba Pixel(int x, int y) const;
    // A pixel of the game area, origin bottom left (as the engine counts).
    Rgba GamePixel(int x, int y) const { return Pixel(area_.x + x, area_.y + area_.h - 1 - y); }
    bool SavePng(const std::filesystem::path& file, std::string& error) const;

    const PixelRect& gameArea() const { return area_; }
    FrameRenderer& frame() { return *frame_; }
    SDL_Surface* surface() const { return surface_; }
    SDL_Renderer* renderer() const { return renderer_; }

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<FrameRenderer> frame_;
    PixelRect area_;
    std::string error_;
};

}  // namespace eng
