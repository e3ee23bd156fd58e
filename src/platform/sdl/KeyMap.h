#pragma once
#include <SDL.h>

namespace sdl {

// The original runtime's key code for an SDL key, or 0 for a key it had no code for.
// Codes follow the US layout for punctuation; numpad keys are distinct from the top row.
int keyCodeFor(SDL_Keycode key);

}  // namespace sdl
