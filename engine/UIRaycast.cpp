/*
 * Finds which UI object lies under a screen point. Canvases gathers the active outermost canvases
 * and sorts them back to front; Topmost searches them from the front, and Hit walks one canvas
 * tree in drawing order. HitsObject builds on that to tell whether a given control would receive
 * the pointer.
 */
#include "UIRaycast.h"

#include <algorithm>

#include "Canvas.h"
#include "Engine.h"
#include "GameObject.h"
#include "UIGraphic.h"
#include "UILayout.h"

namespace eng::UIRaycast {

namespace {
void FindCanvases(const std::vector<std::shared_ptr<GameObject>>& list, std::vector<Canvas*>& out) {
    for (auto& g : list) {
        // Skipping an object here skips its whole subtree.
        if (!g->activeInHierarchy() || g->destroyPending()) continue;
        if (auto* c = g->GetComponent<Canvas>()) {
            out.push_back(c);
            continue;  // a canvas inside it belongs to its layout
        }
        FindCanvases(g->children(), out);
    }
}

// Visits parents before children and siblings in order, as drawing does, and overwrites `top` on
// each hit, so the last one drawn remains.
void Hit(const UIPlacement& p, const GameObject& g, Vec2 point, GameObject*& top) {
    for (auto& c : g.components()) {
        auto* gr = dynamic_cast<UIGraphic*>(c.get());
        if (!gr || !gr->raycastTarget || !gr->enabled()) continue;
        // Taking the point into the object's own space lets a rotated rectangle be tested as an
        // upright one.
        if (p.rect.Contains(p.toCanvas.Inverse().Apply(point))) top = const_cast<GameObject*>(&g);
    }
    for (auto& ch : g.children()) {
        if (!ch->activeInHierarchy() || ch->destroyPending()) continue;
        Hit(UILayout::Child(p, *ch), *ch, point, top);
    }
}
}  // namespace

std::vector<Canvas*> Canvases(const Engine& engine) {
    std::vector<Canvas*> out;
    FindCanvases(engine.roots(), out);
    // A stable sort keeps scene order between canvases with equal layer and order.
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) {
        int la = a->sortingLayerIndex(), lb = b->sortingLayerIndex();
        return la != lb ? la < lb : a->sortingOrder < b->sortingOrder;
    });
    return out;
}

GameObject* Topmost(const Engine& engine, Vec2 screen) {
    auto canvases = Canvases(engine);
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        Canvas* c = *it;
        GameObject* top = nullptr;
        Hit(UILayout::Root(*c), *c->gameObject(), c->ScreenToCanvas(screen), top);
        if (top) return top;
    }
    return nullptr;
}

bool HitsObject(const Engine& engine, Vec2 screen, const GameObject& target) {
    GameObject* top = Topmost(engine, screen);
    // A hit on a child graphic counts too, so a picture on top of a button still presses the
    // button.
    return top && (top == &target || top->IsChildOf(&target));
}

}  // namespace eng::UIRaycast
