#pragma once

// Registers the screen machinery's component types for templates: Popup,
// PopupOpener, AnimatedButton, SceneTransition and the screens built on them.
void RegisterScreenComponents();
