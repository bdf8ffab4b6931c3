/*
 * Writes one season of a team as a run of template blocks appended to an open file: menus, title,
 * header, a batting, a pitching and nine fielding tables, then two boxes of leaders.
 * make_history_team_year gathers one ROW per player with a record for the team that year, and each
 * table writer works on its own copy of that list. The players' batting, pitching and fielding
 * stats are scratch space that a totalling call overwrites, so the rows keep copies, and the
 * leaders need those copies put back first. A missing template drops its own block while the rest
 * of the page goes on.
 */
#include "reports/history/history_team_year_page.h"

#include <algorithm>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/people/person_comparators.h"
#include "model/players/player.h"
#include "model/players/stat_codes.h"
#include "model/teams/team.h"
#include "model/teams/team_history.h"
#include "model/world/league.h"
#include "platform/ptrarray.h"
#include "reports/history/history_cache.h"
#include "reports/history/history_page_blocks.h"
#include "reports/history/history_site_links.h"
#include "reports/history/history_team_pages.h"
#include "text/template_cache.h"
#include "text/templates_engine.h"
#include "util/baseball_code_texts.h"
#include "util/number_texts.h"

namespace history_team_year_page_impl
{
// Filter arguments for the players' totalling calls. The sub-league one is -1 while the league and
// level ones are 0, so they can't stand in for each other.
constexpr int32_t ANY_LEAGUE = 0, OVERALL_SPLIT = 1, ANY_LEVEL = 0, ANY_SUB_LEAGUE = -1;
constexpr int8_t BATS_LEFT = 2, BATS_BOTH = 3;

// May answer null for a template that can't be had, so the callers test the result before they
// fill it.
TEMPLATES_ENGINE* take(const std::string& name)
{
    return get_template(name.c_str(), true, TEMPLATE_KIND_REPORT);
}

// For blocks that carry no values of their own. Clearing first keeps values from an earlier use of
// the template out of the page, and a null template is passed over.
void append_cleared(TEMPLATES_ENGINE* t, DATA_FILE* file)
{
    if (t == nullptr)
        return;
    t->clear_values();
    append_history_block(t, file);
}

// Needs a non-null template: the callers have made that check already.
void set(TEMPLATES_ENGINE* t, const std::string& name, int32_t value)
{
    t->set_value(name.c_str(), long_to_string(value));
}

// The digit after the point counts outs, not tenths: 180 whole innings and 2 outs give "180.2",
// meaning 180 and two thirds.
std::string innings(int32_t whole, int32_t outs)
{
    return std::string(long_to_string(whole)) + "." + long_to_string(outs);
}

// One row's player with the totals the tables read, copied before the next totalling.
struct ROW
{
    // Borrowed from the database or the run's cache; a ROW does not own its player, and copies of
    // a row share him.
    PLAYER* player = nullptr;
    int32_t age = 0;
    BATTING_STATS batting;
    PITCHING_STATS pitching;
    // Stays empty until write_fielding fills it in its own copy of the list, once per position.
    FIELDING_STATS fielding;
};

// Each row weighs the same, however few games the player had: ages 24, 27 and 31 give 82 / 3,
// printed as 27.3.
std::string mean_age(const std::vector<ROW>& rows)
{
    // Without rows the cell stays blank, which also avoids dividing zero by zero.
    if (rows.empty())
        return std::string();
    double sum = 0;
    for (const ROW& r : rows)
        sum += r.age;
    return double_to_string_1_no_lead_zero(sum / static_cast<double>(rows.size()));
}

// Serves both player lines and the closing line: the prefix is "" for the first and "Total" for
// the second, so home runs land in HR or TotalHR. The rates are read from the stats as they stand,
// so they must be up to date when this is called.
void set_batting_counts(TEMPLATES_ENGINE* t, const char* prefix, const BATTING_STATS& b)
{
    const struct
    {
        const char* name;
        int32_t value;
    } counts[] = {{"G", b.g},   {"GS", b.gs}, {"AB", b.ab}, {"R", b.r},     {"H", b.h},
                  {"2B", b.d},  {"3B", b.t},  {"HR", b.hr}, {"RBI", b.rbi}, {"SB", b.sb},
                  {"CS", b.cs}, {"BB", b.bb}, {"SO", b.k}};
    for (const auto& c : counts)
        set(t, std::string(prefix) + c.name, c.value);
    t->set_value((std::string(prefix) + "AVG").c_str(), double_to_string_3_no_lead_zero(b.avg));
    t->set_value((std::string(prefix) + "OBP").c_str(), double_to_string_3_no_lead_zero(b.obp));
    t->set_value((std::string(prefix) + "SLG").c_str(), double_to_string_3_no_lead_zero(b.slg));
    t->set_value((std::string(prefix) + "OPS").c_str(), double_to_string_3_no_lead_zero(b.ops));
}

void set_pitching_counts(TEMPLATES_ENGINE* t, const char* prefix, const PITCHING_STATS& p)
{
    const struct
    {
        const char* name;
        int32_t value;
    } counts[] = {{"W", p.w},  {"L", p.l},   {"G", p.g},    {"GS", p.gs}, {"SV", p.s},
                  {"H", p.ha}, {"ER", p.er}, {"HR", p.hra}, {"BB", p.bb}, {"SO", p.k}};
    for (const auto& c : counts)
        set(t, std::string(prefix) + c.name, c.value);
    t->set_value((std::string(prefix) + "PCT").c_str(), double_to_string_3(p.winp));
    // Whole innings and leftover outs are two fields, joined here into one text.
    t->set_value((std::string(prefix) + "IP").c_str(), innings(p.ip, p.ipf).c_str());
    t->set_value((std::string(prefix) + "ERA").c_str(), double_to_string_2(p.era));
}

// Leaves out the percentage and range columns, because write_fielding fills them from different
// sources for a player's line and for the total.
void set_fielding_counts(TEMPLATES_ENGINE* t, const char* prefix, const FIELDING_STATS& f)
{
    const struct
    {
        const char* name;
        int32_t value;
    } counts[] = {{"GS", f.gs}, {"G", f.g}, {"PO", f.po}, {"A", f.a}, {"E", f.e}, {"DP", f.dp}};
    for (const auto& c : counts)
        set(t, std::string(prefix) + c.name, c.value);
    t->set_value((std::string(prefix) + "Inn").c_str(), innings(f.ip, f.ipf).c_str());
}

// A strict "comes before" as the standard sorts demand: equal names answer false both ways, and
// the stable sort then keeps the order they were gathered in.
bool by_name(const ROW& a, const ROW& b)
{
    return compare_players_by_name(a.player, b.player, 0) < 0;
}

// The templates of one statistics table; a null member means that part is not printed. table()
// fills them by position, so the order of these members must match its list.
struct TABLE
{
    TEMPLATES_ENGINE* start;
    TEMPLATES_ENGINE* end;
    TEMPLATES_ENGINE* line;
    TEMPLATES_ENGINE* headline;
};

TABLE table(const char* kind)
{
    const std::string base = std::string("history_team_yr_") + kind + "_stats_";
    return {take(base + "table_start.tpl"), take(base + "table_end.tpl"), take(base + "line.tpl"),
            take(base + "headline.tpl")};
}

// A player's line of a statistics table: his link, his name after its mark (the batting
// hand, or a blank) and his age.
void set_player_cells(TEMPLATES_ENGINE* line, const ROW& r, const char* mark)
{
    set(line, "Player_ID", r.player->id);
    // Mark and name share one cell, so a left-handed batter shows as "*" directly followed by his
    // name.
    line->set_escaped_value("Player_Name", (std::string(mark) + r.player->get_full_name(false).c_str()).c_str());
    set(line, "Age", r.age);
}

// Every other line shaded, then the line written.
void append_shaded(TEMPLATES_ENGINE* line, bool& shade, DATA_FILE* file)
{
    // Sets CLASS only on shaded lines and does not reset it on the others, so the caller must
    // clear the line before filling it; otherwise the shading would carry over to the next line.
    if (shade)
        line->set_value("CLASS", "g");
    shade = !shade;
    append_history_block(line, file);
}

// Takes the rows by value because it drops and reorders some; the caller's list must stay whole
// for the tables and leaders that follow.
void write_batting(DATA_FILE* file, std::vector<ROW> rows, int32_t team_id, int32_t year)
{
    // A row only proves some record with the team, so a player without a batting game is dropped
    // here. That keeps him out of the average age as well as the table.
    rows.erase(std::remove_if(rows.begin(), rows.end(), [](const ROW& r) { return r.batting.g < 1; }),
               rows.end());
    std::stable_sort(rows.begin(), rows.end(), by_name);
    const TABLE t = table("batting");
    append_cleared(t.start, file);
    append_cleared(t.headline, file);
    BATTING_STATS total;
    // Starting with true shades the first, third and fifth lines.
    bool shade = true;
    for (const ROW& r : rows)
    {
        // Added before the template check, so the closing line still has full totals when the line
        // template is missing.
        total.add(&r.batting);
        if (t.line == nullptr)
            continue;
        t.line->clear_values();
        // His fielding record of the year with the club with the most games; none, "-".
        const int32_t position = r.player->get_most_played_position_in_year(year, ANY_LEAGUE, team_id);
        t.line->set_value(
            "Pos", position > 0 ? get_position_short_string(static_cast<uint8_t>(position)).c_str() : "-");
        // Left-handed batters get "*", switch hitters "#", and others a blank that fills the place
        // of the mark.
        const char* hand = r.player->bats == BATS_LEFT ? "*" : r.player->bats == BATS_BOTH ? "#" : " ";
        set_player_cells(t.line, r, hand);
        set_batting_counts(t.line, "", r.batting);
        t.line->set_value("VORP", double_to_string_1(r.batting.vorp));
        append_shaded(t.line, shade, file);
    }
    if (t.end != nullptr)
    {
        t.end->clear_values();
        t.end->set_value("TotalAge", mean_age(rows).c_str());
        set_batting_counts(t.end, "Total", total);
        t.end->set_value("TotalVORP", double_to_string_1_no_lead_zero(total.vorp));
        append_history_block(t.end, file);
    }
}

// Follows the same steps as write_batting on its own copy of the rows, but keeps those with a
// pitching game. The mark is a blank throughout, since the batting hand is not shown here.
void write_pitching(DATA_FILE* file, std::vector<ROW> rows)
{
    rows.erase(std::remove_if(rows.begin(), rows.end(), [](const ROW& r) { return r.pitching.g < 1; }),
               rows.end());
    std::stable_sort(rows.begin(), rows.end(), by_name);
    const TABLE t = table("pitching");
    append_cleared(t.start, file);
    append_cleared(t.headline, file);
    PITCHING_STATS total;
    bool shade = true;
    for (const ROW& r : rows)
    {
        total.add(&r.pitching);
        if (t.line == nullptr)
            continue;
        t.line->clear_values();
        set_player_cells(t.line, r, " ");
        set_pitching_counts(t.line, "", r.pitching);
        t.line->set_value("VORP", double_to_string_1(r.pitching.vorp));
        append_shaded(t.line, shade, file);
    }
    if (t.end != nullptr)
    {
        t.end->clear_values();
        t.end->set_value("TotalAge", mean_age(rows).c_str());
        set_pitching_counts(t.end, "Total", total);
        t.end->set_value("TotalVORP", double_to_string_1_no_lead_zero(total.vorp));
        append_history_block(t.end, file);
    }
}

// Indexed by position - 1, so the order follows the position numbers 1 to 9.
constexpr const char* POSITION_TITLES[] = {"Pitcher",     "Catcher",      "First Base",
                                           "Second Base", "Third Base",   "Shortstop",
                                           "Left Field",  "Center Field", "Right Field"};

// Totals fielding anew for each of the nine positions, so a player who caught 80 games and played
// 12 at first base has a line in both tables. A position nobody played still gets its title,
// headline and a closing line of zeros.
void write_fielding(DATA_FILE* file, std::vector<ROW> players, int32_t team_id, int32_t year)
{
    for (int32_t position = 1; position <= 9; ++position)
    {
        std::vector<ROW> rows;
        for (ROW& r : players)
        {
            // Overwrites the player's fielding_stats with this position alone; the next pass
            // replaces it, so the numbers are copied into the row before the sort and the
            // printing.
            r.player->total_fielding_stats_for_year(year, ANY_LEAGUE, team_id, position, ANY_SUB_LEAGUE);
            if (r.player->fielding_stats.g < 1)
                continue;
            r.fielding = r.player->fielding_stats;
            rows.push_back(r);
        }
        // Most games first, with names deciding between players of equal games.
        std::stable_sort(rows.begin(), rows.end(),
                         [](const ROW& a, const ROW& b)
                         {
                             if (a.fielding.g != b.fielding.g)
                                 return a.fielding.g > b.fielding.g;
                             return by_name(a, b);
                         });
        const TABLE t = table("fielding");
        if (t.start != nullptr)
        {
            t.start->clear_values();
            t.start->set_value("POSITION",
                               (std::string(POSITION_TITLES[position - 1]) + " Fielding Stats").c_str());
            append_history_block(t.start, file);
        }
        append_cleared(t.headline, file);
        FIELDING_STATS total;
        bool shade = true;
        for (const ROW& r : rows)
        {
            total.add(&r.fielding);
            if (t.line == nullptr)
                continue;
            t.line->clear_values();
            set_player_cells(t.line, r, " ");
            set_fielding_counts(t.line, "", r.fielding);
            t.line->set_value("Col1", double_to_string_3_no_lead_zero(r.fielding.pct));
            t.line->set_value("Col2", double_to_string_2(r.fielding.range));
            append_shaded(t.line, shade, file);
        }
        if (t.end != nullptr)
        {
            t.end->clear_values();
            t.end->set_value("TotalAge", mean_age(rows).c_str());
            set_fielding_counts(t.end, "Total", total);
            // The team's rate is worked out from the summed chances, not averaged over the
            // players: 200 chances with 6 errors give 194 / 200, shown as .970. Without chances it
            // is 0, which avoids a division by zero.
            const double pct = total.tc > 0 ? static_cast<double>(total.tc - total.e) / total.tc : 0.0;
            t.end->set_value("TotalCol1", double_to_string_3_no_lead_zero(pct));
            // The range column has no total, so its cell is blanked.
            t.end->set_value("TotalCol2", "");
            append_history_block(t.end, file);
        }
    }
}

// How a leader's value is printed: three decimals without or with the leading zero, two decimals,
// one decimal, a rounded whole number, or innings with outs.
enum LEADER_FORMAT : uint8_t
{
    L_D3N,
    L_D3,
    L_D2,
    L_D1,
    L_WHOLE,
    L_INNINGS,
};

// One line of a leaders box. The same code picks the leader and reads his value, so the two can't
// drift apart.
struct LEADER
{
    const char* category;
    int32_t code;
    LEADER_FORMAT format;
};

// The array order is the order of the lines in the box; a new entry needs no count changed, since
// leaders_box takes the length from the type.
constexpr LEADER BATTING_LEADERS[] = {
    {"Batting Average", 526, L_D3N},
    {"On-Base Pct", 527, L_D3N},
    {"Slugging Pct", 528, L_D3N},
    {"OPS", 533, L_D3N},
    {"VORP", 536, L_D1},
    {"Games", 501, L_WHOLE},
    {"At-Bats", 504, L_WHOLE},
    {"Runs", 515, L_WHOLE},
    {"Hits", 505, L_WHOLE},
    {"Total Bases", 507, L_WHOLE},
    {"Singles", 508, L_WHOLE},
    {"Doubles", 509, L_WHOLE},
    {"Triples", 510, L_WHOLE},
    {"Home Runs", 511, L_WHOLE},
    {"RBIs", 514, L_WHOLE},
    {"Stolen Bases", 512, L_WHOLE},
    {"Caught Stealing", 513, L_WHOLE},
    {"Walks", 516, L_WHOLE},
    {"Strikeouts", 506, L_WHOLE},
};

constexpr LEADER PITCHING_LEADERS[] = {
    {"ERA", 634, L_D2},
    {"Wins", 603, L_WHOLE},
    {"Losses", 604, L_WHOLE},
    {"Winning Pct", 605, L_D3N},
    {"Saves", 607, L_WHOLE},
    {"Games Pitched", 601, L_WHOLE},
    {"Games Started", 602, L_WHOLE},
    {"Complete Games", 657, L_WHOLE},
    {"Shutouts", 659, L_WHOLE},
    {"Innings Pitched", 612, L_INNINGS},
    {"Hits Allowed", 615, L_WHOLE},
    {"Home Runs Allowed", 619, L_WHOLE},
    {"Strikeouts", 625, L_WHOLE},
    {"Walks Allowed", 624, L_WHOLE},
    {"Walks per 9 IP", 647, L_D2},
    {"Hits per 9 IP", 646, L_D2},
    {"Strikeouts per 9 IP", 648, L_D2},
    {"WHIP", 642, L_D2},
    {"OAVG", 637, L_D3},
    {"OOBP", 638, L_D3},
    {"OSLG", 639, L_D3},
    {"OOPS", 640, L_D3},
};

// Reads the player's working totals, so restore_year_totals must have run, or the value shown
// could belong to another selection.
std::string leader_value(const PLAYER& p, const LEADER& l)
{
    const double v = get_player_stat_value(&p, l.code);
    switch (l.format)
    {
    case L_D3N:
        return double_to_string_3_no_lead_zero(v);
    case L_D3:
        return double_to_string_3(v);
    case L_D2:
        return double_to_string_2(v);
    case L_D1:
        return double_to_string_1(v);
    // Ignores v and prints from the two innings fields, because the outs can't be shown by a plain
    // decimal format.
    case L_INNINGS:
        return innings(p.pitching_stats.ip, p.pitching_stats.ipf);
    case L_WHOLE:
    default:
        // Rounds to the nearest whole number, halves away from zero, since the cast alone cuts the
        // fraction: 41.9999 becomes 42 instead of 41, and -2.6 becomes -3.
        return long_to_string(static_cast<int32_t>(v + (v < 0 ? -0.5 : 0.5)));
    }
}

// The page's own players are the club's players of the year: each leader list is a
// pick among them rather than a walk over every player of the game. Their working
// totals hold the year's lines with the club again, as the tables left them changed.
void restore_year_totals(const std::vector<ROW>& rows, PTRARRAY* candidates)
{
    // Fielding totals are not put back, as neither leaders table asks for them. The candidates
    // include players whom the batting or pitching table dropped for lack of games.
    for (const ROW& r : rows)
    {
        r.player->batting_stats = r.batting;
        r.player->pitching_stats = r.pitching;
        candidates->add(r.player);
    }
}

// Builds the box as text instead of writing it, because both boxes are put into one frame template
// later.
template <size_t N>
std::string leaders_box(const TEAM* team, int32_t year, const PTRARRAY& candidates, const char* title,
                        const LEADER (&leaders)[N])
{
    std::string box;
    TEMPLATES_ENGINE* start = take("history_team_yr_leaders_table_start.tpl");
    TEMPLATES_ENGINE* line = take("history_team_yr_leaders_line.tpl");
    // A category nobody qualifies for keeps its line, without a name to link.
    TEMPLATES_ENGINE* empty_line = take("history_team_yr_leaders_line_empty.tpl");
    TEMPLATES_ENGINE* end = take("history_team_yr_leaders_table_end.tpl");
    if (start != nullptr)
    {
        start->clear_values();
        start->set_value("TITLE", title);
        box += start->get_work_buffer();
    }
    PTRARRAY list(100);
    bool shade = true;
    for (const LEADER& l : leaders)
    {
        // Without the line template the box is just its start and end.
        if (line == nullptr)
            break;
        team->select_season_stat_leaders(&list, candidates, l.code, year);
        // One name per category: the first entry is shown, however many the selection returns.
        const auto* leader = list.count > 0 ? static_cast<const PLAYER*>(list.items[0]) : nullptr;
        // The ordinary line also stands in when the empty one is missing; cleared beforehand, it
        // then shows the category with blank player cells.
        TEMPLATES_ENGINE* t = leader != nullptr || empty_line == nullptr ? line : empty_line;
        t->clear_values();
        t->set_value("CATEGORY", l.category);
        if (leader != nullptr)
        {
            set(t, "PLAYER_ID", leader->id);
            t->set_escaped_value("PLAYER_NAME", leader->get_full_name(false).c_str());
            t->set_value("THEVALUE", leader_value(*leader, l).c_str());
        }
        if (shade)
            t->set_value("CLASS", "g");
        shade = !shade;
        box += t->get_work_buffer();
        // Emptied between categories, so that list.count speaks for the current one only.
        list.clear();
    }
    if (end != nullptr)
    {
        end->clear_values();
        box += end->get_work_buffer();
    }
    return box;
}
// Whether the club has a record of the season: one of its archived seasons, or the
// running season of a club still in play that stands in the standings (an all-star club
// plays its one game outside them). A year the league's history holds no season of the
// club for (before the franchise, or a season it played in a league the history does
// not keep) has players' lines at most: its page says so instead of a 0-0 record and a
// 0th finish.
bool has_season_record(const TEAM& team, const LEAGUE& league, int32_t year)
{
    if (year == league.season_year)
        return team.deleted == 0 && team.allstar_team == 0;
    bool has_year = false;
    // find_history_season sets has_year through the pointer, and || runs the call before it reads
    // the flag, so the two sides must not be swapped.
    return find_history_season(team.team_histories, team.team_id, year, &has_year) != nullptr || has_year;
}

void write_header(DATA_FILE* file, TEAM* team, const LEAGUE& league, int32_t year, bool has_players)
{
    // Decides both the template and the values set below; the two must agree, as each template has
    // its own cells.
    const bool recorded = has_season_record(*team, league, year);
    TEMPLATES_ENGINE* header = take(recorded ? "history_team_yr_header.tpl" : "history_team_yr_header_no_record.tpl");
    if (header == nullptr)
        return;
    header->clear_values();
    if (recorded)
    {
        const TEAM_RECORD& r = team->work_record;
        // A record of 90-72 gives 90 / 162 and prints as "90-72, .556"; with no decisions yet the
        // rate is 0 instead of a division by zero.
        const double pct = r.w + r.l > 0 ? static_cast<double>(r.w) / (r.w + r.l) : 0.0;
        header->set_value("Record", (std::string(long_to_string(r.w)) + "-" + long_to_string(r.l) + ", " +
                                     double_to_string_3_no_lead_zero(pct))
                                        .c_str());
        header->set_value("Finish", long_to_ordinal_string(r.pos));
        set(header, "RunsScored", team->work_batting_stats.r);
        set(header, "RunsAllowed", team->work_pitching_stats.r);
    }
    else
    {
        header->set_value("Text", has_players ? "No record of this season in the league's history: below are the "
                                                "lines the club's players made for it."
                                              : "No record of this season in the league's history, and no player's "
                                                "line for the club.");
    }
    set(header, "LeagueID", team->league_id);
    set(header, "SubleagueID", team->get_history_sub_league_id(year));
    set(header, "Year", year);
    append_history_block(header, file);
}
} // namespace history_team_year_page_impl

