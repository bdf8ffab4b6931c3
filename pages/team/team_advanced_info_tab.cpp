// The Advanced Info view of the team page's front office (tab 34): the club's money
// against the rest of its league in three columns, its payroll with the league rank,
// its cost efficiency, and its attendance with the history of past seasons and a chart
// of this season's home crowds. Everything is worked out afresh on each build; only the
// clubs' sort keys are borrowed for the ranks.
#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/framework/app_framework.h"
#include "app/framework/vorn_style_sets.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_script.h"
#include "gui/core/wm_page_manager.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_image.h"
#include "gui/widgets/wm_manager.h"
#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/contract_support.h"
#include "model/players/player.h"
#include "model/players/player_values.h"
#include "model/players/player_column_comparators.h"
#include "model/players/season_lines.h"
#include "model/teams/team.h"
#include "model/teams/team_comparators.h"
#include "model/teams/team_history.h"
#include "model/world/league.h"
#include "model/world/park.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "pages/team/team_page.h"
#include "pages/team/team_page_commands.h"
#include "platform/fatal_error.h"
#include "util/list_texts.h"
#include "util/number_texts.h"
#include "util/random_numbers.h"
#include "util/vocabulary_texts.h"

using namespace team_page;

namespace team_advanced_info_tab_impl
{
// Sent by the player lines' buttons through the application-wide callback, with the player's id as
// the value, whereas the page's own buttons go to page_handle_callback.
constexpr int32_t COMMAND_PLAYER = -1005;
// A club without the statistic a cost is measured by ranks behind every club with one.
constexpr double NO_FIGURE = 100000000.0;
constexpr int32_t LIST_LENGTH = 5;
constexpr int32_t HISTORY_SEASONS = 10;
// The vertical scale of the crowd chart, used for both the bars and the capacity line. The chart's
// scale lines are drawn every 20 pixels for 10,000 spectators, which is 500 per pixel, so a change
// here has to be matched there.
constexpr int32_t SPECTATORS_PER_PIXEL = 500;
constexpr uint8_t POSITION_PITCHER = 1;
constexpr int16_t GAME_TYPE_REGULAR = 0;
constexpr int16_t GAME_TYPE_PLAYOFF = 3;

constexpr int16_t ONE_COLUMN[1] = {1};
constexpr int16_t RANK_COLUMNS[3] = {3, -40, 2};
constexpr int16_t EVEN_COLUMNS[2] = {1, 1};
constexpr int16_t WIDE_COLUMNS[2] = {5, 3};

// The five cost rows: caption and the statistic the player expenses are divided by.
enum class COST
{
    WIN,
    LOSS,
    RUN,
    RUN_ALLOWED,
    VORP,
};
// The rows appear on the tab in the order of the table below. A new row also needs its own case in
// cost_key; without one the divisor stays 0 and the row shows "-".
struct COST_ROW
{
    const char* caption;
    COST statistic;
};
constexpr COST_ROW COST_ROWS[] = {
    {"Cost per Win", COST::WIN},       {"Cost per Loss", COST::LOSS}, {"Cost per Run", COST::RUN},
    {"Cost per RA", COST::RUN_ALLOWED}, {"Cost per VORP", COST::VORP},
};

const WM_STYLE_SET& style(const char* name)
{
    return get_gui_skin().get_style_set(name);
}

// One of the three column grids with the row forms its rows share.
struct INFO_GRID
{
    WM_GRID* grid = nullptr;
    // The next free row. Each row form below fills this row and then moves it on, so code that
    // writes cells by hand through label must advance it too, or the next form lands on the same
    // row.
    int32_t row = 0;

