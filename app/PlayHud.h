#pragma once
#include "engine/Behaviour.h"
#include "engine/Handle.h"

class Board;

namespace eng {
class Engine;
class UIText;
}  // namespace eng

namespace app {

// A plain top bar for the play scene: moves left, the level and the score, read
// from the board each frame. A stand-in until the level's real HUD arrives.
class PlayHud : public eng::Behaviour {
public:
    // The canvas "PlayHud" with its labels, in the current scene.
    static PlayHud* Create(eng::Engine& engine);

    eng::Handle<eng::UIText> moves, score, level;

    void Update() override;

private:
    Board* FindBoard();
    eng::Handle<Board> board_;
};

}  // namespace app
