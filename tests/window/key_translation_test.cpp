// The keyboard's keys as the runtime stores them, through the real key path:
// real key events under Xvfb, read by the X connection, translated and
// paired by the router, entered into the real runtime's key stores.
#include "screen/window/x11/key_translation.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "screen/key_codes.h"
#include "screen/runtime.h"
#include "screen/window/x11/key_router.h"
#include "screen/window/x11/x_key_watch.h"
#include "screen/window_platform.h"
#include "tests/window/x_session.h"

namespace screen::window {
namespace {

namespace k = screen::keys;
using window_test::patience;

// One real key event: the key by its keysym name, down or up.
struct Stroke {
  std::string key;
  bool down;
};

// What reached the key stores.
struct Stored {
  std::vector<int> entries;  // the key-event ring, oldest first
  std::string buffered;      // the character buffer's keys, one after another
};

// The key whose tap ends every sequence, so that the test knows the X
// connection has handed over everything before it; no case uses it.
constexpr const char* end_marker = "Shift_R";

class RealKeyPath : public testing::Test {
 protected:
  // The key watch connects to the display that DISPLAY names.
  RealKeyPath() { setenv("DISPLAY", server_.display_name().c_str(), 1); }

  // Makes the key events on a fresh runtime and key path, and reads back
  // what the stores hold.
  Stored type(const std::vector<Stroke>& strokes) {
    WindowPlatform platform;
    Runtime runtime(platform);
    KeyRouter router(runtime, platform.error_prompt());
    XKeyWatch watch;
    if (!watch.open()) {
      ADD_FAILURE() << "the key watch cannot connect";
      return {};
    }
    watch.watch(window_.id());
    for (const Stroke& stroke : strokes) {
      stroke.down ? client_.press(stroke.key.c_str()) : client_.release(stroke.key.c_str());
    }
    client_.tap(end_marker);
    Stored stored;
    const std::vector<int> marker = {k::right_shift, -k::right_shift};
    // The poll does not block, so each round that finds the marker missing
    // sleeps a millisecond: a spin would keep Xvfb, which makes the events,
    // from a core on a busy machine.
    const auto give_up = std::chrono::steady_clock::now() + patience;
    while (stored.entries.size() < 2 ||
           !std::equal(marker.begin(), marker.end(), stored.entries.end() - 2)) {
      if (std::chrono::steady_clock::now() > give_up) {
        ADD_FAILURE() << "the end marker never arrived";
        return stored;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      watch.poll(router);
      for (int code = runtime.pop_key_event(); code != 0; code = runtime.pop_key_event()) {
        stored.entries.push_back(code);
      }
    }
    stored.entries.resize(stored.entries.size() - 2);
    for (std::string key = runtime.take_buffered_key(); !key.empty();
         key = runtime.take_buffered_key()) {
      stored.buffered += key;
    }
    return stored;
  }

  window_test::XvfbServer server_;
  window_test::XClient client_{server_.display_name()};
  window_test::FocusedWindow window_{server_.display_name()};
};

// The buffered text of an extended key: 0, then its scan code.
std::string extended_text(int code) { return std::string(1, '\0') + static_cast<char>(code / 256); }

TEST_F(RealKeyPath, EachKeyWithItsModifiersEntersItsCodeAndThePressesNegationOnRelease) {
  // Modifier keys held around the key, and what they enter themselves.
  const std::map<std::string, int> modifier_codes = {{"Shift_L", k::left_shift},
                                                     {"Control_L", k::left_ctrl},
                                                     {"Control_R", k::right_ctrl},
                                                     {"Alt_L", k::left_alt},
                                                     {"Alt_R", k::right_alt}};
  struct Case {
    std::string key;
    std::vector<std::string> held;
    int press;    // not_entered: no entry
    int release;  // not_entered: no entry
    std::string buffered;
  };
  const std::vector<std::string> ctrl = {"Control_L"}, ctrl_shift = {"Control_L", "Shift_L"};
  std::vector<Case> cases = {
      {"a", {}, 'a', -'a', "a"},
      {"a", {"Shift_L"}, 'A', -'A', "A"},
      {"x", {"Alt_L"}, 'x', -'x', "x"},
      // The control characters of Ctrl+H, Ctrl+I and Ctrl+M are not Backspace, Tab and Enter.
      {"BackSpace", {}, k::backspace, -k::backspace, "\b"},
      {"Tab", {}, k::tab, -k::tab, "\t"},
      {"Tab", {"Shift_L"}, k::tab, -k::tab, "\t"},
      {"Return", {}, k::enter, -k::enter, "\r"},
      {"KP_Enter", {}, k::enter, -k::enter, "\r"},
      {"Escape", {}, k::escape, -k::escape, "\x1b"},
      // Ctrl's own codes: 10 arrives as 13, 127 as the Delete key.
      {"j", ctrl, k::enter, -k::enter, "\r"},
      {"j", ctrl_shift, k::enter, -k::enter, "\r"},
      {"Return", ctrl, k::enter, -k::enter, "\r"},
      {"Return", {"Control_R"}, k::enter, -k::enter, "\r"},
      {"BackSpace", ctrl, 21248, -21248, extended_text(21248)},
      {"Delete", {}, 21248, -21248, extended_text(21248)},
      {"Delete", ctrl, 21248, -21248, extended_text(21248)},
      // Keys that make the character 0 or another control character with Ctrl.
      {"space", ctrl, ' ', -' ', " "},
      {"2", ctrl, '2', -'2', "2"},
      {"2", ctrl_shift, '@', -'@', "@"},
      {"6", ctrl_shift, '^', -'^', "^"},
      {"8", ctrl, '8', -'8', "8"},
      {"bracketleft", ctrl, '[', -'[', "["},
      {"minus", ctrl, '-', -'-', "-"},
      // Extended keys, the keypad with Num Lock off among them.
      {"KP_5", {}, 19456, -19456, extended_text(19456)},
      {"KP_7", {}, k::home, -k::home, extended_text(k::home)},
      {"KP_Delete", {}, k::del, -k::del, extended_text(k::del)},
      {"KP_Multiply", {}, '*', -'*', "*"},
      {"F1", {}, k::f1, -k::f1, extended_text(k::f1)},
      {"F10", {}, k::f10, -k::f10, extended_text(k::f10)},
      {"F12", ctrl, k::f12, -k::f12, extended_text(k::f12)},
      {"Up", {}, k::up, -k::up, extended_text(k::up)},
      {"Next", {}, k::page_down, -k::page_down, extended_text(k::page_down)},
      {"Insert", {}, k::insert, -k::insert, extended_text(k::insert)},
      // Modifier keys alone, and keys that enter nothing.
      {"Control_R", {}, k::right_ctrl, -k::right_ctrl, ""},
      {"Alt_R", {}, k::right_alt, -k::right_alt, ""},
      // Shift and Alt in either order: Alt at Shift's level is still Alt.
      {"Alt_L", {"Shift_L"}, k::left_alt, -k::left_alt, ""},
      {"Alt_R", {"Shift_L"}, k::right_alt, -k::right_alt, ""},
      {"Shift_L", {"Alt_L"}, k::left_shift, -k::left_shift, ""},
      {"Shift_L", {"Alt_R"}, k::left_shift, -k::left_shift, ""},
      {"Return", {"Alt_L"}, not_entered, not_entered, ""},
      {"Super_L", {}, not_entered, not_entered, ""},
  };
  for (char letter = 'a'; letter <= 'z'; ++letter) {
    if (letter == 'j') continue;  // Ctrl+J is Enter, above
    const char capital = static_cast<char>(letter - 'a' + 'A');
    cases.push_back({std::string(1, letter), ctrl, letter, -letter, std::string(1, letter)});
    cases.push_back(
        {std::string(1, letter), ctrl_shift, capital, -capital, std::string(1, capital)});
  }

  for (const Case& c : cases) {
    std::vector<Stroke> strokes;
    std::vector<int> entries;
    for (const std::string& held : c.held) {
      strokes.push_back({held, true});
      entries.push_back(modifier_codes.at(held));
    }
    strokes.push_back({c.key, true});
    strokes.push_back({c.key, false});
    if (c.press != not_entered) entries.push_back(c.press);
    if (c.release != not_entered) entries.push_back(c.release);
    for (auto held = c.held.rbegin(); held != c.held.rend(); ++held) {
      strokes.push_back({*held, false});
      entries.push_back(-modifier_codes.at(*held));
    }
    const Stored stored = type(strokes);
    std::string what = c.key;
    for (const std::string& held : c.held) what = held + "+" + what;
    EXPECT_EQ(stored.entries, entries) << what;
    EXPECT_EQ(stored.buffered, c.buffered) << what;
  }
}

TEST_F(RealKeyPath, LockKeysEnterTheirCodesAndChangeTheKeysTheyLock) {
  struct Case {
    const char* what;
    std::vector<Stroke> strokes;
    std::vector<int> entries;
    std::string buffered;
  };
  // Each sequence leaves the lock as it found it.
  const std::vector<Case> cases = {
      {"Caps Lock makes a capital",
       {{"Caps_Lock", true},
        {"Caps_Lock", false},
        {"a", true},
        {"a", false},
        {"Caps_Lock", true},
        {"Caps_Lock", false}},
       {k::caps_lock, -k::caps_lock, 'A', -'A', k::caps_lock, -k::caps_lock},
       "A"},
      {"Num Lock makes keypad 5 a digit",
       {{"Num_Lock", true},
        {"Num_Lock", false},
        {"KP_5", true},
        {"KP_5", false},
        {"Num_Lock", true},
        {"Num_Lock", false}},
       {k::num_lock, -k::num_lock, '5', -'5', k::num_lock, -k::num_lock},
       "5"},
      {"Caps Lock leaves Ctrl's letters to Shift",
       {{"Caps_Lock", true},
        {"Caps_Lock", false},
        {"Control_L", true},
        {"a", true},
        {"a", false},
        {"Shift_L", true},
        {"a", true},
        {"a", false},
        {"Shift_L", false},
        {"Control_L", false},
        {"Caps_Lock", true},
        {"Caps_Lock", false}},
       {k::caps_lock, -k::caps_lock, k::left_ctrl, 'a', -'a', k::left_shift, 'A', -'A',
        -k::left_shift, -k::left_ctrl, k::caps_lock, -k::caps_lock},
       "aA"},
      {"Scroll Lock",
       {{"Scroll_Lock", true},
        {"Scroll_Lock", false},
        {"Scroll_Lock", true},
        {"Scroll_Lock", false}},
       {k::scroll_lock, -k::scroll_lock, k::scroll_lock, -k::scroll_lock},
       ""},
  };
  for (const Case& c : cases) {
    const Stored stored = type(c.strokes);
    EXPECT_EQ(stored.entries, c.entries) << c.what;
    EXPECT_EQ(stored.buffered, c.buffered) << c.what;
  }
}

// Letters the character set lacks enter the character of the same key on
// the US layout, in the letter's case.
TEST_F(RealKeyPath, LettersTheCharacterSetLacksEnterWhatTheirKeyGivesOnTheUsLayout) {
  struct Case {
    const char* layout;
    std::vector<Stroke> strokes;
    std::vector<int> entries;
    std::string buffered;
  };
  const std::vector<Case> cases = {
      {"ru", {{"Cyrillic_ef", true}, {"Cyrillic_ef", false}}, {'a', -'a'}, "a"},
      {"ru",
       {{"Shift_L", true}, {"Cyrillic_ef", true}, {"Cyrillic_ef", false}, {"Shift_L", false}},
       {k::left_shift, 'A', -'A', -k::left_shift},
       "A"},
      {"ru",
       {{"Caps_Lock", true},
        {"Caps_Lock", false},
        {"Cyrillic_ef", true},
        {"Cyrillic_ef", false},
        {"Caps_Lock", true},
        {"Caps_Lock", false}},
       {k::caps_lock, -k::caps_lock, 'A', -'A', k::caps_lock, -k::caps_lock},
       "A"},
      {"ru",
       {{"Control_L", true}, {"Cyrillic_ef", true}, {"Cyrillic_ef", false}, {"Control_L", false}},
       {k::left_ctrl, 'a', -'a', -k::left_ctrl},
       "a"},
      // A Czech letter beyond Latin-1 on the digit row: the key's US digit.
      {"cz", {{"ecaron", true}, {"ecaron", false}}, {'2', -'2'}, "2"},
  };
  for (const Case& c : cases) {
    client_.set_keyboard_layout(c.layout);
    const Stored stored = type(c.strokes);
    std::string what = c.layout;
    for (const Stroke& stroke : c.strokes) what += " " + stroke.key + (stroke.down ? "v" : "^");
    EXPECT_EQ(stored.entries, c.entries) << what;
    EXPECT_EQ(stored.buffered, c.buffered) << what;
  }
}

}  // namespace
}  // namespace screen::window
