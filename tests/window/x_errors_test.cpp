// The X error handlers with the real platform and runtime, each case in a
// process of its own (a death test's), since the handlers are process-wide
// and a lost connection ends the process: a protocol error is reported once
// for each request and error while the program goes on; a lost connection
// ends the process with status 1 and one line while the game runs, at once
// even with the error box up, and with the game's status and no line once it
// has ended, also after the handlers and the game's objects have gone.
#include "screen/window/x11/x_errors.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <thread>

#include "screen/runtime.h"
#include "screen/window_platform.h"
#include "tests/window/failing_x_requests.h"
#include "tests/window/x_session.h"

namespace window_test {
namespace {

using screen::Runtime;
using screen::WindowPlatform;
using screen::window::XErrorHandlers;

// The objects as main makes them, with a game thread once one is started.
struct Program {
  std::unique_ptr<WindowPlatform> platform = std::make_unique<WindowPlatform>();
  std::unique_ptr<Runtime> runtime = std::make_unique<Runtime>(*platform);
  std::optional<XErrorHandlers> handlers{std::in_place, "night_road", *platform};
  std::thread game_thread;
};

// Makes failing requests, the same ones more than once, then ends the
// process with status 0: it went on after each.
void fail_requests() {
  {
    XvfbServer server;
    Program program;
    using enum FailingRequest;
    make_failing_requests(server.display_name(),
                          {map_missing_window, map_missing_window, unmap_missing_window,
                           fake_key_below_range, fake_key_below_range, map_missing_window});
  }
  std::_Exit(0);
}

TEST(XProtocolError, IsReportedOnceForEachRequestAndErrorAndTheProgramGoesOn) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // XTEST's major code is the server's choice.
  EXPECT_EXIT(fail_requests(), testing::ExitedWithCode(0),
              "^night_road: X error BadWindow \\(invalid Window parameter\\) on request "
              "X_MapWindow \\(8\\); going on\n"
              "night_road: X error BadWindow \\(invalid Window parameter\\) on request "
              "X_UnmapWindow \\(10\\); going on\n"
              "night_road: X error BadValue \\(integer parameter out of range for operation\\) "
              "on request XTEST X_XTestFakeInput \\([0-9]+\\.2\\); going on\n$");
}

// Where the game is when the connection goes.
void game_running(Program&) {}

void error_box_up(Program& program) {
  program.game_thread = std::thread([&program] {
    program.runtime->host_game_thread([](Runtime& runtime) {
      runtime.check_subscript(10, 1, 9);
      runtime.poll_statement_events(1);
    });
  });
  // The window thread's part: the box is up once the report is shown.
  while (program.platform->error_prompt().shown().report == nullptr) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

// The game's own end on this thread: the game thread parks, the display
// side performs the orderly exit.
void game_ended(Program& program) {
  program.runtime->host_game_thread([](Runtime&) {});
  program.runtime->display_tick();
}

// As main leaves: the handlers go first, then the runtime and the platform.
void program_gone_after_the_end(Program& program) {
  game_ended(program);
  program.handlers.reset();
  program.runtime.reset();
  program.platform.reset();
}

void handlers_gone_while_running(Program& program) { program.handlers.reset(); }

struct LostConnection {
  const char* name;                 // for the test's name
  void (*reach)(Program& program);  // brings the game where the connection goes
  int status;                       // the process's exit status
  const char* standard_error;       // all of it, as a regular expression
};

void PrintTo(const LostConnection& loss, std::ostream* out) { *out << loss.name; }

#define LOST_LINE "night_road: lost the connection to the X display :[0-9]+\n"
const LostConnection lost_connections[] = {
    {"WhileTheGameRuns", game_running, 1, "^" LOST_LINE "$"},
    {"WithTheErrorBoxUp", error_box_up, 1,
     "^error 9: Subscript out of range at step 1\n" LOST_LINE "$"},
    {"AfterTheOrderlyExit", game_ended, 0, "^$"},
    {"AfterTheGameAndItsObjectsHaveGone", program_gone_after_the_end, 0, "^$"},
    {"AfterTheHandlersWentWhileTheGameRan", handlers_gone_while_running, 1, "^" LOST_LINE "$"},
};
#undef LOST_LINE

// The handler ends the process within milliseconds of the loss; 1 s leaves
// a busy machine ample room and is half the wait for the orderly exit that
// a handler once made with the error box up, which never came.
constexpr auto loss_to_end_bound = std::chrono::seconds(1);
constexpr int still_running_status = 3;

void lose_connection(const LostConnection& loss) {
  XvfbServer server;
  XClient client(server.display_name());
  Program program;  // after the client, whose handler it replaces
  loss.reach(program);
  server.kill_now();
  std::thread([] {
    std::this_thread::sleep_for(loss_to_end_bound);
    std::_Exit(still_running_status);
  }).detach();
  client.sync();  // finds the connection gone: the handler ends the process
}

class LostXConnection : public testing::TestWithParam<LostConnection> {};

TEST_P(LostXConnection, EndsTheProcessAtOnceWithTheStatusOfWhereTheGameIs) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(lose_connection(GetParam()), testing::ExitedWithCode(GetParam().status),
              GetParam().standard_error);
}

INSTANTIATE_TEST_SUITE_P(AtEachPointOfTheGame, LostXConnection, testing::ValuesIn(lost_connections),
                         [](const auto& instance) { return std::string(instance.param.name); });

}  // namespace
}  // namespace window_test
