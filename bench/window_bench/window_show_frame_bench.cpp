// What show_frame costs on top of the frame build: rendering the page into
// the triple buffer's back frame and publishing it to the window thread.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "screen/page_image.h"
#include "screen/window/frame_exchange.h"
#include "screen/window/window_platform.h"

namespace {

screen::PageImage varied_page() {
  screen::PageImage image;
  for (std::size_t at = 0; at < image.cells.size(); ++at) {
    image.cells[at] = screen::pack_cell({static_cast<std::uint8_t>(at * 7 + 33),
                                         static_cast<std::uint8_t>(at % 16),
                                         static_cast<std::uint8_t>((at / 3 + 5) % 16)});
  }
  return image;
}

void BM_show_frame(benchmark::State& state) {
  const screen::PageImage image = varied_page();
  screen::window::WindowPlatform platform;
  for (auto _ : state) {
    platform.show_frame(image);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_show_frame);

// The publishing alone, with the reader taking each frame as it comes.
void BM_publish_and_take(benchmark::State& state) {
  screen::window::FrameExchange exchange;
  for (auto _ : state) {
    exchange.publish();
    benchmark::DoNotOptimize(exchange.take_newest());
  }
}
BENCHMARK(BM_publish_and_take);

}  // namespace
