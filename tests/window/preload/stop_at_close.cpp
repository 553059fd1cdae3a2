// Preloaded into the real program by an end-to-end test: the program stops
// itself (SIGSTOP) as it is about to close one of its X connections, the
// one that STOP_AT_X_CLOSE counts (1 for the first XCloseDisplay, 2 for the
// second), so that the test can end the X server at exactly that moment and
// then let the program go on (SIGCONT) into the close.
#include <dlfcn.h>
#include <signal.h>

#include <cstdlib>
#include <string>

struct _XDisplay;

extern "C" int XCloseDisplay(_XDisplay* display) {
  using Close = int (*)(_XDisplay*);
  static const Close real_close = reinterpret_cast<Close>(dlsym(RTLD_NEXT, "XCloseDisplay"));
  static int closes = 0;
  const char* stop_at = std::getenv("STOP_AT_X_CLOSE");
  if (stop_at != nullptr && ++closes == std::stoi(stop_at)) raise(SIGSTOP);
  return real_close(display);
}
