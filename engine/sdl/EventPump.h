#pragma once
#include <SDL.h>

#include "Letterbox.h"

namespace eng {

class Engine;

// Turns SDL events into the engine's input and application events: the left
// mouse button and the first finger are the pointer (game-area pixels, origin
// bottom left); Escape and the Android back key are the back key; focus and
// minimising raise ApplicationFocus / ApplicationPause; closing raises
// ApplicationQuit. What concerns the window itself is handed back.
class EventPump {
public:
    enum class Action { None, ToggleFullscreen, Resized, Redraw };

    // How window coordinates map to the game area; set after every resize.
    void SetMapping(Vec2 windowSize, Vec2 outputSize, const PixelRect& gameArea);
    Action Handle(const SDL_Event& e, Engine& engine);
    bool minimized() const { return minimized_; }
    bool paused() const { return paused_; }

private:
    Vec2 ToGame(Vec2 windowPoint) const;
    Vec2 FingerToGame(float nx, float ny) const;
    void Pause(Engine& engine, bool on);

    Vec2 window_{1, 1}, output_{1, 1};
    PixelRect area_{0, 0, 1, 1};
    bool minimized_ = false, paused_ = false;
    bool fingerDown_ = false;
    SDL_FingerID finger_ = 0;
};

}  // namespace eng
