/*
 * Flattens the scene into a sorted list of things to draw, with transforms to screen pixels. Build
 * picks a camera and walks the live objects; WalkWorld collects sprites and masks and hands each
 * outermost canvas to WalkCanvas, which collects its images and texts. World sprites and masks
 * need a camera, while canvases are drawn without one. Sorting and mask snapping come after the
 * walk because they need the complete lists.
 */
#include "DrawList.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SpriteMask.h"
#include "engine/SpriteRenderer.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"

namespace eng {

namespace {
bool Live(const GameObject& g) { return g.activeInHierarchy() && !g.destroyPending(); }

// As Camera::main(), but in this engine rather than the current one.
const Camera* FindCamera(const std::vector<std::shared_ptr<GameObject>>& list, bool tagged) {
    // Depth first: an object's own camera comes before those of its children, and the first match
    // in scene order wins.
    for (auto& g : list) {
        if (!Live(*g)) continue;
        if (auto* c = g->GetComponent<Camera>(); c && (!tagged || g->tag == "MainCamera")) return c;
        if (auto* c = FindCamera(g->children(), tagged)) return c;
    }
    return nullptr;
}
}  // namespace

void DrawList::Build(const Engine& engine) {
    items_.clear();
    rawMasks_.clear();
    seq_ = 0;
    screenW_ = float(engine.screenWidth);
    screenH_ = float(engine.screenHeight);
    const Camera* cam = FindCamera(engine.roots(), true);
    // Without a camera tagged as the main one, any live camera will do.
    if (!cam) cam = FindCamera(engine.roots(), false);
    hasCamera_ = cam != nullptr;
    background_ = cam ? cam->backgroundColor : Color::black();
    if (cam) {
        float ppu = cam->pixelsPerUnit();
        Vec3 c = cam->gameObject()->position();
        // Puts the camera's position at the middle of the screen. On an 800 x 600 screen with 100
        // pixels per unit and the camera at (1, 0), the shift is (300, 300), so world point (1, 0)
        // lands on (400, 300).
        worldToScreen_ = Affine2::Translate({screenW_ * 0.5f - c.x * ppu, screenH_ * 0.5f - c.y * ppu}) *
                         Affine2::Scale(ppu, ppu);
    }
    for (auto& r : engine.roots())
        if (Live(*r)) {
            Vec3 p = r->localPosition(), s = r->localScale();
            WalkWorld(*r, Affine2::TRS({p.x, p.y}, r->localRotation(), {s.x, s.y}), false);
        }
    // Items of one canvas share layer, order and seq, so it is the stable sort that keeps children
    // in front of their parents.
    std::stable_sort(items_.begin(), items_.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.seq < b.seq;
    });
    SnapMasks();
}

void DrawList::SnapMasks() {
    // Edges within a hair of each other are one edge: neighbouring cells' masks
    // round to the same pixel, so nothing shows through or doubles along the seam.
    auto snapper = [](std::vector<float> edges) {
        // Sorting brings close edges together, and also leaves the table ordered for the binary
        // search below.
        std::sort(edges.begin(), edges.end());
        std::vector<std::pair<float, int>> table;  // first value of a run of close edges, its pixel
        for (size_t i = 0; i < edges.size();) {
            // Extends the run while neighbours are less than 0.05 apart. Edges 10.48 and 10.51
            // would round to 10 and 11 on their own; as a run both take the pixel of their middle,
            // 10.495, which is 10.
            size_t j = i;
            while (j + 1 < edges.size() && edges[j + 1] - edges[j] < 0.05f) ++j;
            table.push_back({edges[i], int(std::lround((edges[i] + edges[j]) * 0.5f))});
            i = j + 1;
        }
        // The table is captured by copy because the returned function outlives this call.
        return [table](float v) {
            // Finds the last run that starts at or before v. The edges looked up below are the
            // ones the table was built from, so each finds its own run.
            auto it = std::upper_bound(table.begin(), table.end(), v,
                                       [](float x, const std::pair<float, int>& e) { return x < e.first; });
            return it == table.begin() ? int(std::lround(v)) : std::prev(it)->second;
        };
    };
    std::vector<float> xs, ys;
    // Horizontal and vertical edges get separate tables, as closeness matters only along the same
    // axis.
    for (auto& m : rawMasks_) {
        xs.insert(xs.end(), {m.x0, m.x1});
        ys.insert(ys.end(), {m.y0, m.y1});
    }
    auto sx = snapper(std::move(xs)), sy = snapper(std::move(ys));
    masks_.clear();
    for (auto& m : rawMasks_) masks_.push_back({m.layer, m.back, m.front, sx(m.x0), sy(m.y0), sx(m.x1), sy(m.y1)});
}

// Compares the box around the four transformed corners with the screen. A rotated rectangle whose
// box merely touches the screen is kept, so the test may let through something invisible but does
// not drop a visible rectangle.
bool DrawList::OnScreen(const Affine2& m, const Rect& r) const {
    Vec2 c[4] = {m.Apply(r.min()), m.Apply({r.x + r.w, r.y}), m.Apply(r.max()), m.Apply({r.x, r.y + r.h})};
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (auto& p : c) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    return x1 >= 0 && y1 >= 0 && x0 <= screenW_ && y0 <= screenH_;
}

