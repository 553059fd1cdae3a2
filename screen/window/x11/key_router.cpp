// Key events to the runtime. Supports: pairing, Pause, stop and the error
// box. Does not support: calls from a thread other than the window's.
#include "screen/window/x11/key_router.h"

namespace screen::window {

KeyRouter::KeyRouter(Runtime& runtime, ErrorPrompt& error_prompt)
    : runtime_(runtime), error_prompt_(error_prompt) {}

void KeyRouter::key_down(int keycode, unsigned long keysym, Modifiers held) {
  const KeyMeaning meaning = key_meaning(keysym, held);
  switch (meaning.action) {
    case KeyMeaning::Action::pause:
      // While the error box is shown it takes Pause too, as it takes every key.
      if (!error_prompt_.take_key(not_entered)) runtime_.request_pause();
      return;
    case KeyMeaning::Action::stop:
      stop();
      return;
    case KeyMeaning::Action::enter:
      break;
  }
  const int code = meaning.code;
  const bool entered =
      code != not_entered && !error_prompt_.take_key(code) && runtime_.key_pressed(code);
  held_.pressed(keycode, entered ? code : not_entered);
}

void KeyRouter::key_up(int keycode, unsigned long keysym, Modifiers held) {
  // A key pressed before the window had the keyboard was not seen down: its
  // release enters what the key gives now.
  const int code = held_.released(keycode).value_or(key_meaning(keysym, held).code);
  if (code != not_entered) runtime_.key_released(code);
}

void KeyRouter::stop() { request_stop(error_prompt_, runtime_); }

}  // namespace screen::window
