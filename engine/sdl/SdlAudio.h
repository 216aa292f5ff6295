#pragma once

namespace eng::SdlAudio {
// Opens the sound device and makes SDL_mixer the audio driver. Without a device
// it logs why and returns false; the recording driver stays and the game runs silent.
bool Install();
// Goes back to the recording driver and closes the device (before SDL_Quit).
void Shutdown();
}  // namespace eng::SdlAudio
