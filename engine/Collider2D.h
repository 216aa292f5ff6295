#pragma once
#include "Component.h"
#include "Math.h"

namespace eng {

class Collider2D : public Component {
public:
    bool enabled = true;
    Vec2 offset{};
    virtual bool OverlapPoint(Vec2 world) const = 0;
};

class BoxCollider2D : public Collider2D {
public:
    Vec2 size{1, 1};
    bool OverlapPoint(Vec2 world) const override;
};

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;
    bool OverlapPoint(Vec2 world) const override;
};

namespace Physics2D {
// The first enabled collider of an active object (scene order) containing the point.
Collider2D* OverlapPoint(Vec2 world);
}

}  // namespace eng
