#pragma once
// A toolkit fixture on a real X server: the program's 320 x 240 window with a page
// manager over a black background, and a second connection that reads pixels back and
// sends pointer and key events. Skipped without a display of depth 24.
#include "platform/x_test_support.h"

#include <X11/Xutil.h>

#include <memory>

#include "gui/core/shaded_box.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_screen_object.h"
#include "platform/font.h"
#include "platform/input_state.h"
#include "platform/platform_poll.h"
#include "platform/program_entry.h"
#include "platform/window.h"

namespace kwel_test
{
// Undoes what a display fixture's window left behind, in the order the next case's
// window relies on: the toolkit's state, the window and its input, the peer's
// connection (its pointer shapes go with it), the fonts last.
inline void close_window_with_peer(Display** peer)
{
    reset_toolkit_state();
    reset_window_state();
    reset_keyboard_state();
    reset_mouse_state();
    reset_program_entry_state();
    reset_platform_poll_state();
    if (*peer != nullptr)
        XCloseDisplay(*peer);
    *peer = nullptr;
    close_font_system();
}

class DISPLAY_GUI : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        KWEL_REQUIRE_DISPLAY(24);
        init_font_system();
        reset_toolkit_state();
        ASSERT_TRUE(open_window_with_peer(320, 240, &peer_));
        window_ = get_x_window();
        manager_ = std::make_unique<WM_PAGE_MANAGER>(5, -1);
        manager_->backgrounds[0].set_size(320, 240);
        manager_->backgrounds[0].clear(COLOUR_BLACK, true);
    }
    // Derived fixtures go on only when the window is there.
    bool ready() const { return !IsSkipped() && !HasFatalFailure(); }
    void TearDown() override
    {
        manager_.reset();
        reset_shading_settings();
        close_window_with_peer(&peer_);
    }
    void frame()
    {
        manager_->run_frame(true);
        XSync(get_x_display(), False);
    }
    // The peer's events reach the server with its round trip; ours brings them in and
    // one platform step hands them to the input state.
    void flush()
    {
        XSync(peer_, False);
        XSync(get_x_display(), False);
        platform_poll();
    }
    uint32_t read_pixel(int px, int py)
    {
        XImage* image = XGetImage(peer_, window_, px, py, 1, 1, AllPlanes, ZPixmap);
        if (image == nullptr)
            return 0xDEADBEEF;
        const uint32_t p = static_cast<uint32_t>(XGetPixel(image, 0, 0)) & 0xFFFFFFu;
        XDestroyImage(image);
        return p;
    }
    // Pixels of the colour inside the rectangle, as the server shows them.
    int count_colour(int x, int y, int w, int h, COLOUR colour)
    {
        XImage* image = XGetImage(peer_, window_, x, y, static_cast<unsigned>(w), static_cast<unsigned>(h), AllPlanes,
                                  ZPixmap);
        if (image == nullptr)
            return -1;
        int n = 0;
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i)
                if ((static_cast<uint32_t>(XGetPixel(image, i, j)) & 0xFFFFFFu) == (colour & 0xFFFFFFu))
                    ++n;
        XDestroyImage(image);
        return n;
    }
    void send_button(int type, unsigned button, int px, int py)
    {
        send_x_button_event(peer_, window_, type, button, px, py);
        flush();
    }
    void send_motion(int px, int py, bool left_held)
    {
        XEvent e{};
        e.xmotion.type = MotionNotify;
        e.xmotion.display = peer_;
        e.xmotion.window = window_;
        e.xmotion.root = DefaultRootWindow(peer_);
        e.xmotion.x = px;
        e.xmotion.y = py;
        e.xmotion.state = left_held ? Button1Mask : 0;
        e.xmotion.same_screen = True;
        XSendEvent(peer_, window_, False, PointerMotionMask, &e);
        flush();
    }
    // One key press, then a frame.
    void send_key(KeySym keysym)
    {
        XEvent e{};
        e.xkey.type = KeyPress;
        e.xkey.display = peer_;
        e.xkey.window = window_;
        e.xkey.root = DefaultRootWindow(peer_);
        e.xkey.keycode = XKeysymToKeycode(peer_, keysym);
        e.xkey.same_screen = True;
        XSendEvent(peer_, window_, False, KeyPressMask, &e);
        flush();
        frame();
    }
    // A left click: the pointer arrives, presses and lets go, a frame after each.
    void click(int px, int py)
    {
        send_motion(px, py, false);
        frame();
        send_button(ButtonPress, 1, px, py);
        frame();
        send_button(ButtonRelease, 1, px, py);
        frame();
    }

    Display* peer_ = nullptr;
    Window window_ = 0;
    std::unique_ptr<WM_PAGE_MANAGER> manager_;
};
} // namespace kwel_test
