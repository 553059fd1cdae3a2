/*
 * Draws the bound texture as one quad spanning clip space from -1 to 1, so it fills the current
 * viewport.
 */
#include "screen/window/textured_quad.h"

#include <GL/gl.h>

namespace screen::window {

void draw_textured_quad() {
  glBegin(GL_QUADS);
  // The bottom vertices take t=1, which flips the image so texture row 0 lands at the top.
  glTexCoord2f(0, 1);
  glVertex2f(-1, -1);
  glTexCoord2f(1, 1);
  glVertex2f(1, -1);
  glTexCoord2f(1, 0);
  glVertex2f(1, 1);
  glTexCoord2f(0, 0);
  glVertex2f(-1, 1);
  glEnd();
}

}  // namespace screen::window
