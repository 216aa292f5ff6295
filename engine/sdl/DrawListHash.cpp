/*
 * Reduces what a frame shows to one 64-bit number, so that frames can be compared without keeping
 * them. Hash feeds an item's placement, colour and the fields of its kind into a new Hasher;
 * Signature feeds the background, camera flag, screen size and masks, then the Hash of each item
 * in list order.
 */
#include <cstring>
#include <string_view>

#include "DrawList.h"
#include "engine/SpriteRenderer.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"

namespace eng {

namespace {
// FNV-1a over the bytes of what a frame shows.
struct Hasher {
    uint64_t h = 1469598103934665603ull;
    void Bytes(const void* p, size_t n) {
        auto* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
    }
    // Hashes the bits, so 0 and -0 count as different though they compare equal.
    void F(float v) { Bytes(&v, sizeof v); }
    void I(int v) { Bytes(&v, sizeof v); }
    // The length goes in first, so that the end of the text cannot pass for the next field.
    void S(std::string_view s) {
        I(int(s.size()));
        Bytes(s.data(), s.size());
    }
    void C(const Color& c) { F(c.r), F(c.g), F(c.b), F(c.a); }
};
}  // namespace

// Leaves out seq: Signature takes items in list order, so their order already counts there. The
// pointer for the item's kind must be set.
uint64_t DrawList::Hash(const DrawItem& it) {
    Hasher k;
    k.I(int(it.kind));
    k.I(it.layer);
    k.I(it.order);
    const Affine2& m = it.toScreen;
    k.F(m.a), k.F(m.b), k.F(m.c), k.F(m.d), k.F(m.tx), k.F(m.ty);
    k.F(it.rect.x), k.F(it.rect.y), k.F(it.rect.w), k.F(it.rect.h);
    k.C(it.color);
    k.F(it.canvasScale);
    switch (it.kind) {
        case DrawItem::Kind::Sprite: k.S(it.sprite->sprite); break;
        case DrawItem::Kind::Image: {
            const UIImage& i = *it.image;
            k.S(i.sprite);
            k.I(int(i.fillMethod)), k.F(i.fillAmount), k.I(i.fillOrigin);
            k.I(i.fillClockwise), k.I(i.preserveAspect);
            break;
        }
        case DrawItem::Kind::Text: {
            const UIText& t = *it.text;
            k.S(t.text);
            k.I(t.fontSize), k.I(t.bold), k.I(int(t.alignment)), k.I(t.wrap), k.I(t.outline);
            k.C(t.outlineColor), k.F(t.outlineWidth);
            break;
        }
    }
    return k.h;
}

uint64_t DrawList::Signature() const {
    Hasher k;
    k.C(background_);
    k.I(hasCamera_);
    k.F(screenW_), k.F(screenH_);
    for (const MaskArea& m : masks_) {
        int v[7] = {m.layer, m.back, m.front, m.x0, m.y0, m.x1, m.y1};
        k.Bytes(v, sizeof v);
    }
    for (const DrawItem& it : items_) {
        uint64_t h = Hash(it);
        k.Bytes(&h, sizeof h);
    }
    return k.h;
}

}  // namespace eng
