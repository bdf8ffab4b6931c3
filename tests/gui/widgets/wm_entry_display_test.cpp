// A demo page on a real X server, in the looks of the compiled test skin: a label, a
// text entry field, a check box, a progress bar at 25%, the skin's logo picture and a
// text window with a link line. A second connection reads the window's pixels back
// (the label's skin colours, the fill's right edge, the check box's box, the picture)
// and sends the clicks and keys that reach the entry, the check box and the link.
#include "gui/display_gui.h"

#include <X11/keysym.h>

#include <string>

#include "gui/core/wm_script.h"
#include "gui/core/wm_style_set.h"
#include "gui/core/wm_text_edit.h"
#include "gui/core/wm_text_win.h"
#include "gui/skin/gui_skin.h"
#include "gui/skin/test_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_check_box.h"
#include "gui/widgets/wm_image.h"
#include "gui/widgets/wm_manager.h"
#include "gui/widgets/wm_progress_bar.h"

namespace
{
std::string g_confirmed;
bool g_return_seen = false;

WM_RESULT_CODE confirm(WM_SCREEN_OBJECT* object, intptr_t, intptr_t)
{
    auto* edit = static_cast<WM_TEXT_EDIT*>(object);
    g_confirmed = edit->text.c_str();
    g_return_seen = edit->return_pressed;
    return 0;
}

std::string g_link;

WM_RESULT_CODE follow(WM_SCREEN_OBJECT* object, intptr_t, intptr_t)
{
    const char* link = static_cast<WM_TEXT_WIN*>(object)->clicked_link;
    g_link = link != nullptr ? link : "";
    return 0;
}

class EntryOnDisplay : public kwel_test::DISPLAY_GUI
{
  protected:
    void SetUp() override
    {
        DISPLAY_GUI::SetUp();
        g_confirmed.clear();
        g_return_seen = false;
        g_link.clear();
        if (!ready())
            return;
        shading_dark_colour = shading_light_colour = COLOUR_INVISIBLE;
        reset_gui_skin();
        reset_skin_database_state();
        // The skin sets the screen's default font and size; they outlive the window.
        IMAGE* screen = get_screen_image(0);
        saved_font = screen->get_default_font_id();
        saved_glyph_width = screen->get_default_glyph_width();
        saved_glyph_height = screen->get_default_glyph_height();
        kwel_test::install_test_skin(kwel_test::make_temp_folder("demo"));
        GUI_SKIN& skin = get_gui_skin();
        ASSERT_TRUE(skin.load("test", nullptr, false, nullptr, nullptr));
        for (const char* name : {"LABEL", "TEXT_ENTRY", "CHECK_BOX", "PROGRESS_BAR"})
            ASSERT_STREQ(skin.get_style_set(name).get_name(), name);
        label_style = &skin.get_style_set("LABEL");
        check_style = &skin.get_style_set("CHECK_BOX");
        bar_style = &skin.get_style_set("PROGRESS_BAR");
        logo = skin.get_image("LOGO");
        ASSERT_GT(logo->get_width(), 0);

        WM_MANAGER* area = manager_->get_area_container(2);
        label = new WM_SCRIPT(10, 10, 149, 39, *label_style, "Standings");
        area->add_object(label, false);
        edit = new WM_TEXT_EDIT(10, 50, 200, 20, "", skin.get_style_set("TEXT_ENTRY"), confirm, 0, 0);
        area->add_object(edit, false);
        check = new WM_CHECK_BOX(10, 90, *check_style, "Use DH", nullptr, 0, 0);
        area->add_object(check, false);
        bar = new WM_PROGRESS_BAR(10, 125, 200, 24, nullptr, 100, *bar_style);
        bar->position = 25;
        area->add_object(bar, false);
        picture = new WM_IMAGE(230, 10, logo->get_width(), logo->get_height(), true, nullptr, 0, 0, 0);
        picture->image.set_size(logo->get_width(), logo->get_height());
        logo->draw_to(0, 0, &picture->image, BLIT_MODE_COPY);
        area->add_object(picture, false);
        WM_STYLE_SET scroll_style;
        scroll_style.extended_flags = ssef_sb_with_buttons;
        log = new WM_TEXT_WIN(10, 160, 309, 229, *label_style, scroll_style, 50, true, follow, 0, 0);
        log->text_flags |= WM_TW_TOP_ALIGN;
        log->add_text("Final: Lakers 5, Owls 3", nullptr, label_style->fg_colour, false, true);
        log->add_text("Box score", "box 12", label_style->highlight_colour, false, true);
        area->add_object(log, false);
        frame();
        frame();
        // Once the window is up, everything again: what was drawn before it showed may be lost.
        area->redraw_screen();
        frame();
    }
    void TearDown() override
    {
        manager_.reset();
        if (IMAGE* screen = get_screen_image(0))
        {
            screen->set_default_font_id(saved_font);
            screen->set_default_glyph_size(saved_glyph_width, saved_glyph_height);
        }
        reset_gui_skin();
        reset_skin_database_state();
        get_image_cache().free_all();
        remove_path_variable("$APPDATA");
        DISPLAY_GUI::TearDown();
    }

