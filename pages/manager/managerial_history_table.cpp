/*
 * Turns a manager's or coach's seasons into a grid in two steps. compose_managerial_history makes
 * rows of text, style and optional club id without touching a widget, and
 * build_managerial_history_grid lays those rows out as labels and buttons. Both depend on the same
 * column order and must be given the same form: nine columns for a coach, ten with Score for a
 * manager.
 */
#include "pages/manager/managerial_history_table.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/framework/app_framework.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_grid.h"
#include "model/database/database.h"
#include "model/players/pitching_stats.h"
#include "model/teams/team_history.h"
#include "pages/manager/manager_home_page.h"
#include "platform/ptrarray.h"
#include "platform/translation.h"
#include "util/number_texts.h"
#include "util/vocabulary_texts.h"

namespace managerial_history_table_impl
{
// Sent to the global callback together with the club's id when a team name is clicked.
constexpr int32_t GLOBAL_OPEN_TEAM = -1004;

const char* record_style(double pct)
{
    // The limits themselves stay plain: 0.449 is red, 0.45 and 0.55 are plain, 0.551 is green.
    return pct < 0.45 ? "GRID_ENTRY_RED_RIGHT" : pct > 0.55 ? "GRID_ENTRY_GREEN_RIGHT" : "GRID_ENTRY_RIGHT";
}

const char* score_style(int32_t score)
{
    // 29 is red, 30 to 59 plain, 60 and above green.
    return score < 30 ? "GRID_ENTRY_RED_RIGHT" : score < 60 ? "GRID_ENTRY_RIGHT" : "GRID_ENTRY_GREEN_RIGHT";
}

std::string number(int64_t n)
{
    return std::to_string(n);
}

std::string decimals(double x, int32_t places)
{
    return get_double_string(x, places).c_str();
}
} // namespace managerial_history_table_impl

namespace mhtbl = managerial_history_table_impl;

