// A list's headings in the shipped look: the sorted column's heading carries the sort
// arrow at its right end, and its caption shows whole beside it, or its abbreviation
// when the whole name and the arrow do not both fit; never a name cut to "Overall...".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/app/table.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_grid.h"
#include "platform/image.h"
#include "platform/window.h"
#include "tests/app/program_screen.h"
#include "tests/gui/headless_gui.h"

namespace sorted_heading_test
{
void no_rows(TABLE* table, int32_t event, int32_t first, int32_t last, void*, DATA_DEVICE*, WM_SCREEN_OBJECT*)
{
    if (event == TABLE_EVENT_FILL_ROWS)
        table->set_row_count(0, first, last);
}

class SortedHeadingTest : public kwel_test::HEADLESS_GUI
{
  protected:
    void SetUp() override
    {
        with_manager = false;
        HEADLESS_GUI::SetUp();
        ASSERT_TRUE(program_screen::load_shipped_skin("sortedheading"));
        ASSERT_TRUE(open_headless_screen(1280, 1024));
    }
    void TearDown() override
    {
        reset_gui_skin();
        HEADLESS_GUI::TearDown();
    }
};

TEST_F(SortedHeadingTest, TheSortedCaptionShowsWholeBesideItsArrowOrAbbreviated)
{
    // The draft list's last columns as the 1024 and 1280 windows give them room: the
    // sorted "Overall Rating" and the unsorted "Potential Rating".
    const TABLE_VIEW_COLUMN columns[] = {
        {"Name", "", "", 1, 1, 6, 0, 1, 0, -1, 0},
        {"Overall Rating", "OVR", "", 2, 2, 1, 0, 1, 1, 0, 0},
        {"Potential Rating", "POT", "", 3, 2, 1, 0, 1, 2, -1, 0},
    };
    TABLE_VIEW view("Default", columns, 3, 1, nullptr, 0);
    IMAGE* screen = get_screen_image(0);
    int32_t checked = 0;
    for (int16_t width = 360; width <= 1200; width = static_cast<int16_t>(width + 24))
    {
        TABLE table(&get_gui_skin(), 0, 0, static_cast<int16_t>(width - 1), 299, view, no_rows, nullptr, 0, 6);
        auto* heading = dynamic_cast<WM_BUTTON*>(table.get_grid()->get_cell(1, 0));
        ASSERT_NE(heading, nullptr);
        ASSERT_GT(heading->get_shown_icon().get_width(), 0) << "the shipped skin's sort arrow";
        const std::string caption = heading->get_text();
        const int32_t text = screen->get_text_width(heading->font_id, heading->font_x_sz, heading->font_y_sz,
                                                    caption.c_str());
        const int32_t room = heading->width - heading->border_left_gap - heading->get_icon_side_room();
        EXPECT_LE(text, room) << "a " << width << "-pixel list cuts \"" << caption << "\"";
        EXPECT_TRUE(caption == "Overall Rating" || caption == "OVR") << caption;
        ++checked;
    }
    EXPECT_GT(checked, 30);
}
} // namespace sorted_heading_test
