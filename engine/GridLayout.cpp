/*
 * Places the active children of a UI object on a grid with a fixed column count, and reports the
 * height such a grid needs. Hidden or dying children take no cell and leave no gap.
 */
#include "GridLayout.h"

#include <algorithm>

#include "GameObject.h"
#include "RectTransform.h"

namespace eng {

int GridLayout::ActiveChildren() const {
    int n = 0;
    for (auto& c : gameObject()->children())
        if (c->activeSelf() && !c->destroyPending()) ++n;
    return n;
}

float GridLayout::PreferredHeight() const {
    int cols = std::max(1, columns);
    // Rounds up to whole rows: 7 children in 3 columns give (7 + 2) / 3 = 3.
    int rows = (ActiveChildren() + cols - 1) / cols;
    float cells = rows > 0 ? rows * cellSize.y + (rows - 1) * spacing.y : 0;
    return paddingTop + cells + paddingBottom;
}

void GridLayout::Layout() {
    int cols = std::max(1, columns);
    int k = 0;
    for (auto& c : gameObject()->children()) {
        if (!c->activeSelf() || c->destroyPending()) continue;
        int row = k / cols, col = k % cols;
        ++k;
        // Anchored at the upper-left corner, pivot at the cell's centre.
        auto* rt = RectTransform::Ensure(*c);
        rt->SetAnchor({0, 1});
        rt->pivot = {0.5f, 0.5f};
        rt->sizeDelta = cellSize;
        float x = paddingLeft + col * (cellSize.x + spacing.x) + cellSize.x * 0.5f;
        // Rows run towards negative y: with cells 100 high, spacing 10 and no padding, row 1 is
        // centred at -(110 + 50) = -160.
        float y = -(paddingTop + row * (cellSize.y + spacing.y) + cellSize.y * 0.5f);
        c->SetLocalPosition({x, y, c->localPosition().z});
    }
}

}  // namespace eng
