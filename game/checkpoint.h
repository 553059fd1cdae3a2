#pragma once
// The checkpoint that follows every step of the game: one read of the
// runtime's attention_flag, and only when it is set a call of
// poll_statement_events with the step's number, made from the source line of
// the step (and its file, so that steps of different files differ).
#include <source_location>

#include "screen/runtime.h"

namespace game {

int step_number(const std::source_location& step);

inline void checkpoint(screen::Runtime& runtime,
                       std::source_location step = std::source_location::current()) {
  if (runtime.attention_flag()) runtime.poll_statement_events(step_number(step));
}

}  // namespace game