    // Each row form calls this before it makes its cells, which lets title rows of one column,
    // pairs of two and ranked rows of three follow each other in one grid.
    void columns(const int16_t* widths, int16_t count) { grid->set_columns(count, widths); }
    void label(int16_t column, const std::string& text, const char* style_name)
    {
        grid->new_cell_label(column, row, text.c_str(), style(style_name));
    }
    void title(const char* text)
    {
        columns(ONE_COLUMN, 1);
        label(0, text, "GRID_TITLE_LEFT");
        ++row;
    }
    void note(const char* text)
    {
        columns(ONE_COLUMN, 1);
        label(0, text, "GRID_ENTRY_SMALL_RIGHT");
        ++row;
    }
    void ranked(const char* caption, const std::string& rank, const std::string& value)
    {
        columns(RANK_COLUMNS, 3);
        label(0, caption, "PANEL_PROFILE_LABEL");
        label(1, rank, "GRID_ENTRY");
        label(2, value, "GRID_ENTRY_RIGHT");
        ++row;
    }
    void pair(const int16_t* widths, const std::string& caption, const std::string& value,
              const char* value_style = "GRID_ENTRY_RIGHT")
    {
        columns(widths, 2);
        label(0, caption, "PANEL_PROFILE_LABEL");
        label(1, value, value_style);
        ++row;
    }
    // The whole line is a button that carries the player's id. An empty value leaves the right
    // cell out, as the popularity list wants.
    void player(int32_t number, const PLAYER& p, const std::string& value)
    {
        columns(WIDE_COLUMNS, 2);
        grid->new_cell_button(0, row, get_team_info_player_line(number, p).c_str(), style("GRID_ENTRY_BUTTON"),
                              APP_FRAMEWORK::global_handle_callback, COMMAND_PLAYER, p.id, 2);
        if (!value.empty())
            label(1, value, "GRID_ENTRY_RIGHT");
        ++row;
    }
};

// Makes one column of the tab, starting at the top of the panel with its rows still to be filled.
// The caller hands the grid to the panel frame once the rows are in.
INFO_GRID make_grid(int16_t left, int16_t right, int16_t bottom, int16_t row_height)
{
    INFO_GRID info;
    info.grid = new WM_GRID(left, 0, right, bottom, row_height, 1, ONE_COLUMN, style("GRID_BLUE_LINES_FILL_LINES"),
                            style("TABLE_SCROLLBAR"), nullptr, 0, 0);
    if (info.grid == nullptr)
        fatal_error("TEAM_PAGE::create_advanced_info_tab - unable to create grid");
    info.grid->row_limit = -1;
    return info;
}

// Rounds to a whole amount before formatting, so averages and costs per statistic can be passed in
// as they come out of a division.
std::string money(double amount)
{
    return db->format_money(round_to_long(amount), true).c_str();
}

// The organisation's players as the team's working list holds them after the builder.
std::vector<PLAYER*> listed_players(TEAM* team, void (TEAM::*build)())
{
    (team->*build)();
    // The result is copied out because the builders work through the team's one player_list, and
    // the tab runs several of them in a row while it still needs the organisation's players. The
    // vector holds borrowed pointers; the players stay the database's.
    std::vector<PLAYER*> out;
    for (int32_t i = 0; i < team->player_list.count; ++i)
        if (auto* p = static_cast<PLAYER*>(team->player_list.items[i]); p != nullptr)
            out.push_back(p);
    return out;
}

int64_t contract_sum(const std::vector<PLAYER*>& players)
{
    // Summed in 64 bits, as the salaries of a large roster could pass the range of a 32-bit
    // integer.
    int64_t sum = 0;
    for (const PLAYER* p : players)
        sum += contract_support::get_current_salary(*p);
    return sum;
}

// Every player's VORP of the season for each club he played for, from his season lines
// of the split that counts (a line of no split counts too), walked once per build.
std::map<int32_t, double> season_vorp_by_team(int32_t season_year)
{
    // A club missing from the map has no counted line. Batting and pitching go into the same sum,
    // so a player with lines of 2.0 batting and 1.5 pitching for one club adds 3.5 to it, and a
    // traded player adds to each club only what he did there.
    std::map<int32_t, double> vorp;
    for (int32_t i = 0; i < db->players.count; ++i)
    {
        const auto* p = static_cast<const PLAYER*>(db->players.items[i]);
        if (p == nullptr)
            continue;
        for (int32_t r = 0; r < p->yearly_batting_records.count; ++r)
            if (const auto* rec = static_cast<const BASIC_BATTING_STATS*>(p->yearly_batting_records.items[r]);
                rec != nullptr && rec->year == season_year && rec->split_id <= 1 && rec->team_id > 0)
                vorp[rec->team_id] += rec->vorp;
        for (int32_t r = 0; r < p->yearly_pitching_records.count; ++r)
            if (const auto* rec = static_cast<const BASIC_PITCHING_STATS*>(p->yearly_pitching_records.items[r]);
                rec != nullptr && rec->year == season_year && rec->split_id <= 1 && rec->team_id > 0)
                vorp[rec->team_id] += rec->vorp;
    }
    return vorp;
}

// The sort key of one club for one cost row: 90,000,000 of player expenses over 60 wins gives
// 1,500,000 per win. The league's clubs and the shown team go through this same function, so the
// printed figure and the ranked key agree.
double cost_key(const TEAM& club, COST statistic, const std::map<int32_t, double>& vorp)
{
    double divisor = 0;
    switch (statistic)
    {
    case COST::WIN:
        divisor = club.record.w;
        break;
    case COST::LOSS:
        divisor = club.record.l;
        break;
    case COST::RUN:
        divisor = club.batting_stats.r;
        break;
    case COST::RUN_ALLOWED:
        divisor = club.pitching_stats[0].r;
        break;
    case COST::VORP:
        // Looked up with find because the map is const and a club without counted lines has no
        // entry; its divisor then stays 0.
        if (const auto found = vorp.find(club.team_id); found != vorp.end())
            divisor = found->second;
        break;
    }
    // The test is for above zero, not just for non-zero, because a club's summed VORP can be
    // negative and a negative cost would sort ahead of the real ones. The caller recognises
    // NO_FIGURE by exact comparison, so it has to be returned unchanged.
    return divisor > 0 ? club.finances.player_expenses / divisor : NO_FIGURE;
}
} // namespace team_advanced_info_tab_impl

