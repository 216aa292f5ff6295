/*
 * Combines a graphic's colour factors and advances its alpha fade frame by frame; a positive
 * fadeDuration_ marks a running fade.
 */
#include "UIGraphic.h"

#include <algorithm>

#include "Engine.h"
#include "GameObject.h"

namespace eng {

void UIGraphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    alpha = std::clamp(alpha, 0.0f, 1.0f);
    if (duration <= 0) {
        SetFadeAlpha(alpha);
        return;
    }
    // Starting from the current value lets a new fade replace a running one without a jump.
    fadeFrom_ = fadeAlpha_;
    fadeTo_ = alpha;
    fadeElapsed_ = 0;
    fadeDuration_ = duration;
    fadeUnscaled_ = ignoreTimeScale;
}

void UIGraphic::SetFadeAlpha(float a) {
    fadeAlpha_ = fadeTo_ = std::clamp(a, 0.0f, 1.0f);
    fadeDuration_ = 0;
}

Color UIGraphic::drawColor() const {
    return {color.r * stateTint.r, color.g * stateTint.g, color.b * stateTint.b, color.a * stateTint.a * fadeAlpha_};
}

void UIGraphic::Update() {
    if (fadeDuration_ <= 0) return;
    const Time& t = gameObject()->engine().time();
    fadeElapsed_ += fadeUnscaled_ ? t.unscaledDeltaTime : t.deltaTime;
    // The cap makes a long frame land on the target instead of overshooting it.
    float k = std::min(fadeElapsed_ / fadeDuration_, 1.0f);
    fadeAlpha_ = fadeFrom_ + (fadeTo_ - fadeFrom_) * k;
    if (k >= 1) fadeDuration_ = 0;
}

}  // namespace eng
