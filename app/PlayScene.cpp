#include "app/PlayScene.h"

#include "board/Board.h"
#include "engine/Camera.h"
#include "engine/Engine.h"

namespace app {

namespace {
// Half the visible height in world units: a 9-column board (8.64 units) fits the
// width of a 720 x 1280 portrait screen with a little margin.
constexpr float kCameraSize = 8.0f;
}  // namespace

void BuildPlayScene(eng::Engine& engine) {
    eng::GameObject* camera = engine.CreateObject("Main Camera");
    camera->tag = "MainCamera";
    camera->SetLocalPosition({0, 0, -10});
    camera->AddComponent<eng::Camera>()->orthographicSize = kCameraSize;

    // Other subsystems find the board by this name.
    engine.CreateObject("Board")->AddComponent<Board>();
}

void RegisterPlayScene(eng::Engine& engine) {
    engine.RegisterScene("Play", [&engine] { BuildPlayScene(engine); });
}

}  // namespace app
