// The real clocks, frames out, the error report and the exit flag.
// Supports: what window_platform.h lists. Does not support: a clock that
// follows changes of the time zone after the start.
#include "screen/window_platform.h"

#include <ctime>
#include <iostream>
#include <string>
#include <thread>

#include "screen/frame.h"

namespace screen {

std::chrono::nanoseconds WindowPlatform::monotonic_time() {
  return std::chrono::steady_clock::now().time_since_epoch();
}

std::int64_t WindowPlatform::wall_milliseconds_of_day() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  const auto milliseconds =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  return ((local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec) * std::int64_t{1000} +
         milliseconds;
}

void WindowPlatform::sleep_for(std::chrono::nanoseconds duration) {
  std::this_thread::sleep_for(duration);
}

void WindowPlatform::sleep_until_changed(const WakeWord& word, std::uint32_t seen,
                                         std::chrono::nanoseconds timeout) {
  word.sleep_while_unchanged(seen, timeout);
}

void WindowPlatform::show_frame(const PageImage& image) {
  frames_.back_page() = image;
  render_frame(image, frames_.back());
  frames_.publish();
}

ErrorChoice WindowPlatform::report_runtime_error(int number, std::string_view message, int step) {
  std::cerr << "error " << number << ": " << message << " at step " << step << std::endl;
  return error_prompt_.ask({number, std::string(message), step});
}

void WindowPlatform::end_process(int status) {
  exit_status_.store(status, std::memory_order_release);
  ending_.store(true, std::memory_order_release);
}

}  // namespace screen
