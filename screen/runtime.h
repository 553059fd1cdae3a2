#pragma once
// The text-screen runtime: the operations the game calls, on the game
// thread, and the two sides that other threads drive: the input side (the
// window's key handlers, pause and stop) and the display side (frames under
// automatic display, the orderly exit). Shared state is atomics only; each
// store has one writer and one reader, but for the wake word, which every
// side advances by a read-modify-write.
// Supports: one game thread, one window thread and one display side; waits
// for input that any key, pause or stop ends.
// Does not support: telling a wait for a key from drains that follow one
// another with no other call between them: the third such take sleeps for
// input, as a wait's does.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "screen/clock.h"
#include "screen/key_stores.h"
#include "screen/page_image.h"
#include "screen/platform.h"
#include "screen/runtime_errors.h"
#include "screen/text_screen.h"
#include "screen/wake_word.h"

namespace screen {

// Thrown on the game thread to park it for good once a stop is requested;
// host_game_thread catches it. Game code holds nothing that needs releasing.
struct GameThreadParked {};

class Runtime {
 public:
  explicit Runtime(Platform& platform);
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // ---- Page set-up (game thread) ----
  void set_screen_mode(int mode);  // 12: 640 x 480, 80 x 30 cells of 8 x 16, 16 colours
  void set_text_colors(int foreground, int background);

  // ---- Printing ----
  void wrap_before_print(std::string_view text);
  void print_string(std::string_view text, bool end_line);

  // ---- Screen control ----
  void clear_screen();
  void set_cursor_position(int row, int column);
  int get_cursor_row() const;
  int get_cursor_column() const;
  int get_page_width() const;
  void copy_screen_page(int source, int target);

  // ---- Keyboard ----
  int pop_key_event();  // oldest ring entry, 0 when empty; never waits
  // The oldest key's text or "". Sleeps first until input comes when the
  // game is waiting: when the takes just before it, with no other call of
  // the game's between them, found nothing.
  std::string take_buffered_key();
  void wait_for_key_or_timeout();  // returns at the first key press after the call

  // ---- Time and display ----
  double read_seconds_of_day(double accuracy);  // whole milliseconds
  void limit_loop_rate(int passes_per_second);
  void present_frame_manually();
  void enable_auto_display();

  // ---- Checkpoints and errors ----
  bool attention_flag() const { return attention_.load(std::memory_order_acquire); }
  // Holds while paused, never returns once a stop is requested, and reports
  // a pending runtime error, going on or stopping at the player's choice.
  void poll_statement_events(int step);
  // Raises subscript_out_of_range and returns false when index lies outside
  // lower..upper.
  bool check_subscript(int index, int lower, int upper);

  // ---- Program end ----
  [[noreturn]] void end_program_after_key();

  // ---- Input side: the window thread ----
  // False when the press was consumed as the key that ends a pause.
  bool key_pressed(int code);
  void key_released(int code);
  void request_pause();
  void request_stop();

  // ---- Display side: the display thread, about every 32 ms ----
  // Builds a frame under automatic display when the page has changed,
  // acknowledges a switch to manual display, and performs the orderly exit
  // once a stop is requested and the game thread has parked.
  void display_tick();
  bool exited() const { return exited_.load(std::memory_order_acquire); }

  // ---- The game thread ----
  // Runs the game's entry on the calling thread until the game thread parks.
  void host_game_thread(const std::function<void(Runtime&)>& entry);

  // What the game thread has drawn so far; for tests and benchmarks.
  const TextScreen& text_screen() const { return text_; }

 private:
  enum class DisplayMode { automatic, manual_requested, manual };

  void raise_error(const RuntimeError& error);
  void call_attention();
  [[noreturn]] void park_game_thread();
  void serve_pause_and_stop();
  void sleep_until_woken(std::uint32_t seen);
  // Serves a pause and a stop, and sleeps on the wake word, until ready holds.
  void wait_until(const std::function<bool()>& ready);
  void sleep_serving_requests(std::chrono::nanoseconds duration);
  // Every call of the game's but a take (and a checkpoint, which the key
  // waits pass between takes) ends a run of takes: the next take belongs to
  // another wait.
  void end_run_of_takes() { empty_takes_in_a_row_ = 0; }
  void build_frame(PageImage& image);

  Platform& platform_;
  TextScreen text_;                            // page and cursor; game thread writes
  KeyEventRing key_event_ring_;                // window thread writes, game reads
  BiosKeyBuffer bios_key_buffer_;              // window thread writes, game reads
  std::atomic<std::uint64_t> key_presses_{0};  // presses stored so far
  // What the game thread sleeps on: advanced by key presses, pauses and stops
  // (the window thread) and by the acknowledgement of manual display (the
  // display side).
  WakeWord game_wake_;
  std::uint32_t wake_seen_ = 0;   // game_wake_ before the last take; game thread
  int empty_takes_in_a_row_ = 0;  // with no other call between them; game thread
  SecondsOfDayClock clock_;       // game thread
  LoopLimiter limiter_;           // game thread

  std::atomic<DisplayMode> display_mode_{DisplayMode::automatic};
  std::uint64_t displayed_generation_ = ~std::uint64_t{0};  // display side only
  PageImage display_image_;                                 // display side's frame
  PageImage manual_image_;  // game thread's frame under manual display

  std::atomic<bool> attention_{false};  // something for the next checkpoint; only RMWs write it
  std::atomic<bool> paused_{false};
  std::atomic<bool> stop_requested_{false};
  std::atomic<bool> game_parked_{false};
  std::atomic<bool> exited_{false};
  const RuntimeError* pending_error_ = nullptr;  // game thread only
};

}  // namespace screen
