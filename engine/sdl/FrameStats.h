#pragma once
#include <cstdint>

namespace eng {

// Figures of a windowed run for the window benchmark (bench/window_bench.py),
// printed on standard error at exit (and on SIGUSR1) when COOKIE_FRAME_STATS
// is set: frames run, frames presented, draw calls of those frames, and the
// wall-clock time (Unix milliseconds) the first frame was presented.
class FrameStats {
public:
    FrameStats();
    ~FrameStats();
    FrameStats(const FrameStats&) = delete;
    FrameStats& operator=(const FrameStats&) = delete;

    void FrameRun();
    void Presented(int drawCalls);

private:
    void Print() const;

    bool on_ = false;
    int64_t frames_ = 0, presented_ = 0, drawCalls_ = 0;
    int64_t firstPresentMs_ = -1;
};

}  // namespace eng
