/*
 * Checks how a key press becomes the two numbers a keyboard event carries: a key code and a
 * character code. Both come from static KeyMap calls fed with SDL's scancode, the physical
 * position, and its keycode, the layout's label. Tables of expected values cover a US keyboard,
 * and separate tests cover other layouts, the numpad and the modifier state. The pairs are mostly
 * written out by hand, so the results don't hang on the machine's own layout.
 */
#include <gtest/gtest.h>

#include "platform/sdl/KeyMap.h"

namespace {

using sdl::KeyMap;

// One key and the code it must give. Codes needn't be unique: both Shift keys share 16, and Enter
// and the numpad's Enter share 13, so a code can't be turned back into one physical key.
struct KeyCase {
    // Used only in the failure message, to tell which row broke.
    const char* name;
    SDL_Scancode scancode;
    SDL_Keycode key;
    int code;
};

// US-layout keys as SDL reports them, with the codes the game's binding tables and controllers
// compare against.
const KeyCase kUsKeys[] = {
    {"A", SDL_SCANCODE_A, SDLK_a, 65},
    {"W", SDL_SCANCODE_W, SDLK_w, 87},
    {"Z", SDL_SCANCODE_Z, SDLK_z, 90},
    {"0", SDL_SCANCODE_0, SDLK_0, 48},
    {"1", SDL_SCANCODE_1, SDLK_1, 49},
    {"9", SDL_SCANCODE_9, SDLK_9, 57},
    {"Left", SDL_SCANCODE_LEFT, SDLK_LEFT, 37},
    {"Up", SDL_SCANCODE_UP, SDLK_UP, 38},
    {"Right", SDL_SCANCODE_RIGHT, SDLK_RIGHT, 39},
    {"Down", SDL_SCANCODE_DOWN, SDLK_DOWN, 40},
    {"Tab", SDL_SCANCODE_TAB, SDLK_TAB, 9},
    {"Enter", SDL_SCANCODE_RETURN, SDLK_RETURN, 13},
    {"Esc", SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, 27},
    {"Space", SDL_SCANCODE_SPACE, SDLK_SPACE, 32},
    {"KP0", SDL_SCANCODE_KP_0, SDLK_KP_0, 96},
    {"KP1", SDL_SCANCODE_KP_1, SDLK_KP_1, 97},
    {"KP9", SDL_SCANCODE_KP_9, SDLK_KP_9, 105},
    {"KP*", SDL_SCANCODE_KP_MULTIPLY, SDLK_KP_MULTIPLY, 106},
    {"KP+", SDL_SCANCODE_KP_PLUS, SDLK_KP_PLUS, 107},
    {"KP-", SDL_SCANCODE_KP_MINUS, SDLK_KP_MINUS, 109},
    {"KP.", SDL_SCANCODE_KP_PERIOD, SDLK_KP_PERIOD, 110},
    {"KP/", SDL_SCANCODE_KP_DIVIDE, SDLK_KP_DIVIDE, 111},
    {"KPEnter", SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, 13},
    {"F1", SDL_SCANCODE_F1, SDLK_F1, 112},
    {"F8", SDL_SCANCODE_F8, SDLK_F8, 119},
    {"F9", SDL_SCANCODE_F9, SDLK_F9, 120},
    {";", SDL_SCANCODE_SEMICOLON, SDLK_SEMICOLON, 186},
    {"=", SDL_SCANCODE_EQUALS, SDLK_EQUALS, 187},
    {",", SDL_SCANCODE_COMMA, SDLK_COMMA, 188},
    {"-", SDL_SCANCODE_MINUS, SDLK_MINUS, 189},
    {".", SDL_SCANCODE_PERIOD, SDLK_PERIOD, 190},
    {"/", SDL_SCANCODE_SLASH, SDLK_SLASH, 191},
    {"`", SDL_SCANCODE_GRAVE, SDLK_BACKQUOTE, 192},
    {"[", SDL_SCANCODE_LEFTBRACKET, SDLK_LEFTBRACKET, 219},
    {"\\", SDL_SCANCODE_BACKSLASH, SDLK_BACKSLASH, 220},
    {"]", SDL_SCANCODE_RIGHTBRACKET, SDLK_RIGHTBRACKET, 221},
    {"'", SDL_SCANCODE_APOSTROPHE, SDLK_QUOTE, 222},
    {"LShift", SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, 16},
    {"RShift", SDL_SCANCODE_RSHIFT, SDLK_RSHIFT, 16},
    {"LCtrl", SDL_SCANCODE_LCTRL, SDLK_LCTRL, 17},
    {"RCtrl", SDL_SCANCODE_RCTRL, SDLK_RCTRL, 17},
    {"LAlt", SDL_SCANCODE_LALT, SDLK_LALT, 18},
    {"RAlt", SDL_SCANCODE_RALT, SDLK_RALT, 18},
};

TEST(KeyMap, UsKeysGiveTheOriginalCodes) {
    for (const auto& k : kUsKeys) {
        EXPECT_EQ(KeyMap::keyCode(k.scancode, k.key), k.code) << k.name;
    }
}

// The numpad must stay distinguishable from the top row: a binding to numpad 8 is not one to 8.
TEST(KeyMap, NumpadDigitsDifferFromTopRow) {
    for (int d = 0; d <= 9; ++d) {
        // SDL orders digit scancodes 1 to 9 and then 0, so 0 needs its own case. For d = 7 the sum
        // is SDL_SCANCODE_KP_1 + 6, which is numpad 7.
        auto kp = static_cast<SDL_Scancode>(d == 0 ? SDL_SCANCODE_KP_0 : SDL_SCANCODE_KP_1 + d - 1);
        auto top = static_cast<SDL_Scancode>(d == 0 ? SDL_SCANCODE_0 : SDL_SCANCODE_1 + d - 1);
        // Numpad keycodes follow the scancode order too, so the keycode is looked up from the
        // scancode instead of added to SDLK_KP_0. Numpad 7 must give 96 + 7 = 103.
        EXPECT_EQ(KeyMap::keyCode(kp, SDL_GetKeyFromScancode(kp)), 96 + d);
        // Top-row keycodes are the ASCII digits, so here plain addition works: 7 gives 55.
        EXPECT_EQ(KeyMap::keyCode(top, SDLK_0 + d), 48 + d);
    }
}

// Other layouts: letters follow the layout's label, everything else its position.
TEST(KeyMap, LettersFollowTheLayoutOtherKeysTheirPosition) {
    // AZERTY: the key at US "Q" is labelled A; the top-row key at "1" types '&'.
    EXPECT_EQ(KeyMap::keyCode(SDL_SCANCODE_Q, SDLK_a), 65);
    // The label's own character value would be 38, which is the code of the Up arrow; going by
    // position gives 49 and avoids that clash.
    EXPECT_EQ(KeyMap::keyCode(SDL_SCANCODE_1, SDLK_AMPERSAND), 49);
    // A Cyrillic layout reports non-Latin keycodes; the US letter at the position is used.
    EXPECT_EQ(KeyMap::keyCode(SDL_SCANCODE_W, 0x0446), 87);
    // Keys without an original code.
    EXPECT_EQ(KeyMap::keyCode(SDL_SCANCODE_LGUI, SDLK_LGUI), 0);
    // An unidentified key gives 0 as well, so 0 stands for no code.
    EXPECT_EQ(KeyMap::keyCode(SDL_SCANCODE_UNKNOWN, SDLK_UNKNOWN), 0);
}

// One key press with its modifier state. Shift and Caps Lock are separate inputs because they act
// alike on letters but not on digits.
struct CharCase {
    SDL_Scancode scancode;
    SDL_Keycode key;
    bool shift;
    bool capsLock;
    unsigned expected;
};

// On letters Shift and Caps Lock cancel out, so A with both gives 'a'. Caps Lock leaves the 1 key
// at '1' where Shift gives '!', and numpad 7 stays '7' under Shift.
TEST(KeyMap, CharCodesFollowShiftAndCapsLock) {
    const CharCase cases[] = {
        {SDL_SCANCODE_A, SDLK_a, false, false, 'a'},
        {SDL_SCANCODE_A, SDLK_a, true, false, 'A'},
        {SDL_SCANCODE_A, SDLK_a, false, true, 'A'},
        {SDL_SCANCODE_A, SDLK_a, true, true, 'a'},
        {SDL_SCANCODE_1, SDLK_1, false, false, '1'},
        {SDL_SCANCODE_1, SDLK_1, true, false, '!'},
        {SDL_SCANCODE_1, SDLK_1, false, true, '1'},
        {SDL_SCANCODE_SLASH, SDLK_SLASH, true, false, '?'},
        {SDL_SCANCODE_APOSTROPHE, SDLK_QUOTE, true, false, '"'},
        {SDL_SCANCODE_KP_7, SDLK_KP_7, true, false, '7'},
        {SDL_SCANCODE_SPACE, SDLK_SPACE, false, false, 32},
        {SDL_SCANCODE_RETURN, SDLK_RETURN, false, false, 13},
        {SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, false, false, 27},
        // Keys that type nothing give character 0.
        {SDL_SCANCODE_LEFT, SDLK_LEFT, false, false, 0},
        {SDL_SCANCODE_F1, SDLK_F1, false, false, 0},
        {SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, true, false, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KeyMap::charCode(c.scancode, c.key, c.shift, c.capsLock), c.expected)
            << SDL_GetScancodeName(c.scancode) << " shift=" << c.shift << " caps=" << c.capsLock;
    }
}

}  // namespace
