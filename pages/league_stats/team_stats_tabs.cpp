// The team statistics tabs: one line of totals per club of one sub-league, division by
// division in standings order, then the sub-league's totals. The three tabs share one
// builder, driven by a column table per tab.
#include <string>
#include <vector>

#include "app/framework/app_framework.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_page_manager.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_manager.h"
#include "gui/widgets/wm_menu.h"
#include "model/players/batting_stats.h"
#include "model/players/fielding_stats.h"
#include "model/players/pitching_stats.h"
#include "model/teams/team.h"
#include "model/teams/team_comparators.h"
#include "model/world/division.h"
#include "model/world/league.h"
#include "model/world/sub_league.h"
#include "pages/league_stats/league_stats_page.h"
#include "pages/league_stats/team_stats_columns.h"
#include "platform/ptrarray.h"
#include "platform/translation.h"
#include "util/number_texts.h"

namespace team_stats_tabs_impl
{
constexpr const char* INVALID_LEAGUE = "LEAGUE_STANDINGS_PAGE::create_page - invalid league ID";

// The text is copied into a string of its own, so a caller such as innings can convert two numbers
// and keep both.
std::string count(int32_t n)
{
    return long_to_temp_string(n).c_str();
}
std::string real(double v, int32_t decimals)
{
    return get_double_string(v, decimals).c_str();
}
// ipf counts thirds of an inning and is written after the point as it is: 6 innings and 2 thirds
// give "6.2", not 6.67.
std::string innings(int32_t ip, int32_t ipf)
{
    const std::string whole = count(ip);
    return whole + "." + count(ipf);
}

// Each macro expands to a lambda without captures, which converts to the plain function pointer
// that TEAM_STATS_COLUMN holds. They are undefined again after the three tables.
#define COUNT(rec, field) [](const rec& s) { return count(s.field); }
#define REAL(rec, field, d) [](const rec& s) { return real(s.field, d); }
// The order here is the order on screen. The rate columns read stored fields, so the TOTAL line
// shows what add_team_batting_totals has put into them; a new rate column needs its field kept up
// there as well.
const std::vector<TEAM_STATS_COLUMN<BATTING_STATS>> batting_columns = {
    {"G", 1, COUNT(BATTING_STATS, g)},       {"PA", 1, COUNT(BATTING_STATS, pa)},
    {"AB", 1, COUNT(BATTING_STATS, ab)},     {"H", 1, COUNT(BATTING_STATS, h)},
    {"2B", 1, COUNT(BATTING_STATS, d)},      {"3B", 1, COUNT(BATTING_STATS, t)},
    {"HR", 1, COUNT(BATTING_STATS, hr)},     {"RBI", 1, COUNT(BATTING_STATS, rbi)},
    {"R", 1, COUNT(BATTING_STATS, r)},       {"BB", 1, COUNT(BATTING_STATS, bb)},
    {"IBB", 1, COUNT(BATTING_STATS, ibb)},   {"HP", 1, COUNT(BATTING_STATS, hp)},
    {"K", 1, COUNT(BATTING_STATS, k)},       {"SH", 1, COUNT(BATTING_STATS, sh)},
    {"SF", 1, COUNT(BATTING_STATS, sf)},     {"SB", 1, COUNT(BATTING_STATS, sb)},
    {"CS", 1, COUNT(BATTING_STATS, cs)},     {"AVG", 1, REAL(BATTING_STATS, avg, 3)},
    {"OBP", 1, REAL(BATTING_STATS, obp, 3)}, {"SLG", 1, REAL(BATTING_STATS, slg, 3)},
    {"OPS", 1, REAL(BATTING_STATS, ops, 3)},
};
// Innings get a double share of the width. GB% turns a stored fraction into a percentage: 0.453 is
// shown as 45.3.
const std::vector<TEAM_STATS_COLUMN<PITCHING_STATS>> pitching_columns = {
    {"G", 1, COUNT(PITCHING_STATS, g)},
    {"W", 1, COUNT(PITCHING_STATS, w)},
    {"L", 1, COUNT(PITCHING_STATS, l)},
    {"SV", 1, COUNT(PITCHING_STATS, s)},
    {"IP", 2, [](const PITCHING_STATS& s) { return innings(s.ip, s.ipf); }},
    {"HA", 1, COUNT(PITCHING_STATS, ha)},
    {"R", 1, COUNT(PITCHING_STATS, r)},
    {"ER", 1, COUNT(PITCHING_STATS, er)},
    {"HR", 1, COUNT(PITCHING_STATS, hra)},
    {"BB", 1, COUNT(PITCHING_STATS, bb)},
    {"K", 1, COUNT(PITCHING_STATS, k)},
    {"HP", 1, COUNT(PITCHING_STATS, hp)},
    {"WP", 1, COUNT(PITCHING_STATS, wp)},
    {"BK", 1, COUNT(PITCHING_STATS, bk)},
    {"GB%", 1, [](const PITCHING_STATS& s) { return real(s.gbfbp * 100.0, 1); }},
    {"CG", 1, COUNT(PITCHING_STATS, cg)},
    {"SHO", 1, COUNT(PITCHING_STATS, sho)},
    {"AVG", 1, REAL(PITCHING_STATS, avg, 3)},
    {"OBP", 1, REAL(PITCHING_STATS, obp, 3)},
    {"SLG", 1, REAL(PITCHING_STATS, slg, 3)},
    {"OPS", 1, REAL(PITCHING_STATS, ops, 3)},
    {"BABIP", 1, REAL(PITCHING_STATS, babip, 3)},
    {"ERA", 1, REAL(PITCHING_STATS, era, 2)},
};
// CS% multiplies the fraction rtop by 100, so 12 caught in 40 attempts, stored as 0.3, reads 30.0.
const std::vector<TEAM_STATS_COLUMN<FIELDING_STATS>> fielding_columns = {
    {"G", 1, COUNT(FIELDING_STATS, g)},
    {"IP", 1, [](const FIELDING_STATS& s) { return innings(s.ip, s.ipf); }},
    {"PO", 1, COUNT(FIELDING_STATS, po)},
    {"A", 1, COUNT(FIELDING_STATS, a)},
    {"DP", 1, COUNT(FIELDING_STATS, dp)},
    {"TP", 1, COUNT(FIELDING_STATS, tp)},
    {"E", 1, COUNT(FIELDING_STATS, e)},
    {"PCT", 1, REAL(FIELDING_STATS, pct, 3)},
    {"RNG", 1, REAL(FIELDING_STATS, range, 2)},
    {"SB Attempts", 1, COUNT(FIELDING_STATS, sba)},
    {"CS", 1, COUNT(FIELDING_STATS, rto)},
    {"CS%", 1, [](const FIELDING_STATS& s) { return real(s.rtop * 100.0, 1); }},
    {"PB", 1, COUNT(FIELDING_STATS, pb)},
};
#undef COUNT
#undef REAL

// The sub-league menu: "Select Sub-League" with one item a sub-league.
WM_MENU* make_sub_league_menu(LEAGUE_STATS_PAGE* page, const LEAGUE* league)
{
    // There is no "Combined" item, because the grid shows one sub-league at a time. The choice
    // goes into the same league_scope the leader tabs use: the second sub-league sends kind 2 and
    // stores 1. The menu is fitted to its caption, so its width is known once it is made.
    WM_MENU* menu = page->make_tab_menu(0, translate("Select Sub-League"), false);
    for (int32_t s = 0; s < league->sub_leagues.count; ++s)
        if (const SUB_LEAGUE* sub = league->get_sub_league(s))
            menu->add_command(sub->name.c_str(), page_handle_callback, LEAGUE_STATS_PAGE::MENU_COMMAND, s + 1,
                              false);
    page->panel_frame->add_object(menu, true);
    return menu;
}

// Fills one grid for any of the three record types. team_record finds a club's line and may answer
// null, columns turn a line into texts, and add brings each line into the totals as it is shown,
// so the TOTAL row covers exactly the clubs listed above it.
template <typename RECORD>
void build_grid(LEAGUE_STATS_PAGE* page, LEAGUE* league,
                const std::vector<TEAM_STATS_COLUMN<RECORD>>& columns,
                const RECORD* (*team_record)(const TEAM&), void (*add)(RECORD& totals, const RECORD& line))
{
    GUI_SKIN& skin = get_gui_skin();
    WM_MANAGER* centre = page->panel_frame->get_content();
    const int16_t W = centre->width;
    const int16_t H = centre->height;
    int16_t row_height = static_cast<int16_t>(skin.get_constant("PROFILE_PANEL_ROW_HEIGHT"));
    // Also keeps the division for the visible row count below from dividing by zero.
    if (row_height <= 0)
        row_height = 20;
    // The first entry is the club name column, so entry c of columns is drawn in grid column c +
    // 1. The 21 batting columns make a grid of 22.
    std::vector<int16_t> widths = {-140};
    for (const TEAM_STATS_COLUMN<RECORD>& c : columns)
        widths.push_back(c.width);
    const auto column_count = static_cast<int16_t>(widths.size());
    // The number of visible rows is a whole division: a height of 620 with rows of 20 gives 30,
    // and a remainder is dropped.
    auto* grid =
        new WM_GRID(0, 28, static_cast<int16_t>(W - 1), static_cast<int16_t>(H - 20), column_count,
                    widths.data(), static_cast<int16_t>((H - 20) / row_height),
                    skin.get_style_set("GRID_BLUE"), skin.get_style_set("TABLE_SCROLLBAR"), nullptr, 0, 0);
    const WM_STYLE_SET& small = skin.get_style_set("GRID_ENTRY_SMALL_RIGHT");
    // "Combined" from a leader tab, or an index this league does not have, falls back to the first
    // sub-league. The local copy alone is changed, so a leader tab opened later still finds its
    // scope.
    int32_t s = LEAGUE_STATS_PAGE::settings.league_scope;
    if (s < 0 || s >= league->sub_leagues.count)
        s = 0;
    RECORD totals;
    int32_t row = 0;
    // When this is null the loop below is skipped and the grid holds just the blank row and TOTAL.
    const SUB_LEAGUE* sub = league->get_sub_league(s);
    PTRARRAY teams(10);
    for (int32_t d = 0; sub != nullptr && d < sub->divisions.count; ++d)
    {
        const DIVISION* division = sub->get_division(d);
        if (division == nullptr)
            continue;
        // Each division opens with a title row that repeats the column headings.
        const std::string heading = std::string(sub->abbr.c_str()) + " " + division->name.c_str();
        grid->new_cell_label(0, row, heading.c_str(), skin.get_style_set("GRID_TITLE"));
        for (size_t c = 0; c < columns.size(); ++c)
            grid->new_cell_label(static_cast<int16_t>(c + 1), row, translate(columns[c].heading),
                                 skin.get_style_set("GRID_TITLE_SMALL_RIGHT"));
        ++row;
        // Takes the indexes s and d and not the objects, so they have to be the same ones used to
        // find sub and division.
        league->get_division_teams(&teams, s, d);
        teams.sort(compare_teams_by_games_behind, 1);
        for (int32_t i = 0; i < teams.count; ++i)
        {
            const TEAM* team = static_cast<const TEAM*>(teams.items[i]);
            // Made anew for each club, so a club without a record shows a default one and not the
            // line of the club before it.
            RECORD shown;
            if (const RECORD* r = team_record(*team))
                shown = *r;
            // A click on the club name goes to the program-wide handler with the team id, not to
            // this page's handle_page.
            grid->new_cell_button(0, row, team->name.c_str(), skin.get_style_set("GRID_ENTRY_BUTTON"),
                                  APP_FRAMEWORK::global_handle_callback, -1004, team->team_id,
                                  WM_CLICK_RELEASE);
            for (size_t c = 0; c < columns.size(); ++c)
                grid->new_cell_label(static_cast<int16_t>(c + 1), row, columns[c].text(shown).c_str(), small);
            add(totals, shown);
            ++row;
        }
    }
    // A row of blanks separates the last division from the totals.
    for (int16_t c = 0; c < column_count; ++c)
        grid->new_cell_label(c, row, " ", small);
    ++row;
    grid->new_cell_label(0, row, translate("TOTAL"), skin.get_style_set("GRID_ENTRY"));
    for (size_t c = 0; c < columns.size(); ++c)
        grid->new_cell_label(static_cast<int16_t>(c + 1), row, columns[c].text(totals).c_str(), small);
    // Called once, after the last cell has been put into the grid.
    grid->update_visible_rows();
    page->panel_frame->add_object(grid, true);
}
} // namespace team_stats_tabs_impl

