#pragma once
// A deterministic simulated back end: the real runtime and the real game on
// virtual time. Every sleep of the game thread advances the virtual clock and
// runs, in time order, what the other threads would have done meanwhile:
// scripted key presses and releases (as the window's key handlers deliver
// them), pause and stop requests, and the display side's passes. A sleep on the
// wake word ends a little after the first of those that changes the word.
// Nothing waits in real time, so a ten-minute countdown runs in well under a
// second.
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "screen/platform.h"
#include "screen/runtime.h"

namespace sim {

using Milliseconds = std::chrono::milliseconds;
using Nanoseconds = std::chrono::nanoseconds;

struct RecordedFrame {
  Nanoseconds time;      // virtual time of the build
  bool by_display_side;  // automatic display (or the switch's acknowledgement)
  screen::PageImage image;
};

struct ErrorReport {
  int number;
  std::string message;
  int step;
};

struct ProgramEnd {
  int status;              // the exit status
  Nanoseconds time;        // virtual time of the orderly exit
  Nanoseconds parked;      // virtual time the game thread parked
  screen::PageImage page;  // the page the window last showed
};

// Time of day as milliseconds since midnight.
constexpr std::int64_t time_of_day(int hours, int minutes, int seconds, int milliseconds = 0) {
  return ((hours * 60 + minutes) * 60 + seconds) * std::int64_t{1000} + milliseconds;
}

class SimulatedMachine final : public screen::Platform {
 public:
  explicit SimulatedMachine(std::int64_t wall_milliseconds_of_day = time_of_day(12, 0, 0));

  screen::Runtime& runtime() { return runtime_; }

  // ---- The script, in virtual time since the machine started ----
  void at(Milliseconds time, std::function<void()> action);
  void press(Milliseconds time, int code);
  void release(Milliseconds time, int code);
  // A press and, hold later, its release.
  void tap(Milliseconds time, int code, Milliseconds hold = Milliseconds(40));
  // Taps each character of text in turn, one every interval; returns the
  // time after the last tap.
  Milliseconds type(Milliseconds time, std::string_view text,
                    Milliseconds interval = Milliseconds(100));
  void stop_at(Milliseconds time);   // the window is closed
  void pause_at(Milliseconds time);  // the Pause key
  void answer_errors_with(screen::ErrorChoice choice) { error_choice_ = choice; }
  // Frames are kept unless this is switched off for long runs.
  void keep_frames(bool keep) { keep_frames_ = keep; }
  // Called with every frame as it is built, kept or not.
  void on_frame(std::function<void(const RecordedFrame&)> watcher) {
    frame_watcher_ = std::move(watcher);
  }

  // ---- Running ----
  // Runs the game's entry on this thread until the program ends. A script
  // that leaves the game waiting past the limit closes the window then.
  ProgramEnd run(const std::function<void(screen::Runtime&)>& entry,
                 Milliseconds limit = Milliseconds(3'600'000));

  // ---- What happened ----
  Nanoseconds now() const { return now_; }
  const std::vector<RecordedFrame>& frames() const { return frames_; }
  const std::vector<ErrorReport>& error_reports() const { return error_reports_; }
  bool hit_limit() const { return hit_limit_; }
  // How often the game thread has slept.
  std::size_t game_thread_sleeps() const { return game_thread_sleeps_; }
  // The virtual times at which a sleep on the wake word ended because the
  // word changed: input came, or the display side acknowledged manual display.
  const std::vector<Nanoseconds>& wake_ups() const { return wake_ups_; }
  // The frame shown at a virtual time: the last one built at or before it.
  std::optional<screen::PageImage> frame_at(Milliseconds time) const;

  // ---- screen::Platform ----
  Nanoseconds monotonic_time() override { return now_; }
  std::int64_t wall_milliseconds_of_day() override { return wall_start_; }
  void sleep_for(Nanoseconds duration) override;
  void sleep_until_changed(const screen::WakeWord& word, std::uint32_t seen,
                           Nanoseconds timeout) override;
  void show_frame(const screen::PageImage& image) override;
  screen::ErrorChoice report_runtime_error(int number, std::string_view message, int step) override;
  void end_process(int status) override;

 private:
  // Runs the script and the display side's passes up to target, or only up
  // to the first moment woken returns true; true when it did.
  bool advance_to(Nanoseconds target, const std::function<bool()>& woken = {});

  std::int64_t wall_start_;           // wall clock at the start
  Nanoseconds now_{0};                // the virtual clock
  Nanoseconds next_display_pass_{0};  // the display side's next pass
  // The script not yet run, by time and then by the order it was written in.
  std::map<std::pair<Nanoseconds, std::uint64_t>, std::function<void()>> events_;
  std::uint64_t scheduled_ = 0;
  bool in_display_pass_ = false;
  bool keep_frames_ = true;
  std::function<void(const RecordedFrame&)> frame_watcher_;
  std::vector<RecordedFrame> frames_;
  screen::PageImage last_frame_;
  screen::ErrorChoice error_choice_ = screen::ErrorChoice::go_on;
  std::vector<ErrorReport> error_reports_;
  std::optional<ProgramEnd> end_;
  bool hit_limit_ = false;
  Nanoseconds parked_{0};
  std::size_t game_thread_sleeps_ = 0;
  std::vector<Nanoseconds> wake_ups_;
  screen::Runtime runtime_{*this};  // last: it reads the clock when made
};

}  // namespace sim
