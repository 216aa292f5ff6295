#pragma once
#include <memory>
#include <vector>

#include <SDL.h>

#include "DrawList.h"
#include "Letterbox.h"
#include "SpriteCache.h"
#include "StaticLayer.h"
#include "TextCache.h"
#include "engine/UIFill.h"

namespace eng {

class Engine;

// Draws a frame of the engine's scene with an SDL renderer: black bars, the
// camera's background over the game area, then the draw list back to front.
// Sprites that sprite masks cover are clipped to those masks.
// Rectangles go through the renderer's copy calls (filtered, fast on the
// software renderer); radial fills and skewed shapes are triangle fans.
// Does not present.
class FrameRenderer {
public:
    explicit FrameRenderer(SDL_Renderer* renderer);

    void Draw(const Engine& engine, const PixelRect& gameArea);
    // Draw in two steps: the list first (to see whether anything changed), then the pixels.
    void Build(const Engine& engine, const PixelRect& gameArea);
    void DrawBuilt();
    // The renderer calls of the last frame drawn (clears, fills, copies, geometry).
    int drawCalls() const { return drawCalls_; }
    // Frames drawn one after another (a window) keep what stands still in a
    // texture (see StaticLayer); the pixels are the same either way.
    void ComposeStaticLayers(bool on);
    // Starts rasterising the sprites a frame of the scene would draw over a game
    // area of that size, before there is a renderer (see RasterBatch); large ones
    // as stand-ins, for a cache that makes them late.
    static RasterBatch Prefetch(Engine& engine, const PixelRect& gameArea);
    SpriteCache& sprites() { return sprites_; }
    TextCache& texts() { return texts_; }
    const DrawList& lastList() const { return list_; }

private:
    void DrawBackground();  // black bars, the camera's background, the game area's clip
    void DrawOne(const DrawItem& it);
    void DrawSprite(const DrawItem& it);
    void DrawImage(const DrawItem& it);
    void DrawText(const DrawItem& it);
    // A label's text and outline boxes in its space; null when it has no texture.
    const TextTexture* PlaceText(const DrawItem& it, Rect& fill, Rect& outline);
    // The box an item covers, in game-area pixels (before filtering).
    Rect Footprint(const DrawItem& it);
    // A rectangle of the item's space showing the `uv` part of the texture (uv up).
    void DrawQuad(SDL_Texture* tex, const Affine2& toScreen, const Rect& r, const Rect& uv, Color c);
    // A fan of the item's space (radial fills, skewed quads).
    void DrawFan(SDL_Texture* tex, const Affine2& toScreen, const std::vector<FillVertex>& fan, Color c);
    static float DrawnPixels(const Affine2& toScreen, const Rect& r);
    // Game-area pixels (y up) to output pixels (y down).
    Vec2 ToOutput(Vec2 gamePoint) const;

    SDL_Renderer* renderer_;
    SpriteCache sprites_;
    TextCache texts_;
    DrawList list_;
    PixelRect area_;
    SDL_Rect areaClip_{0, 0, 0, 0};
    std::vector<SDL_Vertex> verts_;
    int drawCalls_ = 0;
    std::unique_ptr<StaticLayer> staticLayer_;
    std::vector<Rect> footprints_;
    uint64_t generation_ = 0;  // of the sprites the static layer was drawn with
};

}  // namespace eng
