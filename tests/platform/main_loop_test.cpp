// Program entry, the main loop and its platform step, driven through a recording
// application object.
#include "platform/clipboard.h"
#include "platform/event_client.h"
#include "platform/font.h"
#include "platform/image.h"
#include "platform/platform_poll.h"
#include "platform/program_entry.h"
#include "platform/window.h"
#include "platform/x_test_support.h"

#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace
{
std::vector<std::string>* g_calls = nullptr;

void record(const std::string& what)
{
    if (g_calls != nullptr)
        g_calls->push_back(what);
}

// Counts platform steps: every application step posts an event, and each platform
// step delivers it.
class STEP_COUNTER final : public EVENT_CLIENT
{
  public:
    void handle_event(PLATFORM_EVENT*) override { record("poll"); }
};

PLATFORM_EVENT g_step_event;

class RECORDING_APPLICATION final : public APPLICATION_CALLBACKS
{
  public:
    int stop_after = 1;                    // the step answers false from this step on
    std::function<void(int)> on_step;      // run inside step n
    bool open_window_at_start = false;
    int exit_status_at_start = 0;          // set by init, as an application that could not start does

    void init_application(int16_t argc, char** argv) override
    {
        record("init " + std::to_string(argc) + " " + (argc > 0 ? argv[0] : ""));
        if (exit_status_at_start != 0)
            set_exit_status(exit_status_at_start);
        if (open_window_at_start)
        {
            WINDOW_DESCRIPTION d;
            d.width = 64;
            d.height = 48;
            open_window(d, 0);
            set_clipboard_text("left at shutdown");
        }
    }
    bool main_loop_step() override
    {
        ++steps;
        record("step");
        if (on_step)
            on_step(steps);
        post_event(&g_step_event, false);
        return steps < stop_after;
    }
    void shutdown_application() override
    {
        record(std::string("shutdown") + (is_window_open() ? " with window" : ""));
    }

    int steps = 0;
};

int g_close_questions = 0;
bool g_close_answer = false;
bool close_handler(int argument)
{
    ++g_close_questions;
    record("close request " + std::to_string(argument));
    return g_close_answer;
}

void record_exit_hook() { record("exit hook"); }

class MainLoop : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        for (size_t i = 0; i < signals_.size(); ++i)
            sigaction(signals_[i], nullptr, &saved_[i]);
        reset_program_entry_state();
        reset_platform_poll_state();
        reset_event_queue();
        reset_window_state();
        skip_builtin_fonts();
        g_calls = &calls_;
        g_close_questions = 0;
        g_close_answer = false;
        set_idle_wait(0);
        install_application_callbacks(&app_);
    }
    void TearDown() override
    {
        g_calls = nullptr;
        reset_program_entry_state();
        reset_platform_poll_state();
        reset_event_queue();
        reset_window_state();
        for (size_t i = 0; i < signals_.size(); ++i)
            sigaction(signals_[i], &saved_[i], nullptr);
    }

    // The vectors outlive the run: the entry keeps them for the process's life.
    int run() { return platform_main(2, argv_, envp_); }

    char name_[5] = "vorn";
    char switch_text_[10] = "tracemode";
    char* argv_[3] = {name_, switch_text_, nullptr};
    char* envp_[1] = {nullptr};

    const std::vector<int> signals_ = {SIGHUP, SIGINT, SIGQUIT, SIGPIPE, SIGTERM, SIGWINCH};
    struct sigaction saved_[6] = {};
    std::vector<std::string> calls_;
    RECORDING_APPLICATION app_;
    STEP_COUNTER counter_;
};

TEST_F(MainLoop, FirstStepAnsweringFalseSkipsThePlatformStep)
{
    exit_hook = record_exit_hook;
    EXPECT_EQ(0, run());
    EXPECT_EQ((std::vector<std::string>{"init 2 vorn", "step", "exit hook", "shutdown"}), calls_);
    EXPECT_EQ(nullptr, exit_hook);  // run once only
}

// An application that could not start ends the process with its failure status, after
// the same orderly shutdown; the next run starts from 0 again.
TEST_F(MainLoop, StatusSetByTheApplicationIsTheProgramsExitStatus)
{
    app_.exit_status_at_start = 1;
    EXPECT_EQ(1, run());
    EXPECT_EQ((std::vector<std::string>{"init 2 vorn", "step", "shutdown"}), calls_);
    reset_program_entry_state();
    install_application_callbacks(&app_);
    app_.exit_status_at_start = 0;
    EXPECT_EQ(0, run());
}

