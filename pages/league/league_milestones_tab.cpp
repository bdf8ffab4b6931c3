// The Milestone Watch tabs of the league history page: the league's active players whose
// career total in the league has come within reach of its next round number, statistic
// by statistic, each section sorted by the total.
#include <string>

#include "app/framework/app_framework.h"
#include "gui/app/panel_frame.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_manager.h"
#include "model/database/database.h"
#include "model/players/player.h"
#include "model/players/stat_codes.h"
#include "pages/league/league_history_page.h"
#include "platform/translation.h"
#include "util/number_texts.h"

namespace league_milestones_tab_impl
{
// Each row gives the section title, the statistic's code, the total a player must exceed, the step
// between round numbers, the largest gap still listed and the suffix for the cells. The gap is one
// less than the title's figure: for home runs, 275 is above 250 and 25 short of 300, so it is
// listed, while 265 is 35 short and is not.
constexpr MILESTONE_KIND hitter_kinds[] = {
    {"Milestone Hits... (Players within 200 Hits are listed)", 505, 1500, 500, 199, " Hits"},
    {"Milestone Home Runs... (Players within 30 Home Runs are listed)", 511, 250, 100, 29, " Home Runs"},
    {"Milestone Runs... (Players within 100 Runs are listed)", 515, 400, 500, 99, " Runs"},
    {"Milestone RBI... (Players within 100 RBI are listed)", 514, 400, 500, 99, " RBI"},
    {"Milestone BB... (Players within 100 BB are listed)", 516, 400, 500, 99, " BB"},
    {"Milestone Stolen Bases... (Players within 50 SB are listed)", 512, 200, 100, 49, " SB"},
};
// Built like the hitters' table. For wins, 131 is 19 short of 150 and is listed; 130 is 20 short
// and is left out.
constexpr MILESTONE_KIND pitcher_kinds[] = {
    {"Milestone Wins... (Players within 20 Wins are listed)", 603, 100, 50, 19, " Wins"},
    {"Milestone K's... (Players within 200 K's are listed)", 625, 1000, 500, 199, " K's"},
    {"Milestone Saves... (Players within 30 Saves are listed)", 607, 150, 50, 29, " Saves"},
    {"Milestone Games... (Players within 50 Games are listed)", 601, 500, 100, 49, " Games"},
};

// One column of the player rows. The order of the entries is bound to the cell numbers 0 to 5 that
// create_milestones_tab writes, so moving one means moving its cell too.
struct COLUMN
{
    const char* header;
    const char* header_style;
    int16_t width;
};
constexpr COLUMN columns[6] = {
    {"Player", "GRID_TITLE_LEFT", -200}, {"Age", "GRID_TITLE_LEFT", -35},     {"Team", "GRID_TITLE_LEFT", 2},
    {"Milestone", "GRID_TITLE_LEFT", 2}, {"Current", "GRID_TITLE_RIGHT", 1}, {"Missing", "GRID_TITLE_RIGHT", 1},
};

// The number is copied into a string of its own before the suffix is joined on. The suffix brings
// its own leading space, so none is added here.
std::string with_suffix(int32_t n, const char* suffix)
{
    return std::string(long_to_temp_string(n).c_str()) + suffix;
}
} // namespace league_milestones_tab_impl

namespace lmti = league_milestones_tab_impl;

// Hands out a pointer into a static table, which the caller must not free. The counts 4 and 6 are
// written by hand and have to follow the tables when a row is added or removed;
// create_milestones_tab loops by them.
const MILESTONE_KIND* get_milestone_kinds(bool pitchers, int32_t* count)
{
    if (count != nullptr)
        *count = pitchers ? 4 : 6;
    return pitchers ? lmti::pitcher_kinds : lmti::hitter_kinds;
}

// Works out the next multiple of the step above the total and how far off it is. For hits, a total
// of 1850 leaves rest 350 and gap 150, within 199, so the milestone is 2000 and 150 are missing.
// The outputs are written only when the answer is true, and either may be null.
bool find_next_milestone(const MILESTONE_KIND& kind, int32_t total, int32_t* milestone, int32_t* missing)
{
    // The threshold itself does not count: exactly 1500 hits is refused. The test of the step also
    // keeps the remainder below from dividing by zero.
    if (total <= kind.threshold || kind.step <= 0)
        return false;
    const int32_t rest = total % kind.step;
    // The gap runs from 1 to the full step. A player standing exactly on a multiple, such as 2000
    // hits, gets a gap of 500 and so drops out until he nears the next one.
    const int32_t gap = kind.step - rest;
    if (gap > kind.largest_gap)
        return false;
    if (milestone != nullptr)
        *milestone = total - rest + kind.step;
    if (missing != nullptr)
        *missing = gap;
    return true;
}

