#pragma once

namespace eng {

// Ease curves for tweens: pure functions of the progress t in [0, 1] that give 0 at
// t = 0 and exactly 1 at t = 1. The back, elastic and spring curves leave [0, 1] in
// between (overshoot); progress outside [0, 1] is clamped.
enum class EaseType {
    linear,
    easeInQuad, easeOutQuad, easeInOutQuad,
    easeInCubic, easeOutCubic, easeInOutCubic,
    easeInQuart, easeOutQuart, easeInOutQuart,
    easeInQuint, easeOutQuint, easeInOutQuint,
    easeInSine, easeOutSine, easeInOutSine,
    easeInExpo, easeOutExpo, easeInOutExpo,
    easeInCirc, easeOutCirc, easeInOutCirc,
    easeInBack, easeOutBack, easeInOutBack,
    easeInElastic, easeOutElastic, easeInOutElastic,
    easeInBounce, easeOutBounce, easeInOutBounce,
    spring,
};

float Ease(EaseType type, float t);

}  // namespace eng
