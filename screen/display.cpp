// Time and display: the clock, the loop limiter, manual and automatic
// display, and the display side that builds frames by itself.
#include "screen/runtime.h"
#include "screen/runtime_errors.h"

namespace screen {

double Runtime::read_seconds_of_day(double /*accuracy: the clock keeps whole milliseconds*/) {
  end_run_of_takes();
  return clock_.seconds_of_day();
}

void Runtime::limit_loop_rate(int passes_per_second) {
  end_run_of_takes();
  if (passes_per_second <= 0) return raise_error(illegal_function_call);
  sleep_serving_requests(limiter_.next_pass(passes_per_second, platform_.monotonic_time()));
}

// Input ends each sleep early, so a pause or stop is served at once; a key
// only sends the loop round to sleep the rest.
void Runtime::sleep_serving_requests(std::chrono::nanoseconds duration) {
  const auto due = platform_.monotonic_time() + duration;
  for (;;) {
    const auto seen = game_wake_.value();
    serve_pause_and_stop();
    const auto now = platform_.monotonic_time();
    if (now >= due) return;
    platform_.sleep_until_changed(game_wake_, seen, due - now);
  }
}

void Runtime::present_frame_manually() {
  end_run_of_takes();
  if (display_mode_.load(std::memory_order_acquire) == DisplayMode::manual) {
    build_frame(manual_image_);
    return;
  }
  // The display side may be building a frame right now; it hands frames over
  // to this thread by acknowledging the switch after its next build, and
  // wakes it then. A stop parks the thread here, since no frame is built
  // once a stop is requested.
  display_mode_.store(DisplayMode::manual_requested, std::memory_order_release);
  wait_until(
      [this] { return display_mode_.load(std::memory_order_acquire) == DisplayMode::manual; });
}

void Runtime::enable_auto_display() {
  end_run_of_takes();
  display_mode_.store(DisplayMode::automatic, std::memory_order_release);
}

void Runtime::build_frame(PageImage& image) {
  text_.shown().snapshot(image);
  platform_.show_frame(image);
}

void Runtime::display_tick() {
  if (exited()) return;
  if (stop_requested_.load(std::memory_order_acquire)) {
    if (!game_parked_.load(std::memory_order_acquire)) return;
    exited_.store(true, std::memory_order_release);
    platform_.end_process(0);
    return;
  }
  switch (display_mode_.load(std::memory_order_acquire)) {
    case DisplayMode::automatic: {
      const auto generation = text_.shown().generation();
      if (generation == displayed_generation_) return;
      displayed_generation_ = generation;
      build_frame(display_image_);
      return;
    }
    case DisplayMode::manual_requested: {
      displayed_generation_ = text_.shown().generation();
      build_frame(display_image_);
      auto requested = DisplayMode::manual_requested;
      if (display_mode_.compare_exchange_strong(requested, DisplayMode::manual,
                                                std::memory_order_acq_rel)) {
        game_wake_.advance();
      }
      return;
    }
    case DisplayMode::manual:
      return;
  }
}

}  // namespace screen
