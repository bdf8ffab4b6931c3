// The widgets on a real X server: a page with a grid of buttons and labels holding a
// list box, and a dialog, shown in the program's window; a second connection reads the
// pixels back and sends clicks, motion and wheel notches.
#include "gui/display_gui.h"

#include "gui/core/wm_page_base.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_script.h"
#include "gui/core/wm_scrollbar.h"
#include "gui/core/wm_style_set.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_dialog.h"
#include "gui/widgets/wm_floating_menu.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_list_box.h"
#include "platform/font.h"
#include "platform/input_state.h"
#include "platform/platform_poll.h"
#include "platform/program_entry.h"
#include "platform/window.h"

namespace
{
constexpr COLOUR band_colour = 0xFF305070u;
constexpr COLOUR button_colour = 0xFFA03030u;
constexpr COLOUR item_colour = 0xFFE0E0E0u;
const WM_TRANSITION no_transition{};

int g_changes = 0;

WM_RESULT_CODE count_change(WM_SCREEN_OBJECT*, intptr_t, intptr_t)
{
    ++g_changes;
    return 0;
}

class GRID_PAGE : public WM_PAGE_BASE
{
  public:
    explicit GRID_PAGE(WM_PAGE_MANAGER* m) : WM_PAGE_BASE(2, m, false, true, 1) {}
    void create(WM_PAGE_MANAGER*) override
    {
        WM_STYLE_SET look, bar;
        look.style_flags = 0;
        look.extended_flags = ssef_grid_type_lines | ssef_grid_two_tone;
        look.bg_colour = band_colour;
        look.grid_two_tone_value = 50;
        look.border_left_gap = look.border_right_gap = look.border_top_gap = look.border_bottom_gap = 0;
        look.cell_left_gap = look.cell_right_gap = look.cell_top_gap = look.cell_bottom_gap = 0;
        look.x_spacing = 1;
        look.y_spacing = 0;
        look.grid_scrollbar_width = 15;
        grid = new WM_GRID(10, 10, 209, 129, 20, 2, nullptr, look, bar, nullptr, 0, 0);
        add_object(grid, false);
        for (int32_t r = 0; r < 10; ++r)
        {
            grid->new_cell_text_button(0, r, "B", COLOUR_WHITE, button_colour, 0, nullptr, 0, 0, 2);
            if (r > 0)
                grid->new_cell_text(1, r, "", COLOUR_WHITE, COLOUR_INVISIBLE, 0);
        }
        button_style.style_flags = 0;
        button_style.bg_colour = 0xFF202020u;
        list_style.bg_colour = 0xFF404040u;
        item_style.bg_colour = item_colour;
        item_style.fg_colour = COLOUR_BLACK;
        item_style.style_flags = 0;
        static const char* const texts[] = {"Alpha", "Beta", "Gamma", "Delta"};
        box = grid->new_cell_list_box(1, 0, 4, texts, 0, button_style, list_style, &item_style, &item_style,
                                      count_change, 0, 0, &no_transition);
    }
    WM_GRID* grid = nullptr;
    WM_LIST_BOX* box = nullptr;
    WM_STYLE_SET button_style, list_style, item_style;
};

class WidgetsOnDisplay : public kwel_test::DISPLAY_GUI
{
  protected:
    void SetUp() override
    {
        DISPLAY_GUI::SetUp();
        if (!ready())
            return;
        reset_default_transitions();
        page_ = new GRID_PAGE(manager_.get());
        g_changes = 0;
        shading_dark_colour = shading_light_colour = COLOUR_INVISIBLE;
    }