TEST_F(MainLoop, StepsTakeTurnsAndShutdownStartsWithTheApplication)
{
    app_.stop_after = 3;
    EXPECT_EQ(0, run());
    EXPECT_EQ((std::vector<std::string>{"init 2 vorn", "step", "poll", "step", "poll", "step", "shutdown"}), calls_);
    ASSERT_NE(nullptr, get_kept_argv());
    EXPECT_STREQ("tracemode", get_kept_argv()[1]);
}

TEST_F(MainLoop, TerminationSignalsEndTheLoopUnasked)
{
    for (int signal_number : {SIGHUP, SIGINT, SIGQUIT, SIGTERM})
    {
        calls_.clear();
        reset_event_queue();
        set_stop_requested(false);
        app_.steps = 0;
        app_.stop_after = 4;
        set_close_request_handler(close_handler);
        g_close_answer = false;
        app_.on_step = [signal_number](int step) {
            if (step == 2)
                raise(signal_number);
        };
        EXPECT_EQ(0, run());
        EXPECT_EQ(2, app_.steps) << signal_number;
        // Nobody is asked: the shutdown follows at once.
        EXPECT_EQ((std::vector<std::string>{"init 2 vorn", "step", "poll", "step", "shutdown"}), calls_)
            << signal_number;
    }
}

TEST_F(MainLoop, TerminationSignalRunsTheWholeShutdown)
{
    std::string reason;
    const bool with_display = kwel_test::use_display_of_depth(24, &reason);
    app_.open_window_at_start = with_display;
    app_.stop_after = 100;
    g_close_answer = true;
    set_close_request_handler(close_handler);
    exit_hook = record_exit_hook;
    app_.on_step = [](int step) {
        if (step == 2)
            raise(SIGTERM);
    };
    EXPECT_EQ(0, run());
    EXPECT_EQ(2, app_.steps);
    const std::string shutdown = with_display ? "shutdown with window" : "shutdown";
    EXPECT_EQ((std::vector<std::string>{"init 2 vorn", "step", "poll", "step", "exit hook", shutdown}), calls_);
    // Everything after the application's own shutdown is down.
    EXPECT_FALSE(is_window_open());
    EXPECT_EQ(nullptr, get_x_display());
    EXPECT_EQ(nullptr, get_own_clipboard_copy());
    EXPECT_FALSE(are_fonts_started());
}

TEST_F(MainLoop, WindowSizeAndBrokenPipeSignalsChangeNothing)
{
    app_.stop_after = 3;
    set_close_request_handler(close_handler);
    g_close_answer = true;
    app_.on_step = [](int step) {
        if (step == 1)
            raise(SIGWINCH);
    };
    run();
    EXPECT_EQ(3, app_.steps);
    EXPECT_EQ(0, g_close_questions);

    // A broken pipe is no request to quit either: a client that hung up ends nothing.
    app_.steps = 0;
    app_.on_step = [](int step) {
        if (step == 1)
            raise(SIGPIPE);
    };
    run();
    EXPECT_EQ(3, app_.steps);
    EXPECT_EQ(0, g_close_questions);
    EXPECT_FALSE(is_stop_requested());
}

TEST_F(MainLoop, SignalDuringALongOperationIsServedByItsPlatformStep)
{
    install_signal_handlers();
    set_close_request_handler(close_handler);
    g_close_answer = true;
    raise(SIGINT);
    EXPECT_FALSE(is_stop_requested());  // the signal itself only notes it
    platform_poll();
    EXPECT_EQ(0, g_close_questions);
    EXPECT_TRUE(is_stop_requested());
}

// ---- X error handler ---------------------------------------------------------------

int g_previous_errors = 0;
int previous_error_handler(Display*, XErrorEvent*)
{
    ++g_previous_errors;
    return 0;
}

TEST_F(MainLoop, OnlyTheGlMakeCurrentMismatchIsKeptFromThePreviousHandler)
{
    int (*outer)(Display*, XErrorEvent*) = XSetErrorHandler(previous_error_handler);
    install_x_error_handler();
    int (*ours)(Display*, XErrorEvent*) = XSetErrorHandler(nullptr);
    XSetErrorHandler(ours);
    g_previous_errors = 0;

    XErrorEvent other{};
    other.type = 0;
    other.error_code = BadWindow;
    other.request_code = 2;
    ours(nullptr, &other);
    EXPECT_EQ(1, g_previous_errors);
    EXPECT_FALSE(is_gl_context_mismatch());

    XErrorEvent glx{};
    glx.error_code = BadMatch;
    glx.request_code = 143;
    glx.minor_code = 5;
    ours(nullptr, &glx);
    EXPECT_EQ(1, g_previous_errors);
    EXPECT_TRUE(is_gl_context_mismatch());

    restore_x_error_handler();
    EXPECT_EQ(previous_error_handler, XSetErrorHandler(outer));
}

