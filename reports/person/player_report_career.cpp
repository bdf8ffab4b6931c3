// The player report's career: season rows, the career tables with their combined and
// totals rows, the career fielding table and the leader-board appearances.
#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>

#include "model/database/database.h"
#include "model/database/player_league_leader.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_fielding_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/player.h"
#include "model/players/player_comparators.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "platform/ptrarray.h"
#include "reports/frame/report_page_frame.h"
#include "reports/history/history_report.h"
#include "reports/person/player_report.h"
#include "text/template_cache.h"
#include "text/templates_engine.h"
#include "util/baseball_code_texts.h"
#include "util/file_operations.h"
#include "util/number_texts.h"
#include "util/open_game.h"
#include "util/random_numbers.h"
#include "util/vocabulary_texts.h"

namespace player_report_career_impl
{
// Split ids handed to the collectors and the career totals. The major and minor league tables use
// the first; the postseason table and the test for postseason games use the second.
constexpr int32_t SPLIT_OVERALL = 1;
constexpr int32_t SPLIT_PLAYOFFS = 21;
// The leader-board line template is filled through values named Box1 up to this number, so the two
// have to change together.
constexpr int32_t BOXES_PER_LINE = 5;

// The result can be null. Callers test it and leave out the part of the page that template would
// have written, while the rest is still produced.
TEMPLATES_ENGINE* fetch(const char* name)
{
    return get_player_page_template(name);
}

// Decides which leagues get a totals row under which table: levels 1 and 7 go under the major
// league table, every other level under the minor league one.
bool is_major_level(int32_t level)
{
    return level == 1 || level == 7;
}

// The team as it was called that year; a club that is gone by the name it left.
KWEL_STRING get_team_name_in_year(int32_t team_id, int32_t year)
{
    if (TEAM* team = db->get_team(team_id))
        return team->get_name_in_year(year, false);
    return db->get_team_name(team_id, false);
}

// Whether the history section holds the league's index. A held run asks the folder once
// per league: the history group writes the section after the player pages.
struct HELD_HISTORY_INDEXES
{
    // Number of the held run the answers belong to. Zero means no run is held, and then nothing is
    // read from or stored in the map.
    uint32_t hold = 0;
    std::unordered_map<int32_t, bool> present; // by league
};

// Answers from the map while the same hold is in force and asks the site otherwise. Both yes and
// no are remembered, so a league without an index is not asked about again during that hold.
bool is_history_index_there(int32_t league_id)
{
    // Static, so the answers outlive the call and serve the pages of the players that follow.
    static HELD_HISTORY_INDEXES held;
    const uint32_t hold = get_player_page_parts_hold();
    if (hold != 0 && held.hold == hold)
        if (const auto at = held.present.find(league_id); at != held.present.end())
            return at->second;
    const bool there = is_history_section_on_site(league_id);
    if (hold != 0)
    {
        // A new hold number makes the earlier answers stale. With answers kept under hold 3 and
        // hold 4 now in force, the map is emptied before the first answer of hold 4 goes in.
        if (held.hold != hold)
        {
            held.present.clear();
            held.hold = hold;
        }
        held.present[league_id] = there;
    }
    return there;
}

// Season rows link into the history section only while it is there (the history
// reports write it); otherwise the name leads to the top of the page.
std::string get_history_link(const std::string& page, int32_t league_id)
{
    if (!is_history_index_there(league_id))
        return "#top";
    return "../history/" + page;
}

// Fills the columns batting and pitching rows share. TOTAL needs only year, team_id, league_id and
// level_id. The caller clears the row first, because a year of zero or less sets neither team nor
// link here and would otherwise show those of the row before.
template <class TOTAL>
void set_year_columns(PLAYER* player, const TOTAL& total, TEMPLATES_ENGINE* row, bool minor_level)
{
    row->set_number("Year", total.year);
    // Team id 0 marks the combined row of a season with several clubs. A real club, say 12 in
    // 2005, links to team_year_12_2005.html; the combined row reads "Total" and links to the
    // league's index page.
    if (total.year > 0 && total.team_id != 0)
    {
        row->set_number("Team_ID", total.team_id);
        row->set_escaped_value("Team_Abbr", get_team_name_in_year(total.team_id, total.year).c_str());
        const std::string page =
            "team_year_" + std::to_string(total.team_id) + "_" + std::to_string(total.year) + ".html";
        row->set_value("Link", get_history_link(page, total.league_id).c_str());
    }
    else if (total.year > 0)
    {
        row->set_value("Team_Abbr", "Total");
        const std::string page = "league_" + std::to_string(total.league_id) + "_index.html";
        row->set_value("Link", get_history_link(page, total.league_id).c_str());
    }
    // Minor league rows name the level instead of the league. The other tables show the league's
    // abbreviation, which is escaped because it is stored text going into HTML.
    if (minor_level)
        row->set_value("League", get_league_level_string(total.level_id, false).c_str());
    else
        row->set_escaped_value("League", db->get_league_abbr(total.league_id).c_str());
    row->set_number("AGE", player->get_age_on_june_first(total.year));
}

// Describes one career table, so that a single writer serves major league, minor league and
// postseason tables of both kinds.
struct TABLE
{
    const char* title;
    // The PLAYER method that gathers the season records into the array. The writer passes four
    // zeros and then the split, so a method put here must take its arguments in that order.
    void (PLAYER::*collect)(PTRARRAY*, int32_t, int32_t, int32_t, int32_t, int32_t);
    // Picks level name or league abbreviation for the League column; it does not filter records,
    // which is left to the collector.
    bool minor_level;
    int32_t split;
    // Which leagues get a totals row: 1 major levels, 2 the others, 0 every league.
    int32_t leagues;
};

// Compares two yes/no answers: with leagues at 1 the league must be of a major level, with 2 it
// must not be. The postseason table uses 0 and takes every league.
bool league_fits(const TABLE& table, const LEAGUE* league)
{
    if (table.leagues == 0)
        return true;
    return is_major_level(league->league_level) == (table.leagues == 1);
}

// Expects totals whose rates are already worked out; it only formats them. The value names carry
// the prefix Tt, unlike those of the season rows, and have to match the totals template.
void set_batting_totals(TEMPLATES_ENGINE* t, const BATTING_STATS& b)
{
    const struct
    {
        const char* name;
        int32_t value;
    } counts[] = {{"TtAB", b.ab}, {"TtG", b.g},     {"TtH", b.h},   {"Tt2B", b.d},  {"Tt3B", b.t},
                  {"TtHR", b.hr}, {"TtRBI", b.rbi}, {"TtR", b.r},   {"TtBB", b.bb}, {"TtK", b.k},
                  {"TtSH", b.sh}, {"TtSF", b.sf},   {"TtSB", b.sb}, {"TtCS", b.cs}, {"TtHP", b.hp}};
    for (const auto& c : counts)
        t->set_number(c.name, c.value);
    t->set_value("TtAVG", double_to_string_3_no_lead_zero(b.avg));
    t->set_value("TtOBP", double_to_string_3_no_lead_zero(b.obp));
    t->set_value("TtSLG", double_to_string_3_no_lead_zero(b.slg));
    t->set_value("TtOPS", double_to_string_3_no_lead_zero(b.ops));
    t->set_value("TtVORP", double_to_string_1(b.vorp));
}

// Pitching counterpart of the batting totals. Innings come as two numbers, whole innings in ip and
// thirds in ipf, and are joined into one text.
void set_pitching_totals(TEMPLATES_ENGINE* t, const PITCHING_STATS& p)
{
    const struct
    {
        const char* name;
        int32_t value;
    } counts[] = {{"TtG", p.g},   {"TtGS", p.gs}, {"TtW", p.w},    {"TtL", p.l},    {"TtSV", p.s},
                  {"TtHA", p.ha}, {"TtR", p.r},   {"TtER", p.er},  {"TtHR", p.hra}, {"TtBB", p.bb},
                  {"TtK", p.k},   {"TtCG", p.cg}, {"TtSHO", p.sho}};
    for (const auto& c : counts)
        t->set_number(c.name, c.value);
    t->set_value("TtERA", double_to_string_2(p.era));
    t->set_value("TtIP", get_innings_text(p.ip, p.ipf).c_str());
    t->set_value("TtWHIP", double_to_string_2(p.whip));
    t->set_value("TtBABIP", double_to_string_3_no_lead_zero(p.babip));
    t->set_value("TtVORP", double_to_string_1(p.vorp));
}

// Copies what identifies a season record, apart from its numbers. The year row needs these keys
// for its team, league, link and age columns.
template <class RECORD, class TOTAL> void copy_keys(TOTAL& total, const RECORD* record)
{
    total.year = record->year;
    total.team_id = record->team_id;
    total.league_id = record->league_id;
    total.level_id = record->level_id;
    total.split_id = record->split_id;
}

// One career table of either kind. RECORD is the season record, TOTAL the row total.
template <class RECORD, class TOTAL, bool BATTING>
void write_career_table(PLAYER* player, const TABLE& table, DATA_FILE* file, bool& shade)
{
    // The four templates' names, written out rather than put together page after page.
    const char* const names[2][4] = {
        {"player_report_career_pitching_stats_start.tpl", "player_report_career_pitching_stats_line.tpl",
         "player_report_career_pitching_stats_totals.tpl", "player_report_career_pitching_stats_end.tpl"},
        {"player_report_career_batting_stats_start.tpl", "player_report_career_batting_stats_line.tpl",
         "player_report_career_batting_stats_totals.tpl", "player_report_career_batting_stats_end.tpl"}};
    // The second row of names holds the batting templates, so BATTING selects index 1. Within a
    // row the order is start, line, totals, end, and the indexes 0 to 3 below rely on it.
    const char* const* name = names[BATTING ? 1 : 0];
    if (TEMPLATES_ENGINE* start = fetch(name[0]))
    {
        start->clear_values();
        start->set_value("Title", table.title);
        start->append_buffer_to_file(file);
    }
    TEMPLATES_ENGINE* line = fetch(name[1]);
    if (line)
    {
        // Restarts the row shading, so that the first row of a table does not depend on how many
        // rows the table before it had.
        shade = true;
        PTRARRAY records(32);
        (player->*table.collect)(&records, 0, 0, 0, 0, table.split);
        // The collectors answer the newest stored record first; a season's clubs are to
        // come in the order he played for them, which the stable sort then keeps.
        std::reverse(records.items, records.items + records.count);
        // Equal years have to stand next to each other, because the grouping below compares a
        // record with the one just before it and looks no further.
        records.sort(BATTING ? compare_batting_records_by_year : compare_pitching_records_by_year, 1);
        // Running sum for seasons with several clubs. It stays empty for a season with one club,
        // and grouped counts the records added to it.
        TOTAL group;
        int32_t grouped = 0;
        auto write_row = [&](const TOTAL& total)
        {
            // The branch must be chosen at compile time: TOTAL is either the batting or the
            // pitching type, and the call for the other kind would not compile.
            if constexpr (BATTING)
                write_batting_year_row(player, total, line, file, shade, table.minor_level);
            else
                write_pitching_year_row(player, total, line, file, shade, table.minor_level);
        };
        // Writes the combined row if one is pending, then resets the sum either way. The rates are
        // worked out from the summed counts, not averaged: 1 for 4 at one club and 3 for 6 at the
        // next make 4 for 10.
        auto close_group = [&]()
        {
            if (grouped > 0)
            {
                // Clears the club id that copy_keys took over from the last record; this is what
                // makes the row read "Total".
                group.team_id = 0;
                group.calculate_derived();
                write_row(group);
            }
            group = TOTAL();
            grouped = 0;
        };
        const RECORD* previous = nullptr;
        for (int32_t i = 0; i < records.count; ++i)
        {
            const auto* record = static_cast<const RECORD*>(records.items[i]);
            if (!record)
                continue;
            // Same year and same level as the record before means another club of the same season.
            // A move between levels within a year therefore starts a new group.
            const bool repeat =
                previous && previous->year == record->year && previous->level_id == record->level_id;
            if (repeat)
            {
                // The first repeat also has to bring in the record before it, which was written as
                // a single row without being summed. With clubs A, B and C in one year, B adds A
                // and B, and C adds just itself.
                if (grouped == 0)
                {
                    group.add_basic(previous);
                    ++grouped;
                }
                group.add_basic(record);
                ++grouped;
                // The combined row ends up with the keys of the last record of the season, so its
                // league and link are those of the last club.
                copy_keys(group, record);
            }
            else
                close_group();
            // A season of several clubs gets its combined row before the next season's.
            TOTAL single;
            copy_keys(single, record);
            single.add_basic(record);
            single.calculate_derived();
            write_row(single);
            previous = record;
        }
        // No later record follows the last season to close it, so its combined row is written
        // here.
        close_group();
    }
    if (TEMPLATES_ENGINE* totals = fetch(name[2]))
    {
        const PTRARRAY& leagues = db->world->leagues;
        for (int32_t i = 0; i < leagues.count; ++i)
        {
            const LEAGUE* league = static_cast<const LEAGUE*>(leagues.items[i]);
            if (!league || !league_fits(table, league))
                continue;
            // The totals are left in the player's own batting_stats or pitching_stats, and the
            // next call replaces them. They must be read before the loop moves on to another
            // league.
            if constexpr (BATTING)
                player->total_career_batting_stats(league->league_id, table.split, 0, 0);
            else
                player->total_career_pitching_stats(league->league_id, table.split, 0);
            const int32_t games = BATTING ? player->batting_stats.g : player->pitching_stats.g;
            // A league he has no games in for this split gets no totals row.
            if (games <= 0)
                continue;
            totals->clear_values();
            if (BATTING)
                totals->set_value("CLASS", "h2");
            totals->set_escaped_value("Total", (std::string("Total ") + league->abbr.c_str()).c_str());
            if (table.leagues == 1)
                totals->set_value("Ttyears", " ");
            if constexpr (BATTING)
                set_batting_totals(totals, player->batting_stats);
            else
                set_pitching_totals(totals, player->pitching_stats);
            totals->append_buffer_to_file(file);
        }
    }
    if (TEMPLATES_ENGINE* end = fetch(name[3]))
    {
        end->clear_values();
        end->append_buffer_to_file(file);
    }
}

// Caption and number of decimals of one leader-board category; 0 decimals shows the amount as a
// rounded whole number.
struct LEADER_CATEGORY
{
    const char* caption;
    int32_t decimals;
};
// The position in this table is the category number stored in a leader record, so entries must not
// be moved or inserted. Captions are no key: "GS" stands at 0 and at 28, "K" at 4 and at 38.
constexpr LEADER_CATEGORY LEADER_CATEGORIES[] = {
    {"GS", 0},   {"PA", 0},    {"AB", 0},   {"H", 0},         {"K", 0},   {"TB", 0},   {"2B", 0},
    {"3B", 0},   {"HR", 0},    {"SB", 0},   {"RBI", 0},       {"R", 0},   {"BB", 0},   {"IBB", 0},
    {"HP", 0},   {"SH", 0},    {"SF", 0},   {"EBH", 0},       {"AVG", 3}, {"OBP", 3},  {"SLG", 3},
    {"RC", 2},   {"RC/27", 2}, {"ISO", 3},  {"TAVG", 3},      {"OPS", 3}, {"VORP", 1}, {"G", 0},
    {"GS", 0},   {"W", 0},     {"L", 0},    {"Winning %", 3}, {"SV", 0},  {"HLD", 0},  {"IP", 1},
    {"BF", 0},   {"HRA", 0},   {"BB", 0},   {"K", 0},         {"WP", 0},  {"ERA", 2},  {"BABIP", 3},
    {"WHIP", 2}, {"K/BB", 2},  {"RA/9", 2}, {"HR/9", 2},      {"H/9", 2}, {"BB/9", 2}, {"K/9", 2},
    {"VORP", 1}, {"RA", 0},    {"GF", 0},   {"QS", 0},        {"QSP", 3}, {"CG", 0},   {"CGP", 3},
    {"SHO", 0},  {"GB%", 2}};
constexpr int32_t LEADER_CATEGORY_COUNT =
    static_cast<int32_t>(sizeof LEADER_CATEGORIES / sizeof LEADER_CATEGORIES[0]);
// Stops the build when an entry is added or dropped, since that would shift the meaning of the
// stored category numbers after it.
static_assert(LEADER_CATEGORY_COUNT == 58);
} // namespace player_report_career_impl

