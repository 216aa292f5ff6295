/*
 * Fits the view to the window once, at start: one behaviour sets the camera's size from the
 * screen's shape, the other scales a sprite to fill that view. The sprite needs the camera's final
 * size before its own Start runs.
 */
#include "meta/screens/ScreenFit.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"

float UICameraManger::OrthographicSize(int index, int w, int h) {
    // At 720 x 1280 the shape is 1.78, giving 7.2 for index 1 and 7.83 otherwise.
    float shape = float(std::max(h, 1)) / float(std::max(w, 1));
    return index == 1 ? shape * 2.7f + 2.4f : shape * 3.0f + 2.5f;
}

void UICameraManger::Start() {
    eng::Engine& e = gameObject()->engine();
    if (auto* cam = gameObject()->GetComponent<eng::Camera>())
        cam->orthographicSize = OrthographicSize(index, e.screenWidth, e.screenHeight);
}

void ScaleToScreenSize::Start() {
    gameObject()->SetLocalScale({1, 1, 1});
    auto* sprite = gameObject()->GetComponent<eng::SpriteRenderer>();
    eng::Camera* cam = eng::Camera::main();
    // Leaving here keeps scale 1 and avoids dividing by a zero size.
    if (!sprite || !cam || sprite->size.x <= 0 || sprite->size.y <= 0) return;
    eng::Engine& e = gameObject()->engine();
    float height = 2 * cam->orthographicSize;
    float width = height / float(std::max(e.screenHeight, 1)) * float(std::max(e.screenWidth, 1));
    gameObject()->SetLocalScale({width / sprite->size.x, height / sprite->size.y, 1});
}
