#pragma once
#include <vector>

#include "UIImage.h"
#include "UILayout.h"

namespace eng {

// A corner of the filled part of an image: position in the image's space and the
// matching texture coordinate (0..1 across the rectangle, v up).
struct FillVertex {
    Vec2 pos;
    Vec2 uv;
};

namespace UIFill {
// The part of `r` that a fill shows, as a triangle fan (every triangle shares the
// first vertex). Empty when nothing shows; the whole rectangle for FillMethod::None
// or an amount of 1. The amount is clamped to 0..1. A radial sweep measures its
// angle as if the rectangle were square, so a quarter shows a quarter of the image.
std::vector<FillVertex> Fan(const Rect& r, FillMethod method, int origin, float amount, bool clockwise);
// The area of a fan (tests, checks).
float Area(const std::vector<FillVertex>& fan);
}  // namespace UIFill

}  // namespace eng
