// One pass of the timed line editor, the game's own run_edit_pass on the real
// runtime: the page restored from the spare page, the typed text printed at
// the prompt, the countdown worked out and printed, and the frame presented.
// Its budget is one period of 30 passes a second, 33.3 ms. The clock moves
// only by the time the pass asks to sleep, so the rate limit costs no real
// waiting. BM_edit_pass renders each frame into pixels as the window does;
// BM_edit_pass_without_render drops it, so the difference is the render.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <string>
#include <string_view>
#include <thread>

#include "game/command_table.h"
#include "game/game.h"
#include "game/printing.h"
#include "game/read_command_line.h"
#include "screen/frame.h"
#include "screen/page_image.h"
#include "screen/runtime.h"

namespace {

// A platform on a clock that the sleeps alone advance; frames are rendered
// or dropped.
class PassPlatform final : public screen::Platform {
 public:
  explicit PassPlatform(bool render) : render_(render) {}

  std::chrono::nanoseconds monotonic_time() override { return slept_; }
  std::int64_t wall_milliseconds_of_day() override { return 12 * 3'600'000; }
  void sleep_for(std::chrono::nanoseconds duration) override { slept_ += duration; }
  void sleep_until_changed(const screen::WakeWord&, std::uint32_t,
                           std::chrono::nanoseconds timeout) override {
    slept_ += timeout;
  }
  void show_frame(const screen::PageImage& image) override {
    if (!render_) return;
    screen::render_frame(image, frame_);
    benchmark::DoNotOptimize(frame_.pixels.data());
    benchmark::ClobberMemory();
  }
  screen::ErrorChoice report_runtime_error(int, std::string_view, int) override {
    return screen::ErrorChoice::go_on;
  }
  void end_process(int) override {}

 private:
  const bool render_;                 // render each frame, or drop it
  std::chrono::nanoseconds slept_{};  // the clock: the sum of the sleeps
  screen::Frame frame_;               // the latest frame rendered
};

// The game at location 1 with 21 letters typed after the prompt, the editor
// entered and its first pass done, so that display is manual and every pass
// presents its own frame.
struct EditorAtWork {
  PassPlatform platform;              // the runtime's seam
  screen::Runtime runtime{platform};  // page, cursor and clock
  game::Game game{runtime, {}};       // the state the pass reads
  game::PromptPosition prompt;        // where the text is printed
  std::string typed_text = "EXAMINE THE SWORD NOW";

  explicit EditorAtWork(bool render) : platform(render) {
    game::set_up_state_and_page(game);
    game::draw_turn(game);
    game::print_without_ending_line(game, game::prompt);
    prompt = game::start_editing(game);
    // The first pass hands display over from the display side, which
    // acknowledges it at its next frame build.
    std::atomic<bool> handed_over{false};
    std::thread display_side([&] {
      while (!handed_over.load(std::memory_order_acquire)) {
        runtime.display_tick();
        std::this_thread::yield();
      }
    });
    pass();
    handed_over.store(true, std::memory_order_release);
    display_side.join();
  }

  // The countdown starts afresh before every pass: ten minutes of passes,
  // or the wait for the display side, would otherwise run the time out.
  void pass() {
    game::start_countdown(game);
    benchmark::DoNotOptimize(game::run_edit_pass(game, prompt, typed_text));
  }
};

void BM_edit_pass(benchmark::State& state) {
  EditorAtWork editor(true);
  for (auto _ : state) editor.pass();
}
BENCHMARK(BM_edit_pass);

void BM_edit_pass_without_render(benchmark::State& state) {
  EditorAtWork editor(false);
  for (auto _ : state) editor.pass();
}
BENCHMARK(BM_edit_pass_without_render);

}  // namespace
