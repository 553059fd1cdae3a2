// The page renderer against the plainest full-frame write: a fill.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>

#include "bench/varied_page.h"
#include "screen/frame.h"
#include "screen/page_image.h"

namespace {

void BM_fill_frame(benchmark::State& state) {
  screen::Frame frame;
  std::uint32_t colour = 0xFF000000u;
  for (auto _ : state) {
    // A constant count lets the compiler vectorise the fill even at -O2.
    std::fill_n(frame.pixels.data(), screen::Frame::width * screen::Frame::height, colour++);
    benchmark::DoNotOptimize(frame.pixels.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_fill_frame);

void BM_render_full_page(benchmark::State& state) {
  const screen::PageImage image = bench::varied_page();
  screen::Frame frame;
  for (auto _ : state) {
    screen::render_frame(image, frame);
    benchmark::DoNotOptimize(frame.pixels.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_render_full_page);

}  // namespace
