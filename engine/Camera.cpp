/*
 * Finds a camera by walking the object tree depth first, and converts between screen pixels and
 * world units, with the camera's position at the screen centre.
 */
#include "Camera.h"

#include "Engine.h"
#include "GameObject.h"

namespace eng {

namespace {
// An inactive or dying object hides its whole subtree; a parent is tried before its children.
Camera* FindCamera(const std::vector<std::shared_ptr<GameObject>>& list, bool tagged) {
    for (auto& g : list) {
        if (!g->activeInHierarchy() || g->destroyPending()) continue;
        if (auto* c = g->GetComponent<Camera>(); c && (!tagged || g->tag == "MainCamera")) return c;
        if (auto* c = FindCamera(g->children(), tagged)) return c;
    }
    return nullptr;
}
}  // namespace

Camera* Camera::main() {
    auto& roots = Engine::current().roots();
    if (auto* c = FindCamera(roots, true)) return c;
    return FindCamera(roots, false);
}

float Camera::pixelsPerUnit() const {
    int h = gameObject()->engine().screenHeight;
    // Size 5 on a 1280 pixel high screen gives 1280 / 10 = 128; a size of zero or less gives 1.
    return orthographicSize > 0 ? float(h) / (2 * orthographicSize) : 1.0f;
}

Vec3 Camera::ScreenToWorldPoint(Vec2 screen) const {
    const Engine& e = gameObject()->engine();
    float ppu = pixelsPerUnit();
    Vec3 c = gameObject()->position();
    return {c.x + (screen.x - e.screenWidth * 0.5f) / ppu, c.y + (screen.y - e.screenHeight * 0.5f) / ppu, 0};
}

Vec2 Camera::WorldToScreenPoint(Vec3 world) const {
    const Engine& e = gameObject()->engine();
    float ppu = pixelsPerUnit();
    Vec3 c = gameObject()->position();
    return {(world.x - c.x) * ppu + e.screenWidth * 0.5f, (world.y - c.y) * ppu + e.screenHeight * 0.5f};
}

}  // namespace eng
