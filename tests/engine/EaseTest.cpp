/*
 * Checks the easing function for each curve type: exact ends, midpoints, symmetry, a few worked
 * values and the size of overshoots. Each row of the table gives a family's three curves and one
 * number, the ease-in value at 0.5, and what is expected of the out and in-out curves follows from
 * that. A new family therefore needs one row here, plus a place in the enum no later than spring,
 * where the loop over the types stops.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/Ease.h"

using namespace eng;

namespace {

// One number is enough: ease-out at 0.5 is 1 minus it, and ease-in-out passes through 0.5 there
// for every family.
struct Family {
    const char* name;
    EaseType in, out, inOut;
    float inAtHalf;  // the ease-in curve at t = 0.5
};

// The powers are 0.5 to the 2nd up to the 5th. Expo is 2^(10 * 0.5 - 10) = 1/32, sine is 1 - cos
// 45°, circ is 1 - sqrt(1 - 0.25). Back is 2.70158 t^3 - 1.70158 t^2, and bounce is 1 minus the
// ease-out value 0.765625.
const std::vector<Family> kFamilies = {
    {"quad", EaseType::easeInQuad, EaseType::easeOutQuad, EaseType::easeInOutQuad, 0.25f},
    {"cubic", EaseType::easeInCubic, EaseType::easeOutCubic, EaseType::easeInOutCubic, 0.125f},
    {"quart", EaseType::easeInQuart, EaseType::easeOutQuart, EaseType::easeInOutQuart, 0.0625f},
    {"quint", EaseType::easeInQuint, EaseType::easeOutQuint, EaseType::easeInOutQuint, 0.03125f},
    {"sine", EaseType::easeInSine, EaseType::easeOutSine, EaseType::easeInOutSine, 1 - std::sqrt(0.5f)},
    {"expo", EaseType::easeInExpo, EaseType::easeOutExpo, EaseType::easeInOutExpo, 1.0f / 32},
    {"circ", EaseType::easeInCirc, EaseType::easeOutCirc, EaseType::easeInOutCirc, 1 - std::sqrt(0.75f)},
    {"back", EaseType::easeInBack, EaseType::easeOutBack, EaseType::easeInOutBack, 0.125f * 2.70158f - 0.25f * 1.70158f},
    {"elastic", EaseType::easeInElastic, EaseType::easeOutElastic, EaseType::easeInOutElastic,
     -std::pow(2.0f, -5.0f) * std::sin((5 - 10.75f) * 2 * 3.14159265f / 3)},
    {"bounce", EaseType::easeInBounce, EaseType::easeOutBounce, EaseType::easeInOutBounce, 1 - 0.765625f},
};

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsExactlyAtOne) {
    for (int i = 0; i <= int(EaseType::spring); ++i) {
        auto type = EaseType(i);
        SCOPED_TRACE(i);
        // Compared without tolerance, so the ends cannot be left to the formulas: 2^(10t - 10) at
        // 0 would give about 0.001.
        EXPECT_EQ(Ease(type, 0), 0.0f);
        EXPECT_EQ(Ease(type, 1), 1.0f);
        // Progress outside [0, 1] is clamped, NaN reads as the start.
        EXPECT_EQ(Ease(type, -0.5f), 0.0f);
        EXPECT_EQ(Ease(type, 1.5f), 1.0f);
        // NaN fails every comparison, so clamping with plain less-than tests could let it through.
        EXPECT_EQ(Ease(type, std::nanf("")), 0.0f);
    }
}

TEST(EaseTest, FamiliesAtMidpointsAndTheirMirrorSymmetry) {
    for (const auto& f : kFamilies) {
        SCOPED_TRACE(f.name);
        EXPECT_NEAR(Ease(f.in, 0.5f), f.inAtHalf, 1e-5);
        EXPECT_NEAR(Ease(f.out, 0.5f), 1 - f.inAtHalf, 1e-5);
        EXPECT_NEAR(Ease(f.inOut, 0.5f), 0.5f, 1e-5);
        for (float t : {0.1f, 0.3f, 0.7f, 0.9f}) {
            SCOPED_TRACE(t);
            // Out is in played backwards, in-out joins the two halves at 0.5.
            EXPECT_NEAR(Ease(f.out, t), 1 - Ease(f.in, 1 - t), 1e-5);
            EXPECT_NEAR(Ease(f.inOut, t), 1 - Ease(f.inOut, 1 - t), 1e-5);
            // For quad at 0.3 this is 0.6^2 / 2 = 0.18, and at 0.7 it is 0.5 + 0.64 / 2 = 0.82,
            // each 1 minus the other. An in-out curve with constants of its own, as back is often
            // written, would fail here.
            float half = t < 0.5f ? Ease(f.in, 2 * t) / 2 : 0.5f + Ease(f.out, 2 * t - 1) / 2;
            EXPECT_NEAR(Ease(f.inOut, t), half, 1e-5);
        }
    }
}

TEST(EaseTest, LinearAndKnownValues) {
    for (float t : {0.1f, 0.25f, 0.5f, 0.9f}) EXPECT_EQ(Ease(EaseType::linear, t), t);
    EXPECT_NEAR(Ease(EaseType::easeInQuad, 0.25f), 0.0625f, 1e-6);
    // 1 - 0.75^3, with 0.421875 being 0.75 cubed.
    EXPECT_NEAR(Ease(EaseType::easeOutCubic, 0.25f), 1 - 0.421875f, 1e-6);
    // 0.25 lies before 1 / 2.75, so the first arc applies, which is 7.5625 t^2.
    EXPECT_NEAR(Ease(EaseType::easeOutBounce, 0.25f), 7.5625f * 0.0625f, 1e-6);
}

TEST(EaseTest, OvershootingCurvesLeaveTheRangeOnTheExpectedSide) {
    // Both ends are left out of the scan. The peaks start at 0 and the dip can only go below it,
    // so backDip stays 0 unless the curve really turns negative.
    float backPeak = 0, springPeak = 0, backDip = 0;
    for (int i = 1; i < 100; ++i) {
        float t = i / 100.0f;
        backPeak = std::max(backPeak, Ease(EaseType::easeOutBack, t));
        backDip = std::min(backDip, Ease(EaseType::easeInBack, t));
        springPeak = std::max(springPeak, Ease(EaseType::spring, t));
    }
    EXPECT_NEAR(backPeak, 1.1f, 0.01f);  // the classic 10 % overshoot
    EXPECT_NEAR(backDip, -0.1f, 0.01f);
    // Spring is held to a band and not to a value, so its constants can be tuned a little without
    // breaking the test.
    EXPECT_GT(springPeak, 1.05f);
    EXPECT_LT(springPeak, 1.2f);
    // Monotone curves stay inside [0, 1].
    for (int i = 1; i < 100; ++i) {
        float t = i / 100.0f;
        // Bounce drops back between its arcs but never passes 1, so it belongs in this list too.
        for (auto type : {EaseType::easeOutQuad, EaseType::easeInOutSine, EaseType::easeOutExpo, EaseType::easeOutCirc,
                          EaseType::easeOutBounce}) {
            float v = Ease(type, t);
            EXPECT_GE(v, 0.0f);
            EXPECT_LE(v, 1.0f);
        }
    }
}

}  // namespace
