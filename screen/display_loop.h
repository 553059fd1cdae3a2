#pragma once
// The display side's loop: a pass of Runtime::display_tick every
// display_period until the orderly exit. The window's display thread and the
// threads test run it as it stands; the simulated back end, which has no
// threads, runs the same passes one at a time on virtual time.
#include <chrono>
#include <optional>

#include "screen/platform.h"
#include "screen/runtime.h"

namespace screen {

inline constexpr std::chrono::milliseconds display_period{32};

// One pass: the time until the next, or nothing once the program has exited.
std::optional<std::chrono::nanoseconds> display_pass(Runtime& runtime);

// Runs passes on the calling thread until the program has exited.
void run_display_loop(Runtime& runtime, Platform& platform);

}  // namespace screen
