/*
 * Renders each text into textures once per key and hands them out again on later requests. Get
 * looks up the key, renders fill and outline on a miss and stamps the entry with the current
 * frame. EndFrame advances that count and drops entries whose stamp is too old.
 */
#include "TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/Log.h"

namespace eng {

TextCache::TextCache(SDL_Renderer* renderer) : renderer_(renderer) {}

TextCache::~TextCache() {
    for (auto& [k, e] : entries_) {
        if (e.tex.fill) SDL_DestroyTexture(e.tex.fill);
        if (e.tex.outline) SDL_DestroyTexture(e.tex.outline);
    }
}

SDL_Texture* TextCache::Render(TTF_Font* font, const TextKey& key, int& w, int& h) {
    // Alignment is state kept by the font, so it is set before each render; values other than 0
    // and 2 centre.
    TTF_SetFontWrappedAlign(font, key.align == 0 ? TTF_WRAPPED_ALIGN_LEFT
                                  : key.align == 2 ? TTF_WRAPPED_ALIGN_RIGHT
                                                   : TTF_WRAPPED_ALIGN_CENTER);
    SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, key.text.c_str(), SDL_Color{255, 255, 255, 255},
                                                    Uint32(key.wrapPixels));
    if (!s) {
        Log::Error(Str("cannot draw the text \"", key.text, "\": ", TTF_GetError()));
        return nullptr;
    }
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, s);
    w = s->w;
    h = s->h;
    SDL_FreeSurface(s);
    if (t) {
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    }
    return t;
}

const TextTexture* TextCache::Get(const TextKey& key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        Entry e;
        TTF_Font* font = key.text.empty() ? nullptr : fonts_.Get(key.bold, key.pixelSize, 0);
        if (font) {
            ++renders_;
            e.tex.fill = Render(font, key, e.tex.w, e.tex.h);
            if (key.outlinePixels > 0)
                if (TTF_Font* of = fonts_.Get(key.bold, key.pixelSize, key.outlinePixels))
                    e.tex.outline = Render(of, key, e.tex.outlineW, e.tex.outlineH);
        }
        // A text that failed to render is stored too, so it is not tried again while its entry
        // lasts.
        e.empty = !e.tex.fill;
        it = entries_.emplace(key, e).first;
    }
    it->second.lastUsed = frame_;
    return it->second.empty ? nullptr : &it->second.tex;
}

void TextCache::EndFrame() {
    if (++frame_ % 30) return;  // a sweep now and then is enough
    for (auto it = entries_.begin(); it != entries_.end();) {
        // Adding on the left avoids unsigned wrap-around for recent entries. With 120 frames kept,
        // a text last used in frame 29 goes at the sweep of frame 150; one from frame 30 stays
        // until 180.
        if (it->second.lastUsed + keepFrames < frame_) {
            if (it->second.tex.fill) SDL_DestroyTexture(it->second.tex.fill);
            if (it->second.tex.outline) SDL_DestroyTexture(it->second.tex.outline);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace eng
