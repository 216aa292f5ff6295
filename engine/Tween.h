#pragma once
#include <cstddef>

namespace eng {

class Engine;

// Runs the tweens of the current scene (stage 6 of the frame).
class TweenManager {
public:
    explicit TweenManager(Engine& e) : engine_(e) {}
    void Step() {}
    void Clear() {}
    size_t count() const { return 0; }

private:
    [[maybe_unused]] Engine& engine_;
};

}  // namespace eng
