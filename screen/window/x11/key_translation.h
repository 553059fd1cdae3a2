#pragma once
// What a key of the window's keyboard enters into the runtime's key stores,
// from the key's X keysym. Supports: Latin-1 characters, Backspace, Tab,
// Enter, Esc, the Delete key, F1-F12, the cursor block and the keypad (either
// Num Lock state), Shift, Ctrl, Alt and the lock keys as entries of their
// own, Ctrl+letter as the letter in Shift's case (Caps Lock left out), Pause
// and Break.
// Does not support: other keys (the Super and Menu keys, Print, F13 on,
// multimedia keys, keysyms beyond Latin-1), which enter nothing; Alt+Enter,
// which is kept from the game.
namespace screen::window {

// No key code: the key is not entered into the stores.
inline constexpr int not_entered = 0;

struct Modifiers {
  bool ctrl = false;   // either Ctrl key held
  bool alt = false;    // either Alt key held
  bool shift = false;  // either Shift key held
};

struct KeyMeaning {
  enum class Action { enter, pause, stop };
  Action action = Action::enter;  // what a press of the key does
  int code = not_entered;         // the code entered at press and release (enter only)
};

// What the key does. keysym is the key's symbol as Shift, Caps Lock and
// Num Lock make it, but with Ctrl left out of the state (key_symbol.h): a
// key held with Ctrl enters what it enters without Ctrl, apart from the few
// keys Ctrl changes.
KeyMeaning key_meaning(unsigned long keysym, Modifiers held);

}  // namespace screen::window
