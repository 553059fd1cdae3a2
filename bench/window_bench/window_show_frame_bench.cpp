// What show_frame costs on top of the frame build: rendering the page into
// the triple buffer's back frame and publishing it to the window thread.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/varied_page.h"
#include "screen/frame_exchange.h"
#include "screen/page_image.h"
#include "screen/window_platform.h"

namespace {

void BM_show_frame(benchmark::State& state) {
  const screen::PageImage image = bench::varied_page();
  screen::WindowPlatform platform;
  for (auto _ : state) {
    platform.show_frame(image);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_show_frame);

// The publishing alone, with the reader taking each frame as it comes.
void BM_publish_and_take(benchmark::State& state) {
  screen::FrameExchange exchange;
  for (auto _ : state) {
    exchange.publish();
    benchmark::DoNotOptimize(exchange.take_newest());
  }
}
BENCHMARK(BM_publish_and_take);

}  // namespace
