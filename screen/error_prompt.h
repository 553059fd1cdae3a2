#pragma once
// A runtime error put to the player: the game thread posts the report and
// waits; the window thread shows it in a box and takes the answering key.
// Supports: one report at a time, answered with C (go on) or S (stop), or
// ended by a stop request (closing the window, Ctrl+Break, the end of the
// window loop); the game thread asleep until one of them wakes it.
// Does not support: more than one waiting game thread.
//
// The report's fields are written by the game thread only while the state is
// idle and read by the window thread only after it has seen the state posted
// (acquire); the game thread writes them again only after it has seen the
// answer (acquire) that the window thread gave after reading them.
#include <atomic>
#include <string>

#include "screen/platform.h"
#include "screen/runtime.h"
#include "screen/wake_word.h"

namespace screen {

struct ErrorReport {
  int number = 0;       // the runtime error's number
  std::string message;  // its text
  int step = 0;         // the step where it was raised
};

class ErrorPrompt {
 public:
  // Game thread: shows the report and blocks until the player's choice, or
  // returns stop at once when a stop was requested.
  ErrorChoice ask(const ErrorReport& report);

  // Window thread: the report to show now (null when none) and a count that
  // changes whenever what the box shows changes.
  struct Shown {
    const ErrorReport* report;  // valid until the next call
    unsigned version;           // compare with the version drawn
  };
  Shown shown();
  // Window thread: while a report is shown, every key press belongs to the
  // box: true then (C and S answer it, other keys are ignored).
  bool take_key(int code);
  // Any thread: a stop was requested; a waiting ask returns stop at once,
  // and so does every later one.
  void cancel();

 private:
  enum State { idle, posted, go_on_chosen, stop_chosen, cancelled };

  std::atomic<int> state_{idle};
  ErrorReport report_;    // see the header comment for who touches it when
  bool showing_ = false;  // window thread: the box is up
  unsigned version_ = 0;  // window thread: bumped when the box comes or goes
  WakeWord changed_;      // advanced after an answer or a cancel; ask sleeps on it
};

// A stop from outside the game thread: a pending report is answered with
// stop, then the runtime stops the game. The runtime alone cannot end a
// report it does not know is pending.
void request_stop(ErrorPrompt& prompt, Runtime& runtime);

}  // namespace screen
