/*
 * Counts frames, presents and draw calls and writes the totals to stderr as one line, on SIGUSR1
 * and again on destruction. This needs COOKIE_FRAME_STATS to be set to text that does not start
 * with 0.
 */
#include "FrameStats.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace eng {

namespace {
volatile std::sig_atomic_t printAsked = 0;
// fprintf must not be called from a signal handler, so this sets a flag that FrameRun looks at on
// each frame.
extern "C" void AskPrint(int) { printAsked = 1; }
}  // namespace

FrameStats::FrameStats() {
    const char* v = std::getenv("COOKIE_FRAME_STATS");
    on_ = v && *v && *v != '0';
#ifdef SIGUSR1
    // The benchmark asks for the figures so far, to measure a stretch of the run.
    if (on_) std::signal(SIGUSR1, AskPrint);
#endif
}

FrameStats::~FrameStats() { Print(); }

void FrameStats::FrameRun() {
    ++frames_;
    if (printAsked) {
        printAsked = 0;
        Print();
    }
}

void FrameStats::Print() const {
    if (!on_) return;
    std::fprintf(stderr, "frame stats: frames=%lld presented=%lld draw_calls=%lld first_present_ms=%lld\n",
                 static_cast<long long>(frames_), static_cast<long long>(presented_),
                 static_cast<long long>(drawCalls_), static_cast<long long>(firstPresentMs_));
    std::fflush(stderr);
}

void FrameStats::Presented(int drawCalls) {
    if (!on_) return;
    ++presented_;
    drawCalls_ += drawCalls;
    // Negative means nothing was presented yet. The time is wall-clock, so another process can
    // compare it with its own.
    if (firstPresentMs_ < 0)
        firstPresentMs_ = std::chrono::duration_cast<std::chrono::milliseconds>(
                              std::chrono::system_clock::now().time_since_epoch())
                              .count();
}

}  // namespace eng
