// The processor time of one window redraw, several ways, under the OpenGL
// the display offers (Mesa's software renderer under Xvfb): a new 640 x 480
// frame uploaded with glTexSubImage2D and drawn as a textured quad, a
// repaint of the texture already uploaded (an expose), the same frame drawn
// with glDrawPixels, and the window's own update of a frame that changed two
// cell rows (rows 2 and 21, as at the prompt): those rows uploaded, drawn
// under a scissor and copied to the window. Processor time counts every
// thread of the process, the renderer's own included; the program itself
// runs the renderer without worker threads, as LP_NUM_THREADS=0 does here.
//
// Usage: [LP_NUM_THREADS=0] window_draw [FRAMES]   (300)
#include <GL/freeglut.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "screen/frame.h"
#include "screen/window/page_painter.h"
#include "screen/window/textured_quad.h"

namespace {

constexpr int width = 640, height = 480;

double processor_seconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
  };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Runs draw for each of the frames and prints its cost per frame; draw
// shows the frame in the window.
void measure(const char* name, int frames, std::vector<std::uint32_t>& pixels,
             const std::function<void()>& draw) {
  const double processor_before = processor_seconds();
  const auto wall_before = std::chrono::steady_clock::now();
  for (int frame = 0; frame < frames; ++frame) {
    pixels[static_cast<std::size_t>(frame)] ^= 0x00FFFFFFu;  // every frame differs
    draw();
    glFinish();
  }
  const double wall =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - wall_before).count();
  std::printf("%-34s %8.3f ms processor %8.3f ms wall per frame\n", name,
              (processor_seconds() - processor_before) * 1e3 / frames, wall * 1e3 / frames);
}

}  // namespace

int main(int argc, char** argv) {
  const int frames = argc > 1 ? std::atoi(argv[1]) : 300;
  glutInit(&argc, argv);
  glutInitDisplayMode(GLUT_RGBA | GLUT_DOUBLE);
  glutInitWindowSize(width, height);
  glutCreateWindow("Draw");
  glutDisplayFunc([] {});  // the measured draws are made outside freeglut's loop
  for (int pass = 0; pass < 20; ++pass) glutMainLoopEvent();  // mapped and exposed

  std::vector<std::uint32_t> pixels(width * height, 0xFFAAAAAAu);
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
               nullptr);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);

  glEnable(GL_TEXTURE_2D);
  measure("texture upload + quad", frames, pixels, [&] {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
                    pixels.data());
    screen::window::draw_textured_quad();
    glutSwapBuffers();
  });
  measure("quad of the texture (repaint)", frames, pixels, [] {
    screen::window::draw_textured_quad();
    glutSwapBuffers();
  });
  glDisable(GL_TEXTURE_2D);
  measure("glDrawPixels", frames, pixels, [&] {
    glRasterPos2f(-1, 1);
    glPixelZoom(1, -1);
    glDrawPixels(width, height, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, pixels.data());
    glutSwapBuffers();
  });

  screen::window::PagePainter painter;
  painter.create();
  screen::Frame frame;
  const std::vector<screen::window::RowSpan> changed = {{2, 2}, {21, 21}};
  measure("two rows: upload, draw, copy", frames, frame.pixels, [&] {
    for (const auto span : changed) painter.upload_rows(frame, span);
    painter.update_rows(changed, width, height);
  });
  return 0;
}
