#pragma once

namespace eng {
class Engine;
}

namespace app {

// The "Play" scene: the main camera and the board of the level LevelLoader holds
// (the showcase level when none was chosen).
void RegisterPlayScene(eng::Engine& engine);
// Builds the play scene's objects into the current scene.
void BuildPlayScene(eng::Engine& engine);

}  // namespace app
