/*
 * Covers the viewport with one quad of the bound texture, choosing which texture edge meets its
 * bottom.
 */
#include "screen/window/gl/textured_quad.h"

#include <GL/gl.h>

namespace screen::window {

void draw_textured_quad(FirstRow first_row) {
  // Texture t = 0 holds row 0: at_top maps it to the viewport's top.
  const float bottom = first_row == FirstRow::at_top ? 1.0F : 0.0F;
  const float top = 1.0F - bottom;
  glBegin(GL_QUADS);
  glTexCoord2f(0, bottom);
  glVertex2f(-1, -1);
  glTexCoord2f(1, bottom);
  glVertex2f(1, -1);
  glTexCoord2f(1, top);
  glVertex2f(1, 1);
  glTexCoord2f(0, top);
  glVertex2f(-1, 1);
  glEnd();
}

}  // namespace screen::window
