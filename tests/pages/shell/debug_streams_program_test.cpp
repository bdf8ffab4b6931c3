// The real program (the build's bin/vorn with its shipped skin) on a private X server
// with a fresh HOME: Ctrl+F8 in the preferences dialog opens the debug streams, a click
// on a stream shows its switches, its boxes change at once, and "Trigger a breakpoint"
// leaves a program without a debugger running; the program closes cleanly afterwards.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <dlfcn.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "common/test_files.h"
#include "tests/app/program_process.h"
#include "tests/pages/new_game/new_game_program_fixture.h"

namespace
{
using namespace new_game_program;

class DebugStreamsProgram : public NewGameProgramTest
{
  protected:
    DebugStreamsProgram() : NewGameProgramTest("debugstreamshome", "debug_streams_program", "7") {}
};

// The dialog (500 x 400) stands centred in the 1024 x 728 window; its controls as the
// shipped skin lays them out, from its top left corner.
constexpr int DIALOG_X = (WIDTH - 500) / 2;
constexpr int DIALOG_Y = (HEIGHT - 400) / 2;
constexpr int FIRST_STREAM_X = DIALOG_X + 55, FIRST_STREAM_Y = DIALOG_Y + 71;
constexpr int TO_FILE_X = DIALOG_X + 20, TO_FILE_Y = DIALOG_Y + 254;
constexpr int BREAKPOINT_X = DIALOG_X + 258, BREAKPOINT_Y = DIALOG_Y + 254;
constexpr int CLOSE_X = DIALOG_X + 249, CLOSE_Y = DIALOG_Y + 371;
// The options' box, below the list.
constexpr int OPTIONS_X = DIALOG_X + 10, OPTIONS_Y = DIALOG_Y + 195, OPTIONS_W = 480, OPTIONS_H = 160;

TEST_F(DebugStreamsProgram, ControlF8OpensTheStreamsWhoseSwitchesActAtOnce)
{
    ASSERT_TRUE(start_program("vorn"));
    const int client_bottom = (HEIGHT - 520) / 2 + 520 - 8;
    ASSERT_TRUE(wait_for(60000,
                         [&]
                         {
                             const RGB c = pixel_at(peer, window, WIDTH / 2, client_bottom - 60);
                             return c.r > 200 && c.g > 200 && c.b > 200;
                         }))
        << "no welcome dialog";
    click(peer, window, (WIDTH - 640) / 2 + 640 - 8 - 100, client_bottom - 18);
    usleep(1500000);
    // Game Preferences, the start screen's last row.
    ASSERT_TRUE(after(peer, window, 440, 360, 140, 60, [&] { click(peer, window, 66, 16 + 76 * 7 + 38); }))
        << "no preferences dialog";
    picture(peer, window, "1_preferences.png");

    // Ctrl+F8 as a hand presses it: the server's key state holds Control (the dialog reads
    // the key as held), which a sent event does not give.
    using FAKE_KEY = int (*)(Display*, unsigned int, int, unsigned long);
    static void* xtest = dlopen("libXtst.so.6", RTLD_NOW);
    auto fake = xtest != nullptr ? reinterpret_cast<FAKE_KEY>(dlsym(xtest, "XTestFakeKeyEvent")) : nullptr;
    ASSERT_NE(fake, nullptr) << "no XTest library";
    XSetInputFocus(peer, window, RevertToPointerRoot, CurrentTime);
    const unsigned int control = XKeysymToKeycode(peer, XK_Control_L), f8 = XKeysymToKeycode(peer, XK_F8);
    ASSERT_TRUE(after(peer, window, DIALOG_X, DIALOG_Y, 500, 400,
                      [&]
                      {
                          fake(peer, control, True, CurrentTime);
                          XFlush(peer);
                          usleep(150000);
                          fake(peer, f8, True, CurrentTime);
                          XFlush(peer);
                          usleep(120000);
                          fake(peer, f8, False, CurrentTime);
                          XFlush(peer);
                          usleep(120000);
                          fake(peer, control, False, CurrentTime);
                          XFlush(peer);
                      }))
        << "Ctrl+F8 opened nothing\n"
        << kwel_test::read_file(log);
    picture(peer, window, "2_debug_streams.png");

    // The first stream shows its switches; "Write to file" and "Trigger a breakpoint" on.
    ASSERT_TRUE(after(peer, window, OPTIONS_X, OPTIONS_Y, OPTIONS_W, OPTIONS_H,
                      [&] { click(peer, window, FIRST_STREAM_X, FIRST_STREAM_Y); }))
        << "no switches shown";
    const std::vector<RGB> options = grab(peer, window, OPTIONS_X, OPTIONS_Y, OPTIONS_W, OPTIONS_H);
    click(peer, window, TO_FILE_X, TO_FILE_Y);
    click(peer, window, BREAKPOINT_X, BREAKPOINT_Y);
    usleep(800000);
    picture(peer, window, "3_switches_on.png");
    EXPECT_NE(options, grab(peer, window, OPTIONS_X, OPTIONS_Y, OPTIONS_W, OPTIONS_H))
        << "the boxes did not change";
    EXPECT_EQ(0, kill(pid, 0)) << "the program is gone";

    // Close, then Cancel: the program goes on.
    click(peer, window, CLOSE_X, CLOSE_Y);
    usleep(1200000);
    click(peer, window, 784, 625);
    usleep(1500000);
    EXPECT_EQ(0, kill(pid, 0)) << "the program is gone";
    picture(peer, window, "4_after_close.png");
    click(peer, window, WIDTH - 67, HEIGHT - 17);
    usleep(800000);
    press_key(peer, window, XK_Return);
    const int status = wait_for_own_exit();
    const std::string output = kwel_test::read_file(log);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
    EXPECT_EQ(output.find("Sanitizer"), std::string::npos) << output;
}
} // namespace
