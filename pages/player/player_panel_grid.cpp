#include "pages/player/player_panel_grid.h"

#include <algorithm>

#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_grid.h"
#include "pages/player/player_page.h"

namespace player_panel_grid_impl
{
struct GRADE_STYLE
{
    int32_t grade;
    const char* grid_entry;
    const char* profile_entry;
};
constexpr GRADE_STYLE grade_styles[] = {
    {2, "GRID_ENTRY_VERY_HIGH_VALUE", "PANEL_PROFILE_ENTRY_VERY_HIGH_VALUE"},
    {4, "GRID_ENTRY_HIGH_VALUE", "PANEL_PROFILE_ENTRY_HIGH_VALUE"},
    {8, "GRID_ENTRY_MEDIUM_VALUE", "PANEL_PROFILE_ENTRY_MEDIUM_VALUE"},
    {16, "GRID_ENTRY_LOW_VALUE", "PANEL_PROFILE_ENTRY_LOW_VALUE"},
    {32, "GRID_ENTRY_VERY_LOW_VALUE", "PANEL_PROFILE_ENTRY_VERY_LOW_VALUE"},
};
} // namespace player_panel_grid_impl

namespace ppg = player_panel_grid_impl;

int32_t player_row_height()
{
    return std::max<int32_t>(1, get_gui_skin().get_constant("PROFILE_PANEL_ROW_HEIGHT"));
}

const char* PLAYER_PAGE::get_grade_style_name(int32_t grade)
{
    for (const ppg::GRADE_STYLE& s : ppg::grade_styles)
        if (s.grade == grade)
            return s.grid_entry;
    return "GRID_ENTRY";
}

const char* get_profile_entry_style_name(int32_t grade)
{
    for (const ppg::GRADE_STYLE& s : ppg::grade_styles)
        if (s.grade == grade)
            return s.profile_entry;
    return "PANEL_PROFILE_ENTRY";
}

const WM_STYLE_SET& PLAYER_PAGE::get_grid_entry_style(int16_t grade)
{
    return get_gui_skin().get_style_set(get_grade_style_name(grade));
}

const WM_STYLE_SET& PLAYER_PAGE::get_rating_style(int16_t value)
{
    const char* name = value <= 30   ? "GRID_ENTRY_VERY_LOW_VALUE"
                       : value <= 45 ? "GRID_ENTRY_LOW_VALUE"
                       : value <= 60 ? "GRID_ENTRY_MEDIUM_VALUE"
                       : value <= 75 ? "GRID_ENTRY_HIGH_VALUE"
                                     : "GRID_ENTRY_VERY_HIGH_VALUE";
    return get_gui_skin().get_style_set(name);
}

STAT_LINES build_panel_lines(const char* title, const std::vector<LABEL_VALUE>& rows, int32_t row_count)
{
    STAT_LINES lines;
    STAT_LINE head;
    head.columns = {1};
    head.cells.push_back({title != nullptr ? title : "", "PANEL_PROFILE_TITLE"});
    lines.push_back(std::move(head));
    for (int32_t r = 1; r < row_count; ++r)
    {
        STAT_LINE line;
        line.columns = {1, 1};
        const size_t i = static_cast<size_t>(r - 1);
        const LABEL_VALUE empty;
        const LABEL_VALUE& row = i < rows.size() ? rows[i] : empty;
        line.cells.push_back({row.label, "PANEL_PROFILE_LABEL"});
        if (row.command != 0)
            line.cells.push_back({row.value, "PANEL_HYPER_TEXT_BUTTON", row.command, row.value_id});
        else
            line.cells.push_back({row.value, get_profile_entry_style_name(row.flags)});
        lines.push_back(std::move(line));
    }
    return lines;
}

WM_GRID* make_panel_grid(int16_t x1, int16_t y1, int16_t x2, int16_t y2, const char* title,
                         const std::vector<LABEL_VALUE>& rows, int32_t row_count)
{
    GUI_SKIN& skin = get_gui_skin();
    const int16_t one[] = {1};
    auto* grid = new WM_GRID(x1, y1, x2, y2, 1, one, static_cast<int16_t>(std::max<int32_t>(1, row_count)),
                             skin.get_style_set("PANEL_PROFILE_GRID"), skin.get_style_set("TABLE_SCROLLBAR"),
                             nullptr, 0, 0);
    fill_stat_grid(grid, build_panel_lines(title, rows, row_count), 0);
    return grid;
}
