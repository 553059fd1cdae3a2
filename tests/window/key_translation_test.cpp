// freeglut's key values as the runtime's codes, and where the page goes in
// a resized window.
#include "screen/window/key_translation.h"

#include <GL/freeglut.h>
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include "screen/key_codes.h"
#include "screen/window/page_fit.h"

namespace screen::window {
namespace {

namespace k = screen::keys;

TEST(KeyTranslation, SpecialKeysBecomeExtendedAndModifierCodes) {
  struct Case {
    int glut_key;
    int code;
  };
  for (const Case c :
       {Case{GLUT_KEY_F1, k::f1}, Case{GLUT_KEY_F10, k::f10}, Case{GLUT_KEY_F11, k::f11},
        Case{GLUT_KEY_F12, k::f12}, Case{GLUT_KEY_HOME, k::home},
        Case{GLUT_KEY_PAGE_DOWN, k::page_down}, Case{GLUT_KEY_LEFT, k::left},
        Case{GLUT_KEY_DOWN, k::down}, Case{GLUT_KEY_INSERT, k::insert},
        Case{GLUT_KEY_DELETE, k::del}, Case{GLUT_KEY_SHIFT_R, k::right_shift},
        Case{GLUT_KEY_ALT_R, k::right_alt}, Case{GLUT_KEY_SUPER_R, not_entered}}) {
    EXPECT_EQ(special_code(c.glut_key), c.code) << "glut key " << c.glut_key;
  }
  EXPECT_EQ(special_code(GLUT_KEY_F5), k::extended(63));
}

TEST(KeyTranslation, CharactersAndTheControlValuesFreeglutGives) {
  struct Case {
    unsigned char value;
    Modifiers held;
    int code;
  };
  const Modifiers none{}, shift{true, false, false}, ctrl{false, true, false},
      alt{false, false, true};
  for (const Case c :
       {Case{'a', none, 'a'}, Case{'~', shift, '~'}, Case{0xE9, none, 0xE9}, Case{1, ctrl, 'a'},
        Case{26, ctrl, 'z'}, Case{2, {true, true, false}, 'B'}, Case{8, none, k::backspace},
        Case{8, ctrl, k::backspace}, Case{9, none, k::tab}, Case{13, none, k::enter},
        Case{10, ctrl, k::enter}, Case{27, none, k::escape}, Case{127, none, k::del},
        Case{13, alt, not_entered}, Case{'x', alt, 'x'}, Case{0, ctrl, not_entered}}) {
    EXPECT_EQ(character_code(c.value, c.held), c.code) << "value " << int{c.value};
  }
}

TEST(KeyTranslation, PressAndReleaseValuesOfOneKeyShareItsKeysym) {
  // freeglut's value at release follows the modifiers then, not at the press.
  EXPECT_EQ(character_keysym('A'), character_keysym('a'));
  EXPECT_EQ(character_keysym(1), character_keysym('a'));
  EXPECT_EQ(character_keysym(10), character_keysym(13));
  EXPECT_EQ(character_keysym(127), XK_Delete);
  EXPECT_NE(character_keysym('a'), character_keysym('b'));
}

TEST(PageFit, LargestFourByThreeAreaCentredBetweenBars) {
  struct Case {
    int width, height;
    PageArea area;
  };
  for (const Case c : {Case{640, 480, {0, 0, 640, 480}}, Case{1000, 480, {180, 0, 640, 480}},
                       Case{640, 720, {0, 120, 640, 480}}, Case{1300, 960, {10, 0, 1280, 960}},
                       Case{320, 240, {0, 0, 320, 240}}, Case{101, 100, {0, 12, 101, 75}}}) {
    const PageArea area = fit_page(c.width, c.height);
    EXPECT_EQ((std::array{area.x, area.y, area.width, area.height}),
              (std::array{c.area.x, c.area.y, c.area.width, c.area.height}))
        << c.width << " x " << c.height;
  }
}

}  // namespace
}  // namespace screen::window
