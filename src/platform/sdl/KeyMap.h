#pragma once
#include <SDL.h>

namespace sdl {

// Translates SDL keys into the original runtime's key codes (Windows virtual-key numbers) and
// character codes.
//
// Letters follow the active layout (the key labelled A gives 65 on any Latin layout); every other
// key is read by its position, so digits, punctuation (US layout: 186-192, 219-222) and the
// numpad (96-111, distinct from the top row) give the same code on every layout.
class KeyMap {
public:
    // The key code, or 0 for a key the original runtime had no code for.
    static int keyCode(SDL_Scancode scancode, SDL_Keycode key);
    // The character the key types with the given modifiers (US layout), or 0 for keys that type
    // none (arrows, function keys, modifiers).
    static unsigned charCode(SDL_Scancode scancode, SDL_Keycode key, bool shift, bool capsLock);
};

}  // namespace sdl
