#pragma once
#include <string>

#include "UIGraphic.h"

namespace eng {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

// A text label placed in the object's rectangle by its alignment. Lines break at
// '\n', and at the rectangle's width when `wrap` is set; text may overflow the
// rectangle. `fontSize` and `outlineWidth` are canvas units.
class UIText : public UIGraphic {
public:
    UIText() { raycastTarget = false; }

    std::string text;
    int fontSize = 32;
    bool bold = false;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = false;
    bool outline = false;
    Color outlineColor = Color::black();
    float outlineWidth = 2;
};

}  // namespace eng
