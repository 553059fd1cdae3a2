// The error report handshake. Supports: one report at a time, answered or
// cancelled. Does not support: waiting without a 1 ms poll.
#include "screen/error_prompt.h"

#include <chrono>
#include <thread>

namespace screen {
namespace {
constexpr auto answer_poll = std::chrono::milliseconds(1);
}

ErrorChoice ErrorPrompt::ask(const ErrorReport& report) {
  if (state_.load(std::memory_order_acquire) == cancelled) return ErrorChoice::stop;
  report_ = report;
  int expected = idle;
  if (!state_.compare_exchange_strong(expected, posted, std::memory_order_release,
                                      std::memory_order_acquire)) {
    return ErrorChoice::stop;  // cancelled meanwhile
  }
  for (;;) {
    std::this_thread::sleep_for(answer_poll);
    int state = state_.load(std::memory_order_acquire);
    if (state == cancelled) return ErrorChoice::stop;
    if (state == go_on_chosen || state == stop_chosen) {
      // A cancel arriving now must stay: only an answer is turned back to idle.
      state_.compare_exchange_strong(state, idle, std::memory_order_relaxed);
      return state == go_on_chosen ? ErrorChoice::go_on : ErrorChoice::stop;
    }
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
  }
  return true;
}

void ErrorPrompt::cancel() { state_.store(cancelled, std::memory_order_release); }

}  // namespace screen