// Writes one season or combined row. The total must come with its rates worked out. One template
// object is reused for all rows, so it is cleared first; shade is passed by reference to carry the
// striping on to the next row.
void write_batting_year_row(PLAYER* player, const BATTING_STATS& total, TEMPLATES_ENGINE* row,
                            DATA_FILE* file, bool& shade, bool minor_level)
{
    using namespace player_report_career_impl;
    if (!player || !row || !file)
        return;
    row->clear_values();
    set_year_columns(player, total, row, minor_level);
    const struct
    {
        const char* name;
        int32_t value;
    } counts[] = {{"AB", total.ab}, {"G", total.g},     {"H", total.h},   {"2B", total.d},  {"3B", total.t},
                  {"HR", total.hr}, {"RBI", total.rbi}, {"R", total.r},   {"BB", total.bb}, {"K", total.k},
                  {"SH", total.sh}, {"SF", total.sf},   {"SB", total.sb}, {"CS", total.cs}, {"HP", total.hp}};
    for (const auto& c : counts)
        row->set_number(c.name, c.value);
    row->set_value("AVG", double_to_string_3_no_lead_zero(total.avg));
    row->set_value("OBP", double_to_string_3_no_lead_zero(total.obp));
    row->set_value("SLG", double_to_string_3_no_lead_zero(total.slg));
    row->set_value("OPS", double_to_string_3_no_lead_zero(total.ops));
    row->set_value("VORP", double_to_string_1(total.vorp));
    row->set_value("CLASS", next_line_class(shade));
    row->append_buffer_to_file(file);
}

