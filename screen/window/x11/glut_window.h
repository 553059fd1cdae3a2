#pragma once
// The window: freeglut's event loop on the calling thread, showing the
// newest frame and taking keys to the runtime.
// Supports: one 640 x 480 window titled "Untitled", classed by the program's
// name (WM_CLASS) and carrying its process id, scaled to fit between
// black bars when resized, with nearest pixels at whole factors and every
// stroke kept at the same weight at other factors; no larger than the GL
// draws into (a larger size is asked back to that, and window managers are
// told); drawing only the cells a newer frame changed, and everything when
// the window needs repainting; the error box over the page; closing the window, or its
// destruction by another client (even while it is created: creation_watch.h),
// as a stop request; leaving the loop once the platform's end_process has
// been called.
// Does not support: more than one window, or being run twice; arguments for
// freeglut (it is given the program's name alone).
#include "screen/runtime.h"
#include "screen/window/x11/x_key_watch.h"
#include "screen/window_platform.h"

namespace screen::window {

// Creates the window and runs the event loop until the window is closed or
// destroyed or the program ends; no freeglut call is made after it returns.
// The program's name is freeglut's only argument.
void run_window(const char* program_name, Runtime& runtime, WindowPlatform& platform,
                XKeyWatch& key_watch);

}  // namespace screen::window