int make_history_team_year(DATA_FILE* file, int32_t team_id, int32_t year)
{
    using namespace history_team_year_page_impl;
    // The league is looked up only once a team is found, and the checks come before the first
    // block, so a return of 0 leaves the file untouched.
    TEAM* team = db != nullptr && team_id > 0 ? db->get_team(team_id) : nullptr;
    LEAGUE* league = team != nullptr ? db->get_league(team->league_id) : nullptr;
    if (file == nullptr || team == nullptr || league == nullptr)
        return 0;
    add_history_menu(file, league->league_id);
    add_team_menu(file, league, team, 0, year);
    add_team_sub_menu(file, league, team, 0, ("_" + std::to_string(year)).c_str(), true);
    add_team_title(file, team, (std::to_string(year) + " Stats").c_str(), year);
    // Has to come before write_header, which reads the team's work_record and work totals for the
    // runs.
    team->compute_year_stats(year);
    std::vector<ROW> rows;
    // Both sources of players go through this filter, because the cache's list covers the club's
    // other seasons too and the database holds everyone.
    auto add_row = [&rows, team_id, year](PLAYER* player)
    {
        if (player == nullptr || !player->has_stats_record_with_team_in_year(team_id, year))
            return;
        ROW r;
        r.player = player;
        r.age = player->get_age_on_june_first(year);
        player->total_batting_stats_for_year(year, ANY_LEAGUE, team_id, OVERALL_SPLIT, ANY_SUB_LEAGUE,
                                             ANY_LEVEL);
        r.batting = player->batting_stats;
        player->total_pitching_stats_for_year(year, ANY_LEAGUE, team_id, OVERALL_SPLIT, ANY_SUB_LEAGUE,
                                              ANY_LEVEL);
        r.pitching = player->pitching_stats;
        rows.push_back(r);
    };
    // In a report run the club's players were found once for all its seasons' pages.
    if (HISTORY_CACHE* cache = get_history_cache(league))
        for (PLAYER* player : cache->get_players_of_team(team_id))
            add_row(player);
    else
        for (int32_t i = 0; i < db->players.count; ++i)
            add_row(static_cast<PLAYER*>(db->players.items[i]));
    // Comes after the gathering although it stands above the tables, since the wording for a
    // season without a record depends on whether there are players.
    write_header(file, team, *league, year, !rows.empty());
    write_batting(file, rows, team_id, year);
    write_pitching(file, rows);
    write_fielding(file, rows, team_id, year);
    if (TEMPLATES_ENGINE* leaders = take("history_team_yr_leaders.tpl"))
    {
        // Both boxes are built before the frame is taken again: the boxes use other
        // templates, but the frame's values must stay until it is appended.
        PTRARRAY candidates(static_cast<int32_t>(rows.size()) + 1);
        // Must follow the tables and precede both boxes, which select and print from the players'
        // working totals.
        restore_year_totals(rows, &candidates);
        const std::string batting = leaders_box(team, year, candidates, "Team Batting Leaders", BATTING_LEADERS);
        const std::string pitching =
            leaders_box(team, year, candidates, "Team Pitching Leaders", PITCHING_LEADERS);
        leaders->clear_values();
        leaders->set_value("BATTING", batting.c_str());
        leaders->set_value("PITCHING", pitching.c_str());
        append_history_block(leaders, file);
    }
    return 1;
}
