#include "EffectBurst.h"

#include <algorithm>

#include "Engine.h"
#include "GameObject.h"
#include "SpriteRenderer.h"

namespace eng {

void EffectBurst::Awake() {
    baseScale_ = gameObject()->localScale();
    baseRotation_ = gameObject()->localRotation();
}

void EffectBurst::OnEnable() {
    elapsed_ = 0;
    Apply();
}

void EffectBurst::Update() {
    if (elapsed_ >= duration) return;
    elapsed_ += gameObject()->engine().time().deltaTime;
    Apply();
}

void EffectBurst::Apply() {
    float t = duration > 0 ? std::clamp(elapsed_ / duration, 0.0f, 1.0f) : 1.0f;
    Vec2 s = fromScale + (toScale - fromScale) * t;
    gameObject()->SetLocalScale({baseScale_.x * s.x, baseScale_.y * s.y, baseScale_.z});
    // Without a spin the turn is the owner's (a beam set along its line after it was made).
    if (spin != 0) gameObject()->SetLocalRotation(baseRotation_ + spin * t);
    float alpha = fromAlpha + (toAlpha - fromAlpha) * t;
    // Sprites keep their own colour; only the alpha follows the burst.
    for (SpriteRenderer* r : gameObject()->GetComponentsInChildren<SpriteRenderer>(true)) r->color.a = alpha;
}

}  // namespace eng