namespace tsti = team_stats_tabs_impl;

// Called once per club. The rates are worked out again from the sums after each call, since
// averaging club rates would weigh every club alike: 30 hits in 100 at bats and 10 in 50 make 40 /
// 150 = .267, not .250.
void add_team_batting_totals(BATTING_STATS& totals, const BATTING_STATS& line)
{
    totals.add(&line);
    // h already counts every hit once, so doubles, triples and home runs add their extra 1, 2 and
    // 3 bases. 100 hits with 20 doubles, 2 triples and 10 home runs give 100 + 20 + 4 + 30 = 154.
    // Slugging below depends on this value.
    totals.tb = totals.h + totals.d + 2 * totals.t + 3 * totals.hr;
    // Before the first at bat the rates are 0 instead of a division by zero.
    totals.avg = totals.ab > 0 ? static_cast<double>(totals.h) / totals.ab : 0.0;
    totals.slg = totals.ab > 0 ? static_cast<double>(totals.tb) / totals.ab : 0.0;
    // Sacrifice hits are left out and sacrifice flies count. With ab 400, bb 40, hp 5 and sf 5
    // there are 450 chances, and 100 hits give 145 / 450 = .322.
    const int32_t on_base_chances = totals.ab + totals.bb + totals.hp + totals.sf;
    totals.obp =
        on_base_chances > 0 ? static_cast<double>(totals.h + totals.bb + totals.hp) / on_base_chances : 0.0;
    // Has to follow both of its parts, or it would hold the sum as it was before this club.
    totals.ops = totals.obp + totals.slg;
}

