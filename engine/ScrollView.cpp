/*
 * Turns pointer drags and wheel turns into a clamped offset and moves the content object by it.
 * Update reads the input each frame and goes through SetOffset, which limits the value and calls
 * Place to position the content. The velocity left by a drag or the wheel keeps feeding SetOffset
 * until it fades or an end is reached.
 */
#include "ScrollView.h"

#include <algorithm>
#include <cmath>

#include "Canvas.h"
#include "Engine.h"
#include "GameObject.h"
#include "RectTransform.h"
#include "UILayout.h"

namespace eng {

void ScrollView::Awake() {
    if (!content)
        if (GameObject* c = gameObject()->FindChild("Content")) content = c->handle();
    Place();
}

float ScrollView::ViewportHeight() const { return UILayout::Place(*gameObject()).rect.h; }

float ScrollView::maxOffset() const { return std::max(0.0f, contentHeight - ViewportHeight()); }

void ScrollView::SetOffset(float o) {
    offset_ = std::clamp(o, 0.0f, maxOffset());
    Place();
}

float ScrollView::normalizedPosition() const {
    float m = maxOffset();
    // Content that fits has no range, so it reports 0 and avoids a division by zero.
    return m > 0 ? offset_ / m : 0;
}

void ScrollView::SetNormalizedPosition(float t) { SetOffset(std::clamp(t, 0.0f, 1.0f) * maxOffset()); }

void ScrollView::Place() {
    GameObject* c = content.get();
    if (!c) return;
    // The content hangs from the viewport's top edge, `offset` units pulled up.
    auto* rt = RectTransform::Ensure(*c);
    // Both vertical anchors sit on the top edge, so sizeDelta.y is the full height; horizontally
    // the content stretches with the viewport.
    rt->anchorMin = {0, 1};
    rt->anchorMax = {1, 1};
    rt->pivot = {0.5f, 1};
    rt->sizeDelta.y = contentHeight;
    Vec3 p = c->localPosition();
    c->SetLocalPosition({p.x, offset_, p.z});
}

bool ScrollView::PointerLocal(Vec2& local) const {
    UIPlacement place = UILayout::Place(*gameObject());
    if (!place.canvas) return false;
    Vec2 canvasPoint = place.canvas->ScreenToCanvas(gameObject()->engine().input().mousePosition());
    local = place.toCanvas.Inverse().Apply(canvasPoint);
    return place.rect.Contains(local);
}

void ScrollView::Update() {
    Engine& e = gameObject()->engine();
    const Input& in = e.input();
    float dt = e.time().deltaTime;
    Vec2 local;
    bool over = PointerLocal(local);
    if (in.GetMouseButtonDown(0) && over) {
        dragging_ = true;
        velocity_ = 0;
        dragStartPointer_ = lastPointer_ = local.y;
        dragStartOffset_ = offset_;
    }
    // Being over the viewport matters only for the press; a drag goes on outside it.
    if (dragging_ && in.GetMouseButton(0)) {
        // Dragging up pulls the content up: the offset grows with the pointer's height.
        SetOffset(dragStartOffset_ + (local.y - dragStartPointer_));
        if (dt > 0) velocity_ = (local.y - lastPointer_) / dt;
        lastPointer_ = local.y;
        return;
    }
    if (dragging_) dragging_ = false;  // released: the last speed carries on
    if (in.wheelDelta() != 0 && over) velocity_ -= in.wheelDelta() * wheelSpeed;
    if (velocity_ == 0) return;
    float before = offset_;
    SetOffset(offset_ + velocity_ * dt);
    // The power of dt makes the decay independent of frame rate: at 0.135, a speed of 480 falls to
    // about 65 after one second, in however many steps.
    velocity_ *= std::pow(std::clamp(decelerationRate, 0.0f, 1.0f), dt);
    // Stopped by an end, or too slow to see.
    if (offset_ == before || std::fabs(velocity_) < 1) velocity_ = 0;
}

}  // namespace eng