namespace tait = team_advanced_info_tab_impl;

std::string get_team_info_player_line(int32_t number, const PLAYER& player)
{
    // Pitchers are shown by their role, everyone else by fielding position. Both arms give a
    // pointer into a temporary string, which lives until the end of this statement, by when the
    // std::string has copied it.
    const std::string position = player.position == tait::POSITION_PITCHER
                                     ? get_pitcher_role_string(player.role, false).c_str()
                                     : get_position_string(player.position, false).c_str();
    return std::to_string(number) + ") " + position + " " + player.get_full_name(false).c_str();
}

// Ranks the team among the given clubs by their sort_value, so the caller must have set that key
// on each club just before. The array is sorted in place and comes back in a new order. With
// larger_first the highest key leads, as for payroll and attendance; without it the lowest does,
// as for costs.
std::string get_team_rank_text(const LEAGUE& league, PTRARRAY* teams, int32_t team_id, bool larger_first)
{
    teams->sort(compare_teams_by_sort_value, larger_first ? 0 : 1);
    bool tied = false;
    const int32_t rank = league.set_leader_sort_values(teams, team_id, 0, &tied);
    // No rank was found for the team, for example because it is not among the clubs.
    if (rank <= 0)
        return "-";
    // A shared third place reads "t-3rd", an unshared one "3rd".
    return (tied ? std::string("t-") : std::string()) + get_ordinal_number_string(rank).c_str();
}

