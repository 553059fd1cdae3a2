// The processor time of one window redraw, several ways, under the OpenGL
// the display offers (Mesa's software renderer under Xvfb), through the
// window's own painter: a new 640 x 480 frame uploaded and the window
// repainted, a repaint of the texture already uploaded (an expose), and a
// frame that changed two cell rows (rows 2 and 21, as at the prompt) shown
// as the window shows it (those rows uploaded, drawn under a scissor and
// copied to the window; a repaint where the painter cannot show rows
// alone), and the countdown's cells alone shown the same way; these again
// at 1.5, 2, 2.25 and 4.5 times the page (nearest pixels to the whole
// factor, linear filtering for the rest) and at half of it;
// and for comparison the frame drawn with glDrawPixels. Processor time
// counts every thread of the process, the renderer's own included; the
// program itself runs the renderer without worker threads, as
// LP_NUM_THREADS=0 does here. From 2.25 times the window is larger than
// window_xvfb.sh's usual screen: the server then copies only the part on
// it, unless the screen is made as large as the window (xvfb_screen).
//
// Usage: [LP_NUM_THREADS=0] window_draw [FRAMES]   (300)
#include <GL/freeglut.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "screen/frame.h"
#include "screen/window/gl/page_painter.h"

namespace {

using screen::Frame;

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
void measure(const std::string& name, int frames, Frame& frame, const std::function<void()>& draw) {
  const double processor_before = processor_seconds();
  const auto wall_before = std::chrono::steady_clock::now();
  for (int shown = 0; shown < frames; ++shown) {
    frame.pixels[static_cast<std::size_t>(shown)] ^= 0x00FFFFFFu;  // every frame differs
    draw();
    glFinish();
  }
  const double wall =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - wall_before).count();
  std::printf("%-40s %8.3f ms processor %8.3f ms wall per frame\n", name.c_str(),
              (processor_seconds() - processor_before) * 1e3 / frames, wall * 1e3 / frames);
}

int reshaped_width = 0, reshaped_height = 0;  // the size freeglut last reported

// Resizes the window and waits until the server has done it.
void resize_window(int width, int height) {
  glutReshapeWindow(width, height);
  while (reshaped_width != width || reshaped_height != height) glutMainLoopEvent();
}

}  // namespace

int main(int argc, char** argv) {
  const int frames = argc > 1 ? std::atoi(argv[1]) : 300;
  glutInit(&argc, argv);
  glutInitDisplayMode(GLUT_RGBA | GLUT_DOUBLE);
  glutInitWindowSize(Frame::width, Frame::height);
  glutCreateWindow("Draw");
  glutDisplayFunc([] {});  // the measured draws are made outside freeglut's loop
  glutReshapeFunc([](int width, int height) {
    reshaped_width = width;
    reshaped_height = height;
  });
  for (int pass = 0; pass < 20; ++pass) glutMainLoopEvent();  // mapped and exposed

  Frame frame;
  measure("glDrawPixels", frames, frame, [&] {
    glRasterPos2f(-1, 1);
    glPixelZoom(1, -1);
    glDrawPixels(Frame::width, Frame::height, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
                 frame.pixels.data());
    glutSwapBuffers();
  });

  screen::window::PagePainter painter;
  painter.create();
  measure("frame upload + repaint", frames, frame, [&] {
    painter.upload_all(frame);
    painter.repaint();
  });
  const std::vector<screen::window::RowSpan> changed = {{2, 2}, {21, 21}};
  const std::vector<screen::window::RowSpan> countdown = {{2, 2, 32, 42}};  // its 11 cells
  struct Size {
    const char* name;
    int width, height;
  };
  for (const Size size :
       {Size{"1x", 640, 480}, Size{"1.5x", 960, 720}, Size{"2x", 1280, 960},
        Size{"2.25x", 1440, 1080}, Size{"4.5x", 3840, 2160}, Size{"0.5x", 320, 240}}) {
    resize_window(size.width, size.height);
    painter.resize(size.width, size.height);
    measure(std::string("repaint (expose), ") + size.name, frames, frame,
            [&] { painter.repaint(); });
    for (const auto& [what, spans] :
         {std::pair{"two rows", changed}, std::pair{"countdown", countdown}}) {
      measure(std::string(what) + " as the window shows them, " + size.name, frames, frame, [&] {
        for (const auto span : spans) painter.upload_rows(frame, span);
        if (!painter.update_rows(spans)) painter.repaint();
      });
    }
  }
  return 0;
}
