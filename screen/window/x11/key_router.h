#pragma once
// Takes the window's key events, as the X connection reads them, to the
// runtime: presses and paired releases into the key stores, Pause and stop
// requests, and the error box's answers.
// Supports: every press getting the release of the code it entered; keys
// that enter nothing (Alt+Enter, an answer to the error box, the key that
// ends a pause) entering no release either; a held key's repeats entering
// its press again; the error box taking every key press while it is shown.
// Does not support: being called from more than one thread (the key stores
// have one writer: the window thread).
#include "screen/error_prompt.h"
#include "screen/held_keys.h"
#include "screen/runtime.h"
#include "screen/window/x11/key_translation.h"

namespace screen::window {

class KeyRouter {
 public:
  KeyRouter(Runtime& runtime, ErrorPrompt& error_prompt);

  // A key event: the key's X keycode (the same at press and release,
  // whatever the modifiers), its keysym (key_symbol.h) and the modifiers
  // held.
  void key_down(int keycode, unsigned long keysym, Modifiers held);
  void key_up(int keycode, unsigned long keysym, Modifiers held);
  // Closing the window and Ctrl+Break: the game parks, the program ends.
  void stop();

 private:
  Runtime& runtime_;
  ErrorPrompt& error_prompt_;
  HeldKeys held_;  // what each held key's press entered
};

}  // namespace screen::window
