#pragma once

namespace eng {
class Engine;
}  // namespace eng

namespace app {

// The "Splash" scene (title, then a touch to the map) and the "Map" scene.
void RegisterSplashScene(eng::Engine& engine);
void RegisterMapScene(eng::Engine& engine);
// The component types of these scenes' own templates (none now: the map's are
// registered with the map).
void RegisterStartSceneComponents();

}  // namespace app
