/*
 * Runs Runtime::display_tick each display_period; once the runtime has exited, the pass returns
 * nothing and the loop ends.
 */
#include "screen/display_loop.h"

namespace screen {

std::optional<std::chrono::nanoseconds> display_pass(Runtime& runtime) {
  runtime.display_tick();
  if (runtime.exited()) return std::nullopt;
  return display_period;
}

void run_display_loop(Runtime& runtime, Platform& platform) {
  while (const auto wait = display_pass(runtime)) platform.sleep_for(*wait);
}

}  // namespace screen
