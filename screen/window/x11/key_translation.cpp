// X keysyms to key codes. Supports: the keys listed in key_translation.h.
// Does not support: keysyms beyond Latin-1 (key_symbol.h turns the letters
// among them into the US layout's characters).
//
// The codes come from the key's keysym, not from freeglut's character value:
// freeglut gives the control character a key makes with Ctrl, which cannot
// tell Backspace from Ctrl+H (8), Tab from Ctrl+I (9), Enter from Ctrl+M (13),
// Ctrl+Enter from Ctrl+J (10) or the Delete character from Ctrl+8 (127); it
// gives 0 for Ctrl+Space, Ctrl+2 and Ctrl+Shift+2, and nothing at all for
// keypad 5 with Num Lock off (keysym KP_Begin).
#include "screen/window/x11/key_translation.h"

#include <X11/keysym.h>

#include "screen/key_codes.h"

namespace screen::window {
namespace {

constexpr int keypad_begin = keys::extended(76);  // keypad 5 with Num Lock off

KeyMeaning entered(int code) { return {KeyMeaning::Action::enter, code}; }

// The codes Ctrl changes: the PC keyboard makes 10 with Ctrl+Enter and
// Ctrl+J and 127 with Ctrl+Backspace, which arrive as 13 and as the Delete
// key's code; it makes 1 to 26 with Ctrl+letter whatever Caps Lock says,
// which arrive as the letter, a capital only with Shift.
int code_with_ctrl(int code, bool shift) {
  if (code == 'j' || code == 'J') return keys::enter;
  if (code == keys::backspace) return keys::del;
  const bool lower = code >= 'a' && code <= 'z', upper = code >= 'A' && code <= 'Z';
  if (!lower && !upper) return code;
  const int letter = lower ? code - 'a' : code - 'A';
  return (shift ? 'A' : 'a') + letter;
}

// The code of a key that yields a character, an extended code or a
// modifier code, whatever Ctrl and Alt are.
int plain_code(unsigned long keysym) {
  // Latin-1 keysyms are the characters themselves.
  if ((keysym >= XK_space && keysym <= XK_asciitilde) ||
      (keysym >= XK_nobreakspace && keysym <= XK_ydiaeresis)) {
    return static_cast<int>(keysym);
  }
  // The keypad's digits and operators are their characters plus 0xFF80.
  if ((keysym >= XK_KP_Multiply && keysym <= XK_KP_9) || keysym == XK_KP_Equal) {
    return static_cast<int>(keysym - 0xFF80);
  }
  if (keysym >= XK_F1 && keysym <= XK_F10) {
    return keys::f1 + static_cast<int>(keysym - XK_F1) * keys::extended(1);
  }
  switch (keysym) {
    case XK_BackSpace:
      return keys::backspace;
    case XK_Tab:
    case XK_ISO_Left_Tab:  // Shift+Tab
    case XK_KP_Tab:
      return keys::tab;
    case XK_Return:
    case XK_KP_Enter:
      return keys::enter;
    case XK_Escape:
      return keys::escape;
    case XK_KP_Space:
      return keys::space;
    case XK_F11:
      return keys::f11;
    case XK_F12:
      return keys::f12;
    case XK_Home:
    case XK_KP_Home:
      return keys::home;
    case XK_Up:
    case XK_KP_Up:
      return keys::up;
    case XK_Prior:
    case XK_KP_Prior:
      return keys::page_up;
    case XK_Left:
    case XK_KP_Left:
      return keys::left;
    case XK_KP_Begin:
      return keypad_begin;
    case XK_Right:
    case XK_KP_Right:
      return keys::right;
    case XK_End:
    case XK_KP_End:
      return keys::end;
    case XK_Down:
    case XK_KP_Down:
      return keys::down;
    case XK_Next:
    case XK_KP_Next:
      return keys::page_down;
    case XK_Insert:
    case XK_KP_Insert:
      return keys::insert;
    case XK_Delete:
    case XK_KP_Delete:
      return keys::del;
    case XK_Shift_L:
      return keys::left_shift;
    case XK_Shift_R:
      return keys::right_shift;
    case XK_Control_L:
      return keys::left_ctrl;
    case XK_Control_R:
      return keys::right_ctrl;
    case XK_Alt_L:
      return keys::left_alt;
    case XK_Alt_R:
      return keys::right_alt;
    case XK_Caps_Lock:
      return keys::caps_lock;
    case XK_Num_Lock:
      return keys::num_lock;
    case XK_Scroll_Lock:
      return keys::scroll_lock;
    default:
      return not_entered;
  }
}

}  // namespace

KeyMeaning key_meaning(unsigned long keysym, Modifiers held) {
  switch (keysym) {
    // On PC keyboards Break is Ctrl+Pause: one key, told apart by Ctrl.
    case XK_Pause:
      return {held.ctrl ? KeyMeaning::Action::stop : KeyMeaning::Action::pause, not_entered};
    case XK_Break:
      return {KeyMeaning::Action::stop, not_entered};
    case XK_Return:
    case XK_KP_Enter:
      if (held.alt) return entered(not_entered);  // Alt+Enter is kept from the game
      break;
    default:
      break;
  }
  const int code = plain_code(keysym);
  return entered(held.ctrl ? code_with_ctrl(code, held.shift) : code);
}

}  // namespace screen::window
