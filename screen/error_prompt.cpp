// The error report handshake. Supports: one report at a time, answered or
// cancelled, the game thread asleep until then. Does not support: more than
// one waiting game thread.
#include "screen/error_prompt.h"

#include <chrono>

namespace screen {
namespace {
// The game thread sleeps until an answer or a stop wakes it, and at most
// this long, so that the wait never rests on a wake-up alone; the same bound
// as the runtime's waits for input.
constexpr auto answer_sleep_limit = std::chrono::seconds(1);
}  // namespace

ErrorChoice ErrorPrompt::ask(const ErrorReport& report) {
  if (state_.load(std::memory_order_acquire) == cancelled) return ErrorChoice::stop;
  report_ = report;
  int expected = idle;
  if (!state_.compare_exchange_strong(expected, posted, std::memory_order_release,
                                      std::memory_order_acquire)) {
    return ErrorChoice::stop;  // cancelled meanwhile
  }
  for (;;) {
    const auto seen = changed_.value();
    int state = state_.load(std::memory_order_acquire);
    if (state == cancelled) return ErrorChoice::stop;
    if (state == go_on_chosen || state == stop_chosen) {
      // A cancel arriving now must stay: only an answer is turned back to idle.
      state_.compare_exchange_strong(state, idle, std::memory_order_relaxed);
      return state == go_on_chosen ? ErrorChoice::go_on : ErrorChoice::stop;
    }
    changed_.sleep_while_unchanged(seen, answer_sleep_limit);
  }
}

ErrorPrompt::Shown ErrorPrompt::shown() {
  const bool posted_now = state_.load(std::memory_order_acquire) == posted;
  if (posted_now != showing_) {
    showing_ = posted_now;
    ++version_;
  }
  return {showing_ ? &report_ : nullptr, version_};
}

bool ErrorPrompt::take_key(int code) {
  if (!showing_) return false;
  const int choice = (code == 'c' || code == 'C')   ? go_on_chosen
                     : (code == 's' || code == 'S') ? stop_chosen
                                                    : idle;
  if (choice == idle) return true;
  int expected = posted;
  if (state_.compare_exchange_strong(expected, choice, std::memory_order_release,
                                     std::memory_order_relaxed)) {
    showing_ = false;
    ++version_;
    changed_.advance();
  }
  return true;
}

// The state is set before the wake, so a woken ask finds it.
void ErrorPrompt::cancel() {
  state_.store(cancelled, std::memory_order_release);
  changed_.advance();
}

void request_stop(ErrorPrompt& prompt, Runtime& runtime) {
  prompt.cancel();
  runtime.request_stop();
}

}  // namespace screen
