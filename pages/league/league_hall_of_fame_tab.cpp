// The Hall of Fame tabs of the league history page: every member who played in the
// league, in name order, with his career line in the league and the league's honours he
// won, then a line counting them.
#include <algorithm>
#include <string>

#include "app/framework/app_framework.h"
#include "gui/app/panel_frame.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_manager.h"
#include "model/database/database.h"
#include "model/database/player_award.h"
#include "model/people/person_comparators.h"
#include "model/players/player.h"
#include "pages/league/league_history_page.h"
#include "platform/translation.h"
#include "util/number_texts.h"

namespace league_hall_of_fame_tab_impl
{
// The honours counted: All-Star Selection, best fielder, batter and pitcher of the year.
constexpr uint8_t AWARD_ALL_STAR = 9;
// The glove and hitter awards feed the position players' columns GG and MVP, the pitcher award the
// pitchers' CYY; the All-Star count stands in both tables.
constexpr uint8_t AWARD_GLOVE = 7;
constexpr uint8_t AWARD_HITTER = 5;
constexpr uint8_t AWARD_PITCHER = 4;

// Headings and values are paired by place alone: heading c stands over values[c - 2] from
// fill_hall_of_fame_values, so AVG is heading 14 and value 12. A column added, dropped or moved
// here needs the same change there, and the size 22 recurs in the grid's widths and loops.
constexpr const char* hitter_headers[22] = {"Player", "Inducted", "G",   "AB",  "R",   "H",   "2B", "3B",
                                            "HR",     "RBI",      "BB",  "K",   "SB",  "CS",  "AVG", "OBP",
                                            "SLG",    "OPS",      "VORP", "AS", "GG",  "MVP"};
// The places differ from the hitters' table even where a name is shared: VORP is heading 17 here
// and 18 there.
constexpr const char* pitcher_headers[22] = {"Player", "Inducted", "G",    "GS",   "W",    "L",   "SV", "IP",
                                             "HA",     "HRA",      "BB",   "K",    "CG",   "SHO", "K/9", "BB/9",
                                             "WHIP",   "VORP",     "WIN%", "ERA",  "AS",   "CYY"};

// Walks the whole award list and counts the entries that match both league and kind, so three such
// awards here and one in another league give 3. Null entries are passed over and an empty list
// gives 0.
int32_t count_awards(const PLAYER& player, int32_t league_id, uint8_t kind)
{
    int32_t n = 0;
    for (int32_t i = 0; i < player.awards.count; ++i)
        if (const auto* award = static_cast<const PLAYER_AWARD*>(player.awards.items[i]);
            award != nullptr && award->league_id == league_id && award->award_id == kind)
            ++n;
    return n;
}

// Returns a std::string of its own, so that twenty converted values can stand together in one
// array.
std::string whole(int32_t n)
{
    return long_to_temp_string(n).c_str();
}
std::string decimal(double x, int32_t places)
{
    return get_double_string(x, places).c_str();
}
} // namespace league_hall_of_fame_tab_impl

namespace lhfi = league_hall_of_fame_tab_impl;

// Columns 2 to 21 of a member's row.
void fill_hall_of_fame_values(PLAYER* player, int32_t league_id, bool pitchers, std::string values[20])
{
    using lhfi::decimal;
    using lhfi::whole;
    // Counted before the branch because both tables show it.
    const int32_t all_star = lhfi::count_awards(*player, league_id, lhfi::AWARD_ALL_STAR);
    if (pitchers)
    {
        // This fills the player's own pitching_stats with his totals for the league, so it must
        // run before p is read. Totals the record held before are replaced.
        player->total_career_pitching_stats(league_id, 1, 0);
        const PITCHING_STATS& p = player->pitching_stats;
        // In the order of pitcher_headers from G on. Innings are two whole numbers joined by a
        // point, not a decimal fraction: ip 212 and ipf 1 read 212.1.
        const std::string v[20] = {whole(p.g),          whole(p.gs),
                                   whole(p.w),          whole(p.l),
                                   whole(p.s),          whole(p.ip) + "." + whole(p.ipf),
                                   whole(p.ha),         whole(p.hra),
                                   whole(p.bb),         whole(p.k),
                                   whole(p.cg),         whole(p.sho),
                                   decimal(p.k9, 2),    decimal(p.bb9, 2),
                                   decimal(p.whip, 2),  decimal(p.vorp, 1),
                                   decimal(p.winp, 3),  decimal(p.era, 2),
                                   whole(all_star),
                                   whole(lhfi::count_awards(*player, league_id, lhfi::AWARD_PITCHER))};
        std::copy(v, v + 20, values);
        return;
    }
    // As with the pitchers, the league totals land in the player's batting_stats and have to be
    // there before the row is read through b.
    player->total_career_batting_stats(league_id, 1, 0, 0);
    const BATTING_STATS& b = player->batting_stats;
    // In the order of hitter_headers from G on; the rates take three decimals, VORP one, the
    // counts none.
    const std::string v[20] = {whole(b.g),         whole(b.ab),       whole(b.r),        whole(b.h),
                               whole(b.d),         whole(b.t),        whole(b.hr),       whole(b.rbi),
                               whole(b.bb),        whole(b.k),        whole(b.sb),       whole(b.cs),
                               decimal(b.avg, 3),  decimal(b.obp, 3), decimal(b.slg, 3), decimal(b.ops, 3),
                               decimal(b.vorp, 1), whole(all_star),
                               whole(lhfi::count_awards(*player, league_id, lhfi::AWARD_GLOVE)),
                               whole(lhfi::count_awards(*player, league_id, lhfi::AWARD_HITTER))};
    std::copy(v, v + 20, values);
}