// A lost display connection (its server ended, or a window killer closed it) ends the
// process quietly with status 0 rather than through Xlib's exit with status 1.
TEST(MainLoopDeathTest, LostDisplayConnectionEndsTheProcessQuietly)
{
    install_x_error_handler();
    int (*ours)(Display*) = XSetIOErrorHandler(nullptr);
    restore_x_error_handler();
    ASSERT_NE(nullptr, ours);
    EXPECT_EXIT(ours(nullptr), ::testing::ExitedWithCode(0), "connection to the X display was lost");
}

// ---- The platform step's rest --------------------------------------------------------

class MainLoopIdle : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        KWEL_REQUIRE_DISPLAY(24);
        reset_window_state();
        reset_platform_poll_state();
        WINDOW_DESCRIPTION d;
        d.width = 64;
        d.height = 64;
        ASSERT_TRUE(open_window(d, 0));
        set_idle_wait(0);
        for (int i = 0; i < 5; ++i)  // the window's first events
            platform_poll();
    }
    void TearDown() override
    {
        reset_window_state();
        reset_platform_poll_state();
    }

    static double timed_step_ms()
    {
        auto start = std::chrono::steady_clock::now();
        platform_poll();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
};

// A long idle wait keeps the difference between resting and not resting clear of
// scheduling noise on a busy machine.
TEST_F(MainLoopIdle, IdleStepRestsForTheIdleWait)
{
    EXPECT_EQ(0, get_idle_wait());
    EXPECT_LT(timed_step_ms(), 150.0);
    set_idle_wait(300);
    double rested = timed_step_ms();
    EXPECT_GE(rested, 295.0);
    EXPECT_LT(rested, 3000.0);
}

TEST_F(MainLoopIdle, APresentationMakesTheNextStepSkipItsRest)
{
    set_idle_wait(300);
    IMAGE* screen = get_screen_image(0);
    screen->add_dirty_rect(0, 0, 0, 0);
    present_screen(0);
    EXPECT_LT(timed_step_ms(), 150.0);  // right after drawing: no rest
    EXPECT_GE(timed_step_ms(), 295.0);  // nothing happened since: rests again
}

// The frame after input acts on it (a command chosen, a question to open): the step
// after the one that took the input in does not rest either; the one after that does.
TEST_F(MainLoopIdle, TheStepAfterInputSkipsItsRest)
{
    Display* peer = XOpenDisplay(nullptr);
    ASSERT_NE(nullptr, peer);
    kwel_test::send_x_button_event(peer, get_x_window(), ButtonPress, 1, 5, 5);
    XSync(peer, False);
    XSync(get_x_display(), False);
    set_idle_wait(300);
    EXPECT_LT(timed_step_ms(), 150.0);  // takes the press in
    EXPECT_LT(timed_step_ms(), 150.0);  // the frame after the press's frame
    EXPECT_GE(timed_step_ms(), 295.0);  // nothing since
    XCloseDisplay(peer);
}

// A long operation's steps inside a frame (a modal box's loop, the day's simulation)
// neither use nor forget a frame asked for in that frame: the main loop's own step after
// the frame does not rest, and the operation's steps rest their own idle wait.
TEST_F(MainLoopIdle, StepsInsideAFrameLeaveItsFrameRequests)
{
    set_idle_wait(300);
    set_inside_frame(true);
    request_next_frame(0);
    EXPECT_GE(timed_step_ms(), 295.0);
    EXPECT_EQ(0, get_requested_frame_wait());
    set_inside_frame(false);
    EXPECT_LT(timed_step_ms(), 150.0);
    EXPECT_EQ(-1, get_requested_frame_wait());
    EXPECT_GE(timed_step_ms(), 295.0);
}

TEST_F(MainLoopIdle, AnXEventEndsTheRest)
{
    set_idle_wait(3000);
    Display* peer = XOpenDisplay(nullptr);
    ASSERT_NE(nullptr, peer);
    const Window window = get_x_window();
    std::thread sender([peer, window] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        XEvent e{};
        e.xclient.type = ClientMessage;
        e.xclient.window = window;
        e.xclient.format = 32;
        e.xclient.message_type = XInternAtom(peer, "KWEL_WAKE", False);
        XSendEvent(peer, e.xclient.window, False, NoEventMask, &e);
        XFlush(peer);
    });
    double rested = timed_step_ms();
    sender.join();
    XCloseDisplay(peer);
    EXPECT_LT(rested, 1500.0);
}
} // namespace
