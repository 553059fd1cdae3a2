#pragma once
// Hands finished frames, each with the page it shows, from the thread that
// builds them to the window thread without a lock: a triple buffer.
// Supports: one writer at a time (the display thread or, under manual
// display, the game thread; the runtime's display-mode handshake orders the
// hand-over, so the writer's slot index passes with it), one reader (the
// window thread), the reader always getting the newest complete frame.
// Does not support: two writers at once, or telling the reader how many
// frames it skipped.
#include <array>
#include <atomic>

#include "screen/frame.h"
#include "screen/page_image.h"

namespace screen {

class FrameExchange {
 public:
  // Writer: the frame to draw next and the page it shows; publish() hands
  // both to the reader.
  Frame& back() { return frames_[back_]; }
  PageImage& back_page() { return pages_[back_]; }
  // Writer: makes the back frame the newest and takes a free slot in turn.
  void publish();

  // Reader: moves the newest published frame to the front; false when
  // nothing was published since the last take.
  bool take_newest();
  // Reader: the frame taken last (all black before the first take).
  const Frame& front() const { return frames_[front_]; }
  // Reader: the page of the frame taken last (all zero cells before the first).
  const PageImage& front_page() const { return pages_[front_]; }

 private:
  static constexpr unsigned slot_mask = 3;   // the slot index in middle_
  static constexpr unsigned unread_bit = 4;  // set in middle_ by publish, cleared by take

  std::array<Frame, 3> frames_;
  std::array<PageImage, 3> pages_;   // each slot's page, beside its frame
  unsigned back_ = 0;                // the writer's slot
  std::atomic<unsigned> middle_{1};  // the slot between the two, with unread_bit
  unsigned front_ = 2;               // the reader's slot
};

}  // namespace screen
