/*
 * Starts both libraries in the initialiser of a function-local static, which C++ runs once even if
 * threads race, and keeps the error text for later callers.
 */
#include "SdlLibraries.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

namespace eng::SdlLibraries {

bool Init(std::string* error) {
    static const std::string failure = [] {
        if (TTF_Init() != 0) return std::string("cannot start SDL_ttf: ") + TTF_GetError();
        if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) return std::string("cannot start SDL_image: ") + IMG_GetError();
        return std::string();
    }();
    if (error) *error = failure;
    return failure.empty();
}

}  // namespace eng::SdlLibraries
