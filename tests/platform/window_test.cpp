// The window and its presentation: pixel formats as pure functions, then the real
// thing under Xvfb at depths 24 and 16, read back through a second X connection.
#include "platform/image.h"
#include "platform/keyboard_handler.h"
#include "platform/mouse_handler.h"
#include "platform/platform_poll.h"
#include "platform/program_entry.h"
#include "platform/window.h"
#include "platform/x_test_support.h"

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <chrono>
#include <string>
#include <vector>

namespace
{
TEST(WindowPixelFormat, MasksGiveShiftsAndLosses)
{
    struct CASE
    {
        int bits;
        unsigned long red, green, blue;
        bool ok;
        int rs, gs, bs, rl, gl, bl;
    };
    const CASE cases[] = {
        {16, 0xF800, 0x07E0, 0x001F, true, 11, 5, 0, 3, 2, 3},
        {16, 0x7C00, 0x03E0, 0x001F, true, 10, 5, 0, 3, 3, 3},
        {32, 0xFF0000, 0x00FF00, 0x0000FF, true, 16, 8, 0, 0, 0, 0},
        {32, 0x0000FF, 0x00FF00, 0xFF0000, true, 0, 8, 16, 0, 0, 0},
        {24, 0xFF0000, 0x00FF00, 0x0000FF, false, 0, 0, 0, 0, 0, 0},
        {8, 0xE0, 0x1C, 0x03, false, 0, 0, 0, 0, 0, 0},
    };
    for (const CASE& c : cases)
    {
        WINDOW_PIXEL_FORMAT f;
        EXPECT_EQ(c.ok, make_window_pixel_format(c.bits, c.red, c.green, c.blue, &f)) << c.bits;
        EXPECT_EQ(c.rs, f.red_shift);
        EXPECT_EQ(c.gs, f.green_shift);
        EXPECT_EQ(c.bs, f.blue_shift);
        EXPECT_EQ(c.rl, f.red_loss);
        EXPECT_EQ(c.gl, f.green_loss);
        EXPECT_EQ(c.bl, f.blue_loss);
    }
}

TEST(WindowPixelFormat, ConversionDropsAlphaAndHonoursStrides)
{
    // Three pixels wide, stored with a stride of 4; the fourth never reaches the target.
    const uint32_t source[8] = {0x80FF8040u, 0xFF000000u, 0x00FFFFFFu, 0xDEADBEEFu,
                                0xFF123456u, 0xFF08040Cu, 0xFFF8FCF8u, 0xDEADBEEFu};
    WINDOW_PIXEL_FORMAT rgb32;
    ASSERT_TRUE(make_window_pixel_format(32, 0xFF0000, 0x00FF00, 0x0000FF, &rgb32));
    std::vector<uint8_t> target(2 * 16, 0xAA);  // 16 bytes per line: 4 pixels
    convert_screen_pixels(source, 4, 3, 2, rgb32, target.data(), 16);
    const uint32_t* t = reinterpret_cast<const uint32_t*>(target.data());
    EXPECT_EQ(0x00FF8040u, t[0]);
    EXPECT_EQ(0x00000000u, t[1]);
    EXPECT_EQ(0x00FFFFFFu, t[2]);
    EXPECT_EQ(0xAAAAAAAAu, t[3]);  // padding untouched
    EXPECT_EQ(0x00123456u, t[4]);

    WINDOW_PIXEL_FORMAT bgr32;
    ASSERT_TRUE(make_window_pixel_format(32, 0x0000FF, 0x00FF00, 0xFF0000, &bgr32));
    convert_screen_pixels(source, 4, 1, 1, bgr32, target.data(), 16);
    EXPECT_EQ(0x004080FFu, t[0]);

    WINDOW_PIXEL_FORMAT rgb565;
    ASSERT_TRUE(make_window_pixel_format(16, 0xF800, 0x07E0, 0x001F, &rgb565));
    std::vector<uint8_t> target16(2 * 8, 0);
    convert_screen_pixels(source, 4, 3, 2, rgb565, target16.data(), 8);
    const uint16_t* t16 = reinterpret_cast<const uint16_t*>(target16.data());
    EXPECT_EQ((0x1F << 11) | (0x20 << 5) | 0x08, t16[0]);
    EXPECT_EQ(0, t16[1]);
    EXPECT_EQ(0xFFFF, t16[2]);
    EXPECT_EQ((0x01 << 11) | (0x01 << 5) | 0x01, t16[5]);  // 0x08, 0x04, 0x0C keep only their high bits
    EXPECT_EQ((0x1F << 11) | (0x3F << 5) | 0x1F, t16[6]);
}

TEST(WindowScreens, OnlyScreenZeroExists)
{
    reset_window_state();
    WINDOW_DESCRIPTION d;
    EXPECT_FALSE(open_window(d, 1));
    EXPECT_FALSE(open_window(d, -1));
    EXPECT_EQ(nullptr, get_screen_image(1));
    EXPECT_EQ(nullptr, get_screen_image(-1));
    EXPECT_NE(nullptr, get_screen_image(0));
    EXPECT_EQ(0, get_screen_width(3));
    EXPECT_EQ(0, get_screen_height(3));
    EXPECT_FALSE(is_screen_open(0));
    EXPECT_FALSE(is_screen_open(1));
    close_window(5);
    present_screen(5);
    EXPECT_FALSE(has_gl_context());
}

TEST(WindowScreens, ScreenImageIsLockedAgainstResizing)
{
    reset_window_state();
    IMAGE* screen = get_screen_image(0);
    ASSERT_NE(nullptr, screen);
    EXPECT_TRUE(screen->is_size_locked());
    screen->set_size(100, 100);
    EXPECT_EQ(0, screen->get_width());
}

// ---- Under Xvfb ---------------------------------------------------------------------

class WindowOnDisplay : public ::testing::TestWithParam<int>
{
  protected:
    void SetUp() override
    {
        KWEL_REQUIRE_DISPLAY(GetParam());
        reset_window_state();
        reset_platform_poll_state();
        peer_ = XOpenDisplay(nullptr);
        ASSERT_NE(nullptr, peer_);
        ASSERT_EQ(GetParam(), DefaultDepth(peer_, DefaultScreen(peer_)));
        desktop_w_ = static_cast<int16_t>(DisplayWidth(peer_, DefaultScreen(peer_)));
        desktop_h_ = static_cast<int16_t>(DisplayHeight(peer_, DefaultScreen(peer_)));
    }
    void TearDown() override
    {
        reset_window_state();
        reset_mouse_state();
        if (peer_ != nullptr)
            XCloseDisplay(peer_);
    }

