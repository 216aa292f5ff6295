/*
 * Owns a memory surface, the software renderer that draws into it and the frame drawer on top, and
 * reads the result back as pixels or a PNG. The constructor stops at the first failure with
 * renderer_ still null, which is what ok() tests. Attach tells the engine the size of the same
 * area that Render draws into.
 */
#include "OffscreenTarget.h"

#include <SDL.h>

#include "FrameRenderer.h"
#include "PngWriter.h"
#include "SdlLibraries.h"
#include "engine/Engine.h"

namespace eng {

OffscreenTarget::OffscreenTarget(int w, int h) {
    if (!SdlLibraries::Init(&error_)) return;
    if (w <= 0 || h <= 0) {
        error_ = "the offscreen size must be above zero";
        return;
    }
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        error_ = std::string("cannot create the software renderer: ") + SDL_GetError();
        return;
    }
    frame_ = std::make_unique<FrameRenderer>(renderer_);
    area_ = Letterbox::Fit(w, h);
}

OffscreenTarget::~OffscreenTarget() {
    frame_.reset();  // textures before their renderer
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenTarget::Attach(Engine& engine) const {
    engine.screenWidth = area_.w;
    engine.screenHeight = area_.h;
}

void OffscreenTarget::Render(const Engine& engine) {
    if (!ok()) return;
    frame_->Draw(engine, area_);
    // SDL may queue draw commands; the flush carries them out before Pixel or SavePng reads the
    // surface's memory.
    SDL_RenderFlush(renderer_);
}

Rgba OffscreenTarget::Pixel(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return {};
    // Rows lie pitch bytes apart, which may be more than w * 4.
    auto* row = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch;
    Uint32 v = reinterpret_cast<const Uint32*>(row)[x];
    Rgba c;
    SDL_GetRGBA(v, surface_->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

bool OffscreenTarget::SavePng(const std::filesystem::path& file, std::string& error) const {
    return PngWriter::Write(surface_, file, error);
}

}  // namespace eng