// Nothing is worked out here, unlike for batting and fielding: the TOTAL line shows the rates as
// PITCHING_STATS::add leaves them.
void add_team_pitching_totals(PITCHING_STATS& totals, const PITCHING_STATS& line)
{
    totals.add(&line);
}

void add_team_fielding_totals(FIELDING_STATS& totals, const FIELDING_STATS& line)
{
    totals.add(&line);
    // Thirds become a fraction of an inning, also when more than two have piled up: 10 innings and
    // 4 thirds are 11.33.
    const double innings = totals.ip + totals.ipf / 3.0;
    // Plays made per nine innings: 300 putouts and 120 assists in 100 innings give 420 * 9 / 100 =
    // 37.8.
    totals.range = innings > 0 ? (totals.po + totals.a) * 9.0 / innings : 0.0;
    // The share of chances handled without an error: 500 chances and 10 errors give .980.
    totals.pct = totals.tc > 0 ? static_cast<double>(totals.tc - totals.e) / totals.tc : 0.0;
    // Kept as a fraction; the CS% column does the scaling.
    totals.rtop = totals.sba > 0 ? static_cast<double>(totals.rto) / totals.sba : 0.0;
}

void LEAGUE_STATS_PAGE::create_team_batting_tab()
{
    LEAGUE* league = take_league(tsti::INVALID_LEAGUE);
    if (league == nullptr)
        return;
    scope_menu = tsti::make_sub_league_menu(this, league);
    // The lambda answers the address of the club's own record, and build_grid copies it before
    // showing it.
    tsti::build_grid<BATTING_STATS>(
        this, league, tsti::batting_columns, [](const TEAM& t) { return &t.batting_stats; },
        add_team_batting_totals);
}

