#include "WindowPresenter.h"

namespace eng {

void WindowPresenter::Render(const Engine& engine, const PixelRect& area) {
    frame_.Build(engine, area);
    uint64_t now = frame_.lastList().Signature();
    if (!stale_ && now == shown_) return;
    frame_.DrawBuilt();
    SDL_RenderPresent(renderer_);
    stats_.Presented(frame_.drawCalls());
    ++presented_;
    shown_ = now;
    stale_ = false;
}

}  // namespace eng
