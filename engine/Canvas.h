#pragma once
#include <string>

#include "Component.h"
#include "Math.h"

namespace eng {

class Engine;

// The root of a screen-space interface. Its children are laid out in canvas
// units: the screen is `referenceResolution` units at the reference size and
// scales by the geometric mean of the width and height ratios, so a wider or
// taller screen keeps the layout in proportion. Canvases draw on a sorting layer
// like sprites do ("UI" unless told otherwise), ordered by `sortingOrder`.
class Canvas : public Component {
public:
    Vec2 referenceResolution{720, 1280};
    std::string sortingLayerName = "UI";
    int sortingOrder = 0;

    // Screen pixels per canvas unit for a screen of that size.
    static float ScaleFactor(Vec2 screenPixels, Vec2 reference);
    float scaleFactor() const;
    // The screen's size in canvas units.
    Vec2 size() const;
    // Screen pixels (origin bottom left) <-> canvas units (origin bottom left).
    Vec2 ScreenToCanvas(Vec2 screen) const;
    Vec2 CanvasToScreen(Vec2 canvasPoint) const;
    int sortingLayerIndex() const;

private:
    Vec2 screen() const;
};

}  // namespace eng