// Compares average home crowds, not totals, so a season in progress can be set against a full one.
// With 2,430,000 spectators last season and 162 games the old average is 2,430,000 / 81 = 30,000;
// 1,320,000 over 40 home games so far is 33,000, and the text is "+10.0%" in green. The style name
// is set on every path, so the caller can use it whatever comes back.
std::string get_attendance_change_text(int32_t last_season, int32_t games_per_season, int32_t this_season,
                                       int32_t home_games, const char** style_name)
{
    *style_name = "GRID_ENTRY_RIGHT";
    // Without last season's crowds, or a season length to spread them over, there is
    // nothing to compare with.
    const double last = games_per_season > 0 ? last_season / (games_per_season * 0.5) : 0.0;
    if (last <= 0.0 || home_games <= 0)
        return "-";
    const double now = static_cast<double>(this_season) / home_games;
    // The sign and the colour below follow this unrounded value, not the one-decimal text.
    const double change = (now - last) / last * 100.0;
    const std::string text = std::string(get_double_string(change, 1).c_str()) + "%";
    if (change < 0)
    {
        *style_name = "GRID_ENTRY_RED_RIGHT";
        return text;
    }
    if (change > 0)
    {
        *style_name = "GRID_ENTRY_GREEN_RIGHT";
        return "+" + text;
    }
    return text;
}

