#pragma once

namespace sdl {

// Installs SDL_OpenURL as the runtime's way to open web pages.
class SdlUrlOpener {
public:
    static void install();
};

}  // namespace sdl
