/*
 * Translates an SDL keycode into a Windows virtual-key code, by arithmetic for letters and digits
 * and by searching a small table for other keys, with 0 for a key in neither.
 */
#include "platform/sdl/key_codes.h"

#include <SDL.h>

namespace platform::sdl {

namespace {

struct KeyPair {
    SDL_Keycode sdl;
    int vk;
};

// Several SDL keys share a code, such as both Shift keys with 16, so the table can't be read
// backwards to one key.
constexpr KeyPair kKeys[] = {
    {SDLK_ESCAPE, 27},   {SDLK_RETURN, 13},   {SDLK_KP_ENTER, 13}, {SDLK_SPACE, 32},
    {SDLK_BACKSPACE, 8}, {SDLK_TAB, 9},       {SDLK_LEFT, 37},     {SDLK_UP, 38},
    {SDLK_RIGHT, 39},    {SDLK_DOWN, 40},     {SDLK_LSHIFT, 16},   {SDLK_RSHIFT, 16},
    {SDLK_LCTRL, 17},    {SDLK_RCTRL, 17},    {SDLK_LALT, 18},     {SDLK_RALT, 18},
    {SDLK_PAGEUP, 33},   {SDLK_PAGEDOWN, 34}, {SDLK_END, 35},      {SDLK_HOME, 36},
    {SDLK_INSERT, 45},   {SDLK_DELETE, 46},   {SDLK_KP_0, 96},     {SDLK_KP_1, 97},
    {SDLK_KP_2, 98},     {SDLK_KP_3, 99},     {SDLK_KP_4, 100},    {SDLK_KP_5, 101},
    {SDLK_KP_6, 102},    {SDLK_KP_7, 103},    {SDLK_KP_8, 104},    {SDLK_KP_9, 105},
    {SDLK_F1, 0x70},     {SDLK_F2, 0x71},     {SDLK_F3, 0x72},     {SDLK_F4, 0x73},
    {SDLK_F5, 0x74},     {SDLK_F6, 0x75},     {SDLK_F7, 0x76},     {SDLK_F8, 0x77},
    {SDLK_F9, 0x78},     {SDLK_F10, 0x79},    {SDLK_F11, 0x7A},    {SDLK_F12, 0x7B},
};

}  // namespace

int virtualKeyOf(int keycode) {
    // SDL's letter keycodes are the lower-case characters: SDLK_c is 2 past SDLK_a and gives 'C'.
    if (keycode >= SDLK_a && keycode <= SDLK_z) return 'A' + (keycode - SDLK_a);
    if (keycode >= SDLK_0 && keycode <= SDLK_9) return '0' + (keycode - SDLK_0);
    for (const KeyPair& key : kKeys)
        if (key.sdl == keycode) return key.vk;
    return 0;
}

}  // namespace platform::sdl