// Returns the captions, one row per season played, an empty row and TOTAL. Three listed seasons
// give captions in row 0, seasons in 1 to 3, the gap in 4 and TOTAL in 5; with none listed, TOTAL
// is row 2.
std::vector<std::vector<MANAGERIAL_HISTORY_CELL>> compose_managerial_history(const PTRARRAY& seasons,
                                                                             const MANAGERIAL_HISTORY_OPTIONS& o)
{
    std::vector<std::vector<MANAGERIAL_HISTORY_CELL>> rows;
    // The cells pushed below and the width tables of the grid follow this order, so a new column
    // has to be added in all of them.
    std::vector<MANAGERIAL_HISTORY_CELL> captions = {
        {translate("Year"), "GRID_TITLE_LEFT"},      {translate("Team"), "GRID_TITLE_LEFT"},
        {translate("Record"), "GRID_TITLE"},         {translate("AVG"), "GRID_TITLE"},
        {translate("Runs"), "GRID_TITLE"},           {translate("ERA"), "GRID_TITLE"},
        {translate(o.coach_form ? "Runs allowed" : "R allowed"), "GRID_TITLE"},
        {translate("Position"), "GRID_TITLE"},       {translate("Playoffs"), "GRID_TITLE_LEFT"},
    };
    // Score comes last, so the coach form can leave it out without shifting another column.
    if (!o.coach_form)
        captions.push_back({translate("Score"), "GRID_TITLE_LEFT"});
    rows.push_back(captions);

    // Sums of at-bats and hits are kept instead of averages, so that TOTAL can weigh each season
    // by its at-bats.
    int64_t ab = 0, hits = 0, runs = 0;
    PITCHING_STATS pitching;
    int32_t qualified = 0, titles = 0;
    for (int32_t i = 0; i < seasons.count; ++i)
    {
        const auto* s = static_cast<const TEAM_HISTORY*>(seasons.items[i]);
        // A season without games gets no row and adds nothing to the totals.
        if (s == nullptr || s->record.g <= 0)
            continue;
        // Tells whether the season's outcome may be shown. With current_year 2025, 2024 is closed
        // in both forms; 2025 is closed only in the manager form during the league's offseason,
        // and never in the coach form.
        const bool closed = s->year != o.current_year || (!o.coach_form && o.league_offseason);
        std::vector<MANAGERIAL_HISTORY_CELL> row;
        row.push_back({mhtbl::number(s->year), "GRID_ENTRY_LEFT"});
        std::string team = db != nullptr ? db->get_team_name(s->team_id, true).c_str() : "";
        // The club's present league is preferred; the one stored with the season serves only when
        // the club is not found.
        const int32_t league_id = [&]
        {
            const TEAM* club = db != nullptr ? db->get_team(s->team_id) : nullptr;
            return club != nullptr ? club->league_id : s->league_id;
        }();
        team += std::string(" (") + (db != nullptr ? db->get_league_abbr(league_id).c_str() : "") + ")";
        // The club id in the third place is what makes the grid builder turn this cell into a
        // button.
        row.push_back({team, "PANEL_PROFILE_ENTRY", s->team_id});
        const std::string record = mhtbl::number(s->record.w) + "-" + mhtbl::number(s->record.l) + ", " +
                                   mhtbl::decimals(s->record.pct, 3) + " PCT, " + format_games_behind(s->record.gb) +
                                   " GB";
        row.push_back({record, mhtbl::record_style(s->record.pct)});
        row.push_back({mhtbl::decimals(s->batting_stats.avg, 3), "GRID_ENTRY"});
        row.push_back({mhtbl::number(s->batting_stats.r), "GRID_ENTRY"});
        row.push_back({mhtbl::decimals(s->pitching_stats.era, 2), "GRID_ENTRY"});
        row.push_back({mhtbl::number(s->pitching_stats.r), "GRID_ENTRY"});
        row.push_back({get_ordinal_number_string(s->position_in_division).c_str(), "GRID_ENTRY"});
        std::string playoffs;
        // A season still open leaves the text blank, as "Not qualified" would be premature.
        if (closed)
            playoffs = s->won_playoffs != 0    ? translate("WON Playoffs")
                       : s->made_playoffs != 0 ? translate("Made Playoffs")
                                               : translate("Not qualified");
        row.push_back({playoffs, s->won_playoffs != 0    ? "GRID_ENTRY_GREEN_RIGHT"
                                 : s->made_playoffs != 0 ? "GRID_ENTRY_RIGHT"
                                                         : "GRID_ENTRY_RED_RIGHT"});
        // An open season's row therefore ends one cell short in the manager form, which the grid
        // builder copes with by going by each row's own length.
        if (!o.coach_form && closed)
            row.push_back({mhtbl::number(s->season_score), mhtbl::score_style(s->season_score)});
        rows.push_back(row);
        // Playoff counts take closed seasons only, whereas the batting and pitching sums below
        // include the open one as well.
        if (closed)
        {
            qualified += s->made_playoffs != 0 ? 1 : 0;
            titles += s->won_playoffs != 0 ? 1 : 0;
        }
        ab += s->batting_stats.ab;
        hits += s->batting_stats.h;
        runs += s->batting_stats.r;
        pitching.add(&s->pitching_stats);
    }
    // One empty row before the TOTAL row (row 2 when nothing is listed).
    rows.emplace_back();
    if (rows.size() < 3)
        rows.resize(2);
    std::vector<MANAGERIAL_HISTORY_CELL> total;
    total.push_back({translate("TOTAL"), "GRID_ENTRY_LEFT"});
    total.push_back({"", "GRID_ENTRY_LEFT"});
    // Wins, losses and percentage come from the options and are not summed from the rows above.
    total.push_back({mhtbl::number(o.total_wins) + "-" + mhtbl::number(o.total_losses) + ", " +
                         mhtbl::decimals(o.total_pct, 3) + " PCT",
                     mhtbl::record_style(o.total_pct)});
    // Hits over at-bats: 150 of 500 and 10 of 50 give 160 / 550, about 0.291, not the 0.250 midway
    // between the two averages. No at-bats gives 0 instead of a division by zero.
    total.push_back({mhtbl::decimals(ab > 0 ? static_cast<double>(hits) / static_cast<double>(ab) : 0.0, 3),
                     "GRID_ENTRY"});
    total.push_back({mhtbl::number(runs), "GRID_ENTRY"});
    total.push_back({mhtbl::decimals(pitching.era, 2), "GRID_ENTRY"});
    total.push_back({mhtbl::number(pitching.r), "GRID_ENTRY"});
    // Positions have no total; the blank keeps the next text under Playoffs.
    total.push_back({"", "GRID_ENTRY"});
    // Reads like "3 time(s) qualified, won 1" untranslated; the second part appears only with at
    // least one title.
    std::string times = mhtbl::number(qualified) + translate(" time(s) qualified");
    if (titles > 0)
        times += translate(", won ") + mhtbl::number(titles);
    total.push_back({times, "GRID_ENTRY_RIGHT"});
    rows.push_back(total);
    return rows;
}

