/*
 * Builds the draw list on each call, but draws and presents it only if its signature changed or
 * the screen is stale.
 */
#include "WindowPresenter.h"

namespace eng {

void WindowPresenter::Render(const Engine& engine, const PixelRect& area) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    if (w != outputW_ || h != outputH_) {
        outputW_ = w, outputH_ = h;
        frame_.sprites().Resized(w, h);
        stale_ = true;
    }
    if (frame_.sprites().TakeLate()) stale_ = true;  // a stand-in is on screen
    frame_.Build(engine, area);
    uint64_t now = frame_.lastList().Signature();
    // stale_ starts true, so the first frame is drawn even if its signature equals the initial 0.
    if (!stale_ && now == shown_) return;
    frame_.DrawBuilt();
    SDL_RenderPresent(renderer_);
    stats_.Presented(frame_.drawCalls());
    ++presented_;
    shown_ = now;
    stale_ = false;
}

}  // namespace eng