    bool open(int16_t w, int16_t h, bool full_screen = false, int16_t min_h = -1)
    {
        WINDOW_DESCRIPTION d;
        d.title = "test window";
        d.width = w;
        d.height = h;
        d.full_screen = full_screen;
        d.min_height = min_h;
        return open_window(d, 0);
    }

    // Geometry as another client sees it.
    void geometry(int* x, int* y, unsigned* w, unsigned* h)
    {
        XSync(get_x_display(), False);
        Window root = 0;
        unsigned border = 0, depth = 0;
        XGetGeometry(peer_, get_x_window(), &root, x, y, w, h, &border, &depth);
    }

    Display* peer_ = nullptr;
    int16_t desktop_w_ = 0;
    int16_t desktop_h_ = 0;
};

TEST_P(WindowOnDisplay, PresentsTheScreenImageReadBackByAnotherClient)
{
    ASSERT_TRUE(open(200, 120));
    IMAGE* screen = get_screen_image(0);
    ASSERT_EQ(200, screen->get_width());
    ASSERT_EQ(120, screen->get_height());
    // A fresh window shows opaque black.
    EXPECT_EQ(COLOUR_BLACK, screen->get_row(5)[7]);

    const COLOUR red = make_colour(255, 255, 0, 0);
    const COLOUR teal = make_colour(255, 0, 128, 128);
    const COLOUR grey = make_colour(0x40, 0x88, 0x88, 0x88);  // alpha never reaches the window
    screen->fill_rect(0, 0, 199, 119, red, false);
    screen->fill_rect(10, 20, 59, 39, teal, false);
    screen->fill_rect(150, 100, 150, 100, grey, false);
    const uint32_t frames = get_presented_frame_count();
    present_screen(0);
    EXPECT_EQ(frames + 1, get_presented_frame_count());
    EXPECT_TRUE(screen->is_changed_rect_empty());
    EXPECT_TRUE(get_skip_idle_wait());
    XSync(get_x_display(), False);

    XImage* shot = XGetImage(peer_, get_x_window(), 0, 0, 200, 120, AllPlanes, ZPixmap);
    ASSERT_NE(nullptr, shot);
    auto expected = [&](COLOUR c) -> unsigned long {
        if (GetParam() == 16)
            return ((get_red(c) >> 3) << 11) | ((get_green(c) >> 2) << 5) | (get_blue(c) >> 3);
        return c & 0xFFFFFFu;
    };
    EXPECT_EQ(expected(red), XGetPixel(shot, 0, 0));
    EXPECT_EQ(expected(red), XGetPixel(shot, 199, 119));
    EXPECT_EQ(expected(teal), XGetPixel(shot, 10, 20));
    EXPECT_EQ(expected(teal), XGetPixel(shot, 59, 39));
    EXPECT_EQ(expected(red), XGetPixel(shot, 60, 39));
    EXPECT_EQ(expected(0xFF888888u), XGetPixel(shot, 150, 100));
    XDestroyImage(shot);
}

TEST_P(WindowOnDisplay, NothingChangedSendsNothingAndExposureSendsAgain)
{
    ASSERT_TRUE(open(160, 100));
    present_screen(0);  // the clear of the new window
    const uint32_t frames = get_presented_frame_count();
    present_screen(0);
    present_screen(-1);
    EXPECT_EQ(frames, get_presented_frame_count());

    // Another client asks the window to repaint a small area.
    XEvent expose{};
    expose.xexpose.type = Expose;
    expose.xexpose.window = get_x_window();
    expose.xexpose.x = 3;
    expose.xexpose.y = 4;
    expose.xexpose.width = 2;
    expose.xexpose.height = 2;
    XSendEvent(peer_, get_x_window(), False, ExposureMask, &expose);
    XFlush(peer_);
    set_idle_wait(0);
    ASSERT_TRUE(kwel_test::wait_until(
        2000, [] { return !get_screen_image(0)->is_changed_rect_empty(); }, [] { platform_poll(); }));
    present_screen(0);
    EXPECT_EQ(frames + 1, get_presented_frame_count());
}

TEST_P(WindowOnDisplay, AStepRestsTheIdleWaitUnlessAFrameWasAskedFor)
{
    ASSERT_TRUE(open(200, 150));
    for (int i = 0; i < 5; ++i)
        platform_poll(); // the window's own first events
    // A rest long beside what a busy machine may add to a step, so "ended early" and
    // "rested" stay apart under load.
    set_idle_wait(1500);
    auto timed_poll = []
    {
        const auto start = std::chrono::steady_clock::now();
        platform_poll();
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    };
    // Nothing due: the step rests (input would end it early).
    EXPECT_GE(timed_poll(), 1400);
    // An animation's next picture in 10 ms: the step rests no longer; the request is
    // used up by that step.
    request_next_frame(40);
    request_next_frame(10);
    EXPECT_LT(timed_poll(), 750);
    EXPECT_EQ(-1, get_requested_frame_wait());
    // A key pressed during the rest ends it, and the same step takes it in.
    XEvent key{};
    key.xkey.type = KeyPress;
    key.xkey.display = peer_;
    key.xkey.window = get_x_window();
    key.xkey.keycode = XKeysymToKeycode(peer_, XK_Escape);
    XSendEvent(peer_, get_x_window(), False, KeyPressMask, &key);
    XFlush(peer_);
    EXPECT_LT(timed_poll(), 750);
    EXPECT_EQ(PC_KEY_ESCAPE, get_last_key());
}

TEST_P(WindowOnDisplay, DesktopSizedRequestLeavesRoomForTheFrame)
{
    ASSERT_TRUE(open(-1, -1));
    EXPECT_EQ(desktop_w_ - 10, get_screen_width(0));
    EXPECT_EQ(desktop_h_ - 30, get_screen_height(0));
    int x = -1, y = -1;
    unsigned w = 0, h = 0;
    geometry(&x, &y, &w, &h);
    EXPECT_EQ(0, x);
    EXPECT_EQ(0, y);
    EXPECT_EQ(static_cast<unsigned>(desktop_w_ - 10), w);
}

TEST_P(WindowOnDisplay, OversizedRequestIsCutAndCentredOrRefused)
{
    ASSERT_TRUE(open(static_cast<int16_t>(desktop_w_ + 100), 300));
    EXPECT_EQ(desktop_w_ - 10, get_screen_width(0));
    int x = -1, y = -1;
    unsigned w = 0, h = 0;
    geometry(&x, &y, &w, &h);
    EXPECT_EQ(0, x);
    EXPECT_EQ((desktop_h_ - 30 - 300) / 2, y);

    // A minimum height the desktop cannot give is refused; the window stays as it was.
    EXPECT_FALSE(open(400, desktop_h_, false, desktop_h_));
    EXPECT_TRUE(is_window_open());
    EXPECT_EQ(300, get_screen_height(0));
}

TEST_P(WindowOnDisplay, ReopeningKeepsTheWindowAndSwitchingKindRebuildsIt)
{
    ASSERT_TRUE(open(300, 200));
    const unsigned long first = get_x_window();
    ASSERT_TRUE(open(320, 240));
    EXPECT_EQ(first, get_x_window());
    EXPECT_EQ(320, get_screen_width(0));
    EXPECT_EQ(240, get_screen_height(0));
    int x = 0, y = 0;
    unsigned w = 0, h = 0;
    geometry(&x, &y, &w, &h);
    EXPECT_EQ(320u, w);
    EXPECT_EQ(240u, h);

    // Xvfb has no video-mode switching: full screen covers the desktop without a
    // switch and without grabbing input, in an undecorated window that bypasses the
    // window manager.
    ASSERT_TRUE(open(-1, -1, true));
    EXPECT_NE(0ul, get_x_window());
    EXPECT_EQ(desktop_w_, get_screen_width(0));
    EXPECT_EQ(desktop_h_, get_screen_height(0));
    EXPECT_FALSE(is_full_screen());
    XWindowAttributes attributes{};
    XSync(get_x_display(), False);
    ASSERT_TRUE(XGetWindowAttributes(peer_, get_x_window(), &attributes));
    EXPECT_TRUE(attributes.override_redirect);
    geometry(&x, &y, &w, &h);
    EXPECT_EQ(0, x);
    EXPECT_EQ(0, y);
    // The pointer is not grabbed: another client can grab it.
    EXPECT_EQ(GrabSuccess, XGrabPointer(peer_, DefaultRootWindow(peer_), False, 0, GrabModeAsync, GrabModeAsync, None,
                                        None, CurrentTime));
    XUngrabPointer(peer_, CurrentTime);
    XSync(peer_, False);
}

TEST_P(WindowOnDisplay, ClosingKeepsTheScreenImageAndReopeningShowsIt)
{
    ASSERT_TRUE(open(120, 80));
    const COLOUR blue = make_colour(255, 0, 0, 255);
    get_screen_image(0)->fill_rect(0, 0, 119, 79, blue, false);
    close_window(0);
    EXPECT_FALSE(is_window_open());
    EXPECT_NE(nullptr, get_x_display());  // the display stays open until shutdown
    EXPECT_EQ(120, get_screen_width(0));
    EXPECT_EQ(blue, get_screen_image(0)->get_row(10)[10]);
    present_screen(0);  // without a window nothing happens

    ASSERT_TRUE(open(120, 80));
    EXPECT_EQ(blue, get_screen_image(0)->get_row(10)[10]);
    present_screen(0);
    XSync(get_x_display(), False);
    XImage* shot = XGetImage(peer_, get_x_window(), 0, 0, 1, 1, AllPlanes, ZPixmap);
    ASSERT_NE(nullptr, shot);
    EXPECT_EQ(GetParam() == 16 ? 0x001Fu : 0x0000FFu, XGetPixel(shot, 0, 0));
    XDestroyImage(shot);
}

TEST_P(WindowOnDisplay, TitleAndProtocolsAreSet)
{
    ASSERT_TRUE(open(100, 100));
    set_window_title("Vorn test", 0);
    set_window_title("ignored", 1);
    XSync(get_x_display(), False);
    char* name = nullptr;
    ASSERT_TRUE(XFetchName(peer_, get_x_window(), &name));
    EXPECT_STREQ("Vorn test", name);
    XFree(name);
    Atom* protocols = nullptr;
    int count = 0;
    ASSERT_TRUE(XGetWMProtocols(peer_, get_x_window(), &protocols, &count));
    ASSERT_EQ(1, count);
    EXPECT_EQ(XInternAtom(peer_, "WM_DELETE_WINDOW", False), protocols[0]);
    XFree(protocols);
    XWMHints* hints = XGetWMHints(peer_, get_x_window());
    ASSERT_NE(nullptr, hints);
    EXPECT_EQ(IconPixmapHint | IconMaskHint, hints->flags & (IconPixmapHint | IconMaskHint));
    XFree(hints);
    XSizeHints size{};
    long supplied = 0;
    ASSERT_TRUE(XGetWMNormalHints(peer_, get_x_window(), &size, &supplied));
    EXPECT_EQ(100, size.min_width);
    EXPECT_EQ(100, size.max_width);
}

// Errors our handler passes on, counted instead of Xlib's exit; the last one described.
int g_passed_on_errors = 0;
std::string g_passed_on_error;
int count_passed_on_error(Display* display, XErrorEvent* error)
{
    ++g_passed_on_errors;
    char text[128] = "";
    XGetErrorText(display, error->error_code, text, sizeof text);
    g_passed_on_error = std::string(text) + " on request " + std::to_string(error->request_code);
    return 0;
}

// Our X error handler over a counting one, for the tests of a window destroyed from
// outside: any error not about the gone window itself reaches the count.
class WINDOW_ERROR_WATCH
{
  public:
    WINDOW_ERROR_WATCH()
    {
        reset_program_entry_state();
        g_passed_on_errors = 0;
        g_passed_on_error.clear();
        outer_ = XSetErrorHandler(count_passed_on_error);
        install_x_error_handler();
    }
    ~WINDOW_ERROR_WATCH()
    {
        restore_x_error_handler();
        XSetErrorHandler(outer_);
        reset_program_entry_state();
    }

