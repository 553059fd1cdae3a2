// Keys from freeglut and the second X connection as the runtime receives
// them: translated codes, releases paired with their presses, and the keys
// that enter nothing.
#include "screen/window/key_router.h"

#include <GL/freeglut.h>
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <thread>
#include <variant>
#include <vector>

#include "screen/key_codes.h"
#include "tests/support/simulated_machine.h"

namespace screen::window {
namespace {

namespace k = screen::keys;

constexpr Modifiers none{}, shift{true, false, false}, ctrl{false, true, false},
    ctrl_shift{true, true, false}, alt{false, false, true};

// One callback as freeglut or the X connection makes it.
struct Character {
  unsigned char value;
  Modifiers held;
  bool down;
};
struct Special {
  int glut_key;
  bool down;
};
struct Watched {
  unsigned long keysym;
  bool ctrl;
  bool down;
};
using Event = std::variant<Character, Special, Watched>;

// The physical key of a character as the window looks it up: here, the
// lower-case letter of the key.
int physical_key_of(unsigned char value) {
  const unsigned long keysym = character_keysym(value);
  return static_cast<int>(keysym);
}

class KeyRouterTest : public testing::Test {
 protected:
  void send(const std::vector<Event>& events) {
    for (const Event& event : events) {
      if (const auto* c = std::get_if<Character>(&event)) {
        if (c->down) {
          router_.character_down(c->value, c->held, physical_key_of(c->value));
        } else {
          router_.character_up(c->value, c->held, physical_key_of(c->value));
        }
      } else if (const auto* s = std::get_if<Special>(&event)) {
        s->down ? router_.special_down(s->glut_key) : router_.special_up(s->glut_key);
      } else {
        const auto& w = std::get<Watched>(event);
        const WatchedKey key = watched_key(w.keysym, w.ctrl);
        w.down ? router_.watched_down(key) : router_.watched_up(key);
      }
    }
  }
  std::vector<int> ring_entries() {
    std::vector<int> entries;
    for (int code = runtime().pop_key_event(); code != 0; code = runtime().pop_key_event()) {
      entries.push_back(code);
    }
    return entries;
  }
  Runtime& runtime() { return machine_.runtime(); }

  sim::SimulatedMachine machine_;
  ErrorPrompt prompt_;
  KeyRouter router_{machine_.runtime(), prompt_};
};

TEST_F(KeyRouterTest, EveryReleaseEntersTheCodeOfItsPress) {
  struct Case {
    const char* what;
    std::vector<Event> events;
    std::vector<int> entries;
  };
  const std::vector<Case> cases = {
      {"Shift let go before the letter: 'A' down, 'a' up",
       {Special{GLUT_KEY_SHIFT_L, true}, Character{'A', shift, true},
        Special{GLUT_KEY_SHIFT_L, false}, Character{'a', none, false}},
       {k::left_shift, 'A', -k::left_shift, -'A'}},
      {"Ctrl+A: 1 down, 97 up once Ctrl is let go",
       {Special{GLUT_KEY_CTRL_R, true}, Character{1, ctrl, true}, Special{GLUT_KEY_CTRL_R, false},
        Character{'a', none, false}},
       {k::right_ctrl, 'a', -k::right_ctrl, -'a'}},
      {"Ctrl pressed while the letter is held: 'a' down, 1 up",
       {Character{'a', none, true}, Character{1, ctrl, false}},
       {'a', -'a'}},
      {"Ctrl+Shift+Z is the capital",
       {Character{26, ctrl_shift, true}, Character{26, ctrl_shift, false}},
       {'Z', -'Z'}},
      {"Ctrl+Enter is Enter",
       {Character{10, ctrl, true}, Character{13, none, false}},
       {k::enter, -k::enter}},
      {"the Delete key",
       {Character{127, none, true}, Character{127, none, false}},
       {k::del, -k::del}},
      {"keys held together, let go in another order",
       {Character{'q', none, true}, Special{GLUT_KEY_F12, true}, Character{'q', none, false},
        Special{GLUT_KEY_F12, false}},
       {'q', k::f12, -'q', -k::f12}},
      {"a held key repeats its press, then one release",
       {Character{'r', none, true}, Character{'r', none, true}, Character{'R', shift, false}},
       {'r', 'r', -'r'}},
      {"a release whose press came before the window had the keyboard",
       {Character{'m', none, false}},
       {-'m'}},
      {"lock keys from the X connection",
       {Watched{XK_Caps_Lock, false, true}, Watched{XK_Caps_Lock, false, false},
        Watched{XK_Scroll_Lock, false, true}, Watched{XK_Scroll_Lock, false, false}},
       {k::caps_lock, -k::caps_lock, k::scroll_lock, -k::scroll_lock}},
      {"Alt+Enter enters nothing, its Alt does",
       {Special{GLUT_KEY_ALT_L, true}, Character{13, alt, true}, Character{13, alt, false},
        Special{GLUT_KEY_ALT_L, false}},
       {k::left_alt, -k::left_alt}},
      {"keys freeglut has but the runtime does not: nothing",
       {Special{GLUT_KEY_SUPER_L, true}, Special{GLUT_KEY_SUPER_L, false},
        Special{GLUT_KEY_NUM_LOCK, true}, Special{GLUT_KEY_NUM_LOCK, false}},
       {}},
  };
  for (const Case& c : cases) {
    send(c.events);
    EXPECT_EQ(ring_entries(), c.entries) << c.what;
  }
}

TEST_F(KeyRouterTest, KeyThatEndsAPauseIsConsumedWithItsRelease) {
  send({Watched{XK_Pause, false, true}, Watched{XK_Pause, false, false}, Character{'x', none, true},
        Character{'x', none, false}, Character{'y', none, true}, Character{'y', none, false}});
  EXPECT_EQ(ring_entries(), (std::vector<int>{'y', -'y'}));
}

TEST_F(KeyRouterTest, CtrlBreakRequestsTheStopAndEntersNoKey) {
  send({Special{GLUT_KEY_CTRL_L, true}, Watched{XK_Pause, true, true},
        Watched{XK_Pause, true, false}, Special{GLUT_KEY_CTRL_L, false}});
  EXPECT_EQ(ring_entries(), (std::vector<int>{k::left_ctrl, -k::left_ctrl}));
  EXPECT_EQ(prompt_.ask({5, "Illegal function call", 1}), ErrorChoice::stop)
      << "a stop answers every error report at once";
  EXPECT_TRUE(runtime().attention_flag());
}

TEST_F(KeyRouterTest, ErrorBoxTakesEveryKeyPressWhileShownAndCAnswersIt) {
  ErrorChoice choice = ErrorChoice::stop;
  std::thread game([&] { choice = prompt_.ask({9, "Subscript out of range", 30}); });
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (prompt_.shown().report == nullptr && std::chrono::steady_clock::now() < give_up) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  send({Character{'x', none, true}, Character{'x', none, false}, Special{GLUT_KEY_F1, true},
        Watched{XK_Pause, false, true}, Character{'C', shift, true}, Special{GLUT_KEY_F1, false},
        Character{'c', none, false}, Character{'z', none, true}, Character{'z', none, false}});
  game.join();
  EXPECT_EQ(choice, ErrorChoice::go_on);
  EXPECT_EQ(prompt_.shown().report, nullptr);
  EXPECT_EQ(ring_entries(), (std::vector<int>{'z', -'z'})) << "only the key after the answer";
}

}  // namespace
}  // namespace screen::window