// Builds the three columns from left to right and then the boxes under the third. The ranks all
// share the clubs' sort_value: each block writes its key to every club, asks for the rank text,
// and the next block overwrites the key. A new ranked row must therefore fill its keys and take
// its rank before another row does the same.
void TEAM_PAGE::create_advanced_info_tab()
{
    if (team == nullptr || panel_frame == nullptr || db == nullptr)
        return;
    WM_MANAGER* centre = panel_frame->get_content();
    const int16_t W = centre->width;
    const int16_t H = centre->height;
    // Kept at 1 or more because the panel height is divided by it below.
    const int16_t R = std::max<int16_t>(1, vorn_layout.PROFILE_PANEL_ROW_HEIGHT);
    const WM_STYLE_SET& frame_centre = tait::style("PANEL_FRAME_CENTRE");
    const int16_t gap = frame_centre.x_spacing;
    // A third of the width less one gap. With a width of 900 and a gap of 6 a column is 294 wide,
    // and the columns run from 0 to 294, 300 to 594 and 600 to 894.
    const auto colw = static_cast<int16_t>(W / 3 - gap);
    LEAGUE* league = db->get_league(team->league_id);
    // Without a league there is nothing to rank against, and without financials no money to show,
    // so a one-row notice takes the place of the whole tab, buttons included.
    if (league == nullptr || !league->rules_financials)
    {
        tait::INFO_GRID notice = tait::make_grid(0, static_cast<int16_t>(W - 1), R, R);
        notice.title("No financials in this league!");
        panel_frame->add_object(notice.grid, true);
        return;
    }
    panel_frame->add_bottom_object(new WM_BUTTON(0, 0, -1, -1, tait::style("PANEL_ACTION_BUTTON"),
                                                 "Player Salary Report", nullptr, page_handle_callback,
                                                 CMD_SALARY_REPORT, 0, 2));
    // Editing the financials is offered to a commissioner only.
    if (db->current_manager != nullptr && db->current_manager->is_commissioner())
        panel_frame->add_bottom_object(new WM_BUTTON(0, 0, -1, -1, tait::style("PANEL_ACTION_BUTTON"),
                                                     "Edit Financials", nullptr, page_handle_callback,
                                                     CMD_EDIT_FINANCIALS, 0, 2));

    PTRARRAY teams(32);
    league->get_teams(&teams);
    const auto rows = static_cast<int16_t>(H / R);
    // The third column stops about 200 pixels short to leave room for the boxes below it. With a
    // height of 700 and rows of 20 it gets 25 rows against 35 in the other two; on a very low
    // panel it keeps one row.
    const auto rows3 = static_cast<int16_t>(std::max(1, (H - 200) / R));

    // Column 1: payroll.
    tait::INFO_GRID one = tait::make_grid(0, colw, static_cast<int16_t>(rows * R), R);
    one.title("General Information");
    // Thirty payrolls of 100,000,000 already make 3,000,000,000, more than a signed 32-bit integer
    // holds.
    int64_t payroll_sum = 0;
    int32_t payroll = 0;
    for (int32_t i = 0; i < teams.count; ++i)
    {
        auto* club = static_cast<TEAM*>(teams.items[i]);
        const int32_t p = club->compute_payroll(false);
        club->sort_value = p;
        payroll_sum += p;
        if (club == team)
            payroll = p;
    }
    if (team->sort_value != payroll)
        payroll = team->compute_payroll(false); // a club outside its league's structure
    one.ranked("Player Payroll", get_team_rank_text(*league, &teams, team->team_id, true), tait::money(payroll));
    // A league without clubs shows "-" instead of dividing by zero.
    one.pair(tait::EVEN_COLUMNS, "League Average Payroll",
             teams.count > 0 ? tait::money(static_cast<double>(payroll_sum) / teams.count) : std::string("-"));
    one.pair(tait::EVEN_COLUMNS, "Average Player Salary", tait::money(team->get_average_salary()));
    one.pair(tait::EVEN_COLUMNS, "League Average Salary", tait::money(league->get_average_salary()));
    one.title("Highest Paid Players");
    // Fetched once and used for the highest paid, the popular and the cost effective players; the
    // roster builders called in between do not touch this copy.
    std::vector<PLAYER*> organisation = tait::listed_players(team, &TEAM::build_organization_player_list);
    {
        // The salary comparator works on a PTRARRAY, so the players are copied into one and the
        // order of organisation stays as it was. The size is at least 1 even for an empty
        // organisation.
        PTRARRAY sorted(static_cast<int32_t>(std::max<size_t>(1, organisation.size())));
        for (PLAYER* p : organisation)
            sorted.add(p);
        sorted.sort(compare_players_by_salary, 0);
        for (int32_t i = 0; i < sorted.count && i < tait::LIST_LENGTH; ++i)
        {
            const auto* p = static_cast<const PLAYER*>(sorted.items[i]);
            one.player(i + 1, *p, tait::money(contract_support::get_current_salary(*p)));
        }
    }
    one.title("Payroll by Roster");
    one.pair(tait::EVEN_COLUMNS, "Active Roster",
             tait::money(static_cast<double>(
                 tait::contract_sum(tait::listed_players(team, &TEAM::build_active_roster_player_list)))));
    one.pair(tait::EVEN_COLUMNS, "Disabled List",
             tait::money(static_cast<double>(
                 tait::contract_sum(tait::listed_players(team, &TEAM::build_disabled_list_player_list)))));
    // A club with affiliates shows what their players earn; one without shows its reserve roster
    // in the same row.
    if (team->has_affiliates())
        one.pair(tait::EVEN_COLUMNS, "Minor Leagues",
                 tait::money(static_cast<double>(
                     tait::contract_sum(tait::listed_players(team, &TEAM::build_affiliates_player_list)))));
    else
        one.pair(tait::EVEN_COLUMNS, "Reserve Roster",
                 tait::money(static_cast<double>(
                     tait::contract_sum(tait::listed_players(team, &TEAM::build_reserve_player_list)))));
    one.title("Most Popular Players");
    {
        std::vector<PLAYER*> popular = organisation;
        // National popularity counts double: 40 local and 30 national make 100, ahead of 60 local
        // and 15 national, which make 90.
        const auto key = [](const PLAYER* p) { return p->local_pop + 2 * p->national_pop; };
        std::stable_sort(popular.begin(), popular.end(),
                         [&](const PLAYER* a, const PLAYER* b)
                         {
                             // Equal popularity is settled by talent value and then by the higher
                             // id, so the order does not depend on how the list was built.
                             if (key(a) != key(b))
                                 return key(a) > key(b);
                             if (a->values.talent_value != b->values.talent_value)
                                 return a->values.talent_value > b->values.talent_value;
                             return a->id > b->id;
                         });
        for (size_t i = 0; i < popular.size() && i < tait::LIST_LENGTH; ++i)
            one.player(static_cast<int32_t>(i + 1), *popular[i], "");
    }
    panel_frame->add_object(one.grid, true);

    // Column 2: cost efficiency.
    tait::INFO_GRID two = tait::make_grid(static_cast<int16_t>(colw + gap), static_cast<int16_t>(2 * colw + gap),
                                          static_cast<int16_t>(rows * R), R);
    two.title("Team Cost Efficiency");
    two.note("Measured by Player Expenses / Statistic");
    // Goes through every player in the database, so it is done once here and shared by all clubs
    // and by the shown team.
    const std::map<int32_t, double> vorp = tait::season_vorp_by_team(league->season_year);
    for (const tait::COST_ROW& cost : tait::COST_ROWS)
    {
        for (int32_t i = 0; i < teams.count; ++i)
        {
            auto* club = static_cast<TEAM*>(teams.items[i]);
            // The key is replaced on every club for each cost row, and the rank is taken before
            // the next row replaces it again.
            club->sort_value = tait::cost_key(*club, cost.statistic, vorp);
        }
        // Worked out from the team itself and not read from its sort_value, which the loop above
        // sets only for clubs in the league's list.
        const double own = tait::cost_key(*team, cost.statistic, vorp);
        two.ranked(cost.caption, get_team_rank_text(*league, &teams, team->team_id, false),
                   own != tait::NO_FIGURE ? tait::money(own) : std::string("-"));
    }
    two.title("Most & Least Cost Effective Players");
    two.note("Measured by VORP / Salary * League Min Salary");
    {
        std::vector<std::pair<PLAYER*, double>> effective;
        for (PLAYER* p : organisation)
        {
            // Players without a salary are left out, since the measure divides by it.
            const int32_t salary = contract_support::get_current_salary(*p);
            if (salary <= 0)
                continue;
            double player_vorp = 0;
            if (p->position == tait::POSITION_PITCHER)
            {
                // The totals for this league have to be made before the VORP is read from the
                // player's pitching_stats in the next line; the batting branch keeps the same
                // order.
                total_pitching_season_in_league(*p, league->league_id);
                player_vorp = p->pitching_stats.vorp;
            }
            else
            {
                total_batting_season_in_league(*p, league->league_id);
                player_vorp = p->batting_stats.vorp;
            }
            // The VORP a player gives for each league minimum salary he is paid: a VORP of 30 on
            // 6,000,000 with a minimum of 500,000 gives 2.5. Negative VORP stays negative and
            // sinks to the end of the list.
            effective.emplace_back(p, player_vorp / salary * league->rules_minimum_salary);
        }
        std::stable_sort(effective.begin(), effective.end(),
                         [](const auto& a, const auto& b) { return a.second > b.second; });
        const auto n = static_cast<int32_t>(effective.size());
        for (int32_t i = 0; i < n && i < tait::LIST_LENGTH; ++i)
            two.player(i + 1, *effective[static_cast<size_t>(i)].first,
                       get_double_string(effective[static_cast<size_t>(i)].second, 1).c_str());
        two.columns(tait::WIDE_COLUMNS, 2);
        two.label(0, "...", "GRID_ENTRY_LEFT");
        ++two.row;
        // The last five keep their true place in the ranking. Of 40 players these are numbers 36
        // to 40; of 7 they are 3 to 7, so 3 to 5 stand in both lists. With nobody ranked the loop
        // starts at 1, ends at 0 and adds no line.
        for (int32_t position = std::max(1, n - tait::LIST_LENGTH + 1); position <= n; ++position)
            two.player(position, *effective[static_cast<size_t>(position - 1)].first,
                       get_double_string(effective[static_cast<size_t>(position - 1)].second, 1).c_str());
    }
    panel_frame->add_object(two.grid, true);

    // Column 3: attendance.
    const auto left3 = static_cast<int16_t>(2 * (colw + gap));
    const auto right3 = static_cast<int16_t>(left3 + colw);
    tait::INFO_GRID three = tait::make_grid(left3, right3, static_cast<int16_t>(rows3 * R), R);
    three.title("Attendance Info");
    // A club with no attendance yet this season is shown and ranked with last season's total.
    const auto shown_attendance = [](const TEAM& club)
    { return club.finances.attendance != 0 ? club.finances.attendance : club.last_finances.attendance; };
    for (int32_t i = 0; i < teams.count; ++i)
    {
        auto* club = static_cast<TEAM*>(teams.items[i]);
        club->sort_value = shown_attendance(*club);
    }
    const int32_t attendance = shown_attendance(*team);
    three.ranked("Total Attendance", get_team_rank_text(*league, &teams, team->team_id, true),
                 long_to_string_with_commas(attendance).c_str());
    TEAM_RECORD home;
    team->compute_record_split(&home, 0, 1, 0);
    const int32_t home_games = home.g;
    three.pair(tait::WIDE_COLUMNS, "Attendance per Game",
               long_to_string_with_commas(home_games > 0 ? round_to_long(static_cast<double>(attendance) / home_games)
                                                         : 0)
                   .c_str());
    // Uses this season's own attendance and not the shown figure, which may be last season's;
    // otherwise last season could end up compared with itself.
    if (home_games > 0 && team->finances.attendance >= 1)
    {
        const char* change_style = "GRID_ENTRY_RIGHT";
        const std::string change = get_attendance_change_text(
            team->last_finances.attendance, league->rules_schedule_games_per_team, team->finances.attendance,
            home_games, &change_style);
        three.pair(tait::WIDE_COLUMNS, "Change from " + std::to_string(league->season_year - 1), change,
                   change_style);
    }
    three.title("Attendance History");
    // Walks from the end of the history towards its start. Empty entries are passed over and do
    // not use up one of the ten places.
    for (int32_t i = team->team_histories.count - 1, shown = 0; i >= 0 && shown < tait::HISTORY_SEASONS; --i)
        if (const auto* season = static_cast<const TEAM_HISTORY*>(team->team_histories.items[i]); season != nullptr)
        {
            three.pair(tait::WIDE_COLUMNS, std::to_string(season->year),
                       long_to_string_with_commas(season->finances.attendance).c_str());
            ++shown;
        }
    panel_frame->add_object(three.grid, true);

    // Under column 3: the logo, and the chart of this season's home crowds.
    const auto box_top = static_cast<int16_t>(frame_centre.y_spacing + rows3 * R);
    auto* logo_box = new WM_SCRIPT(left3, box_top, right3, static_cast<int16_t>(((H - 1) / R) * R),
                                   tait::style("BOX_STATS"), "");
    panel_frame->add_object(logo_box, true);
    if (team->get_logo_image().get_width() > 0)
    {
        // Centred across the box. Downwards a block of 170 is centred, made up of 20 pixels of
        // space and the 150 of the logo: in a box 210 high the logo starts at 40 and ends at 190.
        auto* logo = new WM_IMAGE(static_cast<int16_t>((logo_box->width - 150) / 2),
                                  static_cast<int16_t>((logo_box->height - 170) / 2 + 20), 150, 150, true, nullptr, 0,
                                  0, 0);
        logo->image.copy_from(team->get_logo_image());
        logo_box->add_object(logo, true);
    }
    panel_frame->add_object(
        new WM_SCRIPT(left3, box_top, right3, static_cast<int16_t>(H - 1), tait::style("BOX_STATS"), ""), true);
    auto* chart = new WM_SCRIPT(left3, box_top, right3, static_cast<int16_t>(H - 1), tait::style("BOX_STATS"), "");
    panel_frame->add_object(chart, true);
    create_attendance_chart(chart, *league);
}

