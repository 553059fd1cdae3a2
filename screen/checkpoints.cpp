// Checkpoints, runtime errors, pause and stop, the program end, and the
// game thread's life.
#include "screen/runtime.h"

namespace screen {
namespace {
constexpr auto pause_poll = std::chrono::milliseconds(1);
}

void Runtime::raise_error(int number, std::string_view message) {
  pending_error_ = number;
  pending_message_ = message;
  attention_.store(true, std::memory_order_release);
}

bool Runtime::check_subscript(int index, int lower, int upper) {
  if (index >= lower && index <= upper) return true;
  raise_error(9, "Subscript out of range");
  return false;
}

void Runtime::park_game_thread() { throw GameThreadParked{}; }

void Runtime::serve_pause_and_stop() {
  for (;;) {
    if (stop_requested_.load(std::memory_order_acquire)) park_game_thread();
    if (!paused_.load(std::memory_order_acquire)) return;
    platform_.sleep_for(pause_poll);
  }
}

void Runtime::poll_statement_events(int step) {
  // Cleared before the requests are read: a request made after this point
  // sets the flag again and is served at the next checkpoint.
  attention_.store(false, std::memory_order_release);
  serve_pause_and_stop();
  if (pending_error_ == 0) return;
  const int number = pending_error_;
  pending_error_ = 0;
  if (platform_.report_runtime_error(number, pending_message_, step) == ErrorChoice::stop) {
    request_stop();
    park_game_thread();
  }
}

void Runtime::end_program_after_key() {
  text_.set_print_area(page_rows, page_rows);
  text_.print({}, true);  // a line end in the one-row print area blanks row 30
  text_.print("Press any key to continue", false);
  while (!bios_key_buffer_.take().empty()) {
  }
  enable_auto_display();
  for (;;) {
    serve_pause_and_stop();
    if (!take_buffered_key().empty()) break;
  }
  request_stop();
  park_game_thread();
}

void Runtime::host_game_thread(const std::function<void(Runtime&)>& entry) {
  try {
    entry(*this);
    request_stop();  // the game's entry does not return; if it did, the program ends
  } catch (const GameThreadParked&) {
  }
  game_parked_.store(true, std::memory_order_release);
}

}  // namespace screen
