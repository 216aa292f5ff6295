#pragma once
#include "Behaviour.h"
#include "Math.h"

namespace eng {

// The look of a particle burst without a particle system: the object's sprites
// grow (or shrink) and fade over `duration` seconds of game time, and may turn.
// Scales are factors of the object's own scale; the fade sets the sprites'
// alpha. It starts again each time its object is activated (a pooled effect
// handed out anew), and holds its last look once the time is up.
class EffectBurst : public Behaviour {
public:
    float duration = 0.5f;
    Vec2 fromScale{1, 1}, toScale{1, 1};
    float fromAlpha = 1, toAlpha = 0;
    float spin = 0;  // degrees turned over the duration

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    // Seconds since the burst (re)started.
    float elapsed() const { return elapsed_; }

private:
    void Apply();

    float elapsed_ = 0;
    Vec3 baseScale_{1, 1, 1};
    float baseRotation_ = 0;
};

}  // namespace eng
