#pragma once

// Registers the sound behaviours for templates: AudioManager ("delay"),
// BackgroundMusic, MusicButton, SoundButton, SpriteSwapper ("enabledSprite",
// "disabledSprite").
void RegisterAudioServiceComponents();
