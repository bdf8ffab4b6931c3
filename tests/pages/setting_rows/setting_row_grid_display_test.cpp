// The settings rows on a real X server with the shipped skin: a drop-down list of a
// settings row shows its caption as whole as the same list standing in a cell of its
// own (the way the manager's options show theirs), read back from the window.
#include <gtest/gtest.h>

#include <X11/Xutil.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/framework/vorn_style_sets.h"
#include "app/skin/shipped_skin_display.h"
#include "code/config_file.h"
#include "gui/core/shaded_box.h"
#include "gui/core/wm_page_base.h"
#include "gui/core/wm_page_manager.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_list_box.h"
#include "pages/setting_rows/setting_row_grid.h"
#include "platform/font.h"
#include "platform/image_cache.h"
#include "platform/input_state.h"
#include "platform/platform_poll.h"
#include "platform/program_entry.h"
#include "platform/window.h"
#include "platform/x_test_support.h"

namespace setting_row_grid_display_test
{
using namespace kwel_test;

constexpr int16_t W = 640, H = 480;
// Tall letters, a dot and a round top: any row the caption loses shows.
const char* const caption = "Hold life stats";
const std::vector<SETTING_CHOICE> choices = {{caption, 1}};

const WM_STYLE_SET& style(const char* name)
{
    return get_gui_skin().get_style_set(name);
}

// Left: settings rows as a setup tab lays them out (more rows than it shows, so its grid
// scrolls). Right: one list standing directly in its cell, in a grid of the same rows.
class ROWS_PAGE : public WM_PAGE_BASE
{
  public:
    explicit ROWS_PAGE(WM_PAGE_MANAGER* m) : WM_PAGE_BASE(2, m, false, true, 1) {}
    void create(WM_PAGE_MANAGER*) override
    {
        const int16_t R = static_cast<int16_t>(get_gui_skin().get_constant("PROFILE_PANEL_ROW_HEIGHT"));
        const int16_t two[2] = {1, 1};
        const int16_t half = W / 2;
        rows_grid = new WM_GRID(0, 0, static_cast<int16_t>(half - 1), static_cast<int16_t>(H - 1), 2, two,
                                static_cast<int16_t>(H / R), style("GRID_BLUE"), style("TABLE_SCROLLBAR"),
                                nullptr, 0, 0);
        rows_grid->row_limit = -1;
        std::vector<SETTING_ROW_GRID::ROW> rows(40);
        for (size_t i = 0; i < rows.size(); ++i)
        {
            rows[i].shown.control = SETTING_CONTROL::LIST;
            rows[i].shown.caption = "Row";
            rows[i].shown.id = static_cast<int32_t>(i);
            rows[i].shown.value = 1;
            rows[i].choices = &choices;
        }
        setting_rows.build(rows_grid, rows, nullptr, 0, static_cast<int16_t>(half / 2 - 1));
        rows_grid->update_visible_rows();
        add_object(rows_grid, false);

        cell_grid = new WM_GRID(half, 0, static_cast<int16_t>(W - 1), static_cast<int16_t>(H - 1), 2, two,
                                static_cast<int16_t>(H / R), style("GRID_BLUE"), style("TABLE_SCROLLBAR"),
                                nullptr, 0, 0);
        cell_grid->new_cell_label(0, 0, "Row", style("GRID_ENTRY_LEFT"));
        cell_list =
            new WM_LIST_BOX(0, 0, static_cast<int16_t>(half / 2 - 1), static_cast<int16_t>(R - 2), 0, 0,
                            nullptr, -1, style("DIALOG_LIST_BOX_BUTTON"), style("DIALOG_LIST_BOX_POPUP"), 0,
                            &style("DIALOG_LIST_BOX_ITEM"), &style("DIALOG_LIST_BOX_ITEM_ALTERNATE"), nullptr,
                            nullptr, nullptr, 0, 0, nullptr);
        cell_list->add_item(caption, 1);
        cell_list->select_value(1, true);
        cell_grid->set_cell(1, 0, cell_list);
        cell_grid->update_visible_rows();
        add_object(cell_grid, false);
    }
    WM_GRID* rows_grid = nullptr;
    WM_GRID* cell_grid = nullptr;
    WM_LIST_BOX* cell_list = nullptr;
    SETTING_ROW_GRID setting_rows;
};

class SettingRowsOnDisplay : public SHIPPED_SKIN_DISPLAY<>
{
  protected:
    void SetUp() override
    {
        open_shipped_skin_window(W, H, "setting_rows_skin", true);
        if (!ready())
            return;
        manager_ = std::make_unique<WM_PAGE_MANAGER>(5, -1);
        manager_->backgrounds[0].set_size(W, H);
        manager_->backgrounds[0].clear(COLOUR_BLACK, true);
        page_ = new ROWS_PAGE(manager_.get());
        manager_->run_frame(true);
        XSync(get_x_display(), False);
    }
    void TearDown() override
    {
        manager_.reset();
        close_shipped_skin_window();
    }
    // For each pixel row of the caption's ink inside the object, from its first row with
    // ink to its last, how many pixels are near the caption's colour (the anti-aliased
    // edge counts as ink where it is mostly text). The arrow at the right end is no ink.
    std::vector<int> ink_rows(const WM_SCREEN_OBJECT* o, COLOUR text)
    {
        std::vector<int> rows(static_cast<size_t>(o->height), 0);
        XImage* image = XGetImage(peer_, window_, o->x, o->y, static_cast<unsigned>(o->width),
                                  static_cast<unsigned>(o->height), AllPlanes, ZPixmap);
        if (image == nullptr)
            return {};
        const auto channel = [](uint32_t p, int shift) { return static_cast<int>((p >> shift) & 0xFF); };
        for (int j = 0; j < o->height; ++j)
            for (int i = 0; i < o->width - 24; ++i)
            {
                const uint32_t p = static_cast<uint32_t>(XGetPixel(image, i, j));
                int d = 0;
                for (int shift : {16, 8, 0})
                    d += std::abs(channel(p, shift) - channel(text, shift));
                rows[static_cast<size_t>(j)] += d < 120 ? 1 : 0;
            }
        XDestroyImage(image);
        const auto first = std::find_if(rows.begin(), rows.end(), [](int n) { return n > 0; });
        const auto last = std::find_if(rows.rbegin(), rows.rend(), [](int n) { return n > 0; }).base();
        return first < last ? std::vector<int>(first, last) : std::vector<int>{};
    }

