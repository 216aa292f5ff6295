#include "app/PlayScene.h"

#include <algorithm>
#include <charconv>

#include "app/PlayHud.h"
#include "board/Board.h"
#include "board/Node.h"
#include "board/Tile.h"
#include "board/levelend/LevelEndPopups.h"
#include "core/LevelLoader.h"
#include "core/LevelText.h"
#include "engine/AtomicFile.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SpriteRenderer.h"
#include "meta/screens/Help.h"
#include "meta/screens/PopupOpener.h"

namespace app {

namespace {
constexpr int kWidestColumns = 9;
// How far the frame reaches past the outer cells' edges: border pieces sit
// `Tile::borderPosition` from a cell's centre and are 0.16 thick.
float Frame() { return Tile{}.borderPosition + 0.08f - Board::NodeSize() / 2; }
// Empty space between the frame and the screen's edges.
constexpr float kMargin = 0.32f;
// The level display's share of the screen height; the board stays centred, so the
// same share is kept free at the bottom.
constexpr float kBarShare = kHudHeight / 1280.0f;

constexpr const char* kBackground = "Sprites/Backgrounds/play";
constexpr const char* kSettingsButton = "Prefabs/PlayScene/UI/SettingsButton";
constexpr const char* kBoosterBar = "Prefabs/PlayScene/UI/BoosterBar";
// The background picture's proportions (its view box is 720 x 1280).
constexpr float kBackgroundAspect = 720.0f / 1280.0f;
// Grown a hair past the view, so the picture's own edge pixels never show.
constexpr float kBackgroundBleed = 1.01f;

// Frames the camera on the level and keeps the background covering its view.
class PlayView : public eng::Behaviour {
public:
    eng::Handle<eng::Camera> camera;
    eng::Handle<eng::SpriteRenderer> background;

    void Start() override { Fit(); }
    void LateUpdate() override { Fit(); }

private:
    void Fit() {
        eng::Camera* cam = camera.get();
        if (!cam) return;
        eng::Engine& engine = gameObject()->engine();
        float aspect = float(std::max(1, engine.screenWidth)) / float(std::max(1, engine.screenHeight));
        LevelLoader* level = LevelLoader::instance.get();
        cam->orthographicSize = PlayCameraSize(level ? level->row : 0, level ? level->column : 0, aspect);
        if (eng::SpriteRenderer* bg = background.get()) {
            // Cover the view and keep the picture's proportions: the longer way overflows.
            float h = 2 * cam->orthographicSize, w = h * aspect;
            float scale = std::max(w / kBackgroundAspect, h) * kBackgroundBleed;
            bg->size = {scale * kBackgroundAspect, scale};
            eng::Vec3 c = cam->gameObject()->position();
            bg->gameObject()->SetPosition({c.x, c.y, 0});
        }
    }
};
}  // namespace

float PlayCameraSize(int rows, int columns, float aspect) {
    aspect = std::max(aspect, 0.1f);
    float across = float(std::max(columns, kWidestColumns)) * Board::NodeSize() + 2 * (Frame() + kMargin);
    float down = float(std::max(rows, 0)) * Board::NodeSize() + 2 * (Frame() + kMargin);
    float forWidth = across / aspect / 2;
    float forHeight = down / (1 - 2 * kBarShare) / 2;
    return std::max(forWidth, forHeight);
}

void BuildPlayScene(eng::Engine& engine) {
    eng::GameObject* cameraObject = engine.CreateObject("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->SetLocalPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<eng::Camera>();
    camera->orthographicSize = PlayCameraSize(0, 0, 9.0f / 16.0f);
    camera->backgroundColor = {0.72f, 0.54f, 0.80f, 1};

    eng::GameObject* backgroundObject = engine.CreateObject("Background");
    auto* background = backgroundObject->AddComponent<eng::SpriteRenderer>();
    background->sprite = kBackground;
    background->sortingLayerName = "Background";

    auto* view = cameraObject->AddComponent<PlayView>();
    view->camera = eng::MakeHandle(camera);
    view->background = eng::MakeHandle(background);

    // The tutorial comes before the board, so its panels see a press before the board does.
    engine.CreateObject("Help")->AddComponent<Help>();
    // Other subsystems find the board by this name.
    Board* board = engine.CreateObject("Board")->AddComponent<Board>();

    BuildPlayHud(engine, *board);
    LevelEndPopups::AttachOpeners(*board);
    // Popups open above the top bar; the settings button sits below them.
    eng::GameObject* uiRoot = PopupOpener::CreateUIRoot(engine);
    if (eng::GameObject* bar = engine.Instantiate(kBoosterBar, uiRoot)) bar->name = "BoosterBar";
    if (eng::GameObject* settings = engine.Instantiate(kSettingsButton, uiRoot)) settings->name = "Settings";
}

void RegisterPlayScene(eng::Engine& engine) {
    engine.RegisterScene("Play", [&engine] { BuildPlayScene(engine); });
}

bool ChoosePlayLevel(std::optional<int> number, const std::filesystem::path& file, std::string& error) {
    if (!number && file.empty()) return true;
    LevelLoader* loader = LevelLoader::instance.get();
    if (!loader) return error = "no level loader", false;
    if (file.empty()) {
        int previous = loader->level;
        loader->level = *number;
        if (!loader->LoadLevel(false)) {
            loader->level = previous;
            error = eng::Str("level ", *number, " cannot be played (see the messages above)");
            return false;
        }
        return true;
    }
    int played = 999;
    if (number) {
        played = *number;
    } else {
        std::string stem = file.stem().string();
        int n = 0;
        auto [p, ec] = std::from_chars(stem.data(), stem.data() + stem.size(), n);
        if (ec == std::errc() && p == stem.data() + stem.size() && n > 0) played = n;
    }
    if (!loader->LoadLevelFile(file)) return error = file.string() + ": not a valid level (see the messages above)", false;
    loader->level = played;
    return true;
}

}  // namespace app
