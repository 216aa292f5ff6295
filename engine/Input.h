#pragma once
#include <vector>

#include "Math.h"

namespace eng {

// One pointer (mouse or touch) and the back key. Positions are screen pixels,
// origin at the bottom left. The backend (or a test script) feeds events between
// frames; the flags "this frame" hold for exactly one frame.
class Input {
public:
    bool GetMouseButtonDown(int button = 0) const { return button == 0 && pressedThisFrame_; }
    bool GetMouseButtonUp(int button = 0) const { return button == 0 && releasedThisFrame_; }
    bool GetMouseButton(int button = 0) const { return button == 0 && held_; }
    Vec2 mousePosition() const { return position_; }
    // Escape on the desktop, the back key on Android.
    bool backKeyDown() const { return backThisFrame_; }
    // Wheel notches this frame, positive away from the user.
    float wheelDelta() const { return wheelThisFrame_; }

    // --- fed by the backend or a script, before the frame that should see them
    void PointerDown(Vec2 screen) {
        position_ = screen;
        held_ = true;
        pendingPress_ = true;
    }
    void PointerMove(Vec2 screen) { position_ = screen; }
    void PointerUp(Vec2 screen) {
        position_ = screen;
        held_ = false;
        pendingRelease_ = true;
    }
    void BackKey() { pendingBack_ = true; }
    void Wheel(float notches) { pendingWheel_ += notches; }

    // Engine: latch the pending events for this frame / clear them after it.
    void BeginFrame() {
        pressedThisFrame_ = pendingPress_;
        releasedThisFrame_ = pendingRelease_;
        backThisFrame_ = pendingBack_;
        pendingPress_ = pendingRelease_ = pendingBack_ = false;
        wheelThisFrame_ = pendingWheel_;
        pendingWheel_ = 0;
    }
    void EndFrame() {
        pressedThisFrame_ = releasedThisFrame_ = backThisFrame_ = false;
        wheelThisFrame_ = 0;
    }

private:
    Vec2 position_{};
    bool held_ = false;
    bool pendingPress_ = false, pendingRelease_ = false, pendingBack_ = false;
    bool pressedThisFrame_ = false, releasedThisFrame_ = false, backThisFrame_ = false;
    float pendingWheel_ = 0, wheelThisFrame_ = 0;
};

}  // namespace eng