// Draws the axes, the scale, the park's capacity and one bar per home game into the box. Heights
// are measured up from base, 500 spectators to the pixel, so the 140 pixels between top and base
// stand for 70,000.
void TEAM_PAGE::create_attendance_chart(WM_SCRIPT* box, const LEAGUE& league)
{
    const int32_t w = box->width, h = box->height;
    const int32_t G = std::max<int32_t>(0, league.rules_schedule_games_per_team);
    box->add_object(new WM_SCRIPT(22, 0, -1, 20, tait::style("DEFAULT"), "Attendance Chart"), true);
    const int32_t top = (h - 160) / 2 + 20, base = (h - 160) / 2 + 160;
    // The plot is one pixel wide per game of a full schedule plus 20, centred in the box. With 162
    // games and a box of 294 it runs from 56 to 238.
    const int32_t left = (w - (G + 20)) / 2, right = left + G + 20;
    // Coordinates are worked out in 32 bits and held to the 16-bit range here, so an extreme
    // capacity or crowd ends at the limit instead of wrapping round to the other side.
    const auto s = [](int32_t v) { return static_cast<int16_t>(std::clamp<int32_t>(v, INT16_MIN, INT16_MAX)); };
    box->add_object(APP_FRAMEWORK::create_black_background(s(left), s(top), s(left), s(base)), true);
    box->add_object(APP_FRAMEWORK::create_black_background(s(left), s(base), s(right), s(base)), true);
    for (int32_t k = 1; k <= 7; ++k)
    {
        // Line k stands for 10,000 * k spectators, which at 500 per pixel is 20 * k pixels above
        // the base.
        const int32_t y = base - 20 * k;
        // The number ends 4 pixels left of the vertical axis and is set flush right, so all seven
        // line up beside it.
        auto* scale = new WM_SCRIPT(0, s(y), s(left - 4), -1, tait::style("VERDANA_BLACK_SMALL"),
                                    long_to_string_with_commas(10000 * k).c_str());
        scale->label_flags |= WM_LABEL_RIGHT;
        box->add_object(scale, true);
        box->add_object(APP_FRAMEWORK::create_light_grey_background(s(left + 1), s(y), s(right), s(y)), true);
    }
    if (const PARK* park = db->get_park(team->park_id); park != nullptr)
    {
        const int32_t y = base - park->capacity / tait::SPECTATORS_PER_PIXEL;
        box->add_object(APP_FRAMEWORK::create_grey_background(s(left + 1), s(y), s(right), s(y)), true);
        auto* capacity = new WM_SCRIPT(s(left + 1), s(y - 10), s(right), -1, tait::style("VERDANA_BLACK_SMALL"),
                                       (std::string("Capacity: ") +
                                        long_to_string_with_commas(park->capacity).c_str())
                                           .c_str());
        box->add_object(capacity, true);
    }
    // Checked only after the frame is drawn, so without a world the empty chart still shows.
    if (db->world == nullptr)
        return;
    int32_t bars = 0;
    const PTRARRAY& games = db->world->scheduled_games;
    for (int32_t i = 0; i < games.count; ++i)
    {
        const auto* game = static_cast<const SCHEDULED_GAME*>(games.items[i]);
        // Counts only games that were played and not deleted, with this team at home, of the
        // regular season or the playoffs. The rest of the schedule leaves no gap, as bars moves on
        // only for a game that is drawn.
        if (game == nullptr || !game->played || game->deleted || game->home_team != team->team_id ||
            (game->game_type != tait::GAME_TYPE_REGULAR && game->game_type != tait::GAME_TYPE_PLAYOFF))
            continue;
        const int32_t x = left + 1 + bars++;
        // A bar is a line one pixel wide that ends just above the horizontal axis. A crowd of
        // 30,000 reaches 60 pixels up from there, and one below 500 leaves a single pixel.
        box->add_object(APP_FRAMEWORK::create_blue_background(
                            s(x), s(base - 1 - game->attendance / tait::SPECTATORS_PER_PIXEL), s(x), s(base - 1)),
                        true);
    }
}

void register_team_advanced_info_tab()
{
    // The lambda captures nothing and only passes the page on, so the tab's builder depends on no
    // state besides the page it is given.
    register_team_tab_builder(TAB_ADVANCED, [](TEAM_PAGE* page) { page->create_advanced_info_tab(); });
}
