#pragma once
// The real Platform: the system clocks, frames out to the window thread, the
// error box, and the end of the process.
// Supports: show_frame from one thread at a time (display or game thread),
// an error report that blocks the game thread until the player's choice or a
// stop, the orderly exit by a flag that the window thread acts on.
// Does not support: ending the process itself: main returns the status once
// the window thread has left the event loop and joined the other threads.
#include <atomic>

#include "screen/error_prompt.h"
#include "screen/frame_exchange.h"
#include "screen/platform.h"

namespace screen {

class WindowPlatform final : public Platform {
 public:
  std::chrono::nanoseconds monotonic_time() override;
  std::int64_t wall_milliseconds_of_day() override;
  void sleep_for(std::chrono::nanoseconds duration) override;
  void sleep_until_changed(const WakeWord& word, std::uint32_t seen,
                           std::chrono::nanoseconds timeout) override;
  // Renders the page into the exchange's back frame and publishes both.
  void show_frame(const PageImage& image) override;
  // Writes the report to standard error, then waits for the box's answer.
  ErrorChoice report_runtime_error(int number, std::string_view message, int step) override;
  // Records the status and tells the window thread to leave its loop.
  void end_process(int status) override;

  FrameExchange& frames() { return frames_; }
  ErrorPrompt& error_prompt() { return error_prompt_; }
  // True once end_process has been called.
  bool ending() const { return ending_.load(std::memory_order_acquire); }
  // The status given to end_process (0 when it has not been called).
  int exit_status() const { return exit_status_.load(std::memory_order_acquire); }

 private:
  FrameExchange frames_;
  ErrorPrompt error_prompt_;
  std::atomic<int> exit_status_{0};  // set by end_process
  std::atomic<bool> ending_{false};  // set by end_process, read by the window thread
};

}  // namespace screen