// `world` already includes g's own transform. `inCanvas` is passed by value, so setting it affects
// this object's later components and its descendants but not its siblings.
void DrawList::WalkWorld(const GameObject& g, const Affine2& world, bool inCanvas) {
    // Sprites under a canvas still draw in the world; the canvas draws its graphics.
    for (auto& comp : g.components()) {
        if (auto* canvas = dynamic_cast<Canvas*>(comp.get())) {
            // The outer canvas's walk already covers this one's graphics; walking it again would
            // draw them twice.
            if (inCanvas) continue;
            inCanvas = true;
            UIPlacement root = UILayout::Root(*canvas);
            float sf = canvas->scaleFactor();
            // The whole canvas takes a single seq, so against other items of equal layer and order
            // it sorts as one block.
            WalkCanvas(g, root, canvas->sortingLayerIndex(), canvas->sortingOrder, seq_++, sf);
            continue;
        }
        if (auto* mask = dynamic_cast<SpriteMask*>(comp.get())) {
            if (!hasCamera_ || !mask->enabled) continue;
            Affine2 m = worldToScreen_ * world;
            Vec2 h{mask->size.x * 0.5f, mask->size.y * 0.5f};
            Vec2 o = mask->offset;
            Vec2 c[4] = {m.Apply({o.x - h.x, o.y - h.y}), m.Apply({o.x + h.x, o.y - h.y}), m.Apply({o.x + h.x, o.y + h.y}),
                         m.Apply({o.x - h.x, o.y + h.y})};
            // Starts the box at the first corner and grows it over the others; rotation or
            // negative scale can make any corner the extreme one.
            RawMask r{mask->sortingLayerIndex(), mask->backSortingOrder, mask->frontSortingOrder,
                      c[0].x, c[0].y, c[0].x, c[0].y};
            for (auto& p : c) {
                r.x0 = std::min(r.x0, p.x), r.x1 = std::max(r.x1, p.x);
                r.y0 = std::min(r.y0, p.y), r.y1 = std::max(r.y1, p.y);
            }
            rawMasks_.push_back(r);
            continue;
        }
        auto* sr = dynamic_cast<SpriteRenderer*>(comp.get());
        if (!hasCamera_ || !sr || !sr->enabled || sr->sprite.empty() || sr->color.a <= 0) continue;
        DrawItem it;
        it.kind = DrawItem::Kind::Sprite;
        it.layer = sr->sortingLayerIndex();
        it.order = sr->sortingOrder;
        // Taken before the screen test, so culled sprites leave gaps. Only the order of the
        // numbers matters.
        it.seq = seq_++;
        it.toScreen = worldToScreen_ * world;
        // The sprite is centred on its object's position.
        it.rect = {-sr->size.x * 0.5f, -sr->size.y * 0.5f, sr->size.x, sr->size.y};
        it.color = sr->color;
        it.sprite = sr;
        if (OnScreen(it.toScreen, it.rect)) items_.push_back(it);
    }
    for (auto& ch : g.children()) {
        if (!Live(*ch)) continue;
        Vec3 p = ch->localPosition(), s = ch->localScale();
        WalkWorld(*ch, world * Affine2::TRS({p.x, p.y}, ch->localRotation(), {s.x, s.y}), inCanvas);
    }
}

void DrawList::WalkCanvas(const GameObject& g, const UIPlacement& p, int layer, int order, uint32_t seq, float scale) {
    // Goes from the object's space to canvas units and then, by the scale factor, to pixels.
    Affine2 toScreen = Affine2::Scale(scale, scale) * p.toCanvas;
    for (auto& comp : g.components()) {
        auto* gr = dynamic_cast<UIGraphic*>(comp.get());
        if (!gr || !gr->enabled()) continue;
        DrawItem it;
        it.layer = layer;
        it.order = order;
        it.seq = seq;
        it.toScreen = toScreen;
        it.rect = p.rect;
        it.color = gr->drawColor();
        it.canvasScale = scale;
        // Skips a fully transparent graphic but not its children, which are walked below with
        // their own colours.
        if (it.color.a <= 0) continue;
        if (auto* img = dynamic_cast<UIImage*>(gr)) {
            it.kind = DrawItem::Kind::Image;
            it.image = img;
            // Only images are culled by rectangle; text may overflow its own and still be visible.
            if (!OnScreen(toScreen, p.rect)) continue;
        } else if (auto* txt = dynamic_cast<UIText*>(gr)) {
            if (txt->text.empty()) continue;
            it.kind = DrawItem::Kind::Text;
            it.text = txt;
        } else {
            continue;
        }
        items_.push_back(it);
    }
    // Children are added after their parent's graphics and thus drawn over them. They inherit the
    // canvas's layer, order and seq unchanged.
    for (auto& ch : g.children())
        if (Live(*ch)) WalkCanvas(*ch, UILayout::Child(p, *ch), layer, order, seq, scale);
}

}  // namespace eng