// The grid is returned without being added to anything, so placing it is left to the caller.
WM_GRID* build_managerial_history_grid(const std::vector<std::vector<MANAGERIAL_HISTORY_CELL>>& rows,
                                       bool coach_form, int32_t width, int32_t height)
{
    GUI_SKIN& skin = get_gui_skin();
    // A row height that is missing from the skin or not positive becomes 20, which also keeps the
    // division by R below valid.
    const int32_t R = std::max<int32_t>(1, skin.get_constant("PROFILE_PANEL_ROW_HEIGHT") > 0
                                               ? skin.get_constant("PROFILE_PANEL_ROW_HEIGHT")
                                               : 20);
    // One width per caption; the coach table is the manager table without its last entry.
    static const int16_t manager_widths[10] = {-60, 5, 4, 1, 1, 1, 2, 2, 4, 2};
    static const int16_t coach_widths[9] = {-60, 5, 4, 1, 1, 1, 2, 2, 4};
    const int16_t columns = coach_form ? 9 : 10;
    // The visible rows follow from the height: 400 with R at 20 gives 20 rows. The lower limits of
    // 1 keep a tiny or zero area from producing zero or negative sizes.
    auto* grid = new WM_GRID(0, 0, static_cast<int16_t>(std::max(1, width - 1)),
                             static_cast<int16_t>(std::max(1, height - 1)), columns,
                             coach_form ? coach_widths : manager_widths,
                             static_cast<int16_t>(std::max(1, height / R)),
                             skin.get_style_set("GRID_BLUE_LINES_FILL_LINES"), skin.get_style_set("TABLE_SCROLLBAR"),
                             nullptr, 0, 0);
    // Rows may be of unequal length: the empty row creates no cells, TOTAL has no Score, and cells
    // beyond the grid's columns are dropped.
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < rows[r].size() && c < static_cast<size_t>(columns); ++c)
        {
            const MANAGERIAL_HISTORY_CELL& cell = rows[r][c];
            const WM_STYLE_SET& style = skin.get_style_set(cell.style.c_str());
            // Without a positive club id the cell becomes a plain label that opens nothing.
            if (cell.team_id > 0)
                grid->new_cell_button(static_cast<int16_t>(c), static_cast<int32_t>(r), cell.text.c_str(), style,
                                      APP_FRAMEWORK::global_handle_callback, mhtbl::GLOBAL_OPEN_TEAM, cell.team_id,
                                      WM_CLICK_PRESS | WM_CLICK_RELEASE);
            else
                grid->new_cell_label(static_cast<int16_t>(c), static_cast<int32_t>(r), cell.text.c_str(), style);
        }
    return grid;
}
