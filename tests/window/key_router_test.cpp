// Key events of the X connection as the runtime receives them: releases
// paired with their presses, the keys that enter nothing, Pause, Ctrl+Break
// and the error box.
#include "screen/window/x11/key_router.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "screen/key_codes.h"
#include "tests/support/simulated_machine.h"

namespace screen::window {
namespace {

namespace k = screen::keys;

// The modifier states handed over with each event; none is Modifiers' default, with neither Ctrl
// nor Alt held.
constexpr Modifiers none{}, ctrl{true, false}, alt{false, true};

// One key event as the X connection hands it over.
struct Key {
  int keycode;
  unsigned long keysym;  // with Ctrl left out
  // The modifiers as held at this very event, so a release may come with other modifiers than its
  // press had, as several cases below do.
  Modifiers held;
  bool down;
};

// Keycodes of a PC keyboard, any distinct values would do.
constexpr int a_key = 38, j_key = 44, m_key = 58, q_key = 24, r_key = 27, x_key = 53, y_key = 29,
              z_key = 52, c_key = 54, backspace_key = 22, enter_key = 36, f1_key = 67, f12_key = 96,
              shift_key = 50, ctrl_key = 37, alt_key = 64, pause_key = 127, super_key = 133;

// Feeds key events straight to a KeyRouter built on a simulated machine's runtime and an error
// prompt, with no X connection, and reads back what the router entered into the runtime's
// key-event ring.
class Keys {
 public:
  void send(const std::vector<Key>& keys) {
    for (const Key& key : keys) {
      if (key.down) {
        router_.key_down(key.keycode, key.keysym, key.held);
      } else {
        router_.key_up(key.keycode, key.keysym, key.held);
      }
    }
  }
  // Drains the ring oldest first: presses come as their code, releases as its negation, and
  // pop_key_event's 0 ends the drain once the ring is empty.
  std::vector<int> ring_entries() {
    std::vector<int> entries;
    for (int code = runtime().pop_key_event(); code != 0; code = runtime().pop_key_event()) {
      entries.push_back(code);
    }
    return entries;
  }
  Runtime& runtime() { return machine_.runtime(); }
  ErrorPrompt& prompt() { return prompt_; }

