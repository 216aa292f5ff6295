#pragma once
#include <string>

namespace eng {

class Engine;

struct WindowOptions {
    std::string title = "Cookie";
    int frames = -1;  // > 0: stop after that many frames (smoke tests)
};

// Opens a portrait window (9:16, sized to fit the screen, resizable, high
// density aware; F11 toggles full screen) and runs the engine's frames on the
// real clock, paced by vsync or, without it, by the display's refresh rate.
// Returns the exit code: 0 after a quit, 1 when no window can be opened.
int RunWindow(Engine& engine, const WindowOptions& options);

// Whether a window can be shown at all: SDL's video starts on a real display driver
// (not its offscreen or dummy stand-ins, unless SDL_VIDEODRIVER asks for one).
// False with "cannot open a window: ..." and what to use instead.
bool CanOpenWindow(std::string& error);

}  // namespace eng
