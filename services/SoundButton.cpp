/*
 * Turns the switch state into a listener volume of 1 or 0.
 */
#include "services/SoundButton.h"

#include "engine/Audio.h"

void SoundButton::Apply() { eng::AudioListener::SetVolume(m_on ? 1.0f : 0.0f); }
