/*
 * Tests whether a world point lies inside a collider and finds the first hit by walking the object
 * tree depth first.
 */
#include "Collider2D.h"

#include <algorithm>
#include <cmath>

#include "Engine.h"
#include "GameObject.h"

namespace eng {

bool BoxCollider2D::OverlapPoint(Vec2 world) const {
    // In local space a turned or scaled box is axis-aligned again; points on the edge count as
    // inside.
    Vec3 p = gameObject()->InverseTransformPoint({world.x, world.y, 0});
    return std::abs(p.x - offset.x) <= size.x * 0.5f && std::abs(p.y - offset.y) <= size.y * 0.5f;
}

bool CircleCollider2D::OverlapPoint(Vec2 world) const {
    Vec3 s = gameObject()->lossyScale();
    Vec3 c = gameObject()->TransformPoint({offset.x, offset.y, 0});
    // The larger axis scale wins: radius 0.5 at scale (2, 1) gives a circle of radius 1, not an
    // ellipse.
    float r = radius * std::max(std::abs(s.x), std::abs(s.y));
    float dx = world.x - c.x, dy = world.y - c.y;
    return dx * dx + dy * dy <= r * r;
}

namespace {
Collider2D* Pick(const std::vector<std::shared_ptr<GameObject>>& list, Vec2 p) {
    for (auto& g : list) {
        if (!g->activeInHierarchy() || g->destroyPending()) continue;
        for (auto& c : g->components())
            if (auto* col = dynamic_cast<Collider2D*>(c.get()); col && col->enabled && col->OverlapPoint(p)) return col;
        if (auto* r = Pick(g->children(), p)) return r;
    }
    return nullptr;
}
}  // namespace

Collider2D* Physics2D::OverlapPoint(Vec2 world) { return Pick(Engine::current().roots(), world); }

}  // namespace eng
