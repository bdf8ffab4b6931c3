/*
 * Writes a club's batting or pitching leaders as one row per statistic, with a box of best seasons
 * beside a box of best careers. Both public functions pass a PAGE description to write_page, which
 * does all the work by walking that page's category table. For each category the TEAM builds the
 * two lists, and their first ten entries are rendered into strings that go into the row template.
 * Season entries are freed here after use, while career entries are the players themselves, read
 * through working totals that the list builder left in them.
 */
#include "reports/history/history_team_leaders_pages.h"

#include <algorithm>
#include <string>

#include "model/database/database.h"
#include "model/database/player_league_leader.h"
#include "model/players/player.h"
#include "model/players/stat_codes.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "platform/ptrarray.h"
#include "reports/history/history_page_blocks.h"
#include "reports/history/history_site_links.h"
#include "reports/history/history_team_pages.h"
#include "text/template_cache.h"
#include "text/templates_engine.h"
#include "util/number_texts.h"
#include "util/random_numbers.h"

namespace history_team_leaders_pages_impl
{
// How a value is printed: D3N, D2 and D1 give three, two and one decimals, D3N without the leading
// zero.
enum VALUE_FORMAT : uint8_t
{
    WHOLE,
    D3N,
    D2,
    D1,
    INNINGS, // a season's whole innings; a career's innings "." outs
};

// One row of the page. The code selects the statistic both for the list builders and for reading a
// career value, so it has to agree with the captions and the format beside it.
struct CATEGORY
{
    const char* category;
    const char* caption;
    int32_t code;
    VALUE_FORMAT format;
};

// The order here is the order of the rows on the page. Adding an entry is enough to add a row,
// since the count is taken from the array.
constexpr CATEGORY PITCHING[] = {
    {"ERA", "ERA", 634, D2},
    {"Wins", "W", 603, WHOLE},
    {"Losses", "L", 604, WHOLE},
    {"Winning Pct", "WPct", 605, D3N},
    {"Saves", "SV", 607, WHOLE},
    {"Games Pitched", "G", 601, WHOLE},
    {"Games Started", "GS", 602, WHOLE},
    {"Complete Games", "CG", 657, WHOLE},
    {"Shutouts", "SHO", 659, WHOLE},
    {"Innings Pitched", "IP", 612, INNINGS},
    {"Hits Allowed", "H", 615, WHOLE},
    {"Home Runs Allowed", "HR", 619, WHOLE},
    {"Walks Allowed", "BB", 624, WHOLE},
    {"Walks per 9 IP", "BB9", 647, D1},
    {"Strikeouts", "K", 625, WHOLE},
    {"Strikeouts per 9 IP", "K9", 648, D1},
    {"K/BB", "K/BB", 643, D2},
    {"WHIP", "WHIP", 642, D2},
    {"OAVG", "OAVG", 637, D3N},
    {"OSLG", "OSLG", 639, D3N},
    {"OOPS", "OOPS", 640, D3N},
    {"VORP", "VORP", 651, D1},
};

constexpr CATEGORY BATTING[] = {
    {"Batting Average", "AVG", 526, D3N},
    {"On-Base Pct ", "OBP", 527, D3N},
    {"Slugging Pct", "SLG", 528, D3N},
    {"OPS", "OPS", 533, D3N},
    {"VORP", "VORP", 536, D1},
    {"Games", "G", 501, WHOLE},
    {"At-Bats", "AB", 504, WHOLE},
    {"Runs", "R", 515, WHOLE},
    {"Hits", "H", 505, WHOLE},
    {"Total Bases", "TB", 507, WHOLE},
    {"Singles", "1B", 508, WHOLE},
    {"Doubles", "2B", 509, WHOLE},
    {"Triples", "3B", 510, WHOLE},
    {"Home Runs", "HR", 511, WHOLE},
    {"RBIs", "RBI", 514, WHOLE},
    {"Stolen Bases", "SB", 512, WHOLE},
    {"Caught Stealing", "CS", 513, WHOLE},
    {"Walks", "BB", 516, WHOLE},
    {"Hit by Pitch", "HBP", 518, WHOLE},
    {"Strikeouts", "K", 506, WHOLE},
};

constexpr int32_t SHOWN = 10;
// Kinds handed to the team menu and submenu.
constexpr int32_t BATTING_KIND = 7, PITCHING_KIND = 8;

TEMPLATES_ENGINE* take(const std::string& name)
{
    return get_template(name.c_str(), true, TEMPLATE_KIND_REPORT);
}

// The digit after the point counts outs and is not a decimal fraction: 212 innings and 1 out read
// "212.1".
std::string innings(int32_t whole, int32_t outs)
{
    return std::string(long_to_string(whole)) + "." + long_to_string(outs);
}

// Turns a season's or career's number into its cell text; a batting average of 0.305 becomes
// ".305".
std::string value_text(double value, VALUE_FORMAT format)
{
    switch (format)
    {
    case D3N:
        return double_to_string_3_no_lead_zero(value);
    case D2:
        return double_to_string_2(value);
    case D1:
        return double_to_string_1(value);
    case INNINGS:
        // The cast cuts off the fraction, so 198.67 innings show as 198, where rounding would give
        // 199.
        return long_to_string(static_cast<int32_t>(value));
    case WHOLE:
    default:
        return long_to_string(round_to_long(value));
    }
}

// Everything that differs between the two pages. The pitching flag selects the unit of the
// minimums and what the career box's PA field shows.
struct PAGE
{
    const char* prefix; // history_team_<prefix>_leaders_
    const char* caption;
    int32_t kind;
    const CATEGORY* categories;
    size_t count;
    bool pitching;
};

std::string rank_text(int32_t place)
{
    return std::string(long_to_string(place)) + ".";
}

// Returns 0 before anything is written if the file, club or league is missing. A missing template
// only leaves out its own part, and the result is still 1.
int write_page(DATA_FILE* file, int32_t team_id, const PAGE& page)
{
    TEAM* team = db != nullptr && team_id > 0 ? db->get_team(team_id) : nullptr;
    LEAGUE* league = team != nullptr ? db->get_league(team->league_id) : nullptr;
    if (file == nullptr || team == nullptr || league == nullptr)
        return 0;
    const int32_t first = team->get_first_year(0);
    add_history_menu(file, league->league_id);
    add_team_menu(file, league, team, page.kind, 0);
    add_team_sub_menu(file, league, team, page.kind, ("_" + std::to_string(first)).c_str(), false);
    add_team_title(file, team, page.caption, 0);
    const std::string base = std::string("history_team_") + page.prefix + "_leaders_";
    TEMPLATES_ENGINE* start = take(base + "table_start.tpl");
    TEMPLATES_ENGINE* end = take(base + "table_end.tpl");
    TEMPLATES_ENGINE* line = take(base + "line.tpl");
    TEMPLATES_ENGINE* box1_start = take(base + "box1_start.tpl");
    TEMPLATES_ENGINE* box1_end = take(base + "box1_end.tpl");
    TEMPLATES_ENGINE* box1_line = take(base + "box1_line.tpl");
    TEMPLATES_ENGINE* box2_start = take(base + "box2_start.tpl");
    TEMPLATES_ENGINE* box2_end = take(base + "box2_end.tpl");
    TEMPLATES_ENGINE* box2_line = take(base + "box2_line.tpl");
    // The minimums the team's lists apply: a season needs a full schedule's share, a
    // career about a quarter of every season the club has kept and the running one.
    const int32_t games = league->rules_schedule_games_per_team;
    // With 162 games and 11 stored seasons this is 162 * 12 / 4 = 486. The multiplication comes
    // first, so the integer division loses less than one game.
    const int32_t quarter = games * (team->team_histories.count + 1) / 4;
    int32_t season_least = 0, career_least = 0;
    const char* unit = nullptr;
    if (page.pitching)
    {
        season_least = games;
        // The share is capped at 500 innings but never falls below the season minimum. A club with
        // no stored seasons has a quarter of 40, which is raised to 162.
        career_least = std::max(std::min(quarter, 500), games);
        unit = " IP";
    }
    else
    {
        season_least = round_to_long(3.1 * games);
        // The same scheme in plate appearances: a quarter of 486 gives 1506.6 before rounding,
        // under the cap of 2000 and above the season minimum.
        career_least = std::max(std::min(round_to_long(3.1 * quarter), 2000), season_least);
        unit = " PA";
    }
    if (start != nullptr)
    {
        start->clear_values();
        // These minimums go only into the page's text and are not passed to the list builders, so
        // a change to the builders' limits has to be repeated here.
        start->set_value("Text1", (std::string(long_to_string(season_least)) + unit +
                                   " required for season rate statistics.")
                                      .c_str());
        start->set_value("Text2", (std::string(long_to_string(career_least)) + unit +
                                   " required for career rate statistics.")
                                      .c_str());
        append_history_block(start, file);
    }
    // Both arrays are reused for all categories and must be emptied after each one.
    PTRARRAY seasons(100), careers(100);
    // The club's players are found once; each category's two lists walk only them.
    PTRARRAY players(100);
    team->collect_players_with_record(&players);
    for (size_t c = 0; line != nullptr && c < page.count; ++c)
    {
        const CATEGORY& cat = page.categories[c];
        line->clear_values();
        // Best seasons.
        std::string box;
        if (box1_start != nullptr)
        {
            box1_start->clear_values();
            box1_start->set_value("Category", cat.category);
            box1_start->set_value("Caption", cat.caption);
            box += box1_start->get_work_buffer();
        }
        // Fills the array with entries that this function has to delete.
        team->build_season_leaders_list(&seasons, cat.code, 0, &players);
        for (int32_t i = 0; box1_line != nullptr && i < SHOWN && i < seasons.count; ++i)
        {
            const auto* entry = static_cast<const PLAYER_LEAGUE_LEADER*>(seasons.items[i]);
            box1_line->clear_values();
            box1_line->set_value("Rank", rank_text(i + 1).c_str());
            box1_line->set_value("Player_ID", long_to_string(entry->player_id));
            box1_line->set_escaped_value("Player_Name", db->get_player_name(entry->player_id, false).c_str());
            box1_line->set_value("Year", long_to_string(entry->year));
            box1_line->set_value("Team_ID", long_to_string(team_id));
            box1_line->set_value("Value", value_text(entry->amount, cat.format).c_str());
            if (i % 2 == 0)
                box1_line->set_value("CLASS", "g");
            box += box1_line->get_work_buffer();
        }
        // Frees the whole list, not just the ten entries shown, and then clears the array so that
        // no freed pointer stays in it for the next category.
        for (int32_t i = 0; i < seasons.count; ++i)
            delete static_cast<PLAYER_LEAGUE_LEADER*>(seasons.items[i]);
        seasons.clear();
        if (box1_end != nullptr)
        {
            box1_end->clear_values();
            box += box1_end->get_work_buffer();
        }
        line->set_value("Box1", box.c_str());
        // Best careers with the club: the working totals the builder just left.
        box.clear();
        if (box2_start != nullptr)
        {
            box2_start->clear_values();
            box2_start->set_value("Category", cat.category);
            box2_start->set_value("Caption", cat.caption);
            box += box2_start->get_work_buffer();
        }
        // The rows must be rendered straight after this call, because the values below come from
        // the players' working totals and the next category's builders may replace them.
        team->build_career_leaders_list(&careers, cat.code, 0, &players);
        for (int32_t i = 0; box2_line != nullptr && i < SHOWN && i < careers.count; ++i)
        {
            const auto* player = static_cast<const PLAYER*>(careers.items[i]);
            box2_line->clear_values();
            box2_line->set_value("Rank", rank_text(i + 1).c_str());
            box2_line->set_value("Player_ID", long_to_string(player->id));
            box2_line->set_escaped_value("Player_Name", player->get_full_name(false).c_str());
            // A career belongs to no single year, so the field gets a fixed 0.
            box2_line->set_value("Year", "0");
            box2_line->set_value("Team_ID", long_to_string(team_id));
            const double value = get_player_stat_value(player, cat.code);
            // Career innings skip value_text, since whole innings and outs are kept in separate
            // fields and both are shown.
            if (cat.format == INNINGS)
                box2_line->set_value("AVG",
                                     innings(player->pitching_stats.ip, player->pitching_stats.ipf).c_str());
            else
                box2_line->set_value("AVG", value_text(value, cat.format).c_str());
            // Shows the playing time behind the value: innings for pitchers, plate appearances for
            // batters.
            box2_line->set_value(
                "PA", page.pitching ? innings(player->pitching_stats.ip, player->pitching_stats.ipf).c_str()
                                    : long_to_string(player->batting_stats.pa));
            if (i % 2 == 0)
                box2_line->set_value("CLASS", "g");
            box += box2_line->get_work_buffer();
        }
        // Only empties the array. The players belong to the database and must not be deleted like
        // the season entries above.
        careers.clear();
        if (box2_end != nullptr)
        {
            box2_end->clear_values();
            box += box2_end->get_work_buffer();
        }
        line->set_value("Box2", box.c_str());
        append_history_block(line, file);
    }
    if (end != nullptr)
    {
        end->clear_values();
        append_history_block(end, file);
    }
    return 1;
}
} // namespace history_team_leaders_pages_impl

// The PAGE is a temporary that lives until write_page returns, which is long enough because
// write_page keeps no reference to it.
int make_history_team_batting_leaders(DATA_FILE* file, int32_t team_id)
{
    using namespace history_team_leaders_pages_impl;
    return write_page(file, team_id,
                      {"batting", "Batting Leaders", BATTING_KIND, BATTING, std::size(BATTING), false});
}

int make_history_team_pitching_leaders(DATA_FILE* file, int32_t team_id)
{
    using namespace history_team_leaders_pages_impl;
    return write_page(file, team_id,
                      {"pitching", "Pitching Leaders", PITCHING_KIND, PITCHING, std::size(PITCHING), true});
}
