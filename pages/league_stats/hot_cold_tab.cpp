// The statistics page's "Hot & Cold" tab: the league's hot and cold hitters and pitchers
// in four grids, each row the player's totals over his current stretch and the date of
// the game before it.
#include <string>
#include <vector>

#include "app/framework/app_framework.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_script.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_manager.h"
#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "model/players/player.h"
#include "model/players/player_column_comparators.h"
#include "model/world/league.h"
#include "model/world/scheduled_game.h"
#include "pages/league_stats/league_stats_page.h"
#include "platform/translation.h"
#include "util/number_texts.h"

namespace hot_cold_tab_impl
{
// Describes one statistics column of a grid, so that heading, width and cell text stay together
// and one loop can fill both kinds of grid. Text is a plain function pointer, so only a lambda
// without captures fits.
struct COLUMN
{
    const char* heading;
    int16_t width;
    std::string (*text)(const PLAYER& p);
};
// The text is copied into a std::string at once, so that several results can stand in one
// expression, as in since_text.
std::string count(int32_t n)
{
    return long_to_temp_string(n).c_str();
}
std::string real(double v, int32_t d)
{
    return get_double_string(v, d).c_str();
}
// These four shorten the tables below: each turns a field name into a captureless lambda. Rates
// take 3 decimals for hitters and 2 for pitchers, and every other field goes through count as a
// whole number.
#define BC(field) [](const PLAYER& p) { return count(p.batting_stats.field); }
#define BR(field) [](const PLAYER& p) { return real(p.batting_stats.field, 3); }
#define PC(field) [](const PLAYER& p) { return count(p.pitching_stats.field); }
#define PR(field) [](const PLAYER& p) { return real(p.pitching_stats.field, 2); }
// The order here is the order on screen, and create_hot_cold_tab sizes the grid from the length of
// the table. A column can therefore be added or moved here alone. Headings are kept untranslated
// and go through translate when the grid is built.
const std::vector<COLUMN> hitter_columns = {
    {"G", 1, BC(g)},     {"AB", 1, BC(ab)},   {"R", 1, BC(r)},     {"H", 1, BC(h)},
    {"2B", 1, BC(d)},    {"3B", 1, BC(t)},    {"HR", 1, BC(hr)},   {"RBI", 1, BC(rbi)},
    {"BB", 1, BC(bb)},   {"K", 1, BC(k)},     {"SB", 1, BC(sb)},   {"CS", 1, BC(cs)},
    {"AVG", 1, BR(avg)}, {"OBP", 1, BR(obp)}, {"SLG", 1, BR(slg)}, {"OPS", 1, BR(ops)},
};
// IP has a lambda of its own because it joins two fields: ip 6 and ipf 2 give "6.2". It is also
// the one column with width 2.
const std::vector<COLUMN> pitcher_columns = {
    {"G", 1, PC(g)},
    {"GS", 1, PC(gs)},
    {"W", 1, PC(w)},
    {"L", 1, PC(l)},
    {"SV", 1, PC(s)},
    {"IP", 2, [](const PLAYER& p) { return count(p.pitching_stats.ip) + "." + count(p.pitching_stats.ipf); }},
    {"HA", 1, PC(ha)},
    {"HRA", 1, PC(hra)},
    {"BB", 1, PC(bb)},
    {"K", 1, PC(k)},
    {"CG", 1, PC(cg)},
    {"SHO", 1, PC(sho)},
    {"K/9", 1, PR(k9)},
    {"BB/9", 1, PR(bb9)},
    {"WHIP", 1, PR(whip)},
    {"ERA", 1, PR(era)},
    {"", 1, [](const PLAYER&) { return std::string(); }},
};
#undef BC
#undef BR
#undef PC
#undef PR

// Which players one of the four grids takes: pitchers picks the column table and the side of the
// roster, hot picks the flag tested on the player.
struct GRID_KIND
{
    const char* title;
    bool pitchers;
    bool hot;
};
// The index is also the place on the page, 0 at the top and 3 at the bottom.
constexpr GRID_KIND grid_kinds[4] = {{"HOT Hitters", false, true},
                                     {"COLD Hitters", false, false},
                                     {"HOT Pitchers", true, true},
                                     {"COLD Pitchers", true, false}};

// The field working_first_year is used here as the id of a scheduled game, not as a year. Without
// a database or such a game the cell stays empty; month 4, day 17, year 2031 gives "4/17/2031".
std::string since_text(const PLAYER& p)
{
    const SCHEDULED_GAME* game = db != nullptr ? db->get_scheduled_game(p.working_first_year) : nullptr;
    if (game == nullptr)
        return std::string();
    return count(game->month) + "/" + count(game->day) + "/" + count(game->year);
}
} // namespace hot_cold_tab_impl

namespace hcti = hot_cold_tab_impl;

