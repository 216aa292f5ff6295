#pragma once
#include <cstdint>

#include "FrameRenderer.h"
#include "FrameStats.h"

namespace eng {

// The window's draw hook: each frame builds what the frame shows, and draws and
// presents it only when that differs from what is on screen, or the window lost
// its pixels (resize, expose). Frames themselves still run: only drawing is skipped.
class WindowPresenter {
public:
    WindowPresenter(SDL_Renderer* renderer, FrameRenderer& frame, FrameStats& stats)
        : renderer_(renderer), frame_(frame), stats_(stats) {
        frame_.ComposeStaticLayers(true);
        frame_.sprites().lateFrom = SpriteCache::kLateSize;
    }

    void Invalidate() { stale_ = true; }
    void Render(const Engine& engine, const PixelRect& area);
    int presented() const { return presented_; }

private:
    SDL_Renderer* renderer_;
    FrameRenderer& frame_;
    FrameStats& stats_;
    uint64_t shown_ = 0;
    bool stale_ = true;
    int outputW_ = 0, outputH_ = 0;
    int presented_ = 0;
};

}  // namespace eng
