/*
 * Turns grades and ratings into skin styles and builds the titled boxes of label and value rows
 * that the player page's tabs add to their frame. Grade flags are looked up in a small table,
 * while a plain rating falls into bands. The box builder creates the panel first and then fills it
 * row by row, with a button where the row carries a command and a text value otherwise.
 */
#include "pages/player/player_panel_grid.h"

#include <algorithm>

#include "app/framework/app_framework.h"
#include "gui/core/wm_script.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "pages/list_panels/vorn_profile_panel_grid.h"
#include "pages/player/player_page.h"
#include "platform/image.h"

namespace player_panel_grid_impl
{
struct GRADE_STYLE
{
    int32_t grade;
    const char* grid_entry;
};
constexpr GRADE_STYLE grade_styles[] = {
    {2, "GRID_ENTRY_VERY_HIGH_VALUE"}, {4, "GRID_ENTRY_HIGH_VALUE"},      {8, "GRID_ENTRY_MEDIUM_VALUE"},
    {16, "GRID_ENTRY_LOW_VALUE"},      {32, "GRID_ENTRY_VERY_LOW_VALUE"},
};
} // namespace player_panel_grid_impl

namespace ppg = player_panel_grid_impl;

int32_t player_row_height()
{
    // The tabs divide heights by this value to count rows, so the floor of 1 also prevents a
    // division by zero.
    return std::max<int32_t>(1, get_gui_skin().get_constant("PROFILE_PANEL_ROW_HEIGHT"));
}

const char* PLAYER_PAGE::get_grade_style_name(int32_t grade)
{
    // The whole value must match, not single bits: 8 gives the medium style, while 0 or a mix such
    // as 12 matches no entry and gets the plain style.
    for (const ppg::GRADE_STYLE& s : ppg::grade_styles)
        if (s.grade == grade)
            return s.grid_entry;
    return "GRID_ENTRY";
}

const WM_STYLE_SET& PLAYER_PAGE::get_grid_entry_style(int16_t grade)
{
    return get_gui_skin().get_style_set(get_grade_style_name(grade));
}

const WM_STYLE_SET& PLAYER_PAGE::get_rating_style(int16_t value)
{
    // Upper bounds are inclusive: 30 is very low, 31 low, 75 high and 76 very high.
    const char* name = value <= 30   ? "GRID_ENTRY_VERY_LOW_VALUE"
                       : value <= 45 ? "GRID_ENTRY_LOW_VALUE"
                       : value <= 60 ? "GRID_ENTRY_MEDIUM_VALUE"
                       : value <= 75 ? "GRID_ENTRY_HIGH_VALUE"
                                     : "GRID_ENTRY_VERY_HIGH_VALUE";
    return get_gui_skin().get_style_set(name);
}

VORN_PROFILE_PANEL_GRID* make_profile_panel(int16_t x1, int16_t y1, int16_t x2, int16_t y2, const char* title,
                                            const std::vector<LABEL_VALUE>& rows, int32_t row_count,
                                            const char* blank)
{
    // The count includes the title row, so 5 leaves room for four entries. Clamping before the
    // cast turns 40000 into 32767 instead of a negative number.
    const int16_t count = static_cast<int16_t>(std::clamp<int32_t>(row_count, 1, INT16_MAX));
    auto* panel = new VORN_PROFILE_PANEL_GRID(&get_gui_skin(), x1, y1, x2, y2, count,
                                              title != nullptr ? title : "", nullptr, 0, 0);
    for (int16_t r = 1; r < count; ++r)
    {
        const size_t i = static_cast<size_t>(r - 1);
        if (i >= rows.size())
        {
            panel->set_row(r, blank, blank, 0);
            continue;
        }
        const LABEL_VALUE& row = rows[i];
        const bool picture = row.image != nullptr && row.image->get_width() > 0;
        if (row.command != 0)
        {
            WM_BUTTON* button =
                panel->set_row_button(r, row.label.c_str(), row.value.c_str(), row.flags,
                                      APP_FRAMEWORK::global_handle_callback, row.command, row.value_id);
            if (button != nullptr && picture)
            {
                // At its own size, left of the caption.
                button->icon.copy_from(*row.image);
                button->button_flags |= WM_BUTTON_ICON_LEFT | WM_BUTTON_ICON_ATTACHED;
            }
        }
        else
        {
            WM_SCRIPT* value = panel->set_row(r, row.label.c_str(), row.value.c_str(), row.flags);
            if (value != nullptr && picture)
            {
                value->icon().copy_from(*row.image);
                value->label_flags |= WM_LABEL_ICON_LEFT | WM_LABEL_ICON_ATTACHED;
            }
        }
    }
    return panel;
}
