#pragma once
// Takes the window thread's key events, from freeglut's callbacks and from
// the second X connection, to the runtime: presses and paired releases into
// the key stores, Pause and stop requests, and the error box's answers.
// Supports: every press getting the release of the code it entered; keys
// that enter nothing (Alt+Enter, an answer to the error box, the key that
// ends a pause) entering no release either; the error box taking every key press while it is shown.
// Does not support: being called from more than one thread (the key stores
// have one writer: the window thread).
#include "screen/runtime.h"
#include "screen/window/error_prompt.h"
#include "screen/window/held_keys.h"
#include "screen/window/key_translation.h"
#include "screen/window/watched_keys.h"

namespace screen::window {

class KeyRouter {
 public:
  KeyRouter(Runtime& runtime, ErrorPrompt& error_prompt);

  // freeglut's keyboard callbacks: value as freeglut gives it, the
  // modifiers held then, and the identity of the key that typed it (its X
  // keycode, or anything else the same at press and release).
  void character_down(unsigned char value, Modifiers held, int physical_key);
  void character_up(unsigned char value, Modifiers held, int physical_key);
  // freeglut's special-key callbacks.
  void special_down(int glut_key);
  void special_up(int glut_key);
  // A key of the second X connection.
  void watched_down(WatchedKey key);
  void watched_up(WatchedKey key);
  // Closing the window and Ctrl+Break: the game parks, the program ends.
  void stop();

 private:
  void down(int physical_key, int code);
  void up(int physical_key, int code_when_not_held);

  Runtime& runtime_;
  ErrorPrompt& error_prompt_;
  HeldKeys held_;               // what each held key's press entered
  bool pause_pending_ = false;  // the next press ends a pause: the runtime consumes it
};

}  // namespace screen::window
