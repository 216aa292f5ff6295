/*
 * Maps tween progress to eased progress. Ease settles the ends itself and passes the rest to
 * Apply, which picks a base curve and runs it through In, Out or InOut; linear and spring bypass
 * those wrappers. No state is kept, so a result depends on the type and t alone.
 */
#include "Ease.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

constexpr float kPi = 3.14159265358979323846f;

// Each family is written once as its ease-in curve; out and in-out are derived.
using Curve = float (*)(float);

float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Quart(float t) { return t * t * t * t; }
float Quint(float t) { return t * t * t * t * t; }
float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
// The power alone gives 2^-10, about 0.001, at t = 0; the test makes the start exactly 0.
float Expo(float t) { return t <= 0 ? 0 : std::pow(2.0f, 10 * (t - 1)); }
float Circ(float t) { return 1 - std::sqrt(std::max(0.0f, 1 - t * t)); }
float Back(float t) {
    constexpr float s = 1.70158f;
    // Dips below zero before rising: t = 0.5 gives 0.25 * (1.35079 - 1.70158), about -0.088.
    return t * t * ((s + 1) * t - s);
}
// The swing's amplitude doubles every 0.1 of t. At t = 1 the angle is -0.75 * 2pi/3 = -pi/2, so
// the formula ends on 1.
float Elastic(float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return -std::pow(2.0f, 10 * t - 10) * std::sin((10 * t - 10.75f) * (2 * kPi / 3));
}
// Four parabolas of equal steepness that meet at the value 1, at t = 1/d, 2/d and 2.5/d. The last
// three are shifted to their own low points, 0.75, 0.9375 and 0.984375.
float BounceOut(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}
// The bounce is written as an ease-out, so it is mirrored here into an ease-in; Out mirrors it
// back.
float Bounce(float t) { return 1 - BounceOut(1 - t); }

float In(Curve c, float t) { return c(t); }
float Out(Curve c, float t) { return 1 - c(1 - t); }
float InOut(Curve c, float t) { return t < 0.5f ? c(2 * t) / 2 : 1 - c(2 - 2 * t) / 2; }

// Overshoots by about 12 %, then settles: a damped swing that is exactly 1 at the end.
float Spring(float t) { return 1 - (1 - t) * std::exp(-4 * t) * std::cos(2.5f * kPi * t); }

float Apply(EaseType type, float t) {
    switch (type) {
        case EaseType::linear: return t;
        case EaseType::easeInQuad: return In(Quad, t);
        case EaseType::easeOutQuad: return Out(Quad, t);
        case EaseType::easeInOutQuad: return InOut(Quad, t);
        case EaseType::easeInCubic: return In(Cubic, t);
        case EaseType::easeOutCubic: return Out(Cubic, t);
        case EaseType::easeInOutCubic: return InOut(Cubic, t);
        case EaseType::easeInQuart: return In(Quart, t);
        case EaseType::easeOutQuart: return Out(Quart, t);
        case EaseType::easeInOutQuart: return InOut(Quart, t);
        case EaseType::easeInQuint: return In(Quint, t);
        case EaseType::easeOutQuint: return Out(Quint, t);
        case EaseType::easeInOutQuint: return InOut(Quint, t);
        case EaseType::easeInSine: return In(Sine, t);
        case EaseType::easeOutSine: return Out(Sine, t);
        case EaseType::easeInOutSine: return InOut(Sine, t);
        case EaseType::easeInExpo: return In(Expo, t);
        case EaseType::easeOutExpo: return Out(Expo, t);
        case EaseType::easeInOutExpo: return InOut(Expo, t);
        case EaseType::easeInCirc: return In(Circ, t);
        case EaseType::easeOutCirc: return Out(Circ, t);
        case EaseType::easeInOutCirc: return InOut(Circ, t);
        case EaseType::easeInBack: return In(Back, t);
        case EaseType::easeOutBack: return Out(Back, t);
        case EaseType::easeInOutBack: return InOut(Back, t);
        case EaseType::easeInElastic: return In(Elastic, t);
        case EaseType::easeOutElastic: return Out(Elastic, t);
        case EaseType::easeInOutElastic: return InOut(Elastic, t);
        case EaseType::easeInBounce: return In(Bounce, t);
        case EaseType::easeOutBounce: return Out(Bounce, t);
        case EaseType::easeInOutBounce: return InOut(Bounce, t);
        case EaseType::spring: return Spring(t);
    }
    // Reached only by a value outside the enum, which then acts as linear.
    return t;
}

}  // namespace

float Ease(EaseType type, float t) {
    // The ends are exact whatever the curve's rounding, so a finished tween lands on its value.
    if (!(t > 0)) return 0;  // also NaN
    if (t >= 1) return 1;
    return Apply(type, t);
}

}  // namespace eng