    int8_t saved_font = DEFAULT_FONT_SLOT;
    int16_t saved_glyph_width = 0;
    int16_t saved_glyph_height = 0;
    const WM_STYLE_SET* label_style = nullptr;
    const WM_STYLE_SET* check_style = nullptr;
    const WM_STYLE_SET* bar_style = nullptr;
    const IMAGE* logo = nullptr;
    WM_SCRIPT* label = nullptr;
    WM_TEXT_EDIT* edit = nullptr;
    WM_CHECK_BOX* check = nullptr;
    WM_PROGRESS_BAR* bar = nullptr;
    WM_IMAGE* picture = nullptr;
    WM_TEXT_WIN* log = nullptr;
};

TEST_F(EntryOnDisplay, TheDemoPageIsReadBack)
{
    // The label in the skin's colours: its fill beside the caption, and the caption.
    EXPECT_EQ(read_pixel(label->x + 2, label->y + label->height / 2), label_style->bg_colour & 0xFFFFFFu);
    EXPECT_GT(count_colour(label->x, label->y, label->width, label->height, label_style->fg_colour), 10);

    // The skin's picture, pixel for pixel where it is opaque.
    int compared = 0;
    for (int16_t py = 0; py < logo->get_height(); py += 3)
        for (int16_t px = 0; px < logo->get_width(); px += 3)
        {
            const COLOUR c = logo->get_pixel(px, py);
            if (get_alpha(c) != 255)
                continue;
            EXPECT_EQ(read_pixel(picture->x + px, picture->y + py), c & 0xFFFFFFu) << px << "," << py;
            ++compared;
        }
    EXPECT_GT(compared, 0);

    // The fill ends where the bar's arithmetic puts it: 25% of the trough, plus one.
    const int32_t tx = bar->x + bar->left_gap;
    const int32_t tw = bar->x + bar->width - bar->right_gap - 1 - tx;
    const int32_t inset = bar->get_border_width(6);
    const int32_t edge = tx + bar->get_fill_extent(tw, inset);
    EXPECT_EQ(edge, tx + 25 * tw / 100 + 1);
    const int row = bar->y + bar->height / 2;
    const uint32_t fill = bar_style->highlight_colour & 0xFFFFFFu;
    const uint32_t trough = bar_style->bg_colour & 0xFFFFFFu;
    EXPECT_EQ(read_pixel(edge - 4, row), fill);
    EXPECT_NE(read_pixel(edge, row), trough);  // the fill's own right border
    EXPECT_EQ(read_pixel(edge + 1, row), trough);
    EXPECT_EQ(read_pixel(edge + 20, row), trough);

    // The check box's box: its skin fill inside a border, no mark yet.
    WM_BUTTON* box = check->box;
    EXPECT_EQ(read_pixel(box->x + box->width / 2, box->y + box->height / 2), check_style->bg_colour & 0xFFFFFFu);
    EXPECT_NE(read_pixel(box->x, box->y + box->height / 2), check_style->bg_colour & 0xFFFFFFu);
    const int inner = box->width - 8;
    EXPECT_EQ(count_colour(box->x + 4, box->y + 4, inner, inner, check_style->bg_colour), inner * inner);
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
    // Inside the border the box is all skin fill until the mark is drawn on it.
    const int inner = box->width - 8;
    auto marked = [&] {
        return inner * inner - count_colour(box->x + 4, box->y + 4, inner, inner, check_style->bg_colour);
    };
    EXPECT_EQ(marked(), 0);
    click(check->label->x + 3, check->label->y + check->label->height / 2);
    EXPECT_TRUE(check->checked);
    frame();
    EXPECT_GT(marked(), 5);
    EXPECT_STREQ(check->box->get_text(), "X");
}

TEST_F(EntryOnDisplay, AClickOnTheTextWindowsLinkLineFollowsIt)
{
    const int16_t line_y = static_cast<int16_t>(log->y + log->gap_top + log->font_y_sz + log->font_y_sz / 2);
    ASSERT_STREQ(log->get_line_link(log->get_line_at(line_y)), "box 12");
    click(log->x + 20, line_y);
    EXPECT_EQ(g_link, "box 12");
    g_link.clear();
    click(log->x + 20, static_cast<int16_t>(line_y - log->font_y_sz));
    EXPECT_EQ(g_link, "");
}
} // namespace
