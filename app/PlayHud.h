#pragma once

class Board;

namespace eng {
class Engine;
}

namespace app {

// The level display of the play scene, on the canvas "PlayHud" across the top of
// the screen: the top panel (UITop: moves, level, score, the star progress and the
// cake) over the target panel (UITarget). The board gets both panels and its four
// target anchors. It fits above the widest board in kHudHeight canvas units.
void BuildPlayHud(eng::Engine& engine, Board& board);

// How far down from the top the display reaches, in canvas units of the 1280 high
// reference screen.
constexpr float kHudHeight = 272;

}  // namespace app
