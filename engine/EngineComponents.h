#pragma once

namespace eng {

// Registers the engine's component types with ComponentFactory under their class
// names, so templates can use them: SpriteRenderer, SpriteMask, Camera, BoxCollider2D,
// CircleCollider2D, Canvas, RectTransform, UIImage, UIText, Button, Toggle, Animator,
// ScrollView, GridLayout.
void RegisterEngineComponents();

}  // namespace eng
