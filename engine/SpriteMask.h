#pragma once
#include <string>

#include "Component.h"
#include "Math.h"

namespace eng {

// Hides what lies outside it: a sprite on the mask's sorting layer whose order is
// in [backSortingOrder, frontSortingOrder] shows only inside the union of the
// active masks that cover its layer and order (a rectangle `size` world units,
// centred on the mask's object plus `offset`; turned masks count by their bounding box). Sprites
// that no mask covers draw whole. Masks of one range should not overlap: a sprite
// draws once per mask it meets. The mask itself draws nothing.
class SpriteMask : public Component {
public:
    Vec2 size{1, 1};
    Vec2 offset{0, 0};  // the rectangle's centre from the object's, so one object can hold several
    std::string sortingLayerName = "Default";
    int backSortingOrder = 0;
    int frontSortingOrder = 0;
    bool enabled = true;

    int sortingLayerIndex() const;
};

}  // namespace eng
