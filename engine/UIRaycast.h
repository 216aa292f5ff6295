#pragma once
#include <vector>

#include "Math.h"

namespace eng {

class Engine;
class Canvas;
class GameObject;

namespace UIRaycast {
// The active outermost canvases, back to front (sorting layer, order, scene order).
std::vector<Canvas*> Canvases(const Engine& engine);
// The object of the topmost graphic that catches the pointer at this screen
// point (pixels, origin bottom left); null when the pointer is over no UI.
GameObject* Topmost(const Engine& engine, Vec2 screen);
// Whether that object is `target` or one of its children.
bool HitsObject(const Engine& engine, Vec2 screen, const GameObject& target);
}  // namespace UIRaycast

}  // namespace eng
