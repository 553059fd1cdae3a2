#include "game/read_command_line.h"

#include "game/checkpoint.h"
#include "game/countdown.h"
#include "game/printing.h"
#include "screen/key_codes.h"
#include "screen/text.h"

namespace game {
namespace {

constexpr int shown_page = 0;
constexpr int spare_page = 1;
constexpr int passes_per_second = 30;

// Discards everything that reached either key store before the editor
// started: cycles of one ring entry and two buffered keys, until a cycle
// finds both stores empty.
void flush_key_stores(Game& game) {
  screen::Runtime& screen = game.screen;
  for (;;) {
    const int key_code = screen.pop_key_event();
    checkpoint(screen);
    screen.take_buffered_key();
    checkpoint(screen);
    const bool buffer_empty = screen::test_strings_equal(screen.take_buffered_key(), "");
    checkpoint(screen);
    if (key_code == 0 && buffer_empty) return;
  }
}

bool is_accepted_character(int key_code) {
  return key_code == screen::keys::space || (key_code >= 'A' && key_code <= 'Z') ||
         (key_code >= 'a' && key_code <= 'z');
}

// The text after one key: Backspace removes the last character, a letter or
// the space is appended (and the text upper-cased), every other code
// (releases, the empty ring, Enter included) changes nothing.
std::string edit(const std::string& typed_text, int key_code) {
  if (key_code == screen::keys::backspace) {
    return screen::take_left_chars(typed_text, static_cast<int>(typed_text.size()) - 1);
  }
  if (is_accepted_character(key_code)) {
    return screen::uppercase_string(
        screen::concatenate_strings(typed_text, screen::make_char_string(key_code)));
  }
  return typed_text;
}

}  // namespace

std::string read_command_line(Game& game) {
  screen::Runtime& screen = game.screen;
  std::string typed_text;
  const int prompt_column = screen.get_cursor_column();
  checkpoint(screen);
  const int prompt_row = screen.get_cursor_row();
  checkpoint(screen);
  screen.copy_screen_page(shown_page, spare_page);
  checkpoint(screen);
  flush_key_stores(game);

  int key_code = 0;
  do {
    screen.limit_loop_rate(passes_per_second);
    checkpoint(screen);
    screen.copy_screen_page(spare_page, shown_page);
    checkpoint(screen);
    screen.set_cursor_position(prompt_row, prompt_column);
    checkpoint(screen);
    print_line(game, typed_text);
    key_code = screen.pop_key_event();
    checkpoint(screen);
    typed_text = edit(typed_text, key_code);
    checkpoint(screen);
    show_time_left(game);
    screen.present_frame_manually();
    checkpoint(screen);
  } while (key_code != screen::keys::enter);

  const std::string result = typed_text;
  checkpoint(screen);
  screen.enable_auto_display();
  checkpoint(screen);
  return result;
}

}  // namespace game
