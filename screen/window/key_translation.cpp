// freeglut values to key codes. Supports: the keys listed in
// key_translation.h. Does not support: keyboard layouts beyond Latin-1.
#include "screen/window/key_translation.h"

#include <GL/freeglut.h>
#include <X11/keysym.h>

#include "screen/key_codes.h"

namespace screen::window {
namespace {
// What freeglut reports for the keys that have no character of their own,
// and for Ctrl held with a letter (1 for a to 26 for z).
constexpr unsigned char ctrl_a = 1, ctrl_z = 26;
constexpr unsigned char ctrl_enter = 10;
constexpr unsigned char delete_key = 127;

bool is_ctrl_letter(unsigned char value) { return value >= ctrl_a && value <= ctrl_z; }
}  // namespace

int character_code(unsigned char value, Modifiers held) {
  // GLUT reports Backspace as 8 and Tab as 9, the same values as Ctrl+H and
  // Ctrl+I, so those two Ctrl letters arrive as Backspace and Tab. Enter is
  // 13 (Ctrl+M likewise), Ctrl+Enter is 10 (Ctrl+J likewise).
  switch (value) {
    case 0:
      return not_entered;
    case keys::backspace:
    case keys::tab:
    case keys::escape:
      return value;
    case keys::enter:
      return held.alt ? not_entered : keys::enter;  // Alt+Enter is kept from the game
    case ctrl_enter:
      return keys::enter;
    case delete_key:
      return keys::del;
    default:
      break;
  }
  if (is_ctrl_letter(value)) return (held.shift ? 'A' : 'a') + value - ctrl_a;
  return value;
}

int special_code(int glut_key) {
  if (glut_key >= GLUT_KEY_F1 && glut_key <= GLUT_KEY_F10) {
    return keys::f1 + (glut_key - GLUT_KEY_F1) * keys::extended(1);
  }
  switch (glut_key) {
    case GLUT_KEY_F11:
      return keys::f11;
    case GLUT_KEY_F12:
      return keys::f12;
    case GLUT_KEY_LEFT:
      return keys::left;
    case GLUT_KEY_UP:
      return keys::up;
    case GLUT_KEY_RIGHT:
      return keys::right;
    case GLUT_KEY_DOWN:
      return keys::down;
    case GLUT_KEY_PAGE_UP:
      return keys::page_up;
    case GLUT_KEY_PAGE_DOWN:
      return keys::page_down;
    case GLUT_KEY_HOME:
      return keys::home;
    case GLUT_KEY_END:
      return keys::end;
    case GLUT_KEY_INSERT:
      return keys::insert;
    case GLUT_KEY_DELETE:
      return keys::del;
    case GLUT_KEY_SHIFT_L:
      return keys::left_shift;
    case GLUT_KEY_SHIFT_R:
      return keys::right_shift;
    case GLUT_KEY_CTRL_L:
      return keys::left_ctrl;
    case GLUT_KEY_CTRL_R:
      return keys::right_ctrl;
    case GLUT_KEY_ALT_L:
      return keys::left_alt;
    case GLUT_KEY_ALT_R:
      return keys::right_alt;
    default:
      return not_entered;  // Num Lock comes from the X connection
  }
}

unsigned long character_keysym(unsigned char value) {
  switch (value) {
    case keys::backspace:
      return XK_BackSpace;
    case keys::tab:
      return XK_Tab;
    case keys::enter:
    case ctrl_enter:
      return XK_Return;
    case keys::escape:
      return XK_Escape;
    case delete_key:
      return XK_Delete;
    default:
      break;
  }
  if (is_ctrl_letter(value)) return XK_a + (value - ctrl_a);
  if (value >= 'A' && value <= 'Z') return XK_a + (value - 'A');
  return value;  // Latin-1 keysyms are the characters themselves
}

}  // namespace screen::window
