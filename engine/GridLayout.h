#pragma once
#include "Component.h"
#include "Math.h"

namespace eng {

// Lays the active children of its UI object out in rows of `columns` cells,
// left to right and top to bottom from the upper-left corner, in child order.
// Each child's rectangle becomes one cell.
class GridLayout : public Component {
public:
    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    int columns = 1;
    // Space kept free inside the edges: left, right, top, bottom.
    float paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;

    // Places the children now (call after adding or showing some).
    void Layout();
    // The height the laid-out cells need, padding included (a scroll view's content height).
    float PreferredHeight() const;
    int ActiveChildren() const;
};

}  // namespace eng
