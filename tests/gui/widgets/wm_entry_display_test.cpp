// A demo page on a real X server: a label, a text entry field, a check box, a progress
// bar at 25% and an image. A second connection reads the window's pixels back (the
// label's colour, the fill's right edge, the check box's box) and sends the clicks and
// keys that reach the entry and the check box through the platform.
#include "gui/display_gui.h"

#include <X11/keysym.h>

#include <string>

#include "gui/core/wm_script.h"
#include "gui/core/wm_style_set.h"
#include "gui/core/wm_text_edit.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_check_box.h"
#include "gui/widgets/wm_image.h"
#include "gui/widgets/wm_manager.h"
#include "gui/widgets/wm_progress_bar.h"

namespace
{
constexpr COLOUR picture_colour = 0xFF20C0A0u;

std::string g_confirmed;
bool g_return_seen = false;

WM_RESULT_CODE confirm(WM_SCREEN_OBJECT* object, intptr_t, intptr_t)
{
    auto* edit = static_cast<WM_TEXT_EDIT*>(object);
    g_confirmed = edit->text.c_str();
    g_return_seen = edit->return_pressed;
    return 0;
}

// The looks of the demo page's widgets.
struct DEMO_STYLES
{
    DEMO_STYLES()
    {
        label.style_flags = 0;
        label.shading_flags = 0x000F;
        label.bg_colour = 0xFF305070u;
        label.fg_colour = 0xFFFFFFFFu;
        entry.bg_colour = 0xFF000080u;
        entry.fg_colour = 0xFFFFFF00u;
        check.bg_colour = 0xFF000080u;
        check.fg_colour = 0xFFFFFF00u;
        progress.bg_colour = 0xFF404040u;
        progress.highlight_colour = 0xFF20A040u;
        progress.highlight_text_colour = 0xFFFFFFFFu;
        progress.extended_flags = ssef_pb_no_shading;
    }
    WM_STYLE_SET label, entry, check, progress;
};

class EntryOnDisplay : public kwel_test::DISPLAY_GUI
{
  protected:
    void SetUp() override
    {
        DISPLAY_GUI::SetUp();
        g_confirmed.clear();
        g_return_seen = false;
        if (!ready())
            return;
        WM_MANAGER* area = manager_->get_area_container(2);
        label = new WM_SCRIPT(10, 10, 149, 39, styles.label, "Standings");
        area->add_object(label, false);
        edit = new WM_TEXT_EDIT(10, 50, 200, 20, "", styles.entry, confirm, 0, 0);
        area->add_object(edit, false);
        check = new WM_CHECK_BOX(10, 90, styles.check, "Use DH", nullptr, 0, 0);
        area->add_object(check, false);
        bar = new WM_PROGRESS_BAR(10, 130, 200, 24, nullptr, 100, styles.progress);
        bar->position = 25;
        area->add_object(bar, false);
        picture = new WM_IMAGE(230, 10, 64, 64, true, nullptr, 0, 0, 0);
        picture->image.set_size(64, 64);
        picture->image.clear(picture_colour, true);
        area->add_object(picture, false);
        frame();
        frame();
        // Once the window is up, everything again: what was drawn before it showed may be lost.
        area->redraw_screen();
        frame();
    }

    DEMO_STYLES styles;
    WM_SCRIPT* label = nullptr;
    WM_TEXT_EDIT* edit = nullptr;
    WM_CHECK_BOX* check = nullptr;
    WM_PROGRESS_BAR* bar = nullptr;
    WM_IMAGE* picture = nullptr;
};

TEST_F(EntryOnDisplay, TheDemoPageIsReadBack)
{
    // The label's fill beside its centred caption.
    EXPECT_EQ(read_pixel(label->x + 4, label->y + label->height / 2), styles.label.bg_colour & 0xFFFFFFu);
    EXPECT_EQ(read_pixel(picture->x + 32, picture->y + 32), picture_colour & 0xFFFFFFu);

    // The fill ends where the bar's arithmetic puts it: 25% of the trough, plus one.
    const int32_t tx = bar->x + bar->left_gap;
    const int32_t tw = bar->x + bar->width - bar->right_gap - 1 - tx;
    const int32_t inset = bar->get_border_width(6);
    const int32_t edge = tx + bar->get_fill_extent(tw, inset);
    EXPECT_EQ(edge, tx + 25 * tw / 100 + 1);
    const int row = bar->y + bar->top_gap + inset + 1;
    const uint32_t fill = styles.progress.highlight_colour & 0xFFFFFFu;
    EXPECT_EQ(read_pixel(edge, row), fill);
    EXPECT_EQ(read_pixel(edge - 5, row), fill);
    EXPECT_NE(read_pixel(edge + 1, row), fill);
    EXPECT_NE(read_pixel(edge + 5, row), fill);

    // The check box's box: its fill inside the border, no mark yet.
    WM_BUTTON* box = check->box;
    EXPECT_EQ(read_pixel(box->x + 3, box->y + 3), styles.check.bg_colour & 0xFFFFFFu);
    const int inner = box->width - 6;
    EXPECT_EQ(count_colour(box->x + 3, box->y + 3, inner, inner, styles.check.fg_colour), 0);
}

TEST_F(EntryOnDisplay, ClicksAndKeysReachTheEntryAndTheCheckBox)
{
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
    EXPECT_EQ(count_colour(box->x + 3, box->y + 3, inner, inner, styles.check.fg_colour), 0);
    click(check->label->x + 3, check->label->y + check->label->height / 2);
    EXPECT_TRUE(check->checked);
    frame();
    EXPECT_GT(count_colour(box->x + 3, box->y + 3, inner, inner, styles.check.fg_colour), 0);
}
} // namespace