// Relies on create_page having set panel_frame and user_id, which is the league's id. The pitchers
// flag chooses headings, members and values together, so the three cannot disagree.
void LEAGUE_HISTORY_PAGE::create_hall_of_fame_tab(bool pitchers)
{
    GUI_SKIN& skin = get_gui_skin();
    WM_MANAGER* centre = panel_frame->get_content();
    int16_t widths[22];
    for (int32_t c = 0; c < 22; ++c)
        widths[c] = 1;
    widths[0] = -200;
    widths[1] = 2;
    // Column 7 is IP, with its point and extra digit, in the pitchers' table but 3B in the
    // hitters', so it is widened for pitchers alone.
    if (pitchers)
        widths[7] = 2;
    const WM_STYLE_SET& style = skin.get_style_set("GRID_BLUE_FILL_LINES");
    auto* grid = new WM_GRID(0, 0, static_cast<int16_t>(centre->width - 1), static_cast<int16_t>(centre->height - 1),
                             22, widths, 0, style, skin.get_style_set("TABLE_SCROLLBAR"), nullptr, 0, 0);
    grid->set_row_height(static_cast<int16_t>(skin.get_constant("PROFILE_PANEL_ROW_HEIGHT")));
    const char* const* headers = pitchers ? lhfi::pitcher_headers : lhfi::hitter_headers;
    for (int16_t c = 0; c < 22; ++c)
        grid->new_cell_label(c, 0, translate(headers[c]),
                             skin.get_style_set(c < 2 ? "GRID_TITLE_LEFT" : "GRID_TITLE_SMALL_RIGHT"));

    // The members who played in the league; a retired one is read once, and one whose
    // record cannot be read is left out.
    PTRARRAY members(10);
    if (db != nullptr)
        for (int32_t i = 0; i < db->players.count; ++i)
        {
            auto* player = static_cast<PLAYER*>(db->players.items[i]);
            // The order of the tests matters: is_league_history_player may have to read a retired
            // player's record, so the Hall of Fame flag is asked first and non-members cost no
            // reading.
            if (player != nullptr && player->hall_of_fame != 0 && is_league_history_player(player, user_id, false))
                members.add(player);
        }
    members.sort(compare_players_by_name, 0);

    const WM_STYLE_SET& value_style = skin.get_style_set("GRID_ENTRY_SMALL_RIGHT");
    // Row 0 holds the headings. row and count advance together, which leaves row just below the
    // last member for the closing line; with no members that is row 1 and the line counts 0.
    int32_t row = 1;
    int32_t count = 0;
    for (int32_t i = 0; i < members.count; ++i)
    {
        auto* player = static_cast<PLAYER*>(members.items[i]);
        // Position 1 is the pitcher. Comparing the test with the flag puts a member on exactly one
        // of the two tabs: position 1 is skipped when pitchers is false, position 6 when it is
        // true.
        if ((player->position == 1) != pitchers)
            continue;
        if (WM_BUTTON* name = grid->new_cell_button(0, row, player->get_full_name(true).c_str(),
                                                    skin.get_style_set("GRID_ENTRY_BUTTON"),
                                                    APP_FRAMEWORK::global_handle_callback, -1005, player->id,
                                                    WM_CLICK_RELEASE))
        {
            // A right click goes to the same handler with the same player id, told apart by its
            // code, -1006 instead of -1005.
            name->right_callback = APP_FRAMEWORK::global_handle_callback;
            name->right_user_data_1 = -1006;
            name->right_user_data_2 = player->id;
        }
        grid->new_cell_label(1, row, long_to_temp_string(player->inducted).c_str(),
                             skin.get_style_set("GRID_ENTRY_LEFT"));
        std::string values[20];
        fill_hall_of_fame_values(player, user_id, pitchers, values);
        // The first two columns are the name and the induction, hence the shift by 2.
        for (int16_t c = 0; c < 20; ++c)
            grid->new_cell_label(static_cast<int16_t>(c + 2), row, values[c].c_str(), value_style);
        ++row;
        ++count;
    }
    // The closing line gets a one-column layout, set after the member rows have been added under
    // the 22 columns.
    static constexpr int16_t one[1] = {1};
    grid->set_columns(1, one);
    // The leading blank is part of the text looked up for translation; 12 pitchers read "12
    // Pitchers inducted".
    const std::string line =
        std::to_string(count) + translate(pitchers ? " Pitchers inducted" : " Position Players inducted");
    grid->new_cell_label(0, row, line.c_str(), skin.get_style_set("GRID_TITLE_LEFT"));
    grid->update_visible_rows();
    panel_frame->add_object(grid, true);
    // Releases the list's storage; the players stay with the database.
    members.free_all();
}
