#pragma once
// The runtime's one seam to the outside world: the clock and sleeping, frames
// out, the player's answer to a runtime error report, and the end of the
// process. Keys come in the other way, through Runtime's input side. The real
// window back end and the tests' simulated back end implement this; everything
// else of the runtime is shared.
#include <chrono>
#include <cstdint>
#include <string_view>

#include "screen/page_image.h"
#include "screen/wake_word.h"

namespace screen {

enum class ErrorChoice { go_on, stop };

class Platform {
 public:
  virtual ~Platform() = default;

  // A clock that only moves forward, at a steady rate.
  virtual std::chrono::nanoseconds monotonic_time() = 0;
  // The local wall-clock time of day in whole milliseconds, 0 to 86,399,999.
  virtual std::int64_t wall_milliseconds_of_day() = 0;
  // Gives up the processor for about the given time.
  virtual void sleep_for(std::chrono::nanoseconds duration) = 0;
  // Gives up the processor until the word no longer holds seen, or for about
  // timeout; may return early. The game thread's waits: for input, and for
  // the display side to acknowledge the switch to manual display.
  virtual void sleep_until_changed(const WakeWord& word, std::uint32_t seen,
                                   std::chrono::nanoseconds timeout) = 0;
  // Receives each finished frame; called by one thread at a time (the display
  // side under automatic display, the game thread under manual display).
  virtual void show_frame(const PageImage& image) = 0;
  // Shows a runtime error to the player and returns the choice; game thread.
  virtual ErrorChoice report_runtime_error(int number, std::string_view message, int step) = 0;
  // The orderly exit: called once, by the display side, after the game
  // thread has parked for good.
  virtual void end_process(int status) = 0;
};

}  // namespace screen
