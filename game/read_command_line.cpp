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
  screen::Runtime& runtime = game.runtime;
  for (;;) {
    const int key_code = runtime.pop_key_event();
    checkpoint(runtime);
    runtime.take_buffered_key();
    checkpoint(runtime);
    const bool buffer_empty = screen::test_strings_equal(runtime.take_buffered_key(), "");
    checkpoint(runtime);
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

PromptPosition start_editing(Game& game) {
  screen::Runtime& runtime = game.runtime;
  PromptPosition prompt;
  prompt.column = runtime.get_cursor_column();
  checkpoint(runtime);
  prompt.row = runtime.get_cursor_row();
  checkpoint(runtime);
  runtime.copy_screen_page(shown_page, spare_page);
  checkpoint(runtime);
  flush_key_stores(game);
  return prompt;
}

int run_edit_pass(Game& game, PromptPosition prompt, std::string& typed_text) {
  screen::Runtime& runtime = game.runtime;
  runtime.limit_loop_rate(passes_per_second);
  checkpoint(runtime);
  runtime.copy_screen_page(spare_page, shown_page);
  checkpoint(runtime);
  runtime.set_cursor_position(prompt.row, prompt.column);
  checkpoint(runtime);
  print_line(game, typed_text);
  const int key_code = runtime.pop_key_event();
  checkpoint(runtime);
  typed_text = edit(typed_text, key_code);
  checkpoint(runtime);
  show_time_left(game);
  runtime.present_frame_manually();
  checkpoint(runtime);
  return key_code;
}

std::string read_command_line(Game& game) {
  screen::Runtime& runtime = game.runtime;
  std::string typed_text;
  const PromptPosition prompt = start_editing(game);
  int key_code = 0;
  do {
    key_code = run_edit_pass(game, prompt, typed_text);
  } while (key_code != screen::keys::enter);
  const std::string result = typed_text;
  checkpoint(runtime);
  runtime.enable_auto_display();
  checkpoint(runtime);
  return result;
}

}  // namespace game