    GRID_PAGE* page_ = nullptr;
};

TEST_F(WidgetsOnDisplay, GridListBoxAndDialogWorkByMouse)
{
    frame();
    frame();
    WM_GRID* grid = page_->grid;
    ASSERT_NE(grid->scrollbar, nullptr); // 200 pixels of rows in a view of 120
    // Button fills (left of their captions) and the bands: even slots plain, odd ones
    // darkened by half.
    EXPECT_EQ(read_pixel(12, 10 + 2 * 20 + 10), button_colour & 0xFFFFFFu);
    EXPECT_EQ(read_pixel(12, 10 + 5 * 20 + 10), button_colour & 0xFFFFFFu);
    const uint32_t even = read_pixel(190, 10 + 2 * 20 + 10), odd = read_pixel(190, 10 + 3 * 20 + 10);
    EXPECT_EQ(even, band_colour & 0xFFFFFFu);
    EXPECT_EQ(odd, 0x182838u);

    // The list box opens its pop-up below itself; its rows are read back.
    WM_LIST_BOX* box = page_->box;
    click(box->x + 5, box->y + 5);
    WM_FLOATING_MENU* popup = box->popup_menu;
    ASSERT_TRUE(popup->visible);
    EXPECT_GE(popup->y, box->y + box->height);
    WM_BUTTON* third = popup->get_item(2);
    ASSERT_NE(third, nullptr);
    frame();
    EXPECT_EQ(read_pixel(third->x + third->width - 3, third->y + third->height / 2), item_colour & 0xFFFFFFu);
    EXPECT_EQ(read_pixel(popup->x + popup->width + 2, popup->y + popup->height / 2) != (item_colour & 0xFFFFFFu), true);

    // Choosing the third row: the caption changes and the callback runs once, a frame later.
    click(third->x + 5, third->y + third->height / 2);
    EXPECT_STREQ(box->get_text(), "Gamma");
    EXPECT_FALSE(popup->visible);
    frame();
    frame();
    EXPECT_EQ(g_changes, 1);
    EXPECT_EQ(box->selected_index, 2);

    // Two wheel notches down over the grid scroll it by two wheel steps.
    send_motion(50, 60, false);
    frame();
    ASSERT_EQ(wheel_target, grid->scrollbar);
    const int32_t step = grid->scrollbar->wheel_step;
    EXPECT_EQ(step, 10);
    send_button(ButtonPress, 5, 50, 60);
    send_button(ButtonPress, 5, 50, 60);
    frame();
    frame();
    EXPECT_EQ(grid->get_offset(), 2 * step);

    // A dialog over the page: its frame, then a drag by its title moves it.
    auto* dialog = new WM_DIALOG(180, 120, 100, 80, "Trade", nullptr, nullptr, nullptr, &no_transition);
    manager_->get_area_container(2)->add_top_level_object(dialog, false);
    frame();
    EXPECT_EQ(read_pixel(230, 180), 0xC0C0C0u);
    const uint32_t edge = read_pixel(230, 199);
    EXPECT_NE(edge, 0xC0C0C0u);
    EXPECT_NE(edge, read_pixel(230, 205));
    const int tx = dialog->title->x + 5, ty = dialog->title->y + 3;
    send_motion(tx, ty, false);
    frame();
    send_button(ButtonPress, 1, tx, ty);
    frame();
    send_motion(tx - 60, ty - 50, true);
    frame();
    send_button(ButtonRelease, 1, tx - 60, ty - 50);
    frame();
    frame();
    EXPECT_EQ(dialog->x, 120);
    EXPECT_EQ(dialog->y, 70);
    EXPECT_EQ(read_pixel(170, 130), 0xC0C0C0u);
}
// A quick tap: the pointer's arrival, the press and the release reach the program in one
// batch, and the row changes the pointer's shape as the pointer arrives. Each frame
// still sees one step of it (over the row, then down, then up), so the row is chosen.
TEST_F(WidgetsOnDisplay, AQuickTapOnAFreshPlaceChoosesTheRowThere)
{
    frame();
    frame();
    WM_LIST_BOX* box = page_->box;
    click(box->x + 5, box->y + 5);
    ASSERT_TRUE(box->popup_menu->visible);
    frame();
    WM_BUTTON* third = box->popup_menu->get_item(2);
    ASSERT_NE(third, nullptr);
    const int px = third->x + 5, py = third->y + third->height / 2;
    XEvent e{};
    e.xmotion.type = MotionNotify;
    e.xmotion.display = peer_;
    e.xmotion.window = window_;
    e.xmotion.root = DefaultRootWindow(peer_);
    e.xmotion.x = px;
    e.xmotion.y = py;
    e.xmotion.same_screen = True;
    XSendEvent(peer_, window_, False, PointerMotionMask, &e);
    kwel_test::send_x_button_event(peer_, window_, ButtonPress, 1, px, py);
    kwel_test::send_x_button_event(peer_, window_, ButtonRelease, 1, px, py);
    XSync(peer_, False);
    XSync(get_x_display(), False);
    for (int step = 0; step < 4; ++step)
    {
        platform_poll();
        frame();
    }
    EXPECT_STREQ(box->get_text(), "Gamma");
}
} // namespace
