#pragma once
#include <string>

#include "UIGraphic.h"

namespace eng {

enum class FillMethod { None, Horizontal, Vertical, Radial360 };

// A sprite stretched over the object's rectangle; without a sprite, a plain
// rectangle of the colour. A fill method shows only `fillAmount` (0..1) of it:
// from the left (origin 0) or right (1); from the bottom (0) or top (1); or as a
// sweep round the centre starting at the bottom (0), right (1), top (2) or left (3).
class UIImage : public UIGraphic {
public:
    std::string sprite;
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1;
    int fillOrigin = 0;
    bool fillClockwise = true;
    // Keeps the sprite's proportions inside the rectangle.
    bool preserveAspect = false;
};

}  // namespace eng
