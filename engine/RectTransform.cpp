/*
 * Computes where a UI rectangle lies from its anchors, pivot and size. The anchored position has
 * no field of its own: it is the owner's local x and y, so moving the object moves the rectangle.
 */
#include "RectTransform.h"

#include "GameObject.h"

namespace eng {

Vec2 RectTransform::anchoredPosition() const {
    Vec3 p = gameObject()->localPosition();
    return {p.x, p.y};
}

void RectTransform::SetAnchoredPosition(Vec2 p) {
    Vec3 old = gameObject()->localPosition();
    gameObject()->SetLocalPosition({p.x, p.y, old.z});
}

Vec2 RectTransform::Size(const Rect& r) const {
    // In a parent 200 wide, anchors at 0 and 1 with a sizeDelta of -20 give 180.
    return {(anchorMax.x - anchorMin.x) * r.w + sizeDelta.x, (anchorMax.y - anchorMin.y) * r.h + sizeDelta.y};
}

Vec2 RectTransform::PivotInParent(const Rect& r) const {
    // The pivot sits at its share of the anchored span, moved by the anchored position.
    Vec2 lo{r.x + anchorMin.x * r.w, r.y + anchorMin.y * r.h};
    Vec2 hi{r.x + anchorMax.x * r.w, r.y + anchorMax.y * r.h};
    Vec2 ap = anchoredPosition();
    // With equal anchors hi equals lo, and the pivot no longer affects the result.
    return {lo.x + (hi.x - lo.x) * pivot.x + ap.x, lo.y + (hi.y - lo.y) * pivot.y + ap.y};
}

Rect RectTransform::LocalRect(const Rect& r) const {
    Vec2 s = Size(r);
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

RectTransform* RectTransform::Ensure(GameObject& obj) {
    if (auto* rt = obj.GetComponent<RectTransform>()) return rt;
    return obj.AddComponent<RectTransform>();
}

}  // namespace eng
