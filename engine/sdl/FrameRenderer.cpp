/*
 * Turns the draw list into SDL renderer calls. Build stores the game area and fills list_, and
 * must run before DrawBuilt, which draws the background and then the items through DrawOne, either
 * all to the output or with the cached ones copied from the static layer's texture. Sprites,
 * images and texts end in DrawQuad, or in DrawFan for shapes that a copy call cannot show. The
 * private methods share area_ for turning y-up game pixels into y-down output pixels, and
 * areaClip_, the clip that each item finds set and must leave set.
 */
#include "FrameRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/SpriteRenderer.h"
#include "engine/UIFill.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"

namespace eng {

namespace {
Uint8 ToByte(float v) { return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }
SDL_Color ToSdl(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }
constexpr float kRad2Deg = 57.29577951308232f;
}  // namespace

FrameRenderer::FrameRenderer(SDL_Renderer* renderer) : renderer_(renderer), sprites_(renderer), texts_(renderer) {}

void FrameRenderer::Draw(const Engine& engine, const PixelRect& area) {
    Build(engine, area);
    DrawBuilt();
}

void FrameRenderer::Build(const Engine& engine, const PixelRect& area) {
    area_ = area;
    areaClip_ = {area.x, area.y, area.w, area.h};
    list_.Build(engine);
}

void FrameRenderer::DrawBuilt() {
    drawCalls_ = 0;
    const auto& items = list_.items();
    const StaticLayer::Plan* plan = nullptr;
    if (staticLayer_) {
        // A new generation means that sprite textures have changed since the layer was drawn, so
        // it has to be made again.
        if (sprites_.generation() != generation_) staticLayer_->Drop();  // it shows stand-ins
        generation_ = sprites_.generation();
        int ow = 0, oh = 0;
        SDL_GetRendererOutputSize(renderer_, &ow, &oh);
        footprints_.clear();
        for (const DrawItem& it : items) footprints_.push_back(Footprint(it));
        plan = &staticLayer_->Choose(list_, footprints_, area_, ow, oh);
        if (!plan->use) plan = nullptr;
        if (plan && plan->rebuild) {
            // The caller may be drawing into a texture of its own, so the target is remembered and
            // put back whether or not the switch succeeded.
            SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
            if (SDL_SetRenderTarget(renderer_, staticLayer_->texture()) == 0) {
                DrawBackground();
                for (size_t i = 0; i < items.size(); ++i)
                    if (plan->cached[i]) DrawOne(items[i]);
                SDL_RenderSetClipRect(renderer_, nullptr);
            } else {
                staticLayer_->Drop();
                plan = nullptr;
            }
            SDL_SetRenderTarget(renderer_, previous);
        }
    }
    if (plan) {
        // The texture covers the whole output, bars included: no clear, no fill.
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_RenderCopy(renderer_, staticLayer_->texture(), nullptr, nullptr);
        ++drawCalls_;
        SDL_RenderSetClipRect(renderer_, &areaClip_);
        // Live items land on top of the cached ones, whatever their places in the list, so the
        // plan must not cache an item that lies over a live one.
        for (size_t i = 0; i < items.size(); ++i)
            if (!plan->cached[i]) DrawOne(items[i]);
    } else {
        DrawBackground();
        for (const DrawItem& it : items) DrawOne(it);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    sprites_.EndFrame();
    texts_.EndFrame();
}

void FrameRenderer::DrawBackground() {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_Rect clip{area_.x, area_.y, area_.w, area_.h};
    SDL_Color bg = ToSdl(list_.background());
    SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
    SDL_RenderFillRect(renderer_, &clip);
    SDL_RenderSetClipRect(renderer_, &clip);
    areaClip_ = clip;
    drawCalls_ += 2;
}

void FrameRenderer::DrawOne(const DrawItem& it) {
    switch (it.kind) {
        case DrawItem::Kind::Sprite: DrawSprite(it); break;
        case DrawItem::Kind::Image: DrawImage(it); break;
        case DrawItem::Kind::Text: DrawText(it); break;
    }
}

// Asking twice keeps the existing layer. Where the renderer has no render targets staticLayer_
// stays null, and DrawBuilt draws each item straight to the output.
void FrameRenderer::ComposeStaticLayers(bool on) {
    if (on && !staticLayer_ && SDL_RenderTargetSupported(renderer_)) staticLayer_ = std::make_unique<StaticLayer>(renderer_);
    if (!on) staticLayer_.reset();
}

RasterBatch FrameRenderer::Prefetch(Engine& engine, const PixelRect& area) {
    // The list is built for the engine's screen size, so the size is swapped for the build and put
    // back. Nothing else may read it meanwhile.
    int w = engine.screenWidth, h = engine.screenHeight;
    engine.screenWidth = std::max(1, area.w);
    engine.screenHeight = std::max(1, area.h);
    DrawList list;
    list.Build(engine);
    engine.screenWidth = w;
    engine.screenHeight = h;
    std::vector<std::pair<std::string, float>> wanted;
    for (const DrawItem& it : list.items()) {
        if (it.kind == DrawItem::Kind::Sprite) wanted.push_back({it.sprite->sprite, DrawnPixels(it.toScreen, it.rect)});
        if (it.kind == DrawItem::Kind::Image && !it.image->sprite.empty())
            wanted.push_back({it.image->sprite, DrawnPixels(it.toScreen, it.rect)});
    }
    return RasterBatch::Start(wanted, SpriteCache::kLateSize);
}

// With the area at y 60 and 600 high, game y 0 becomes 660, the bottom edge, and 600 becomes 60.
Vec2 FrameRenderer::ToOutput(Vec2 p) const { return {float(area_.x) + p.x, float(area_.y) + float(area_.h) - p.y}; }

// The longer side of the rectangle on screen, measured along its own edges so that turning it
// changes nothing: 2 by 1 units at 50 pixels a unit give 100.
float FrameRenderer::DrawnPixels(const Affine2& m, const Rect& r) {
    Vec2 ex = m.ApplyVector({r.w, 0}), ey = m.ApplyVector({0, r.h});
    return std::max(ex.Length(), ey.Length());
}

void FrameRenderer::DrawFan(SDL_Texture* tex, const Affine2& m, const std::vector<FillVertex>& fan, Color c) {
    if (fan.size() < 3) return;
    SDL_Color col = ToSdl(c);
    verts_.clear();
    auto vert = [&](const FillVertex& v) {
        Vec2 p = ToOutput(m.Apply(v.pos));
        verts_.push_back({{p.x, p.y}, col, {v.uv.x, 1 - v.uv.y}});  // texture rows run down
    };
    for (size_t i = 2; i < fan.size(); ++i) {
        vert(fan[0]);
        vert(fan[i - 1]);
        vert(fan[i]);
    }
    // The tint is in the vertices; this clears the one that DrawQuad may have left on the texture.
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    ++drawCalls_;
    SDL_RenderGeometry(renderer_, tex, verts_.data(), int(verts_.size()), nullptr, 0);
}

void FrameRenderer::DrawQuad(SDL_Texture* tex, const Affine2& m, const Rect& r, const Rect& uv, Color c) {
    if (!tex || r.w == 0 || r.h == 0) return;
    Vec2 ex = m.ApplyVector({r.w, 0}), ey = m.ApplyVector({0, r.h});
    float lx = ex.Length(), ly = ey.Length();
    if (lx < 1e-3f || ly < 1e-3f) return;
    // The dot product of the two sides over their lengths is the cosine of the angle between them,
    // and up to 0.001 passes as square. Copy calls can turn a rectangle but not skew it.
    bool orthogonal = std::abs(ex.x * ey.x + ex.y * ey.y) <= 1e-3f * lx * ly;
    if (!orthogonal) {  // skewed by a turned parent with an uneven scale
        DrawFan(tex, m,
                {{r.min(), uv.min()}, {{r.x + r.w, r.y}, {uv.x + uv.w, uv.y}}, {r.max(), uv.max()},
                 {{r.x, r.y + r.h}, {uv.x, uv.y + uv.h}}},
                c);
        return;
    }
    // Copy calls take whole texels: the bottom quarter of a 64-row texture, uv y 0 and height
    // 0.25, becomes 16 rows from row 48.
    int tw = 0, th = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    // Texture rows run down while uv.y runs up.
    SDL_Rect src{int(std::lround(uv.x * tw)), int(std::lround((1 - uv.y - uv.h) * th)), int(std::lround(uv.w * tw)),
                 int(std::lround(uv.h * th))};
    if (tw <= 1 && th <= 1) src = {0, 0, tw, th};  // a plain colour: any part is the whole
    if (src.w <= 0 || src.h <= 0) return;
    SDL_Color col = ToSdl(c);
    SDL_SetTextureColorMod(tex, col.r, col.g, col.b);
    SDL_SetTextureAlphaMod(tex, col.a);
    Vec2 centre = ToOutput(m.Apply(r.center()));
    // Screen y runs down, so a turn counter-clockwise on the game's axes is a negative angle here.
    float angle = -std::atan2(ex.y, ex.x) * kRad2Deg;
    // The angle comes from ex alone; a negative determinant says that ey points to the other side
    // of it, which a vertical flip shows.
    bool mirrored = m.Determinant() < 0;
    SDL_FRect dst{centre.x - lx * 0.5f, centre.y - ly * 0.5f, lx, ly};
    // A sprite mirrored left to right has ex pointing left, so the angle is half a turn and
    // mirrored is true: the two vertical flips cancel and the horizontal one is left.
    bool upright = std::abs(angle) < 1e-3f, upsideDown = std::abs(std::abs(angle) - 180) < 1e-3f;
    if (upright || upsideDown) {
        // Half a turn is both flips; a mirror adds a vertical one.
        int flip = (upsideDown ? SDL_FLIP_HORIZONTAL : 0) | (upsideDown != mirrored ? SDL_FLIP_VERTICAL : 0);
        // Whole-pixel edges: neighbouring tiles meet without seams and text stays sharp.
        float x0 = std::round(dst.x), y0 = std::round(dst.y);
        // The size is taken between rounded edges: tiles from 0 to 10.4 and 10.4 to 20.8 become 0
        // to 10 and 10 to 21.
        dst = {x0, y0, std::round(dst.x + dst.w) - x0, std::round(dst.y + dst.h) - y0};
        if (dst.w <= 0 || dst.h <= 0) return;
        ++drawCalls_;
        if (flip == SDL_FLIP_NONE) SDL_RenderCopyF(renderer_, tex, &src, &dst);
        else SDL_RenderCopyExF(renderer_, tex, &src, &dst, 0, nullptr, SDL_RendererFlip(flip));
        return;
    }
    ++drawCalls_;
    SDL_RenderCopyExF(renderer_, tex, &src, &dst, angle, nullptr, mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
}

void FrameRenderer::DrawSprite(const DrawItem& it) {
    SpriteTexture t = sprites_.Get(it.sprite->sprite, DrawnPixels(it.toScreen, it.rect));
    const auto& masks = list_.masks();
    // This asks about layer and order alone. A sprite that a mask covers but that touches none of
    // its masks is therefore not drawn at all.
    bool masked = std::any_of(masks.begin(), masks.end(), [&](const MaskArea& m) { return m.Covers(it.layer, it.order); });
    if (!masked) {
        DrawQuad(t.texture, it.toScreen, it.rect, {0, 0, 1, 1}, it.color);
        return;
    }
    // The sprite's box in game-area pixels; drawn once inside each mask it meets.
    const Rect& r = it.rect;
    Vec2 c[4] = {it.toScreen.Apply(r.min()), it.toScreen.Apply({r.x + r.w, r.y}), it.toScreen.Apply(r.max()),
                 it.toScreen.Apply({r.x, r.y + r.h})};
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (auto& p : c) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    auto meets = [&](const MaskArea& m) {
        return m.Covers(it.layer, it.order) && float(m.x1) > x0 && float(m.x0) < x1 && float(m.y1) > y0 &&
               float(m.y0) < y1;
    };
    // Inside a single mask (a piece at rest in its cell): that mask would cut nothing.
    const MaskArea* only = nullptr;
    int meeting = 0;
    for (const MaskArea& m : masks)
        if (meets(m)) ++meeting, only = &m;
    // The one-pixel margin leaves room for the rounding of edges and for filtering, which can
    // reach a little past the exact box.
    if (meeting == 1 && x0 - 1 >= float(only->x0) && x1 + 1 <= float(only->x1) && y0 - 1 >= float(only->y0) &&
        y1 + 1 <= float(only->y1)) {
        DrawQuad(t.texture, it.toScreen, it.rect, {0, 0, 1, 1}, it.color);
        return;
    }
    for (const MaskArea& m : masks) {
        if (!meets(m)) continue;
        // Game-area pixels (y up) to output pixels (y down), inside the game area.
        SDL_Rect part{area_.x + m.x0, area_.y + area_.h - m.y1, m.x1 - m.x0, m.y1 - m.y0};
        SDL_Rect clip;
        // A clip set here replaces the game area's, so the mask is first cut to that area, or the
        // sprite could spill over the bars.
        if (!SDL_IntersectRect(&part, &areaClip_, &clip)) continue;
        SDL_RenderSetClipRect(renderer_, &clip);
        DrawQuad(t.texture, it.toScreen, it.rect, {0, 0, 1, 1}, it.color);
    }
    SDL_RenderSetClipRect(renderer_, &areaClip_);
}

void FrameRenderer::DrawImage(const DrawItem& it) {
    const UIImage& img = *it.image;
    Rect r = it.rect;
    SpriteTexture t = img.sprite.empty() ? sprites_.White() : sprites_.Get(img.sprite, DrawnPixels(it.toScreen, r));
    if (!t.texture) return;
    // Fits the largest box of the sprite's shape in the middle: a square sprite in a 200 by 100
    // rectangle gets 100 by 100, moved 50 to the right. The fill below then cuts the fitted box.
    if (img.preserveAspect && !img.sprite.empty() && t.w > 0 && t.h > 0 && r.w > 0 && r.h > 0) {
        float aspect = float(t.w) / float(t.h);
        if (r.w / r.h > aspect) {
            float w = r.h * aspect;
            r = {r.x + (r.w - w) * 0.5f, r.y, w, r.h};
        } else {
            float h = r.w / aspect;
            r = {r.x, r.y + (r.h - h) * 0.5f, r.w, h};
        }
    }
    auto fan = UIFill::Fan(r, img.fillMethod, img.fillOrigin, img.fillAmount, img.fillClockwise);
    if (fan.size() == 4 && img.fillMethod != FillMethod::Radial360) {
        // A rectangle (whole, or cut by a linear fill): one textured quad.
        Rect part{fan[0].pos.x, fan[0].pos.y, fan[2].pos.x - fan[0].pos.x, fan[2].pos.y - fan[0].pos.y};
        Rect uv{fan[0].uv.x, fan[0].uv.y, fan[2].uv.x - fan[0].uv.x, fan[2].uv.y - fan[0].uv.y};
        DrawQuad(t.texture, it.toScreen, part, uv, it.color);
        return;
    }
    DrawFan(t.texture, it.toScreen, fan, it.color);
}

const TextTexture* FrameRenderer::PlaceText(const DrawItem& it, Rect& fill, Rect& outline) {
    const UIText& txt = *it.text;
    float k = it.canvasScale > 0 ? it.canvasScale : 1;
    // The key is in real pixels, so text is rasterised at its final size: font size 24 at scale
    // 1.5 asks for 36. Colour is not in it, being applied when drawn, so a recoloured label keeps
    // its texture.
    TextKey key;
    key.text = txt.text;
    key.pixelSize = std::max(1, int(std::lround(txt.fontSize * k)));
    key.outlinePixels = txt.outline ? std::max(1, int(std::lround(txt.outlineWidth * k))) : 0;
    key.wrapPixels = txt.wrap ? std::max(1, int(std::lround(it.rect.w * k))) : 0;
    int col = int(txt.alignment) % 3, row = int(txt.alignment) / 3;  // TextAnchor is row-major
    key.align = col;
    key.bold = txt.bold;
    const TextTexture* t = texts_.Get(key);
    if (!t) return nullptr;
    // The text box in the label's space (canvas units), placed by the alignment.
    float w = float(t->w) / k, h = float(t->h) / k;
    const Rect& r = it.rect;
    float x = col == 0 ? r.x : col == 1 ? r.x + (r.w - w) * 0.5f : r.x + r.w - w;
    float y = row == 0 ? r.y + r.h - h : row == 1 ? r.y + (r.h - h) * 0.5f : r.y;
    fill = {x, y, w, h};
    // Sizes go back to canvas units, as toScreen will scale them up again. The outline box shares
    // the fill's centre; without an outline it equals the fill, so Footprint can join the two in
    // either case.
    float ow = float(t->outlineW) / k, oh = float(t->outlineH) / k;
    outline = t->outline ? Rect{x + (w - ow) * 0.5f, y + (h - oh) * 0.5f, ow, oh} : fill;
    return t;
}

void FrameRenderer::DrawText(const DrawItem& it) {
    Rect fill, outline;
    const TextTexture* t = PlaceText(it, fill, outline);
    if (!t) return;
    // The outline goes first so that the fill lies over it, and it fades with the label: alpha 0.8
    // under a label at 0.5 becomes 0.4.
    if (t->outline) {
        Color oc = it.text->outlineColor;
        oc.a *= it.color.a;
        DrawQuad(t->outline, it.toScreen, outline, {0, 0, 1, 1}, oc);
    }
    DrawQuad(t->fill, it.toScreen, fill, {0, 0, 1, 1}, it.color);
}

// Text can reach past its rectangle, so its box joins fill and outline; other kinds use the whole
// rectangle, even when a fill or a kept aspect shows less of it. Bounding all four corners makes
// this hold for turned items too.
Rect FrameRenderer::Footprint(const DrawItem& it) {
    Rect r = it.rect;
    if (it.kind == DrawItem::Kind::Text) {
        Rect fill, outline;
        if (!PlaceText(it, fill, outline)) return {};
        float x0 = std::min(fill.x, outline.x), y0 = std::min(fill.y, outline.y);
        float x1 = std::max(fill.x + fill.w, outline.x + outline.w), y1 = std::max(fill.y + fill.h, outline.y + outline.h);
        r = {x0, y0, x1 - x0, y1 - y0};
    }
    const Affine2& m = it.toScreen;
    Vec2 c[4] = {m.Apply(r.min()), m.Apply({r.x + r.w, r.y}), m.Apply(r.max()), m.Apply({r.x, r.y + r.h})};
    float x0 = c[0].x, y0 = c[0].y, x1 = c[0].x, y1 = c[0].y;
    for (auto& p : c) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace eng
