#pragma once
#include "Behaviour.h"
#include "Math.h"

namespace eng {

// Something a canvas draws in its object's rectangle: the base of images and
// text labels. The drawn colour is `color` times the control state's tint
// (pressed buttons darken) times a fade factor that CrossFadeAlpha animates.
// Its object needs a RectTransform (templates add one; code calls
// RectTransform::Ensure), or its rectangle is empty.
class UIGraphic : public Behaviour {
public:
    Color color = Color::white();
    // Whether it catches the pointer (and hides what lies below from it).
    bool raycastTarget = true;
    Color stateTint = Color::white();

    // Fades the extra alpha factor from its current value to `alpha` over `duration` seconds.
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale = false);
    float fadeAlpha() const { return fadeAlpha_; }
    void SetFadeAlpha(float a);
    bool fading() const { return fadeDuration_ > 0; }
    Color drawColor() const;

    void Update() override;

private:
    float fadeAlpha_ = 1, fadeFrom_ = 1, fadeTo_ = 1;
    float fadeElapsed_ = 0, fadeDuration_ = 0;
    bool fadeUnscaled_ = false;
};

}  // namespace eng
