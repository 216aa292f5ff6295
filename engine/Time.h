#pragma once
#include <cstdint>

namespace eng {

// The one clock of the game. The backend advances it once per frame; in headless
// runs (tests, the console) the time is purely virtual.
struct Time {
    float deltaTime = 0;            // scaled seconds of this frame
    float unscaledDeltaTime = 0;
    double time = 0;                // scaled seconds since start
    double realtimeSinceStartup = 0;
    uint64_t frameCount = 0;
    float timeScale = 1;
    float maximumDeltaTime = 1.0f / 3.0f;  // a long stall is not replayed in one jump
    static constexpr float fixedDeltaTime = 0.02f;
    double fixedTime = 0;
    uint64_t fixedStepCount = 0;
    bool inFixedStep = false;
};

}  // namespace eng