  private:
    int (*outer_)(Display*, XErrorEvent*) = nullptr;
};

// Another client destroys the window while a presentation is on its way: the loop is
// asked to stop, the X errors about the gone window end nothing, and closing sends the
// window nothing more.
TEST_P(WindowOnDisplay, DestroyedFromOutsideStopsTheLoopCleanly)
{
    WINDOW_ERROR_WATCH watch;
    ASSERT_TRUE(open(120, 80));
    // Another client learns of a window only from the server, so the window exists there
    // before anyone else can destroy it; the peer here knows its id beforehand.
    XSync(get_x_display(), False);
    const unsigned long id = get_x_window();
    XDestroyWindow(peer_, id);
    XSync(peer_, False);
    IMAGE* screen = get_screen_image(0);
    screen->fill_rect(0, 0, 10, 10, 0xFF00FF00u, false);
    present_screen(0);
    for (int i = 0; i < 50 && is_window_open(); ++i)
    {
        platform_poll();
        XSync(get_x_display(), False);
    }
    EXPECT_FALSE(is_window_open());
    EXPECT_TRUE(is_stop_requested());
    EXPECT_EQ(id, get_lost_x_window());
    close_window(-1);
    present_screen(0);
    XSync(get_x_display(), False);
    EXPECT_EQ(0, g_passed_on_errors) << g_passed_on_error;
}

// The server may carry out another client's destruction of the window before it reads
// requests we sent earlier. Reopening builds the graphics context and screen image anew
// while the window is already gone on the server but not yet known gone to us: what is
// made beside the window must still exist when it is freed, or freeing it ends the
// program with a BadGC.
TEST_P(WindowOnDisplay, ResourcesMadeAfterTheWindowWasDestroyedFreeCleanly)
{
    WINDOW_ERROR_WATCH watch;
    ASSERT_TRUE(open(120, 80));
    XSync(get_x_display(), False);
    const unsigned long id = get_x_window();
    XDestroyWindow(peer_, id);
    XSync(peer_, False);
    ASSERT_TRUE(open(120, 80));  // the destruction's notice still waits in our queue
    present_screen(0);
    XSync(get_x_display(), False);
    for (int i = 0; i < 50 && is_window_open(); ++i)
    {
        platform_poll();
        XSync(get_x_display(), False);
    }
    EXPECT_FALSE(is_window_open());
    EXPECT_TRUE(is_stop_requested());
    EXPECT_EQ(id, get_lost_x_window());
    XSync(get_x_display(), False);
    EXPECT_EQ(0, g_passed_on_errors) << g_passed_on_error;
}

INSTANTIATE_TEST_SUITE_P(WindowDepths, WindowOnDisplay, ::testing::Values(24, 16),
                         [](const ::testing::TestParamInfo<int>& info) { return "Depth" + std::to_string(info.param); });
} // namespace
