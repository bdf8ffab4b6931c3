// The toolkit on a real X server: one frame shows a demo page in the program's window,
// a second connection reads the window's pixels back and sends clicks and wheel notches.
#include "gui/display_gui.h"

#include "gui/core/wm_page_base.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_script.h"
#include "gui/core/wm_scrollbar.h"
#include "gui/core/wm_style_set.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_value.h"
#include "platform/font.h"
#include "platform/input_state.h"
#include "platform/platform_clock.h"
#include "platform/platform_poll.h"
#include "platform/program_entry.h"
#include "platform/window.h"

namespace
{
// These constants carry an opaque alpha byte, but read_pixel gives only the lower 24 bits, so the
// comparisons mask them with 0xFFFFFFu.
constexpr COLOUR plain_colour = 0xFF204080u;
constexpr COLOUR clicked_colour = 0xFF40A020u;
constexpr COLOUR text_colour = 0xFFFFFFFFu;
constexpr COLOUR icon_colour = 0xFFFF00FFu;

// Counted up by the page's handler and global, so it outlives a fixture; SetUp zeroes it.
int g_clicks = 0;

class DEMO_PAGE : public WM_PAGE_BASE
{
  public:
    // The value gets its maximum of 100 and its start of 10 before create hands its address to the
    // scroll bar; the wheel checks count from that 10.
    explicit DEMO_PAGE(WM_PAGE_MANAGER* m) : WM_PAGE_BASE(2, m, false, true, 1)
    {
        value.type = INT_S32_TYPE;
        value.set_long(value.maximum, 100);
        value.set_value(10);
    }
    void create(WM_PAGE_MANAGER*) override
    {
        WM_STYLE_SET flat;
        flat.style_flags = 0;
        flat.shading_flags = 0x000F;
        flat.bg_colour = plain_colour;
        flat.fg_colour = text_colour;
        flat.border_left_gap = flat.border_right_gap = flat.border_top_gap = flat.border_bottom_gap = 2;
        // The box is 100 pixels wide (10 to 109), and the gaps of 2 leave 96 for the text.
        plain = new WM_SCRIPT(10, 100, 109, 129, flat, "Roster");
        add_object(plain, false);

        WM_STYLE_SET bevel;
        bevel.shading_type = 4;
        bevel.style_flags = ssf_draw_border | ssf_outstanding_border;
        bevel.shading_flags = 0x000F;
        bevel.bg_colour = 0xFF808080u;
        add_object(new WM_SCRIPT(120, 100, 219, 129, bevel, ""), false);

        WM_STYLE_SET rounded;
        rounded.shading_type = 0;
        rounded.style_flags = 0;
        // Bits 4 to 7 round the four corners. Shading type 0 has no border, so the rounding shows
        // only in the fill.
        rounded.shading_flags = 0x00FF;
        rounded.bg_colour = 0xFFC0C000u;
        add_object(new WM_SCRIPT(10, 140, 89, 199, rounded, ""), false);

        WM_STYLE_SET with_icon;
        with_icon.copy_from(flat);
        with_icon.style_flags = ssf_icon_left;
        // The left gap spans x 120 to 139, so an 8-pixel icon centred in it covers 126 to 133, and
        // the pixel read at 130 falls inside.
        with_icon.border_left_gap = 20;
        auto* icon_label = new WM_SCRIPT(120, 140, 219, 169, with_icon, "");
        icon_label->icon().set_size(8, 8);
        icon_label->icon().clear(icon_colour, true);
        add_object(icon_label, false);

        WM_STYLE_SET button_style;
        add_object(new WM_BUTTON(10, 10, 109, 39, button_style, "Trade", nullptr, page_handle_callback, 0, 1, 2),
                   false);
        WM_STYLE_SET bar_style;
        bar = new WM_SCROLLBAR(250, 10, 269, 109, &value, bar_style, nullptr, 0, 0);
        add_object(bar, false);
    }
    WM_RESULT_CODE handle(WM_SCREEN_OBJECT*, intptr_t, intptr_t command) override
    {
        if (command == 1)
        {
            ++g_clicks;
            // plain is set in create, so the page must have been built before command 1 arrives.
            plain->set_colours(clicked_colour, text_colour, COLOUR_BLACK, false);
        }
        return 0;
    }
    WM_VALUE value;
    WM_SCRIPT* plain = nullptr;
    WM_SCROLLBAR* bar = nullptr;
};

class DemoOnDisplay : public kwel_test::DISPLAY_GUI
{
  protected:
    void SetUp() override
    {
        DISPLAY_GUI::SetUp();
        if (!ready())
            return;
        page_ = new DEMO_PAGE(manager_.get());
        g_clicks = 0;
    }

