#pragma once
// The key codes of the key-event ring: 1 to 255 for characters, the PC scan
// code times 256 for extended keys, codes above 65535 for lock and modifier
// keys, which enter the ring only (never the character buffer). A release is
// entered as the negated code.
namespace screen::keys {

inline constexpr int backspace = 8;
inline constexpr int tab = 9;
inline constexpr int enter = 13;
inline constexpr int escape = 27;
inline constexpr int space = 32;

constexpr int extended(int scan_code) { return scan_code * 256; }
inline constexpr int f1 = extended(59);  // F1 to F10 are scan codes 59 to 68
inline constexpr int f10 = extended(68);
inline constexpr int f11 = extended(133);
inline constexpr int f12 = extended(134);
inline constexpr int home = extended(71);
inline constexpr int up = extended(72);
inline constexpr int page_up = extended(73);
inline constexpr int left = extended(75);
inline constexpr int right = extended(77);
inline constexpr int end = extended(79);
inline constexpr int down = extended(80);
inline constexpr int page_down = extended(81);
inline constexpr int insert = extended(82);
inline constexpr int del = extended(83);

// Lock and modifier keys: 65536 plus the scan code, plus 128 for the keys of
// the right-hand side that share a scan code with the left.
constexpr int modifier(int scan_code) { return 65536 + scan_code; }
inline constexpr int left_shift = modifier(42);
inline constexpr int right_shift = modifier(54);
inline constexpr int left_ctrl = modifier(29);
inline constexpr int right_ctrl = modifier(128 + 29);
inline constexpr int left_alt = modifier(56);
inline constexpr int right_alt = modifier(128 + 56);
inline constexpr int caps_lock = modifier(58);
inline constexpr int num_lock = modifier(69);
inline constexpr int scroll_lock = modifier(70);

constexpr bool is_character(int code) { return code >= 1 && code <= 255; }
constexpr bool is_extended(int code) { return code >= 256 && code <= 65535 && code % 256 == 0; }

}  // namespace screen::keys
