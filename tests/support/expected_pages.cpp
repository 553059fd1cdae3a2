/*
 * Builds the expected screen text of the clumsy swing and the three ending pages by handing
 * page_text a map from row numbers to lines, so unlisted rows come out blank. The with_prompt flag
 * adds the program end's prompt on row 30, so a test can check an ending page both before and
 * after that prompt appears.
 */
#include "tests/support/expected_pages.h"

#include "tests/support/pages.h"

namespace sim {

std::string clumsy_swing_page() {
  return page_text({{1, "You swing the sword around like a clumsy fool."}});
}

std::string sword_ending_page(bool with_prompt) {
  std::map<int, std::string> rows = {
      {1, "Just as you raise the sword and make a dash towards it. It"},
      {2, "vanishes into the night, not to be seen again. You hear the"},
      {3, "laughter of it. It speaks in a childish tone -You think you"},
      {4, "can slay me? You think I will allow you to do so? Foolish"},
      {5, "mortal.- And that is the last time that you ever see it again."},
  };
  // The map is keyed by row number, so row 30 lands on the page's last row even though it is added
  // after the story rows.
  if (with_prompt) rows[30] = program_end_prompt;
  return page_text(rows);
}

std::string run_away_ending_page() {
  return page_text({
      {1, "It looks upon you and gives you a strange look. Before you know"},
      {2, "it you are teleported to another world. A world of darkness, where"},
      {3, "evil reigns supreme. Hope you have what it takes to survive..."},
      {30, program_end_prompt},
  });
}

std::string time_out_page(bool with_prompt) {
  std::map<int, std::string> rows = {
      {1, "You awaken to find yourself laying in bed. It was all but a dream,"},
      {2, "that leaves you joyful, and you enjoy the rest of your time on Earth."},
  };
  if (with_prompt) rows[30] = program_end_prompt;
  return page_text(rows);
}

}  // namespace sim
