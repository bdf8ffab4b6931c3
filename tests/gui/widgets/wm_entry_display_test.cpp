// A text entry field and a check box on a real X server: clicks and keys sent by a
// second connection reach them through the platform, and the box is read back.
#include "platform/x_test_support.h"

#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <memory>
#include <string>

#include "gui/core/shaded_box.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_style_set.h"
#include "gui/core/wm_text_edit.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_check_box.h"
#include "gui/widgets/wm_manager.h"
#include "platform/font.h"
#include "platform/input_state.h"
#include "platform/platform_poll.h"
#include "platform/program_entry.h"
#include "platform/window.h"

namespace
{
constexpr COLOUR mark_colour = 0xFFFFFF00u;

std::string g_confirmed;
bool g_return_seen = false;

WM_RESULT_CODE confirm(WM_SCREEN_OBJECT* object, intptr_t, intptr_t)
{
    auto* edit = static_cast<WM_TEXT_EDIT*>(object);
    g_confirmed = edit->text.c_str();
    g_return_seen = edit->return_pressed;
    return 0;
}

class EntryOnDisplay : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        KWEL_REQUIRE_DISPLAY(24);
        init_font_system();
        reset_toolkit_state();
        ASSERT_TRUE(kwel_test::open_window_with_peer(320, 240, &peer_));
        window_ = get_x_window();
        manager_ = std::make_unique<WM_PAGE_MANAGER>(5, -1);
        manager_->backgrounds[0].set_size(320, 240);
        manager_->backgrounds[0].clear(COLOUR_BLACK, true);
        g_confirmed.clear();
        g_return_seen = false;
    }
    void TearDown() override
    {
        manager_.reset();
        reset_shading_settings();
        reset_toolkit_state();
        reset_window_state();
        reset_keyboard_state();
        reset_mouse_state();
        reset_program_entry_state();
        reset_platform_poll_state();
        if (peer_ != nullptr)
            XCloseDisplay(peer_);
        close_font_system();
    }
    void frame()
    {
        manager_->run_frame(true);
        XSync(get_x_display(), False);
    }
    void flush()
    {
        XSync(peer_, False);
        XSync(get_x_display(), False);
        platform_poll();
    }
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
    void click(int px, int py)
    {
        XEvent e{};
        e.xmotion.type = MotionNotify;
        e.xmotion.display = peer_;
        e.xmotion.window = window_;
        e.xmotion.root = DefaultRootWindow(peer_);
        e.xmotion.x = px;
        e.xmotion.y = py;
        e.xmotion.same_screen = True;
        XSendEvent(peer_, window_, False, PointerMotionMask, &e);
        flush();
        frame();
        kwel_test::send_x_button_event(peer_, window_, ButtonPress, 1, px, py);
        flush();
        frame();
        kwel_test::send_x_button_event(peer_, window_, ButtonRelease, 1, px, py);
        flush();
        frame();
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

    Display* peer_ = nullptr;
    Window window_ = 0;
    std::unique_ptr<WM_PAGE_MANAGER> manager_;
};

TEST_F(EntryOnDisplay, ClicksAndKeysReachTheEntryAndTheCheckBox)
{
    WM_STYLE_SET look;
    look.bg_colour = 0xFF000080u;
    look.fg_colour = mark_colour;
    WM_MANAGER* area = manager_->get_area_container(2);
    auto* check = new WM_CHECK_BOX(20, 20, look, "Use DH", nullptr, 0, 0);
    area->add_object(check, false);
    auto* edit = new WM_TEXT_EDIT(20, 60, 200, 20, "", look, confirm, 0, 0);
    area->add_object(edit, false);
    frame();
    frame();

    click(edit->x + 10, edit->y + edit->height / 2);
    EXPECT_EQ(focused_object, edit);
    send_key(XK_a);
    send_key(XK_b);
    send_key(XK_c);
    send_key(XK_Return);
    frame();
    EXPECT_EQ(g_confirmed, "abc");
    EXPECT_TRUE(g_return_seen);

    WM_BUTTON* box = check->box;
    const int inner = box->width - 6;
    EXPECT_EQ(count_colour(box->x + 3, box->y + 3, inner, inner, mark_colour), 0);
    click(check->label->x + 3, check->label->y + check->label->height / 2);
    EXPECT_TRUE(check->checked);
    frame();
    EXPECT_GT(count_colour(box->x + 3, box->y + 3, inner, inner, mark_colour), 0);
}
} // namespace
