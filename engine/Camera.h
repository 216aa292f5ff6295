#pragma once
#include "Component.h"
#include "Math.h"

namespace eng {

// An orthographic camera looking down the z axis. `orthographicSize` is half the
// visible height in world units; the width follows the screen's aspect.
class Camera : public Component {
public:
    float orthographicSize = 5;
    Color backgroundColor{0.1f, 0.1f, 0.15f, 1};

    // The camera tagged "MainCamera", else the first active camera; null if none.
    static Camera* main();

    // Screen pixels (origin bottom left) <-> world units.
    Vec3 ScreenToWorldPoint(Vec2 screen) const;
    Vec2 WorldToScreenPoint(Vec3 world) const;
    float pixelsPerUnit() const;
};

}  // namespace eng