// Pitching twin of the batting row, with the same conditions on total, template and shade. Note
// that the HR column takes hra, the home runs allowed.
void write_pitching_year_row(PLAYER* player, const PITCHING_STATS& total, TEMPLATES_ENGINE* row,
                             DATA_FILE* file, bool& shade, bool minor_level)
{
    using namespace player_report_career_impl;
    if (!player || !row || !file)
        return;
    row->clear_values();
    set_year_columns(player, total, row, minor_level);
    const struct
    {
        const char* name;
        int32_t value;
    } counts[] = {{"G", total.g},   {"GS", total.gs}, {"W", total.w},    {"L", total.l},    {"SV", total.s},
                  {"HA", total.ha}, {"R", total.r},   {"ER", total.er},  {"HR", total.hra}, {"BB", total.bb},
                  {"K", total.k},   {"CG", total.cg}, {"SHO", total.sho}};
    for (const auto& c : counts)
        row->set_number(c.name, c.value);
    row->set_value("ERA", double_to_string_2(total.era));
    row->set_value("WHIP", double_to_string_2(total.whip));
    row->set_value("IP", get_innings_text(total.ip, total.ipf).c_str());
    row->set_value("BABIP", double_to_string_3_no_lead_zero(total.babip));
    row->set_value("VORP", double_to_string_1(total.vorp));
    row->set_value("CLASS", next_line_class(shade));
    row->append_buffer_to_file(file);
}

