#pragma once
// A watch over the window's creation. freeglut maps the window it creates
// and waits inside Xlib until the server reports it mapped; when another
// client destroys the window first, that report never comes, and the window
// thread would wait for good.
// Supports: a window destroyed before its map request reached the server
// (the request fails on freeglut's connection): the end of the process at
// once with status 0, as for any destroyed window (the game keeps nothing to
// save); any other creation that has not returned within creation_bound,
// such as a window destroyed while a window manager held its map request
// (which leaves nothing on freeglut's connection that tells it from a slow
// window manager): one line on standard error and status 1.
// Does not support: more than one watch at a time; other windows mapped
// while it watches.
#include <atomic>
#include <chrono>
#include <thread>

#include "screen/wake_word.h"

namespace screen::window {

// Five times the longest creation seen (1.7 s, under ThreadSanitizer on a
// loaded machine), short enough to end a program whose window never comes.
inline constexpr auto creation_bound = std::chrono::seconds(10);

class CreationWatch {
 public:
  // Starts watching; on the window thread, just before the window is created.
  // The program's name starts the report.
  explicit CreationWatch(const char* program_name);
  CreationWatch(const CreationWatch&) = delete;
  CreationWatch& operator=(const CreationWatch&) = delete;
  // The creation has returned: stops watching.
  ~CreationWatch();

  // The window is gone before it was mapped; from the X error handler.
  void window_destroyed();

 private:
  enum class Stage { creating, created, destroyed };

  // The watching thread: ends the process unless the creation returns.
  void watch();

  const char* program_name_;
  std::atomic<Stage> stage_{Stage::creating};  // set on the window thread
  WakeWord stage_changed_;                     // advanced after each change of stage_
  std::thread watcher_;                        // last: starts once the rest is set
};

}  // namespace screen::window
