#pragma once
#include <string>

#include "engine/Behaviour.h"
#include "engine/Handle.h"

namespace eng {
class UIImage;
}

// Flips a button's picture between two sprites (the on/off look of a switch).
class SpriteSwapper : public eng::Behaviour {
public:
    std::string enabledSprite, disabledSprite;
    // Starts set: the button shows its enabled picture until the first swap.
    bool m_swapped = true;
    eng::Handle<eng::UIImage> m_image;

    void Awake() override;
    void SwapSprite();
    bool IsEnabled() const { return m_swapped; }
};
