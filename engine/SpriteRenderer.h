#pragma once
#include <string>

#include "Component.h"
#include "Math.h"

namespace eng {

// Draws a sprite centred on its object, `size` world units wide and high before
// the object's scale. The sprite is a resource path ("Sprites/Sample/cookie_blue")
// resolved to assets/<path>.svg or .png; an empty path draws nothing.
class SpriteRenderer : public Component {
public:
    std::string sprite;
    Color color = Color::white();
    Vec2 size{1, 1};
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    bool enabled = true;

    int sortingLayerIndex() const;
};

}  // namespace eng
