// Keys typed at the prompt of the real program under Xvfb: Ctrl with a letter
// types the letter, a key held down stops typing once it is let go, and the
// letter keys of a Cyrillic layout end the waits for a key and type the
// letters of the same keys on the US layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string_view>

#include "game/game.h"
#include "tests/support/simulated_machine.h"
#include "tests/window/countdown_reading.h"
#include "tests/window/ending_frames.h"
#include "tests/window/reference_frames.h"
#include "tests/window/x_session.h"

namespace window_test {
namespace {

// The page the simulated game shows with these keys typed at the first prompt.
screen::PageImage page_typed_at_the_prompt(std::string_view keys) {
  sim::SimulatedMachine machine;
  machine.tap(500ms, 'k');
  machine.type(1000ms, keys);
  machine.stop_at(1000ms + 100ms * static_cast<int>(keys.size()) + 500ms);
  return machine.run(game::run_game_thread).page;
}

// The turn page with count letters A typed at the prompt: the cell of the
// first one, as the simulated game draws it, in every column from there.
// The search for it starts below the countdown's row, where the pages differ
// by their times.
screen::PageImage page_with_letters(int count) {
  static const screen::PageImage one_letter = page_typed_at_the_prompt("a");
  screen::PageImage page = first_turn_page();
  const auto below_countdown = screen::cell_index(3, 1);
  const auto first = std::mismatch(page.cells.begin() + below_countdown, page.cells.end(),
                                   one_letter.cells.begin() + below_countdown);
  std::fill_n(first.first, count, *first.second);
  return page;
}

// What the window shows at the prompt: how many letters A and the time left,
// every other pixel as the turn page's; nothing while it shows anything else.
// Letters only ever get more, so the search starts at the count shown last.
struct Prompt {
  int letters;
  int time_left_ms;
};
std::optional<Prompt> prompt_shown(const WindowImage& image, int at_least) {
  constexpr int letters_in_the_row = 78;  // behind "> "
  for (int letters = at_least; letters <= letters_in_the_row; ++letters) {
    if (const auto time_left = countdown_on_turn_page(image, page_with_letters(letters))) {
      return Prompt{letters, *time_left};
    }
  }
  return std::nullopt;
}

class KeysAtThePrompt : public testing::Test {
 protected:
  // Waits for the introduction, ends it with a key and waits for the prompt.
  KeysAtThePrompt() {
    EXPECT_TRUE(client_.wait_until_shown(window_, [](const WindowImage& image) {
      return shows_rows(image, introduction_frame(), 1, screen::page_rows);
    }));
    client_.tap("k");
    EXPECT_TRUE(client_.wait_until_shown(window_, [](const WindowImage& image) {
      return countdown_on_turn_page(image, first_turn_page()).has_value();
    }));
  }

  // Reads the window until it shows the prompt with the time left at or
  // below the bound; nothing at the timeout.
  std::optional<Prompt> wait_for_time_left(int at_most_ms, int letters_at_least) {
    std::optional<Prompt> prompt;
    client_.wait_until_shown(window_, [&](const WindowImage& image) {
      prompt = prompt_shown(image, letters_at_least);
      return prompt && prompt->time_left_ms <= at_most_ms;
    });
    return prompt && prompt->time_left_ms <= at_most_ms ? prompt : std::nullopt;
  }

  XvfbServer server_;
  GameProcess program_{server_.display_name()};
  XClient client_{server_.display_name()};
  unsigned long window_ = client_.wait_for_window("Untitled");
};

TEST_F(KeysAtThePrompt, CtrlHAndCtrlMTypeTheirLettersPixelExact) {
  client_.tap("a");
  client_.tap("b");
  client_.press("Control_L");
  client_.tap("h");
  client_.tap("m");
  client_.release("Control_L");
  client_.sync();
  static const screen::PageImage typed = page_typed_at_the_prompt("abhm");
  ASSERT_EQ(typed.row_text(21).substr(0, 7), "> ABHM ") << "the reference page's prompt";
  EXPECT_TRUE(client_.wait_until_shown(window_, [](const WindowImage& image) {
    return countdown_on_turn_page(image, typed).has_value();
  }));
}

// Xvfb repeats a key held through XTEST as a keyboard does: after 660 ms,
// 25 times a second, each repeat one press in the ring. The test relies on
// the editor's passes, one ring entry each, outrunning those repeats, so
// that nothing waits in the ring when the key is let go. Its margin: an
// editor that makes p passes a second, p below 25, falls 25 - p entries a
// second behind over the 2.34 s of repeats, and serves what is left within
// the third of a second below while p is at least 22 of its 30. A program
// that entered each repeat as a release and a press falls 20 entries a
// second behind at full speed, some 47 entries (1.6 s of passes) at the
// release: tried, it typed 15 to 18 letters more after that third.
TEST_F(KeysAtThePrompt, HeldLetterTypesNoMoreOnceItsReleaseIsServed) {
  client_.press("a");
  client_.sync();
  std::this_thread::sleep_for(3s);
  client_.release("a");
  client_.sync();
  // The game's own countdown tells that it has run on: a third of a second
  // (ten passes of the editor) after the release, it has served it.
  const auto at_release = wait_for_time_left(600'000, 0);
  ASSERT_TRUE(at_release);
  const auto served = wait_for_time_left(at_release->time_left_ms - 300, at_release->letters);
  ASSERT_TRUE(served);
  EXPECT_GE(served->letters, 20) << "the key repeated while held";
  const auto later = wait_for_time_left(served->time_left_ms - 2000, served->letters);
  ASSERT_TRUE(later);
  EXPECT_EQ(later->letters, served->letters) << "letters typed after the release was served";
}

TEST(KeysOfACyrillicLayout, EndTheWaitsForAKeyAndTypeTheUsLetters) {
  XvfbServer server;
  XClient client(server.display_name());
  client.set_keyboard_layout("ru");
  GameProcess program(server.display_name());
  const unsigned long window = client.wait_for_window("Untitled");
  ASSERT_TRUE(client.wait_until_shown(window, [](const WindowImage& image) {
    return shows_rows(image, introduction_frame(), 1, screen::page_rows);
  }));
  client.tap("Cyrillic_ka");
  ASSERT_TRUE(client.wait_until_shown(window, [](const WindowImage& image) {
    return countdown_on_turn_page(image, first_turn_page()).has_value();
  })) << "the introduction's wait ended";
  // The keys of Q, U, I and T on the US layout.
  for (const char* key : {"Cyrillic_shorti", "Cyrillic_ghe", "Cyrillic_sha", "Cyrillic_ie"}) {
    client.tap(key);
  }
  client.tap("Return");
  ASSERT_TRUE(client.wait_until_shown(window, [](const WindowImage& image) {
    return shows_rows(image, quit_frame(), 1, 1) &&
           shows_rows(image, quit_frame(), 3, screen::page_rows);
  })) << "QUIT typed, and the program end's prompt on show";
  EXPECT_TRUE(program.running());
  client.tap("Cyrillic_ka");
  EXPECT_EQ(program.wait_for_exit(patience), std::optional<int>(0));
}

}  // namespace
}  // namespace window_test
