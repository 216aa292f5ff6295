#include "app/StartScenes.h"

#include <string>

#include "core/LevelLoader.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/UIText.h"
#include "meta/GameData.h"
#include "meta/screens/AnimatedButton.h"
#include "meta/screens/PopupOpener.h"
#include "meta/screens/Transition.h"
#include "services/AudioManager.h"

namespace app {

namespace {
constexpr const char* kSplash = "Prefabs/SplashScene/Splash";
constexpr const char* kMap = "Prefabs/MapScene/Map";

void Camera(eng::Engine& engine, eng::Color background) {
    eng::GameObject* cam = engine.CreateObject("Main Camera");
    cam->tag = "MainCamera";
    cam->SetLocalPosition({0, 0, -10});
    cam->AddComponent<eng::Camera>()->backgroundColor = background;
}

// A scene's canvas from its template, named as the scene object it stands for.
void Canvas(eng::Engine& engine, const char* path, const char* name) {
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
    });
}

void RegisterStartSceneComponents() {
    eng::ComponentFactory::Register("PlainMap", [](eng::GameObject& o, const nlohmann::json&, std::string&) {
        o.AddComponent<PlainMap>();
        return true;
    });
}

void PlainMap::Awake() {
    if (eng::GameObject* g = gameObject()->FindDescendant("Level")) levelText = eng::MakeHandle(g->GetComponent<eng::UIText>());
    if (eng::GameObject* g = gameObject()->FindDescendant("Play"))
        if (auto* b = g->GetComponent<AnimatedButton>()) {
            eng::Handle<PlainMap> me = eng::MakeHandle(this);
            b->onClick.AddListener([me] {
                if (PlainMap* m = me.get()) m->PlayClick();
            });
        }
}

void PlainMap::Start() {
    if (eng::UIText* t = levelText.get()) t->text = "Level " + std::to_string(NewestOpenLevel());
}

int PlainMap::NewestOpenLevel() {
    GameData* data = GameData::instance.get();
    int level = data ? std::max(1, int(data->openedLevel)) : 1;
    // A player past the last shipped level plays the last one.
    while (level > 1 && !eng::Resources::Resolve(LevelLoader::LevelPath(level), {".json", ".txt"})) --level;
    return level;
}

void PlainMap::PlayClick() {
    if (AudioManager* audio = AudioManager::instance.get()) audio->ButtonClickAudio();
    LevelLoader* loader = LevelLoader::instance.get();
    if (!loader) return;
    int previous = loader->level;
    loader->level = NewestOpenLevel();
    if (!loader->LoadLevel(false)) {
        loader->level = previous;
        eng::Log::Error("level " + std::to_string(NewestOpenLevel()) + " cannot be played");
        return;
    }
    Transition::LoadLevel("Play", 1, eng::Color::black());
}

}  // namespace app
