/*
 * Gives Browser an opener that passes addresses to SDL_OpenURL and answers a failure with a log
 * line and false.
 */
#include "SdlBrowser.h"

#include <SDL.h>

#include "engine/Browser.h"
#include "engine/Log.h"

namespace eng {
void InstallSdlBrowser() {
    Browser::SetOpener([](const std::string& address) {
        if (SDL_OpenURL(address.c_str()) == 0) return true;
        Log::Error("cannot open " + address + ": " + SDL_GetError());
        return false;
    });
}
}  // namespace eng
