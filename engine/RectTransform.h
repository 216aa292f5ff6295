#pragma once
#include "Component.h"
#include "Math.h"
#include "UILayout.h"

namespace eng {

class GameObject;

// Places a UI object inside its parent's rectangle, in canvas units. The anchors
// are fractions of the parent's rectangle; the object's local position (x, y) is
// the offset of its pivot from the anchor point. With equal anchors `sizeDelta`
// is the size; with spread anchors it is added to the anchored span.
class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};

    void SetAnchor(Vec2 a) { anchorMin = anchorMax = a; }
    // Anchors at the parent's corners: the object covers its parent, grown by sizeDelta.
    void Stretch() {
        anchorMin = {0, 0};
        anchorMax = {1, 1};
        sizeDelta = {0, 0};
    }
    Vec2 anchoredPosition() const;
    void SetAnchoredPosition(Vec2 p);

    Vec2 Size(const Rect& parentRect) const;
    // Where the pivot lands in the parent's space.
    Vec2 PivotInParent(const Rect& parentRect) const;
    // The object's rectangle in its own space (the pivot at the origin).
    Rect LocalRect(const Rect& parentRect) const;

    // The object's RectTransform, added with defaults when it has none.
    static RectTransform* Ensure(GameObject& obj);
};

}  // namespace eng