// Writes either the batting or the pitching tables, as pitcher says. As a side effect the player's
// batting_stats or pitching_stats are overwritten by the career totals worked out on the way.
void write_player_career_tables(PLAYER* player, bool pitcher, DATA_FILE* file, bool& shade)
{
    using namespace player_report_career_impl;
    // The world is needed because the totals rows walk its list of leagues.
    if (!player || !file || !db || !db->world)
        return;
    if (!pitcher)
    {
        // Totals the postseason with league id 0 to learn whether he played any games there. The
        // answer is kept in a local at once, since the tables below overwrite the same totals.
        player->total_career_batting_stats(0, SPLIT_PLAYOFFS, 0, 0);
        const bool postseason = player->batting_stats.g > 0;
        const TABLE tables[] = {
            {"Career Batting Stats", &PLAYER::collect_major_league_batting_records, false, SPLIT_OVERALL, 1},
            {"Career Minor League Batting Stats", &PLAYER::collect_minor_league_batting_records, true,
             SPLIT_OVERALL, 2},
            {"Career Postseason Batting Stats", &PLAYER::collect_batting_records, false, SPLIT_PLAYOFFS, 0}};
        // The postseason table stands last in the array, so shortening the loop from 3 to 2 is
        // enough to leave it out.
        for (int32_t i = 0; i < (postseason ? 3 : 2); ++i)
            write_career_table<BASIC_BATTING_STATS, BATTING_STATS, true>(player, tables[i], file, shade);
        return;
    }
    player->total_career_pitching_stats(0, SPLIT_PLAYOFFS, 0);
    const bool postseason = player->pitching_stats.g > 0;
    const TABLE tables[] = {
        {"Career Pitching Stats", &PLAYER::collect_major_league_pitching_records, false, SPLIT_OVERALL, 1},
        {"Career Minor League Pitching Stats", &PLAYER::collect_minor_league_pitching_records, true,
         SPLIT_OVERALL, 2},
        {"Career Postseason Pitching Stats", &PLAYER::collect_pitching_records, false, SPLIT_PLAYOFFS, 0}};
    for (int32_t i = 0; i < (postseason ? 3 : 2); ++i)
        write_career_table<BASIC_PITCHING_STATS, PITCHING_STATS, false>(player, tables[i], file, shade);
}

