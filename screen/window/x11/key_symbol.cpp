// The keysym of a key event. Supports: the keyboard map the server holds at
// the event. Does not support: keyboards other than the core keyboard.
#include "screen/window/x11/key_symbol.h"

#include <X11/XKBlib.h>
#include <X11/Xutil.h>

#include <cstring>
#include <string>
#include <string_view>

namespace screen::window {
namespace {

// The key's keysym with the modifiers of this state.
KeySym keysym_in_state(XKeyEvent event, unsigned state) {
  event.state = state;
  KeySym keysym = NoSymbol;
  char text[8];
  XLookupString(&event, text, sizeof text, &keysym, nullptr);
  return keysym;
}

// Keysyms of characters beyond Latin-1: the legacy sets from Latin-2 to the
// currency signs, and the Unicode keysyms.
bool is_character_beyond_latin1(KeySym keysym) {
  return (keysym >= 0x100 && keysym <= 0x20FF) || (keysym >= 0x1000100 && keysym <= 0x110FFFF);
}

// What the key with this XKB name gives on the US layout without Shift;
// 0 for a key outside the typing block.
char us_character(std::string_view key_name) {
  struct Row {
    std::string_view prefix;      // the names are the prefix and 01, 02, ...
    std::string_view characters;  // from the left
  };
  constexpr Row rows[] = {
      {"AE", "1234567890-="}, {"AD", "qwertyuiop[]"}, {"AC", "asdfghjkl;'"}, {"AB", "zxcvbnm,./"}};
  if (key_name == "TLDE") return '`';
  if (key_name == "BKSL") return '\\';
  if (key_name == "LSGT") return '<';
  if (key_name.size() != 4) return 0;
  for (const Row& row : rows) {
    if (key_name.substr(0, 2) != row.prefix) continue;
    const int column = (key_name[2] - '0') * 10 + (key_name[3] - '0');
    if (column >= 1 && column <= static_cast<int>(row.characters.size())) {
      return row.characters[static_cast<std::size_t>(column - 1)];
    }
  }
  return 0;
}

// The XKB name of the key ("AC01"), read from the server: only for the rare
// keys that need it, so the name is always that of the current map.
std::string key_name(Display* display, unsigned keycode) {
  XkbDescPtr keyboard = XkbGetMap(display, 0, XkbUseCoreKbd);
  if (keyboard == nullptr) return {};
  std::string name;
  if (XkbGetNames(display, XkbKeyNamesMask, keyboard) == Success && keyboard->names != nullptr &&
      keycode >= keyboard->min_key_code && keycode <= keyboard->max_key_code) {
    const char* stored = keyboard->names->keys[keycode].name;
    name.assign(stored, strnlen(stored, XkbKeyNameLength));
  }
  XkbFreeKeyboard(keyboard, 0, True);
  return name;
}

// What the key gives on the US layout, as a keysym: a letter in the case of
// the keysym it gives now.
KeySym us_keysym(const XKeyEvent& event, KeySym typed) {
  const char character = us_character(key_name(event.display, event.keycode));
  if (character == 0) return NoSymbol;
  KeySym lower = NoSymbol, upper = NoSymbol;
  XConvertCase(typed, &lower, &upper);
  const bool capital = typed == upper && lower != upper;
  XConvertCase(static_cast<KeySym>(character), &lower, &upper);
  return capital ? upper : lower;
}

}  // namespace

unsigned long key_symbol(const XKeyEvent& event) {
  const unsigned group_only = XkbBuildCoreState(0, XkbGroupForCoreState(event.state));
  const KeySym first_level = keysym_in_state(event, group_only);
  if (IsModifierKey(first_level)) return first_level;
  const KeySym typed = keysym_in_state(event, event.state & ~static_cast<unsigned>(ControlMask));
  return is_character_beyond_latin1(typed) ? us_keysym(event, typed) : typed;
}

}  // namespace screen::window
