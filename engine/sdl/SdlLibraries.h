#pragma once
#include <string>

namespace eng::SdlLibraries {
// Starts SDL_image (PNG, SVG) and SDL_ttf once for the process; later calls
// return the first result. They stay up until the process ends.
bool Init(std::string* error = nullptr);
}  // namespace eng::SdlLibraries
