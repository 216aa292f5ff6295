#pragma once
#include "app/CommandLine.h"

namespace app {

// Whether the options open a window (not the console, a screenshot or a headless run).
bool OpensWindow(const Options& o);

// The sound device of a windowed run: opened before the managers that play on it
// wake, closed before the process ends. Other runs stay silent (the recording driver).
class WindowSound {
public:
    explicit WindowSound(const Options& o);
    ~WindowSound();
    WindowSound(const WindowSound&) = delete;
    WindowSound& operator=(const WindowSound&) = delete;

private:
    bool open_ = false;
};

}  // namespace app
