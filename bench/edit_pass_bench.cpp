// One pass of the timed line editor without its sleep, on the real runtime:
// the page restored from the spare page, the typed text printed as a line,
// the countdown worked out and printed, and the frame built (snapshot and
// render). Its budget is one period of 30 passes a second, 33.3 ms;
// BM_fill_frame in frame_bench.cpp, the plain full-frame write, runs beside
// it as the measure for the frame build.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <string_view>

#include "game/countdown.h"
#include "screen/frame.h"
#include "screen/page_image.h"
#include "screen/runtime.h"
#include "screen/text.h"

namespace {

constexpr int shown_page = 0;
constexpr int spare_page = 1;

// A platform that never sleeps: a steady clock, frames dropped unseen.
class DoNothingPlatform final : public screen::Platform {
 public:
  std::chrono::nanoseconds monotonic_time() override {
    return std::chrono::steady_clock::now().time_since_epoch();
  }
  std::int64_t wall_milliseconds_of_day() override { return 12 * 3'600'000; }
  void sleep_for(std::chrono::nanoseconds) override {}
  void sleep_until_changed(const screen::WakeWord&, std::uint32_t,
                           std::chrono::nanoseconds) override {}
  void show_frame(const screen::PageImage&) override {}
  screen::ErrorChoice report_runtime_error(int, std::string_view, int) override {
    return screen::ErrorChoice::go_on;
  }
  void end_process(int) override {}
};

// A runtime whose page holds a turn-like page with the prompt on row 21,
// saved to the spare page as the editor's entry does.
struct EditorPage {
  DoNothingPlatform platform;         // the runtime's seam
  screen::Runtime runtime{platform};  // page, cursor and clock
  double deadline_time = 0;           // ten minutes after set-up

  EditorPage() {
    runtime.set_screen_mode(12);
    runtime.set_text_colors(7, 0);
    for (int row = 3; row <= 19; ++row) {
      runtime.set_cursor_position(row, 1);
      runtime.print_string(std::string(74, static_cast<char>('A' + row)), true);
    }
    runtime.set_cursor_position(20, 1);
    runtime.print_string("You are standing at the crossroads in a small farming community.", true);
    runtime.print_string("> ", false);
    runtime.copy_screen_page(shown_page, spare_page);
    deadline_time = runtime.read_seconds_of_day(0.001) + 600;
  }
};

constexpr std::string_view typed_text = "EXAMINE THE SWORD NOW";  // 21 characters

// The drawing of one pass, as the editor and its countdown do it.
void draw_pass(EditorPage& page) {
  screen::Runtime& runtime = page.runtime;
  runtime.copy_screen_page(spare_page, shown_page);
  runtime.set_cursor_position(21, 3);
  runtime.wrap_before_print(typed_text);
  runtime.print_string(typed_text, false);
  runtime.print_string(screen::empty_line_string, true);
  benchmark::DoNotOptimize(runtime.pop_key_event());
  const auto left =
      game::milliseconds_left(page.deadline_time, runtime.read_seconds_of_day(0.001), 600);
  runtime.set_cursor_position(2, 32);
  runtime.print_string(game::countdown_text(left), true);
}

// The frame build of one pass: the page's snapshot, drawn into pixels.
void build_frame(const EditorPage& page, screen::PageImage& image, screen::Frame& frame) {
  page.runtime.text_screen().shown().snapshot(image);
  screen::render_frame(image, frame);
  benchmark::DoNotOptimize(frame.pixels.data());
  benchmark::ClobberMemory();
}

void BM_edit_pass(benchmark::State& state) {
  EditorPage page;
  screen::PageImage image;
  screen::Frame frame;
  for (auto _ : state) {
    draw_pass(page);
    build_frame(page, image, frame);
  }
}
BENCHMARK(BM_edit_pass);

void BM_edit_pass_drawing_only(benchmark::State& state) {
  EditorPage page;
  for (auto _ : state) {
    draw_pass(page);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_edit_pass_drawing_only);

void BM_edit_pass_frame_build(benchmark::State& state) {
  EditorPage page;
  draw_pass(page);
  screen::PageImage image;
  screen::Frame frame;
  for (auto _ : state) build_frame(page, image, frame);
}
BENCHMARK(BM_edit_pass_frame_build);

}  // namespace
