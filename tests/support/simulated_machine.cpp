/*
 * Drives virtual time: scripted actions wait in a map ordered by time, and each sleep of the game
 * thread calls advance_to, which runs due events and display passes in time order up to a target
 * or a wake condition. run hosts the game thread after the work due at the start, then steps
 * through display passes until end_process records a ProgramEnd. Each frame the runtime shows is
 * recorded with its virtual time, which frame_at looks up.
 */
#include "tests/support/simulated_machine.h"

#include "screen/display_loop.h"
#include "screen/key_codes.h"

namespace sim {
namespace {
// A thread that the wake word wakes resumes this much later (or at the end of its
// sleep, if that comes first), as a woken thread does on a real machine; what
// is due meanwhile (a display pass at the very time of a key, say) runs first.
constexpr Nanoseconds wake_latency = std::chrono::microseconds(100);

// Any other character becomes its byte value, cast through unsigned char so that bytes above 127
// give codes 128 to 255, not negative ones.
int key_code_of(char character) {
  if (character == '\n') return screen::keys::enter;
  if (character == '\b') return screen::keys::backspace;
  return static_cast<unsigned char>(character);
}
}  // namespace

SimulatedMachine::SimulatedMachine(std::int64_t wall_milliseconds_of_day)
    : wall_start_(wall_milliseconds_of_day) {}

void SimulatedMachine::at(Milliseconds time, std::function<void()> action) {
  // The sequence number breaks ties, so two actions at the same time run in the order they were
  // scheduled.
  events_.emplace(std::pair{Nanoseconds(time), scheduled_++}, std::move(action));
}

void SimulatedMachine::press(Milliseconds time, int code) {
  at(time, [this, code] { runtime_.key_pressed(code); });
}

void SimulatedMachine::release(Milliseconds time, int code) {
  at(time, [this, code] { runtime_.key_released(code); });
}

void SimulatedMachine::tap(Milliseconds time, int code, Milliseconds hold) {
  press(time, code);
  release(time + hold, code);
}

Milliseconds SimulatedMachine::type(Milliseconds time, std::string_view text,
                                    Milliseconds interval) {
  for (const char character : text) {
    // The hold is half the interval, capped at 40 ms, so each release comes before the next press.
    // At the default 100 ms a key is held 40 ms; at 50 ms, 25 ms.
    tap(time, key_code_of(character), std::min(interval / 2, Milliseconds(40)));
    time += interval;
  }
  return time;
}

void SimulatedMachine::stop_at(Milliseconds time) {
  at(time, [this] { runtime_.request_stop(); });
}

void SimulatedMachine::pause_at(Milliseconds time) {
  at(time, [this] { runtime_.request_pause(); });
}

ProgramEnd SimulatedMachine::run(const std::function<void(screen::Runtime&)>& entry,
                                 Milliseconds limit) {
  at(limit, [this] {
    hit_limit_ = true;
    runtime_.request_stop();
  });
  advance_to(now_);  // what is due at the start, the display side's first pass, comes first
  runtime_.host_game_thread(entry);
  parked_ = now_;
  while (!end_) advance_to(next_display_pass_);
  return *end_;
}

bool SimulatedMachine::advance_to(Nanoseconds target, const std::function<bool()>& woken) {
  for (;;) {
    if (woken && woken()) return true;
    const bool event_due = !events_.empty() && events_.begin()->first.first <= target;
    const bool display_due = next_display_pass_ <= target;
    // An event runs first when it is due no later than the next display pass, so an event and a
    // pass at the same moment run event first.
    if (event_due && (!display_due || events_.begin()->first.first <= next_display_pass_)) {
      auto event = events_.extract(events_.begin());
      now_ = std::max(now_, event.key().first);
      event.mapped()();
    } else if (display_due) {
      now_ = std::max(now_, next_display_pass_);
      in_display_pass_ = true;
      const auto wait = screen::display_pass(runtime_);
      in_display_pass_ = false;
      // When display_pass returns no wait, the next pass moves to the end of time and no further
      // passes run.
      next_display_pass_ = wait ? next_display_pass_ + *wait : Nanoseconds::max();
    } else {
      now_ = std::max(now_, target);
      return false;
    }
  }
}

void SimulatedMachine::sleep_for(Nanoseconds duration) {
  ++game_thread_sleeps_;
  advance_to(now_ + duration);
}

void SimulatedMachine::sleep_until_changed(const screen::WakeWord& word, std::uint32_t seen,
                                           Nanoseconds timeout) {
  ++game_thread_sleeps_;
  const auto end = now_ + timeout;
  if (advance_to(end, [&] { return word.value() != seen; })) {
    // woken is checked before each step, so this starts right after the event that changed the
    // word. The sleeper resumes wake_latency later but never past its timeout: a key at 2 s, with
    // the timeout ending at 5 s, wakes it at 2.0001 s.
    advance_to(std::min(now_ + wake_latency, end));
    wake_ups_.push_back(now_);
  }
}

void SimulatedMachine::show_frame(const screen::PageImage& image) {
  last_frame_ = image;
  const RecordedFrame frame{now_, in_display_pass_, image};
  if (frame_watcher_) frame_watcher_(frame);
  if (keep_frames_) frames_.push_back(frame);
}

screen::ErrorChoice SimulatedMachine::report_runtime_error(int number, std::string_view message,
                                                           int step) {
  error_reports_.push_back({number, std::string(message), step});
  return error_choice_;
}

void SimulatedMachine::end_process(int status) {
  end_ = ProgramEnd{status, now_, parked_, last_frame_};
}

std::optional<screen::PageImage> SimulatedMachine::frame_at(Milliseconds time) const {
  std::optional<screen::PageImage> shown;
  for (const auto& frame : frames_) {
    // Frames are appended in build order at non-decreasing times, so the scan stops at the first
    // later frame. Frames built while keep_frames was off are not found.
    if (frame.time > time) break;
    shown = frame.image;
  }
  return shown;
}

}  // namespace sim
