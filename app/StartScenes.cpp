/*
 * Registers the Splash and Map scenes as builders that each make a camera, then an instance of a
 * screen template, then the popups' UI root. The screen's content comes from its template. Both
 * builders capture the engine by reference, so it must outlive them.
 */
#include "app/StartScenes.h"

#include <string>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "meta/map/MapScene.h"
#include "meta/screens/Help.h"
#include "meta/screens/PopupOpener.h"

namespace app {

namespace {
constexpr const char* kSplash = "Prefabs/SplashScene/Splash";
constexpr const char* kMap = MapScene::kTemplate;

void Camera(eng::Engine& engine, eng::Color background) {
    eng::GameObject* cam = engine.CreateObject("Main Camera");
    cam->tag = "MainCamera";
    cam->SetLocalPosition({0, 0, -10});
    cam->AddComponent<eng::Camera>()->backgroundColor = background;
}

// A scene's canvas from its template, named as the scene object it stands for.
void Canvas(eng::Engine& engine, const char* path, const char* name) {
    // When no object comes back, the error is logged and the builder carries on, so the scene
    // still gets its camera and UI root but no screen.
    if (eng::GameObject* g = engine.Instantiate(path)) g->name = name;
    else eng::Log::Error(std::string("no screen template at ") + path);
}
}  // namespace

void RegisterSplashScene(eng::Engine& engine) {
    engine.RegisterScene("Splash", [&engine] {
        Camera(engine, {1.0f, 0.79f, 0.56f, 1});
        Canvas(engine, kSplash, "SplashScene");
        PopupOpener::CreateUIRoot(engine);
    });
}

void RegisterMapScene(eng::Engine& engine) {
    engine.RegisterScene("Map", [&engine] {
        Camera(engine, {1.0f, 0.79f, 0.56f, 1});
        Canvas(engine, kMap, "MapScene");
        PopupOpener::CreateUIRoot(engine);
        // The begin-booster hints of levels 10, 20 and 23.
        engine.CreateObject("Help")->AddComponent<Help>()->onMap = true;
    });
}

void RegisterStartSceneComponents() {}

}  // namespace app
