// Key events to the runtime. Supports: pairing, Pause, stop and the error
// box. Does not support: calls from a thread other than the window's.
#include "screen/window/key_router.h"

namespace screen::window {
namespace {
// Identities of the keys that have no X keycode from the caller, kept apart
// from keycodes (below 256).
constexpr int special_key_identity = 0x10000;
constexpr int watched_key_identity = 0x20000;
}  // namespace

KeyRouter::KeyRouter(Runtime& runtime, ErrorPrompt& error_prompt)
    : runtime_(runtime), error_prompt_(error_prompt) {}

void KeyRouter::character_down(unsigned char value, Modifiers held, int physical_key) {
  down(physical_key, character_code(value, held));
}

void KeyRouter::character_up(unsigned char value, Modifiers held, int physical_key) {
  up(physical_key, character_code(value, held));
}

void KeyRouter::special_down(int glut_key) {
  down(special_key_identity + glut_key, special_code(glut_key));
}

void KeyRouter::special_up(int glut_key) {
  up(special_key_identity + glut_key, special_code(glut_key));
}

void KeyRouter::watched_down(WatchedKey key) {
  switch (key.kind) {
    case WatchedKey::Kind::lock:
      down(watched_key_identity + key.code, key.code);
      return;
    case WatchedKey::Kind::pause:
      // While the error box is shown it takes Pause too, as it takes every key.
      if (error_prompt_.take_key(not_entered)) return;
      runtime_.request_pause();
      pause_pending_ = true;
      return;
    case WatchedKey::Kind::stop:
      stop();
      return;
    case WatchedKey::Kind::other:
      return;
  }
}

void KeyRouter::watched_up(WatchedKey key) {
  if (key.kind == WatchedKey::Kind::lock) up(watched_key_identity + key.code, key.code);
}

void KeyRouter::stop() {
  error_prompt_.cancel();
  runtime_.request_stop();
}

void KeyRouter::down(int physical_key, int code) {
  if (code == not_entered || error_prompt_.take_key(code)) {
    held_.pressed(physical_key, not_entered);
    return;
  }
  runtime_.key_pressed(code);
  held_.pressed(physical_key, pause_pending_ ? not_entered : code);
  pause_pending_ = false;
}

void KeyRouter::up(int physical_key, int code_when_not_held) {
  const int code = held_.released(physical_key).value_or(code_when_not_held);
  if (code != not_entered) runtime_.key_released(code);
}

}  // namespace screen::window