void LEAGUE_STATS_PAGE::create_team_pitching_tab()
{
    LEAGUE* league = take_league(tsti::INVALID_LEAGUE);
    if (league == nullptr)
        return;
    scope_menu = tsti::make_sub_league_menu(this, league);
    static constexpr const char* split_names[3] = {"Pitching Total", "Starting Pitching", "Bullpen"};
    // Outside 0 to 2 the caption stays "Split: " with no name, and the record lookup below answers
    // null, so every club shows a default line.
    const int32_t split = settings.team_pitching_split;
    std::string caption = translate("Split: ");
    if (split >= 0 && split <= 2)
        caption += translate(split_names[split]);
    GUI_SKIN& skin = get_gui_skin();
    // The sub-league menu must exist by now: it is as wide as its caption, so the place of this
    // menu is taken from its actual width plus 8.
    auto* menu = make_tab_menu(static_cast<int16_t>(scope_menu->width + 8), caption.c_str(), false);
    // handle_page subtracts 6 from these kinds, so "Bullpen" sends 8 and stores 2.
    menu->add_command(split_names[0], page_handle_callback, MENU_COMMAND, 6, false);
    menu->add_command(split_names[1], page_handle_callback, MENU_COMMAND, 7, true);
    menu->add_command(split_names[2], page_handle_callback, MENU_COMMAND, 8, false);
    (void)skin;
    panel_frame->add_object(menu, true);
    tsti::build_grid<PITCHING_STATS>(
        this, league, tsti::pitching_columns,
        [](const TEAM& t) -> const PITCHING_STATS*
        {
            // The setting is read here because build_grid takes a plain function pointer, to which
            // a lambda with captures would not convert. The value is the index into the club's
            // pitching_stats.
            const int32_t which = LEAGUE_STATS_PAGE::settings.team_pitching_split;
            return which >= 0 && which <= 2 ? &t.pitching_stats[which] : nullptr;
        },
        add_team_pitching_totals);
}

void LEAGUE_STATS_PAGE::create_team_fielding_tab()
{
    LEAGUE* league = take_league(tsti::INVALID_LEAGUE);
    if (league == nullptr)
        return;
    scope_menu = tsti::make_sub_league_menu(this, league);
    // The same path as the batting tab, with the fielding table and the totals function that works
    // out range, fielding percentage and caught-stealing share.
    tsti::build_grid<FIELDING_STATS>(
        this, league, tsti::fielding_columns, [](const TEAM& t) { return &t.fielding_stats; },
        add_team_fielding_totals);
}
