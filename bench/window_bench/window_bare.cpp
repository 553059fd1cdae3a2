// The baseline for the window figures: a bare freeglut window, 640 x 480,
// that draws one 640 x 480 frame (plain grey) and does nothing else until it
// is closed.
#include <GL/freeglut.h>

#include <cstdint>
#include <vector>

namespace {

constexpr int width = 640, height = 480;

// freeglut's display callback has no user data; the frame lives here.
std::vector<std::uint32_t>* shown_frame = nullptr;

void draw() {
  glDrawPixels(width, height, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, shown_frame->data());
  glutSwapBuffers();
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::uint32_t> frame(width * height, 0xFFAAAAAAu);
  shown_frame = &frame;
  glutInit(&argc, argv);
  glutSetOption(GLUT_ACTION_ON_WINDOW_CLOSE, GLUT_ACTION_GLUTMAINLOOP_RETURNS);
  glutInitDisplayMode(GLUT_RGBA | GLUT_DOUBLE);
  glutInitWindowSize(width, height);
  glutCreateWindow("Bare");
  glutDisplayFunc(draw);
  glutMainLoop();
  return 0;
}
