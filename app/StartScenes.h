#pragma once
#include "engine/Behaviour.h"
#include "engine/Handle.h"

namespace eng {
class Engine;
class UIText;
}  // namespace eng

namespace app {

// The "Splash" scene (title, then a touch to the map) and the "Map" scene.
void RegisterSplashScene(eng::Engine& engine);
void RegisterMapScene(eng::Engine& engine);
// The component types of these scenes' templates (PlainMap).
void RegisterStartSceneComponents();

// The map until the level map arrives: the newest open level and a Play button
// that loads it and fades to the play scene.
class PlainMap : public eng::Behaviour {
public:
    eng::Handle<eng::UIText> levelText;

    void Awake() override;
    void Start() override;
    // The newest open level that exists as a level file (at least level 1).
    static int NewestOpenLevel();
    void PlayClick();
};

}  // namespace app