// Writes one row per stored fielding record, in stored order and without combined rows. The rates
// are worked out here from the summed counts instead of through calculate_derived.
void write_player_career_fielding(PLAYER* player, DATA_FILE* file, bool& shade)
{
    using namespace player_report_career_impl;
    if (!player || !file)
        return;
    if (TEMPLATES_ENGINE* start = fetch("player_report_career_fielding_stats_start.tpl"))
    {
        start->clear_values();
        start->append_buffer_to_file(file);
    }
    TEMPLATES_ENGINE* line = fetch("player_report_career_fielding_stats_line.tpl");
    const PTRARRAY& records = player->yearly_fielding_records;
    if (line && records.count > 0)
    {
        shade = true;
        for (int32_t i = 0; i < records.count; ++i)
        {
            const auto* record = static_cast<const BASIC_FIELDING_STATS*>(records.items[i]);
            if (!record)
                continue;
            FIELDING_STATS f;
            copy_keys(f, record);
            f.position = record->position;
            f.add_basic(record);
            // Carries three thirds into a whole inning: 10 innings and 4 thirds become 11 innings
            // and 1 third.
            if (f.ipf > 2)
            {
                f.ip += 1;
                f.ipf -= 3;
            }
            const double innings = f.ip + f.ipf / 3.0;
            // Putouts and assists per nine innings: 40 and 60 in 100 innings give 9.00. Without
            // innings the rate is 0, which avoids a division by zero.
            f.range = innings > 0 ? (f.po + f.a) * 9.0 / innings : 0.0;
            f.cera = innings > 0 ? f.er * 9.0 / (f.ip + f.ipf * 0.333) : 0.0;
            // The cast keeps the division from being done in whole numbers. With 50 chances and 2
            // errors it gives .960; an integer division would give 0.
            f.pct = f.tc > 0 ? static_cast<double>(f.tc - f.e) / f.tc : 0.0;
            f.rtop = f.sba > 0 ? static_cast<double>(f.rto) / f.sba : 0.0;
            line->clear_values();
            line->set_number("Year", f.year);
            line->set_number("Team_ID", f.team_id);
            // Only a club whose page the almanac writes gets a link: a line of a club the
            // game does not hold (or holds deleted) names it without one.
            const TEAM* club = db->get_team(f.team_id);
            const bool has_page = f.team_id != 0 && club != nullptr && !club->deleted;
            line->set_value(
                "Link", has_page ? ("../teams/team_" + std::to_string(f.team_id) + ".html").c_str() : "#top");
            const std::string club_name = get_team_name_in_year(f.team_id, f.year).c_str();
            // True for an empty name as well as for one of nothing but spaces; the row then shows
            // a dash.
            const bool blank = club_name.find_first_not_of(' ') == std::string::npos;
            line->set_escaped_value("Team_Abbr", blank ? "-" : club_name.c_str());
            line->set_value("League", get_league_level_string(f.level_id, false).c_str());
            line->set_value("POS", get_position_string(static_cast<uint8_t>(f.position), false).c_str());
            const struct
            {
                const char* name;
                int32_t value;
            } counts[] = {{"G", f.g},   {"GS", f.gs}, {"PO", f.po}, {"A", f.a},
                          {"DP", f.dp}, {"TC", f.tc}, {"E", f.e}};
            for (const auto& c : counts)
                line->set_number(c.name, c.value);
            line->set_value("PCT", double_to_string_3_no_lead_zero(f.pct));
            line->set_value("INN", get_innings_text(f.ip, f.ipf).c_str());
            line->set_value("RANGE", double_to_string_2(f.range));
            // Position 2 is the catcher in baseball's numbering. For other positions these columns
            // stay as clear_values left them. The share is scaled to a percentage: 10 of 40
            // runners thrown out shows as 25.0.
            if (f.position == 2)
            {
                line->set_number("PB", f.pb);
                line->set_number("RSTA", f.sba);
                line->set_number("RTO", f.rto);
                line->set_value("RTO%", double_to_string_1(f.rtop * 100.0));
            }
            line->set_value("CLASS", next_line_class(shade));
            line->append_buffer_to_file(file);
        }
    }
    if (TEMPLATES_ENGINE* end = fetch("player_report_career_fielding_stats_end.tpl"))
    {
        // The table has no totals row: its columns stay empty, as clear_values leaves them.
        end->clear_values();
        end->append_buffer_to_file(file);
    }
}