void LEAGUE_HISTORY_PAGE::create_milestones_tab(bool pitchers)
{
    using lmti::with_suffix;
    GUI_SKIN& skin = get_gui_skin();
    // Every active player with a record in the league, his career totals in it worked
    // out once for all sections.
    PTRARRAY list(10);
    if (db != nullptr)
        for (int32_t i = 0; i < db->active_players.count; ++i)
        {
            auto* player = static_cast<PLAYER*>(db->active_players.items[i]);
            // The page's user_id serves as the league's id here and in the career totals below.
            if (player == nullptr || !player->has_played_in_league(user_id))
                continue;
            list.add(player);
            // The totals have to be in place before the sections sort the list and read the
            // values; only the kind this tab shows is worked out.
            if (pitchers)
                player->total_career_pitching_stats(user_id, 1, 0);
            else
                player->total_career_batting_stats(user_id, 1, 0, 0);
        }

    WM_MANAGER* centre = panel_frame->get_content();
    const WM_STYLE_SET& style = skin.get_style_set("GRID_BLUE");
    int16_t widths[6];
    for (int32_t c = 0; c < 6; ++c)
        widths[c] = lmti::columns[c].width;
    auto* grid = new WM_GRID(0, 0, static_cast<int16_t>(centre->width - 1), static_cast<int16_t>(centre->height - 1),
                             6, widths, 0, style, skin.get_style_set("TABLE_SCROLLBAR"), nullptr, 0, 0);
    grid->set_row_height(static_cast<int16_t>(skin.get_constant("PROFILE_PANEL_ROW_HEIGHT")));
    static constexpr int16_t one[1] = {1};
    const WM_STYLE_SET& entry_style = skin.get_style_set("GRID_ENTRY_LEFT");
    const WM_STYLE_SET& button_style = skin.get_style_set("GRID_ENTRY_BUTTON");
    int32_t kind_count = 0;
    const MILESTONE_KIND* kinds = get_milestone_kinds(pitchers, &kind_count);
    // One row counter runs through all sections, so each section starts right below the last
    // player of the one before.
    int32_t row = 0;
    for (int32_t k = 0; k < kind_count; ++k)
    {
        const MILESTONE_KIND& kind = kinds[k];
        // The title spans a single column; the six columns are set again before the headings and
        // player rows are written.
        grid->set_columns(1, one);
        grid->new_cell_label(0, row++, translate(kind.title), skin.get_style_set("GRID_TITLE_LEFT"));
        grid->set_columns(6, widths);
        for (int16_t c = 0; c < 6; ++c)
            grid->new_cell_label(c, row, translate(lmti::columns[c].header),
                                 skin.get_style_set(lmti::columns[c].header_style));
        ++row;
        // The same list is sorted again for each section. Without a comparator it keeps the order
        // the previous section left.
        if (STAT_COMPARATOR compare = get_player_stat_comparator(kind.stat_code))
            list.sort(compare, 0);
        for (int32_t i = 0; i < list.count; ++i)
        {
            auto* player = static_cast<PLAYER*>(list.items[i]);
            const auto total = static_cast<int32_t>(get_player_stat_value(player, kind.stat_code));
            int32_t milestone = 0, missing = 0;
            // Skipped players do not advance the row, so the section has no gaps. A section
            // without candidates still shows its title and headings.
            if (!find_next_milestone(kind, total, &milestone, &missing))
                continue;
            if (WM_BUTTON* name = grid->new_cell_button(0, row, player->get_full_name(false).c_str(), button_style,
                                                        APP_FRAMEWORK::global_handle_callback, -1005, player->id,
                                                        WM_CLICK_RELEASE))
            {
                // A left click sends the player's id under -1005, a right click sends it under
                // -1006.
                name->right_callback = APP_FRAMEWORK::global_handle_callback;
                name->right_user_data_1 = -1006;
                name->right_user_data_2 = player->id;
            }
            grid->new_cell_label(1, row, long_to_temp_string(player->age).c_str(), entry_style);
            // db needs no test here: without a database the list is empty and this loop never
            // runs.
            if (WM_BUTTON* club = grid->new_cell_button(2, row, db->get_team_name(player->team_id, true).c_str(),
                                                        button_style, APP_FRAMEWORK::global_handle_callback, -1004,
                                                        player->team_id, WM_CLICK_RELEASE))
            {
                club->right_callback = APP_FRAMEWORK::global_handle_callback;
                club->right_user_data_1 = -1006;
                // The right click carries the player's id, as on his name, while the left click
                // carries the team's.
                club->right_user_data_2 = player->id;
            }
            grid->new_cell_label(3, row, with_suffix(milestone, kind.suffix).c_str(), entry_style);
            grid->new_cell_label(4, row, with_suffix(total, kind.suffix).c_str(), entry_style);
            grid->new_cell_label(5, row, with_suffix(missing, kind.suffix).c_str(), entry_style);
            ++row;
        }
    }
    // Called once all rows are in, before the grid is handed to the frame.
    grid->update_visible_rows();
    panel_frame->add_object(grid, true);
    list.free_all();
}
