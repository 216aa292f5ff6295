#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/SpriteRenderer.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "engine/sdl/OffscreenTarget.h"

namespace sdltest {

inline eng::Color Rgb(int r, int g, int b, int a = 255) { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

// Within `tol` per channel (alpha ignored).
inline bool Near(eng::Rgba p, int r, int g, int b, int tol = 6) {
    return std::abs(p.r - r) <= tol && std::abs(p.g - g) <= tol && std::abs(p.b - b) <= tol;
}

inline std::string Show(eng::Rgba p) {
    return "(" + std::to_string(p.r) + ", " + std::to_string(p.g) + ", " + std::to_string(p.b) + ")";
}

// A scene drawn into a 360x640 offscreen target with a camera that shows 50
// pixels per world unit, centred on the origin, over a dark grey background.
class OffscreenScene : public ::testing::Test {
protected:
    OffscreenScene() : target(360, 640) {
        target.Attach(engine);
        auto* cam = engine.CreateObject("Main Camera");
        cam->tag = "MainCamera";
        camera = cam->AddComponent<eng::Camera>();
        camera->orthographicSize = 6.4f;
        camera->backgroundColor = Rgb(40, 40, 40);
    }
    void SetUp() override { ASSERT_TRUE(target.ok()) << target.error(); }

    // A white square sprite tinted `c`, `size` world units wide.
    eng::GameObject* Square(const char* name, eng::Vec3 pos, eng::Color c, const char* layer = "Default", int order = 0,
                            float size = 1) {
        auto* g = engine.CreateObject(name);
        g->SetLocalPosition(pos);
        auto* sr = g->AddComponent<eng::SpriteRenderer>();
        sr->sprite = "Sprites/Sample/square";
        sr->color = c;
        sr->size = {size, size};
        sr->sortingLayerName = layer;
        sr->sortingOrder = order;
        return g;
    }
    eng::GameObject* CanvasObject(const char* name = "Canvas") {
        auto* g = engine.CreateObject(name);
        g->AddComponent<eng::Canvas>();
        return g;
    }
    // A UI object centred at canvas point `pos` relative to the screen centre.
    eng::GameObject* Element(const char* name, eng::GameObject* parent, eng::Vec2 pos, eng::Vec2 size) {
        auto* g = engine.CreateObject(name, parent);
        eng::RectTransform::Ensure(*g)->sizeDelta = size;
        g->SetLocalPosition({pos.x, pos.y, 0});
        return g;
    }
    void Render() { target.Render(engine); }
    // Pixel at a world point.
    eng::Rgba WorldPixel(float x, float y) {
        eng::Vec2 s = camera->WorldToScreenPoint({x, y, 0});
        return target.GamePixel(int(s.x), int(s.y));
    }

    eng::Engine engine;
    eng::OffscreenTarget target;
    eng::Camera* camera = nullptr;
};

}  // namespace sdltest
