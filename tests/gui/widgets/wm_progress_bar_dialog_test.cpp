/*
 * Checks a pop-up progress dialog: where it places its bar and label, how it limits position and
 * maximum, and when it shows itself. The fixture builds each dialog at a fixed height, so row
 * positions can be worked out by hand, then calls set_up before a test touches the bar. Tests that
 * read pixels or expect drawing also put the dialog into an area container. The bool passed to the
 * setters asks for the change to be shown at once.
 */
#include "gui/headless_gui.h"

#include "gui/core/wm_script.h"
#include "gui/core/wm_style_set.h"
#include "gui/widgets/wm_progress_bar.h"
#include "gui/widgets/wm_progress_bar_dialog.h"

#include <string>

namespace
{
using kwel_test::HEADLESS_GUI;

constexpr COLOUR fill = 0xFF00C000u;

class ProgressDialog : public HEADLESS_GUI
{
  protected:
    // A dialog whose room below the title is 10 pixels of bottom gaps and 80 free.
    WM_PROGRESS_BAR_DIALOG* make(const char* message, bool now, int32_t maximum = 20)
    {
        WM_TRANSITION none;
        auto* d = new WM_PROGRESS_BAR_DIALOG(20, 20, 200, 120, "Loading", nullptr, nullptr, nullptr, &none);
        d->skip_transitions = true;
        d->background_style.border_bottom_gap = 5;
        d->background_style.cell_bottom_gap = 5;
        d->item_style.font_y_sz = 16;
        d->item_style.border_top_gap = d->item_style.border_bottom_gap = 0;
        // Depends on the gaps set above: 5 + 5 below the rows, and a row of 16 from the font size
        // with no item gaps. Changing any of them shifts the expected bar positions.
        d->height = static_cast<int16_t>(d->get_title_height() + 10 + 80);
        d->set_up(message, maximum, fill, now, nullptr);
        return d;
    }
    int16_t bar_top(WM_PROGRESS_BAR_DIALOG* d) { return static_cast<int16_t>(d->bar->y - d->get_client_area()->y); }
};

TEST_F(ProgressDialog, RowHeightWithAndWithoutAMessage)
{
    WM_PROGRESS_BAR_DIALOG* plain = make(nullptr, false);
    EXPECT_EQ(bar_top(plain), 32);  // (80 - 16) / 2
    EXPECT_EQ(plain->message_label, nullptr);
    EXPECT_EQ(plain->bar->height, 16);
    EXPECT_NE(plain->kind_flags & WM_KIND_PROGRESS_BAR_DIALOG, 0u);
    delete plain;

    WM_PROGRESS_BAR_DIALOG* told = make("Reading players", false);
    // r = (80 - 32) / 3 = 16; the bar starts on the label's last row, 16 + 2 x 16.
    ASSERT_NE(told->message_label, nullptr);
    EXPECT_EQ(bar_top(told), 48);
    EXPECT_EQ(told->message_label->y + told->message_label->height - 1, told->bar->y);
    delete told;
}

TEST_F(ProgressDialog, PositionMaximumAndStepsStayInRange)
{
    WM_PROGRESS_BAR_DIALOG* d = make(nullptr, false);
    d->set_position(15, false);
    EXPECT_EQ(d->bar->position, 15);
    // Out-of-range positions are refused, not clamped: with a maximum of 20, both 21 and -1 leave
    // 15 in place.
    d->set_position(21, false);
    d->set_position(-1, false);
    EXPECT_EQ(d->bar->position, 15);
    // A lower maximum pulls the position down with it, from 15 to 10, while a negative maximum
    // changes nothing.
    d->set_maximum(10, false);
    EXPECT_EQ(d->bar->maximum, 10);
    EXPECT_EQ(d->bar->position, 10);
    d->set_maximum(-3, false);
    EXPECT_EQ(d->bar->maximum, 10);
    d->step(false);
    EXPECT_EQ(d->bar->position, 10);
    d->set_position(0, false);
    d->step_back(false);
    EXPECT_EQ(d->bar->position, 0);
    d->step(false);
    EXPECT_EQ(d->bar->position, 1);
    delete d;
}

TEST_F(ProgressDialog, MessageAndTitleChanges)
{
    WM_PROGRESS_BAR_DIALOG* plain = make(nullptr, false);
    // Hidden first, because a change made with true would otherwise bring the dialog up and the
    // test could not tell.
    plain->visible = false;
    plain->set_message("ignored", true);
    EXPECT_FALSE(plain->visible);  // no label: nothing at all happens
    plain->set_title(nullptr, true);
    EXPECT_FALSE(plain->visible);
    plain->set_title("Saving", false);
    EXPECT_STREQ(plain->get_title(), "Saving");
    delete plain;

    WM_PROGRESS_BAR_DIALOG* told = make("Reading players", false);
    told->set_message("Reading teams", false);
    char shown[64];
    told->message_label->text.to_text(told->message_label->text.value, shown, sizeof shown);
    EXPECT_STREQ(shown, "Reading teams");
    delete told;
}

TEST_F(ProgressDialog, ChangeNowShowsAHiddenDialogAndDrawsTheBarAtOnce)
{
    WM_PROGRESS_BAR_DIALOG* d = make(nullptr, false);
    manager->get_area_container(2)->add_top_level_object(d, false);
    d->visible = false;
    // 20 of 20 fills the whole trough, so the pixel near its left end must have the fill colour.
    // No frame runs before the read, so the drawing has to happen inside this call.
    d->set_position(20, true);
    EXPECT_TRUE(d->visible);
    // Left of the centred percentage, inside the trough's bevel.
    const int16_t mid_x = static_cast<int16_t>(d->bar->x + d->bar->left_gap + 4);
    const int16_t row = static_cast<int16_t>(d->bar->y + d->bar->height / 2);
    EXPECT_EQ(pixel(mid_x, row), fill & 0xFFFFFFu);
}

TEST_F(ProgressDialog, DrawNowSetUpShowsTheDialog)
{
    WM_PROGRESS_BAR_DIALOG* d = make("Simulating", true);
    manager->get_area_container(2)->add_top_level_object(d, false);
    EXPECT_TRUE(d->visible);
    EXPECT_TRUE(d->drawn);
}
} // namespace
