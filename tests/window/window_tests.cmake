# The window back end's tests: unit tests of its parts, and end-to-end tests
# that start their own Xvfb (one per test, so ctest -j runs them side by
# side), start the real program on it, type real keys and read the window
# back.
find_package(X11 REQUIRED)
if(NOT X11_XTest_FOUND)
  message(FATAL_ERROR "libXtst not found: install the Debian package libxtst-dev")
endif()
target_link_libraries(window_tests PRIVATE screen_window X11::X11 X11::Xtst)
target_compile_definitions(window_tests PRIVATE NIGHT_ROAD_PATH="$<TARGET_FILE:night_road>")
add_dependencies(window_tests night_road)

# The end-to-end tests run in every build. Under AddressSanitizer the program
# runs with the leak check off (x_session.cpp): Mesa's driver, unloaded at
# exit, leaves blocks behind that LeakSanitizer reports for a bare freeglut
# window as well; the memory-error and undefined-behaviour checks stay on.

# The library that the lost connection's test preloads into the program to
# stop it at an X connection's close. It is built without the sanitizers, so
# that preloading it brings no sanitizer runtime of its own into the
# program: it only passes the call on.
add_library(stop_at_x_close MODULE window/preload/stop_at_close.cpp)
set_property(TARGET stop_at_x_close PROPERTY COMPILE_OPTIONS -Wall -Wextra)
set_property(TARGET stop_at_x_close PROPERTY LINK_OPTIONS "")
target_link_libraries(stop_at_x_close PRIVATE ${CMAKE_DL_LIBS})
target_compile_definitions(window_tests
                           PRIVATE STOP_AT_X_CLOSE_LIBRARY="$<TARGET_FILE:stop_at_x_close>")
add_dependencies(window_tests stop_at_x_close)
