#pragma once
// What freeglut's key callbacks mean as the runtime's key codes.
// Supports: characters 1-255, Ctrl+letter as the letter, Ctrl+Enter as
// Enter, the Delete key, F1-F12, the cursor block, and the modifier keys
// pressed alone (freeglut's special keys 112-117).
// Does not support: Alt+Enter (never entered), the Super keys, keypad Begin;
// Caps Lock, Num Lock, Scroll Lock, Pause and Break never reach freeglut and
// are read from the second X connection instead (x_key_watch.h).
namespace screen::window {

// No key code: the key is not entered into the stores.
inline constexpr int not_entered = 0;

struct Modifiers {
  bool shift = false;  // either Shift key held
  bool ctrl = false;   // either Ctrl key held
  bool alt = false;    // either Alt key held
};

// The code to enter for freeglut's keyboard value, or not_entered.
int character_code(unsigned char value, Modifiers held);

// The code to enter for freeglut's special key, or not_entered.
int special_code(int glut_key);

// The keysym of the key that typed a keyboard value, whatever the modifiers
// were: the same for the value seen at a key's press and at its release.
unsigned long character_keysym(unsigned char value);

}  // namespace screen::window
