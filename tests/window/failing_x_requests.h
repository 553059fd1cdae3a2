#pragma once
// Requests that every X server refuses, for the tests of the program's X
// error handlers, on a connection of their own.
#include <string>
#include <vector>

namespace window_test {

enum class FailingRequest {
  map_missing_window,    // a core request: BadWindow on X_MapWindow
  unmap_missing_window,  // another: BadWindow on X_UnmapWindow
  fake_key_below_range,  // an extension's: BadValue on XTEST's X_XTestFakeInput
};

// Connects, makes the requests in order, waits until the server has answered
// them all, and disconnects. Whatever error handler is installed sees each
// failure.
void make_failing_requests(const std::string& display_name,
                           const std::vector<FailingRequest>& requests);

}  // namespace window_test
