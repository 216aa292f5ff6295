/*
 * Computes where UI objects sit by composing 2D affine maps from the outermost canvas down to the
 * object. Place finds that canvas, takes its placement from Root and applies Child once per level;
 * ScreenPoint then converts the result to screen coordinates.
 */
#include "UILayout.h"

#include <cmath>
#include <vector>

#include "Canvas.h"
#include "GameObject.h"
#include "RectTransform.h"

namespace eng {

Affine2 Affine2::Inverse() const {
    float det = Determinant();
    if (det == 0) return {0, 0, 0, 0, 0, 0};
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

Affine2 Affine2::TRS(Vec2 t, float degrees, Vec2 s) {
    float cs = 1, sn = 0;
    if (degrees != 0) {
        cs = std::cos(degrees * kDeg2Rad);
        sn = std::sin(degrees * kDeg2Rad);
    }
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
}

namespace UILayout {

UIPlacement Child(const UIPlacement& parent, const GameObject& child) {
    UIPlacement out;
    out.canvas = parent.canvas;
    Vec3 lp = child.localPosition();
    Vec3 ls = child.localScale();
    Vec2 origin{lp.x, lp.y};
    if (auto* rt = child.GetComponent<RectTransform>()) {
        out.rect = rt->LocalRect(parent.rect);
        origin = rt->PivotInParent(parent.rect);
    }
    // The local transform applies first, then the parent's map, so the parent's rotation and scale
    // also move the child's pivot.
    out.toCanvas = parent.toCanvas * Affine2::TRS(origin, child.localRotation(), {ls.x, ls.y});
    return out;
}

UIPlacement Root(Canvas& canvas) {
    UIPlacement p;
    p.canvas = &canvas;
    Vec2 s = canvas.size();
    // The pivot is the middle of the screen: an 800 x 600 canvas has its rectangle start at (-400,
    // -300), and the shift by (400, 300) brings that corner to (0, 0).
    p.rect = {-s.x * 0.5f, -s.y * 0.5f, s.x, s.y};
    p.toCanvas = Affine2::Translate({s.x * 0.5f, s.y * 0.5f});
    return p;
}

UIPlacement Place(const GameObject& obj) {
    // The outermost canvas owns the layout; a canvas inside it is an ordinary node.
    std::vector<const GameObject*> chain;
    Canvas* canvas = nullptr;
    size_t below = 0;
    for (const GameObject* g = &obj; g; g = g->parent()) {
        if (auto* c = g->GetComponent<Canvas>()) {
            // Later finds overwrite earlier ones, so the outermost canvas wins.
            canvas = c;
            below = chain.size();
        }
        chain.push_back(g);
    }
    if (!canvas) return {};
    UIPlacement p = Root(*canvas);
    // chain[below] is the canvas itself, already covered by Root. The loop runs from its child
    // down to obj, and not at all when obj is the canvas.
    for (size_t i = below; i-- > 0;) p = Child(p, *chain[i]);
    return p;
}

std::optional<Vec2> ScreenPoint(const GameObject& obj, Vec2 local) {
    UIPlacement p = Place(obj);
    if (!p.canvas) return std::nullopt;
    return p.canvas->CanvasToScreen(p.toCanvas.Apply(local));
}

}  // namespace UILayout
}  // namespace eng
