#pragma once
// SDL's keys as the game's key codes (Windows virtual-key codes): letters 'A'..'Z' and
// digits '0'..'9' by their upper-case character, F1..F12 0x70..0x7B, Esc 27, Enter 13
// (the keypad's too), Space 32, Backspace 8, Tab 9, arrows 37..40, Shift 16, Ctrl 17,
// Alt 18, Page Up/Down 33/34, End 35, Home 36, Insert 45, Delete 46, keypad digits
// 96..105. Other keys have none (0).

namespace platform::sdl {

// `keycode` is an SDL_Keycode.
int virtualKeyOf(int keycode);

}  // namespace platform::sdl
