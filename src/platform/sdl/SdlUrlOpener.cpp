/*
 * Routes page requests from rt::Navigator to SDL_OpenURL, returning true on success and logging
 * SDL's error before returning false.
 */
#include "platform/sdl/SdlUrlOpener.h"

#include <SDL.h>

#include "runtime/net/Navigator.h"
#include "runtime/system/Log.h"

namespace sdl {

void SdlUrlOpener::install() {
    rt::Navigator::setOpener([](const std::string& url) {
        if (SDL_OpenURL(url.c_str()) == 0) return true;
        rt::Log::write(std::string("SDL_OpenURL: ") + SDL_GetError());
        return false;
    });
}

}  // namespace sdl