void LEAGUE_STATS_PAGE::create_hot_cold_tab()
{
    LEAGUE* league = take_league("LEAGUE_STANDINGS_PAGE::create_page - invalid league ID");
    if (league == nullptr)
        return;
    player_list.free_all();
    league->build_qualified_player_list(&player_list, 0, false, -1);
    // Walks from the end so that remove_at shifts only entries already visited; going forward
    // would skip the player after each one removed. The flags are read after compute_recent_stats
    // has run for that player, and whoever is neither hot nor cold drops out.
    for (int32_t i = player_list.count - 1; i >= 0; --i)
    {
        auto* p = static_cast<PLAYER*>(player_list.items[i]);
        p->compute_recent_stats(league->league_id);
        if (!p->hot && !p->cold)
            player_list.remove_at(i);
    }
    // All four grids read this one sorted list, so the order by team name holds in each of them.
    player_list.sort(compare_players_by_team_name, 0);
    GUI_SKIN& skin = get_gui_skin();
    WM_MANAGER* centre = panel_frame->get_content();
    const int16_t W = centre->width;
    // Each grid gets a quarter of the height: with 600 pixels Q is 150, and the grids span 0 to
    // 148, 150 to 298 and so on, a small gap between them.
    const int16_t Q = static_cast<int16_t>(centre->height / 4);
    const WM_STYLE_SET& grid_style = skin.get_style_set("GRID_BLUE_FILL_LINES");
    int32_t row_height = skin.get_constant("PROFILE_PANEL_ROW_HEIGHT");
    // A skin constant of 0 means falling back on the height computed from the grid style. The row
    // spacing is then taken off, and the result is held at 1 or more so that a small constant
    // can't give an empty or negative row.
    if (row_height == 0)
        row_height = get_grid_row_height(grid_style, nullptr);
    row_height = std::max<int32_t>(row_height - grid_style.y_spacing, 1);
    // Stays 0 without a database or a manager; the test for mine below relies on that.
    const int32_t manager_team =
        db != nullptr && db->current_manager != nullptr ? db->current_manager->team_id : 0;
    for (int32_t k = 0; k < 4; ++k)
    {
        const hcti::GRID_KIND& kind = hcti::grid_kinds[k];
        const std::vector<hcti::COLUMN>& columns =
            kind.pitchers ? hcti::pitcher_columns : hcti::hitter_columns;
        // The first three widths are for name, team and since, so statistics column c sits at grid
        // column c + 3. Hitters get 19 columns in all, pitchers 20.
        std::vector<int16_t> widths = {-200, 1, 2};
        for (const hcti::COLUMN& c : columns)
            widths.push_back(c.width);
        auto* grid = new WM_GRID(0, static_cast<int16_t>(k * Q), static_cast<int16_t>(W - 1),
                                 static_cast<int16_t>(k * Q + Q - 2), static_cast<int16_t>(row_height),
                                 static_cast<int16_t>(widths.size()), widths.data(), grid_style,
                                 skin.get_style_set("TABLE_SCROLLBAR"), nullptr, 0, 0);
        grid->new_cell_label(0, 0, translate(kind.title), skin.get_style_set("GRID_TITLE_LEFT"));
        grid->new_cell_label(1, 0, translate("Team"), skin.get_style_set("GRID_TITLE_LEFT"));
        grid->new_cell_label(2, 0, translate("Since"), skin.get_style_set("GRID_TITLE_LEFT"));
        for (size_t c = 0; c < columns.size(); ++c)
            grid->new_cell_label(static_cast<int16_t>(c + 3), 0, translate(columns[c].heading),
                                 skin.get_style_set("GRID_TITLE_SMALL_RIGHT"));
        // Row 0 holds the headings. The loop ends at the grid's row_limit, so players beyond it
        // are left out.
        int32_t row = 1;
        for (int32_t i = 0; i < player_list.count && row < grid->row_limit; ++i)
        {
            auto* p = static_cast<PLAYER*>(player_list.items[i]);
            const bool pitcher = p->position == 1;
            // A player whose hot and cold flags were both set would get a row in both grids of his
            // side.
            if (pitcher != kind.pitchers || (kind.hot ? !p->hot : !p->cold))
                continue;
            // Team 0 is ruled out first, otherwise every player without a team would match a
            // manager_team of 0 and be coloured.
            const bool mine = p->team_id != 0 && p->team_id == manager_team;
            const char* style =
                mine ? (kind.hot ? "GRID_ENTRY_BUTTON_RED" : "GRID_ENTRY_BUTTON_BLUE") : "GRID_ENTRY_BUTTON";
            WM_BUTTON* name =
                grid->new_cell_button(0, row, p->get_full_name(true).c_str(), skin.get_style_set(style),
                                      APP_FRAMEWORK::global_handle_callback, -1005, p->id, WM_CLICK_RELEASE);
            // The right click is set only if a button came back; the row's labels are written
            // either way.
            if (name != nullptr)
            {
                name->right_callback = APP_FRAMEWORK::global_handle_callback;
                name->right_user_data_1 = -1006;
                name->right_user_data_2 = p->id;
            }
            grid->new_cell_label(1, row, db->get_team_abbr(p->team_id).c_str(),
                                 skin.get_style_set("GRID_ENTRY_LEFT"));
            grid->new_cell_label(2, row, hcti::since_text(*p).c_str(), skin.get_style_set("GRID_ENTRY_LEFT"));
            for (size_t c = 0; c < columns.size(); ++c)
                grid->new_cell_label(static_cast<int16_t>(c + 3), row, columns[c].text(*p).c_str(),
                                     skin.get_style_set("GRID_ENTRY_SMALL_RIGHT"));
            ++row;
        }
        // Called once the rows are in, and before the grid is handed to the panel.
        grid->update_visible_rows();
        panel_frame->add_object(grid, true);
    }
}
