#pragma once
#include "Behaviour.h"
#include "Handle.h"
#include "Math.h"

namespace eng {

class GameObject;

// A vertical scroll view: its object is the viewport (a UI rectangle) and its
// child "Content" the tall layer that moves inside it. The one pointer drags the
// content; let go while moving and it flings on, slowing down. The offset is
// always clamped to [0, contentHeight - viewport height]: 0 shows the top of the
// content, the largest offset its bottom. Content smaller than the viewport stays put.
class ScrollView : public Behaviour {
public:
    float contentHeight = 0;    // canvas units
    // The share of the fling speed left after one second (0: stops at once).
    float decelerationRate = 0.135f;
    // The fling speed one wheel notch gives (canvas units a second); wheeling up shows
    // what lies above.
    float wheelSpeed = 480;
    Handle<GameObject> content;

    float offset() const { return offset_; }
    float maxOffset() const;
    void SetOffset(float offset);
    // 0 at the top, 1 at the bottom.
    float normalizedPosition() const;
    void SetNormalizedPosition(float t);
    float velocity() const { return velocity_; }
    bool dragging() const { return dragging_; }

    void Awake() override;
    void Update() override;

private:
    // The pointer in the viewport's own space, and whether it lies over it.
    bool PointerLocal(Vec2& local) const;
    float ViewportHeight() const;
    void Place();
    float offset_ = 0, velocity_ = 0;
    float dragStartPointer_ = 0, dragStartOffset_ = 0, lastPointer_ = 0;
    bool dragging_ = false;
};

}  // namespace eng
