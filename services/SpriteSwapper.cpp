/*
 * Looks up the image once in Awake; a swap flips the flag even when there is no image to change.
 */
#include "services/SpriteSwapper.h"

#include "engine/GameObject.h"
#include "engine/UIImage.h"

void SpriteSwapper::Awake() { m_image = eng::MakeHandle(gameObject()->GetComponent<eng::UIImage>()); }

void SpriteSwapper::SwapSprite() {
    m_swapped = !m_swapped;
    if (auto* image = m_image.get()) image->sprite = m_swapped ? enabledSprite : disabledSprite;
}