// Collects the player's leader-board places into one box per category and sets the boxes side by
// side, up to five to a line. Categories without a place take up no box, and a player with none at
// all gets no output.
void write_player_leader_boards(PLAYER* player, DATA_FILE* file, bool& shade)
{
    using namespace player_report_career_impl;
    if (!player || !file)
        return;
    TEMPLATES_ENGINE* start = fetch("player_report_pitching_lba_start.tpl");
    TEMPLATES_ENGINE* line = fetch("player_report_pitching_lba_line.tpl");
    TEMPLATES_ENGINE* end = fetch("player_report_pitching_lba_end.tpl");
    TEMPLATES_ENGINE* box_start = fetch("player_report_pitching_lba_box_start.tpl");
    TEMPLATES_ENGINE* box_line = fetch("player_report_pitching_lba_box_line.tpl");
    TEMPLATES_ENGINE* box_end = fetch("player_report_pitching_lba_box_end.tpl");
    // Number of the slot to fill next. -1 means nothing has been written yet, 0 that a full line
    // has just gone out, and 1 to 5 name a slot in the open line.
    int32_t box = -1;
    bool line_open = false, any_box = false;
    const PTRARRAY& leaders = player->league_leaders;
    // Going by category and searching all leader records each time gives the boxes the order of
    // the category table, whatever order the records are stored in.
    for (int32_t k = 0; k < LEADER_CATEGORY_COUNT; ++k)
    {
        std::string rows;
        shade = true;
        for (int32_t i = 0; i < leaders.count; ++i)
        {
            const auto* leader = static_cast<const PLAYER_LEAGUE_LEADER*>(leaders.items[i]);
            if (!leader || leader->category != k || !box_line)
                continue;
            box_line->clear_values();
            box_line->set_number("Year", leader->year);
            // A copy, because round_to_long takes a pointer and the leader record is const.
            double value = leader->amount;
            if (LEADER_CATEGORIES[k].decimals > 0)
                box_line->set_value("Value", get_double_string(value, LEADER_CATEGORIES[k].decimals).c_str());
            else
                box_line->set_number("Value", round_to_long(&value));
            box_line->set_number("Rank", leader->place);
            box_line->set_value("CLASS", next_line_class(shade));
            box_line->set_value("BOLD", leader->place == 1 ? "b" : "");
            // The rows are gathered as text and not written to the file, because they are nested
            // in a box, which in turn is a value of the line template.
            rows += box_line->get_work_buffer();
        }
        if (rows.empty())
            continue;
        // True just for the first category that has rows, so the heading appears once, and not at
        // all without any box.
        if (box == -1)
        {
            if (start)
            {
                start->clear_values();
                start->set_value("Title", "Leader Boards Appearances");
                start->append_buffer_to_file(file);
            }
        }
        // Begins a new line. Clearing it empties all slots, so a last line with two boxes does not
        // repeat boxes 3 to 5 of the line before.
        if (box <= 0)
        {
            if (line)
                line->clear_values();
            box = 1;
            line_open = true;
        }
        std::string text;
        if (box_start)
        {
            box_start->clear_values();
            box_start->set_value("Category", LEADER_CATEGORIES[k].caption);
            text += box_start->get_work_buffer();
        }
        text += rows;
        if (box_end)
        {
            box_end->clear_values();
            text += box_end->get_work_buffer();
        }
        // The text is finished HTML, so it is set without escaping.
        if (line)
            line->set_value(("Box" + std::to_string(box)).c_str(), text.c_str());
        ++box;
        // A full line is written at once. Seven categories give a line of five here and leave two
        // boxes open for the write after the loop.
        if (box > BOXES_PER_LINE)
        {
            if (line)
                line->append_buffer_to_file(file);
            box = 0;
            line_open = false;
        }
        any_box = true;
    }
    // Writes the last line if it was not filled up; a line completed in the loop has already reset
    // line_open and is not written twice.
    if (line_open && line)
        line->append_buffer_to_file(file);
    if (any_box && end)
    {
        end->clear_values();
        end->append_buffer_to_file(file);
    }
}