    std::unique_ptr<WM_PAGE_MANAGER> manager_;
    ROWS_PAGE* page_ = nullptr;
};

// The lists of settings rows against the same list standing in a cell: the caption's
// ink, row by row from its first inked row to its last, is the same, so none of its rows
// is cut. Rows 0 and 5 were made before the grid began to scroll and lost a pixel with
// the spare pixels their rows gave back (16 high); row 20 has the rows' own 17.
TEST_F(SettingRowsOnDisplay, AListCaptionShowsAsWholeAsTheSameListInACellOfItsOwn)
{
    ASSERT_NE(page_->cell_list, nullptr);
    std::vector<WM_LIST_BOX*> lists;
    for (int32_t id : {0, 5, 20})
    {
        auto* list = dynamic_cast<WM_LIST_BOX*>(page_->setting_rows.find_control(0, id));
        ASSERT_NE(list, nullptr) << id;
        lists.push_back(list);
    }
    const COLOUR text = style("DIALOG_LIST_BOX_BUTTON").fg_colour;
    const std::vector<int> whole = ink_rows(page_->cell_list, text);
    ASSERT_GE(whole.size(), 8u) << "the caption of the list in its cell";
    for (WM_LIST_BOX* list : lists)
    {
        ASSERT_LE(list->y + list->height, H) << "a list scrolled out of view";
        EXPECT_EQ(ink_rows(list, text), whole)
            << "list " << list->change_user_data_2 << " at y " << list->y << ", " << list->height << " high";
    }
}
} // namespace setting_row_grid_display_test
