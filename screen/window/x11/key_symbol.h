#pragma once
// The one keysym that stands for a key event, as key_meaning takes it: the
// key's symbol as Shift, Caps Lock and Num Lock make it, Ctrl left out, with
// two exceptions that keep keys the game relies on from entering nothing:
// - a key that is Shift, Ctrl, Alt or a lock key at its first level is that
//   key at every level (the default map gives Alt as Meta at Shift's level);
// - a key that gives a character beyond Latin-1 (a Cyrillic letter, or Czech
//   e with caron) gives what the same key gives on the US layout instead, in
//   the letter's case, so that every letter key counts as a key.
// Supports: any XKB layout and group, the keys of the typing block by their
// XKB names (TLDE, AE01 to AB10, BKSL, LSGT).
// Does not support: other keys beyond Latin-1, which enter nothing; an X
// server without XKB key names.
#include <X11/Xlib.h>

namespace screen::window {

unsigned long key_symbol(const XKeyEvent& event);

}  // namespace screen::window
