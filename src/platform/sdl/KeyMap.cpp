/*
 * Maps an SDL key to a key code and a character code through lookups that keep no state. Both
 * functions first ask letterOf for a letter, which follows the layout, and then fall back to a
 * table keyed by physical position. F1 to F12 are computed instead of listed, and give a key code
 * but no character. A key found in none of these gives 0.
 */
#include "platform/sdl/KeyMap.h"

namespace sdl {

namespace {

// The Latin letter of a key: the layout's own, or, on a non-Latin layout (the keycode is not
// ASCII, or unknown), the US letter at the key's position.
SDL_Keycode letterOf(SDL_Scancode s, SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return key;
    // A Cyrillic layout gives keycode 0x439 at the position of Q, which is beyond ASCII, so the
    // key is read as q. Arrows and function keys also have keycodes above 0x80; the scancode range
    // keeps them out.
    if ((key == SDLK_UNKNOWN || key >= 0x80) && s >= SDL_SCANCODE_A && s <= SDL_SCANCODE_Z) {
        return SDLK_a + (s - SDL_SCANCODE_A);
    }
    return SDLK_UNKNOWN;
}

// One key known by its place on the keyboard. Several places may share a code, as both Shift keys
// do with 16.
struct PositionKey {
    SDL_Scancode scancode;
    int code;
    char plain;    // character without Shift (0: none)
    char shifted;  // character with Shift
};

// US-layout positions. Digits and punctuation type their US characters; the numpad types its
// digits and operators whatever the Shift state.
constexpr PositionKey kPositionKeys[] = {
    {SDL_SCANCODE_1, 49, '1', '!'},
    {SDL_SCANCODE_2, 50, '2', '@'},
    {SDL_SCANCODE_3, 51, '3', '#'},
    {SDL_SCANCODE_4, 52, '4', '$'},
    {SDL_SCANCODE_5, 53, '5', '%'},
    {SDL_SCANCODE_6, 54, '6', '^'},
    {SDL_SCANCODE_7, 55, '7', '&'},
    {SDL_SCANCODE_8, 56, '8', '*'},
    {SDL_SCANCODE_9, 57, '9', '('},
    {SDL_SCANCODE_0, 48, '0', ')'},
    {SDL_SCANCODE_SEMICOLON, 186, ';', ':'},
    {SDL_SCANCODE_EQUALS, 187, '=', '+'},
    {SDL_SCANCODE_COMMA, 188, ',', '<'},
    {SDL_SCANCODE_MINUS, 189, '-', '_'},
    {SDL_SCANCODE_PERIOD, 190, '.', '>'},
    {SDL_SCANCODE_SLASH, 191, '/', '?'},
    {SDL_SCANCODE_GRAVE, 192, '`', '~'},
    {SDL_SCANCODE_LEFTBRACKET, 219, '[', '{'},
    {SDL_SCANCODE_BACKSLASH, 220, '\\', '|'},
    {SDL_SCANCODE_RIGHTBRACKET, 221, ']', '}'},
    {SDL_SCANCODE_APOSTROPHE, 222, '\'', '"'},
    {SDL_SCANCODE_SPACE, 32, ' ', ' '},
    {SDL_SCANCODE_TAB, 9, '\t', '\t'},
    {SDL_SCANCODE_RETURN, 13, '\r', '\r'},
    {SDL_SCANCODE_KP_ENTER, 13, '\r', '\r'},
    {SDL_SCANCODE_ESCAPE, 27, 27, 27},
    {SDL_SCANCODE_BACKSPACE, 8, 8, 8},
    {SDL_SCANCODE_DELETE, 46, 127, 127},
    {SDL_SCANCODE_KP_0, 96, '0', '0'},
    {SDL_SCANCODE_KP_1, 97, '1', '1'},
    {SDL_SCANCODE_KP_2, 98, '2', '2'},
    {SDL_SCANCODE_KP_3, 99, '3', '3'},
    {SDL_SCANCODE_KP_4, 100, '4', '4'},
    {SDL_SCANCODE_KP_5, 101, '5', '5'},
    {SDL_SCANCODE_KP_6, 102, '6', '6'},
    {SDL_SCANCODE_KP_7, 103, '7', '7'},
    {SDL_SCANCODE_KP_8, 104, '8', '8'},
    {SDL_SCANCODE_KP_9, 105, '9', '9'},
    {SDL_SCANCODE_KP_MULTIPLY, 106, '*', '*'},
    {SDL_SCANCODE_KP_PLUS, 107, '+', '+'},
    {SDL_SCANCODE_KP_MINUS, 109, '-', '-'},
    {SDL_SCANCODE_KP_PERIOD, 110, '.', '.'},
    {SDL_SCANCODE_KP_DIVIDE, 111, '/', '/'},
    {SDL_SCANCODE_LEFT, 37, 0, 0},
    {SDL_SCANCODE_UP, 38, 0, 0},
    {SDL_SCANCODE_RIGHT, 39, 0, 0},
    {SDL_SCANCODE_DOWN, 40, 0, 0},
    {SDL_SCANCODE_PAGEUP, 33, 0, 0},
    {SDL_SCANCODE_PAGEDOWN, 34, 0, 0},
    {SDL_SCANCODE_END, 35, 0, 0},
    {SDL_SCANCODE_HOME, 36, 0, 0},
    {SDL_SCANCODE_INSERT, 45, 0, 0},
    {SDL_SCANCODE_LSHIFT, 16, 0, 0},
    {SDL_SCANCODE_RSHIFT, 16, 0, 0},
    {SDL_SCANCODE_LCTRL, 17, 0, 0},
    {SDL_SCANCODE_RCTRL, 17, 0, 0},
    {SDL_SCANCODE_LALT, 18, 0, 0},
    {SDL_SCANCODE_RALT, 18, 0, 0},
    {SDL_SCANCODE_CAPSLOCK, 20, 0, 0},
};

// Scans the table in order; null means the key is not listed, which both callers turn into 0.
const PositionKey* positionKey(SDL_Scancode s) {
    for (const auto& k : kPositionKeys) {
        if (k.scancode == s) return &k;
    }
    return nullptr;
}

}  // namespace

int KeyMap::keyCode(SDL_Scancode scancode, SDL_Keycode key) {
    if (SDL_Keycode letter = letterOf(scancode, key); letter != SDLK_UNKNOWN) {
        // letterOf returns lower case whatever the modifiers, so c gives 65 + 2 = 67 with or
        // without Shift.
        return 65 + (letter - SDLK_a);
    }
    if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12) {
        // SDL numbers F1 to F12 consecutively, so F5 gives 112 + 4 = 116.
        return 112 + (scancode - SDL_SCANCODE_F1);
    }
    const PositionKey* k = positionKey(scancode);
    return k ? k->code : 0;
}

unsigned KeyMap::charCode(SDL_Scancode scancode, SDL_Keycode key, bool shift, bool capsLock) {
    if (SDL_Keycode letter = letterOf(scancode, key); letter != SDLK_UNKNOWN) {
        // Shift and Caps Lock cancel each other: either one alone gives a capital, both together a
        // small letter.
        bool upper = shift != capsLock;
        return static_cast<unsigned>((upper ? 'A' : 'a') + (letter - SDLK_a));
    }
    const PositionKey* k = positionKey(scancode);
    if (!k) return 0;
    // Caps Lock plays no part outside letters: with it on, the 1 key still types 1, and only Shift
    // makes it an exclamation mark.
    return static_cast<unsigned char>(shift ? k->shifted : k->plain);
}

}  // namespace sdl
