#pragma once
#include <filesystem>

namespace eng {

class Engine;

struct OffscreenOptions {
    std::filesystem::path file;  // the PNG to write
    int width = 720, height = 1280;
    int frames = -1;       // frames of 1/60 s to run first (default 1)
    double seconds = -1;   // or this many seconds' worth of frames
};

// Runs the engine on a virtual clock (1/60 s a frame) with the software
// renderer and no display, then writes the last frame as a PNG. Returns 0, or 1
// with an error when the renderer cannot start or the file cannot be written.
int RunOffscreen(Engine& engine, const OffscreenOptions& options);

}  // namespace eng
