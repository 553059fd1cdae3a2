// Frames from the building thread to the window thread.
#include "screen/frame_exchange.h"

#include <gtest/gtest.h>

#include <thread>

namespace screen {
namespace {

// Marks a whole frame (its first and last pixel) with a number.
void mark(Frame& frame, std::uint32_t number) {
  // Marking the first and the last pixel lets a reader tell a torn frame: the two differ if the
  // frame was read mid-write.
  frame.pixels.front() = number;
  frame.pixels.back() = number;
}

TEST(FrameExchange, ReaderGetsOnlyTheNewestFrameAndOnlyOnce) {
  FrameExchange exchange;
  // Nothing has been published yet, so there is nothing to take, and the front frame is still all
  // zero.
  EXPECT_FALSE(exchange.take_newest());
  EXPECT_EQ(exchange.front().pixel(0, 0), 0u) << "black before the first frame";
  // Three frames are published before any take. Only the last one, marked 3, may reach the reader.
  for (std::uint32_t number : {1u, 2u, 3u}) {
    mark(exchange.back(), number);
    exchange.publish();
  }
  ASSERT_TRUE(exchange.take_newest());
  EXPECT_EQ(exchange.front().pixels.front(), 3u);
  // The newest frame has already been taken once, so a second take finds nothing new.
  EXPECT_FALSE(exchange.take_newest());
  EXPECT_EQ(exchange.front().pixels.front(), 3u) << "the front stays until a newer frame";
}

TEST(FrameExchange, EachFrameReachesTheReaderWithItsPageAndKeepsItWhileTheNextIsDrawn) {
  FrameExchange exchange;
  // The page travels with the frame. Writing to the back page and publishing makes it the front
  // page after the next take.
  exchange.back_page().cells[0] = pack_cell({'a', 7, 0});
  exchange.publish();
  ASSERT_TRUE(exchange.take_newest());
  exchange.back_page().cells[0] = pack_cell({'b', 7, 0});
  // Drawing 'b' into the back page must not show through the front page the reader already holds.
  EXPECT_EQ(exchange.front_page().cell(1, 1).character, 'a') << "the next page is drawn apart";
  exchange.publish();
  ASSERT_TRUE(exchange.take_newest());
  EXPECT_EQ(exchange.front_page().cell(1, 1).character, 'b');
}

TEST(FrameExchange, ReaderOnAnotherThreadSeesWholeFramesInOrder) {
  // 20,000 frames give the two threads many chances to overlap a publish with a take.
  constexpr std::uint32_t frames = 20'000;
  FrameExchange exchange;
  std::thread writer([&] {
    for (std::uint32_t number = 1; number <= frames; ++number) {
      mark(exchange.back(), number);
      exchange.publish();
    }
  });
  std::uint32_t last_seen = 0;
  bool whole = true, in_order = true;
  // The reader spins until it has seen the last frame. It may skip frames, but each frame it takes
  // must be whole and numbered higher than the one before.
  while (last_seen != frames) {
    if (!exchange.take_newest()) continue;
    const Frame& frame = exchange.front();
    whole &= frame.pixels.front() == frame.pixels.back();
    in_order &= frame.pixels.front() > last_seen;
    last_seen = frame.pixels.front();
  }
  writer.join();
  EXPECT_TRUE(whole);
  EXPECT_TRUE(in_order);
}

}  // namespace
}  // namespace screen
