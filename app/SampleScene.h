#pragma once

namespace eng {
class Engine;
}

namespace app {

// The "Sample" scene: a few sprites on different layers, a moving piece, a
// button that counts taps, a text label, a timer and a bar that fill, and a
// checkbox. The front end shows it until the game's own scenes exist.
void RegisterSampleScene(eng::Engine& engine);

}  // namespace app
