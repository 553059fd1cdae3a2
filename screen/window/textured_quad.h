#pragma once
// Draws the bound texture over the whole viewport, the texture's first row
// at the top, as the window shows a frame.
namespace screen::window {

void draw_textured_quad();

}  // namespace screen::window
