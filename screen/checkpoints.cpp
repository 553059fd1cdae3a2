// Checkpoints, runtime errors, pause and stop, the program end, and the
// game thread's life.
#include "screen/runtime.h"

namespace screen {
namespace {
// A wait sleeps until the wake word wakes it, and at most this long, so that
// a wait never rests on a wake-up alone; long enough that the periodic
// wake-ups of a waiting game cost next to nothing.
constexpr auto wake_sleep_limit = std::chrono::seconds(1);
}  // namespace

void Runtime::raise_error(const RuntimeError& error) {
  pending_error_ = &error;
  call_attention();
}

// An exchange, not a store: with every write of the flag a read-modify-write,
// each later write continues the release sequence of an earlier one, so the
// checkpoint's exchange synchronizes with every request it finds the flag set
// for (see poll_statement_events).
void Runtime::call_attention() { attention_.exchange(true, std::memory_order_release); }

bool Runtime::check_subscript(int index, int lower, int upper) {
  end_run_of_takes();
  if (index >= lower && index <= upper) return true;
  raise_error(subscript_out_of_range);
  return false;
}

void Runtime::park_game_thread() { throw GameThreadParked{}; }

void Runtime::serve_pause_and_stop() {
  for (;;) {
    const auto seen = game_wake_.value();
    if (stop_requested_.load(std::memory_order_acquire)) park_game_thread();
    if (!paused_.load(std::memory_order_acquire)) return;
    sleep_until_woken(seen);
  }
}

void Runtime::sleep_until_woken(std::uint32_t seen) {
  platform_.sleep_until_changed(game_wake_, seen, wake_sleep_limit);
}

// The word is read before each look, so whatever makes ready hold after the
// look, having advanced the word, ends the sleep at once.
void Runtime::wait_until(const std::function<bool()>& ready) {
  for (;;) {
    const auto seen = game_wake_.value();
    serve_pause_and_stop();
    if (ready()) return;
    sleep_until_woken(seen);
  }
}

void Runtime::poll_statement_events(int step) {
  // Read and cleared in one step, before the requests are read. A request
  // whose set comes before this exchange is seen below, since the exchange
  // reads that set or a later write of its release sequence; one whose set
  // comes after leaves the flag set for the next checkpoint. A plain store
  // here could land after a request's set while the reads below still miss
  // the request, which would then be lost.
  attention_.exchange(false, std::memory_order_acq_rel);
  serve_pause_and_stop();
  if (pending_error_ == nullptr) return;
  const RuntimeError& error = *pending_error_;
  pending_error_ = nullptr;
  if (platform_.report_runtime_error(error.number, error.message, step) == ErrorChoice::stop) {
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
  wait_until([this] { return !bios_key_buffer_.take().empty(); });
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
