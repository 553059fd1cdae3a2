#pragma once
// Draws the bound texture over the whole viewport: into the window with the
// texture's first row at the top, as the window shows a frame, or into a
// texture of the page's own so that its first row stays first.
namespace screen::window {

enum class FirstRow { at_top, at_bottom };

void draw_textured_quad(FirstRow first_row = FirstRow::at_top);

}  // namespace screen::window
