/*
 * Checks the two key stores. The ring of signed key events holds 8,192 entries and overwrites its
 * oldest when full. The character buffer holds 15 keys, refuses a new key when full, and gives
 * each key back as a string. Single-thread tests pin down the order and the drop rules. Two-thread
 * tests have a writer flood each store while this thread reads, checking that order holds across
 * the hand-over.
 */
#include "screen/key_stores.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace {

using screen::BiosKeyBuffer;
using screen::KeyEventRing;

TEST(KeyEventRing, GivesEntriesOldestFirstAndZeroWhenEmpty) {
  KeyEventRing ring;
  // Zero marks an empty ring, so a stored entry must be nonzero; negative entries come back as
  // pushed.
  EXPECT_EQ(ring.pop(), 0);
  ring.push(65);
  ring.push(-65);
  EXPECT_EQ(ring.pop(), 65);
  EXPECT_EQ(ring.pop(), -65);
  EXPECT_EQ(ring.pop(), 0);
}

TEST(KeyEventRing, HoldsExactly8192AndDropsTheOldestWhenFull) {
  auto ring = std::make_unique<KeyEventRing>();
  for (int code = 1; code <= 8192; ++code) ring->push(code);
  EXPECT_EQ(ring->pop(), 1) << "a full ring loses nothing";
  // After one pop the ring holds entries 2 to 8,192, that is 8,191 of them; 100 more pushes
  // overflow it by 99, overwriting entries 2 to 100, so the oldest left is 101.
  for (int code = 8193; code <= 8192 + 100; ++code) ring->push(code);
  EXPECT_EQ(ring->pop(), 101) << "the 99 oldest left were overwritten";
  int last = 101;
  for (int code; (code = ring->pop()) != 0; last = code) ASSERT_EQ(code, last + 1);
  // Entries 101 to 8,292 remain, 8,192 of them: the ring's full count.
  EXPECT_EQ(last, 8292);
}

TEST(BiosKeyBuffer, Holds15KeysAndDropsTheNewKeyWhenFull) {
  BiosKeyBuffer buffer;
  EXPECT_EQ(buffer.take(), "");
  // Sixteen pushes into room for 15: the sixteenth, 'p', is the one dropped, not an old key.
  for (int key = 'a'; key < 'a' + 16; ++key) buffer.push(static_cast<std::uint16_t>(key));
  std::string taken;
  for (std::string key; !(key = buffer.take()).empty();) taken += key;
  EXPECT_EQ(taken, "abcdefghijklmno");
  buffer.push('z');
  EXPECT_EQ(buffer.take(), "z") << "room is made by taking";
}

TEST(BiosKeyBuffer, ExtendedKeyIsZeroAndTheScanCode) {
  BiosKeyBuffer buffer;
  // An extended key is pushed as its scan code times 256 with a zero low byte, and take gives it
  // as two bytes: zero, then the scan code.
  buffer.push(72 * 256);
  EXPECT_EQ(buffer.take(), std::string("\0H", 2));
}

// A window thread floods each store while the game thread reads it: every
// value read must come in order, and the drop rules must hold.
TEST(KeyStoresUnderTwoThreads, FloodedRingYieldsAnIncreasingSequenceEndingWithTheLastEntry) {
  auto ring = std::make_unique<KeyEventRing>();
  constexpr int entries = 200'000;
  std::atomic<bool> done{false};
  std::thread writer([&] {
    for (int code = 1; code <= entries; ++code) ring->push(code);
    done.store(true, std::memory_order_release);
  });
  int last = 0;
  int read = 0;
  for (;;) {
    // Done is read before the drain: once it is seen true, every push came before this drain, so
    // the drain reaches the last entry and the loop may end.
    const bool finished = done.load(std::memory_order_acquire);
    for (int code; (code = ring->pop()) != 0; ++read) {
      // Strictly rising codes show nothing repeated or reordered; gaps are allowed, as a full ring
      // overwrites entries the reader has not yet taken.
      ASSERT_GT(code, last);
      last = code;
    }
    if (finished) break;
  }
  writer.join();
  EXPECT_EQ(last, entries);
  EXPECT_GT(read, 0);
}

TEST(KeyStoresUnderTwoThreads, FloodedBufferYieldsExactlyTheKeysItStoredInOrder) {
  BiosKeyBuffer buffer;
  constexpr int keys = 100'000;
  std::string stored;  // written by the writer only, read after the join
  std::atomic<bool> done{false};
  std::thread writer([&] {
    for (int key = 0; key < keys; ++key) {
      const auto character = static_cast<char>(1 + key % 255);
      // Push reports whether it kept the key, so stored holds exactly the keys the buffer
      // accepted.
      if (buffer.push(static_cast<unsigned char>(character))) stored += character;
    }
    done.store(true, std::memory_order_release);
  });
  std::string taken;
  while (!done.load(std::memory_order_acquire)) {
    for (std::string key; !(key = buffer.take()).empty();) taken += key;
  }
  writer.join();
  // A last drain after the join takes keys stored after the final look at done.
  for (std::string key; !(key = buffer.take()).empty();) taken += key;
  EXPECT_EQ(taken, stored) << "no key lost, repeated, reordered or torn";
  // The first 15 pushes go into an empty buffer and are always kept.
  EXPECT_GE(stored.size(), 15u);
}

}  // namespace