    DEMO_PAGE* page_ = nullptr;
};

TEST_F(DemoOnDisplay, OneFrameShowsThePageAndClicksAndWheelReachIt)
{
    // The toolkit's own shading colours would win over the box's grey and give a white and
    // 0x808080 bevel; making both invisible has the bevel derived from the box.
    shading_dark_colour = shading_light_colour = COLOUR_INVISIBLE;
    frame();  // the first page comes up
    EXPECT_EQ(read_pixel(13, 115), plain_colour & 0xFFFFFFu);
    EXPECT_EQ(read_pixel(170, 115), 0x808080u);
    EXPECT_EQ(read_pixel(170, 100), 0xA6A6A6u);  // light bevel: 128 x 130 %
    EXPECT_EQ(read_pixel(219, 115), 0x595959u);  // dark bevel: 128 x 70 %
    EXPECT_EQ(read_pixel(50, 170), 0xC0C000u);   // the rounded box's middle
    EXPECT_EQ(read_pixel(10, 140), 0u);          // its corner stays background
    EXPECT_EQ(read_pixel(130, 154), icon_colour & 0xFFFFFFu);  // the icon, centred in the left gap

    // The text's extent: text pixels (anything but the fill) inside its box, none beside it.
    IMAGE* screen = get_screen_image(0);
    const int16_t tw = screen->get_text_width(screen->get_default_font_id(), screen->get_default_glyph_width(),
                                              screen->get_default_glyph_height(), "Roster");
    // Box left 10, gap 2, then half of what the text leaves of 96: a text 40 pixels wide would
    // start at 12 + 28 = 40.
    const int tx = 10 + 2 + (100 - 4 - tw) / 2;
    int text_inside = 0, text_outside = 0;
    // Rows 102 to 127 are the box without its top and bottom gaps. One column beyond either end of
    // the computed text still counts as inside.
    for (int px = 10; px < 110; ++px)
        for (int py = 102; py < 128; ++py)
            if (read_pixel(px, py) != (plain_colour & 0xFFFFFFu))
            {
                (px >= tx - 1 && px <= tx + tw + 1 ? text_inside : text_outside)++;
            }
    EXPECT_GT(text_inside, 20);
    EXPECT_EQ(text_outside, 0);

    // Press and release go into separate frames, and the count is read only after both.
    send_button(ButtonPress, 1, 50, 20);
    frame();
    send_button(ButtonRelease, 1, 50, 20);
    frame();
    EXPECT_EQ(g_clicks, 1);
    // A further frame without input must not deliver the same click again.
    frame();
    EXPECT_EQ(g_clicks, 1);
    EXPECT_EQ(read_pixel(12, 102), clicked_colour & 0xFFFFFFu);

    // X reports the wheel as buttons 4 and 5. Both presses of 4 wait for one frame and both must
    // count: 10 becomes 12.
    send_button(ButtonPress, 4, 260, 50);
    send_button(ButtonRelease, 4, 260, 50);
    send_button(ButtonPress, 4, 260, 50);
    frame();
    EXPECT_EQ(page_->value.get_value(), 12);
    send_button(ButtonPress, 5, 260, 50);
    frame();
    EXPECT_EQ(page_->value.get_value(), 11);
    // The shading colours are global, so they are put back for later tests.
    reset_shading_settings();
}
} // namespace