 private:
  sim::SimulatedMachine machine_;
  ErrorPrompt prompt_;
  // Declared after machine_ and prompt_ so that both are constructed before the router is built
  // from them.
  KeyRouter router_{machine_.runtime(), prompt_};
};

// A release enters the negation of the code its press entered, whatever keysym and modifiers the
// release itself carries: in the first case the letter goes up as XK_a with Shift already let go,
// yet the ring gets -'A'.
TEST(KeyRouter, EveryReleaseEntersTheCodeOfItsPress) {
  struct Case {
    const char* what;
    std::vector<Key> keys;
    std::vector<int> entries;
  };
  const std::vector<Case> cases = {
      {"Shift let go before the letter: A down, a up",
       {{shift_key, XK_Shift_L, none, true},
        {a_key, XK_A, none, true},
        {shift_key, XK_Shift_L, none, false},
        {a_key, XK_a, none, false}},
       {k::left_shift, 'A', -k::left_shift, -'A'}},
      {"Ctrl let go before J: Enter down, j up",
       {{ctrl_key, XK_Control_L, none, true},
        {j_key, XK_j, ctrl, true},
        {ctrl_key, XK_Control_L, ctrl, false},
        {j_key, XK_j, none, false}},
       {k::left_ctrl, k::enter, -k::left_ctrl, -k::enter}},
      {"Ctrl let go before Backspace: Delete down, Backspace up",
       {{backspace_key, XK_BackSpace, ctrl, true}, {backspace_key, XK_BackSpace, none, false}},
       {k::del, -k::del}},
      {"Ctrl pressed while Backspace is held",
       {{backspace_key, XK_BackSpace, none, true}, {backspace_key, XK_BackSpace, ctrl, false}},
       {k::backspace, -k::backspace}},
      {"keys held together, let go in another order",
       {{q_key, XK_q, none, true},
        {f12_key, XK_F12, none, true},
        {q_key, XK_q, none, false},
        {f12_key, XK_F12, none, false}},
       {'q', k::f12, -'q', -k::f12}},
      {"a held key repeats its press, then one release",
       {{r_key, XK_r, none, true}, {r_key, XK_r, none, true}, {r_key, XK_R, none, false}},
       {'r', 'r', -'r'}},
      {"releases whose presses came before the window had the keyboard",
       {{m_key, XK_m, none, false}, {j_key, XK_j, ctrl, false}},
       {-'m', -k::enter}},
      {"Alt+Enter enters nothing, nor its release after Alt is let go",
       {{alt_key, XK_Alt_L, none, true},
        {enter_key, XK_Return, alt, true},
        {alt_key, XK_Alt_L, alt, false},
        {enter_key, XK_Return, none, false}},
       {k::left_alt, -k::left_alt}},
      {"a key the runtime has no code for: nothing",
       {{super_key, XK_Super_L, none, true}, {super_key, XK_Super_L, none, false}},
       {}},
  };
  for (const Case& c : cases) {
    // A fresh Keys for each case, so no key held or entry left in the ring carries over from the
    // case before.
    Keys keys;
    keys.send(c.keys);
    EXPECT_EQ(keys.ring_entries(), c.entries) << c.what;
  }
}

// Pause and its release enter nothing, and x, the key that ends the pause, is dropped with its
// release. Only y reaches the ring and the character buffer.
TEST(KeyRouter, KeyThatEndsAPauseIsConsumedWithItsRelease) {
  Keys keys;
  keys.send({{pause_key, XK_Pause, none, true},
             {pause_key, XK_Pause, none, false},
             {x_key, XK_x, none, true},
             {x_key, XK_x, none, false},
             {y_key, XK_y, none, true},
             {y_key, XK_y, none, false}});
  EXPECT_EQ(keys.ring_entries(), (std::vector<int>{'y', -'y'}));
  EXPECT_EQ(keys.runtime().take_buffered_key(), "y");
}

// Ctrl's own press and release are still entered, but Pause with Ctrl enters nothing and instead
// sets the runtime's attention flag.
TEST(KeyRouter, CtrlBreakRequestsTheStopAndEntersNoKey) {
  Keys keys;
  keys.send({{ctrl_key, XK_Control_L, none, true},
             {pause_key, XK_Pause, ctrl, true},
             {pause_key, XK_Pause, ctrl, false},
             {ctrl_key, XK_Control_L, ctrl, false}});
  EXPECT_EQ(keys.ring_entries(), (std::vector<int>{k::left_ctrl, -k::left_ctrl}));
  // After the break, ask returns stop without waiting for a key, so this call does not block the
  // test's thread.
  EXPECT_EQ(keys.prompt().ask({5, "Illegal function call", 1}), ErrorChoice::stop)
      << "a stop answers every error report at once";
  EXPECT_TRUE(keys.runtime().attention_flag());
}

TEST(KeyRouter, ErrorBoxTakesEveryKeyPressWhileShownAndCAnswersIt) {
  Keys keys;
  ErrorChoice choice = ErrorChoice::stop;
  // ask blocks until a key answers the box, so it runs on a thread of its own while this thread
  // sends the keys.
  std::thread game([&] { choice = keys.prompt().ask({9, "Subscript out of range", 30}); });
  // The report shows as soon as the thread runs, within microseconds on free
  // cores; 20 s leaves room for any busy machine and fails only a hang.
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (keys.prompt().shown().report == nullptr && std::chrono::steady_clock::now() < give_up) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  if (keys.prompt().shown().report == nullptr) {
    keys.prompt().cancel();  // the game thread would wait for an answer for ever
    game.join();
    FAIL() << "the error box never showed";
  }
  // While the box is shown, the presses of x, F1, Pause and C all go to it, and C's answer closes
  // it. The releases of F1 and c that follow, after the answer, enter nothing because their
  // presses were taken. Only z, pressed once the box is gone, reaches the ring.
  keys.send({{x_key, XK_x, none, true},
             {x_key, XK_x, none, false},
             {f1_key, XK_F1, none, true},
             {pause_key, XK_Pause, none, true},
             {c_key, XK_C, none, true},
             {f1_key, XK_F1, none, false},
             {c_key, XK_c, none, false},
             {z_key, XK_z, none, true},
             {z_key, XK_z, none, false}});
  // Returns once C has answered, so choice is read only after the thread has written it.
  game.join();
  EXPECT_EQ(choice, ErrorChoice::go_on);
  EXPECT_EQ(keys.prompt().shown().report, nullptr);
  EXPECT_EQ(keys.ring_entries(), (std::vector<int>{'z', -'z'})) << "only the key after the answer";
}

}  // namespace
}  // namespace screen::window
