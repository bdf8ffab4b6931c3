/*
 * Makes three pages of players from one frame: the top players, the trading block and the waiver
 * wire. make_page opens the page and fetches the line templates, fill_tables picks and orders the
 * players, and append_row sends each to fill_batter or fill_pitcher and adds the row to the table
 * for his kind. MEMBER runs through all of it and decides the file names, the rating scales and
 * the columns. The rows depend on state kept in the player himself: his shown ratings are replaced
 * while his row is made, and his season totals are computed into him just before they are read.
 */
#include "reports/league/league_player_block_pages.h"

#include <algorithm>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/people/person_comparators.h"
#include "model/people/scouting_tasks.h"
#include "model/players/player.h"
#include "model/players/player_ratings.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "platform/ptrarray.h"
#include "reports/frame/report_page_frame.h"
#include "reports/league/league_report_parts.h"
#include "reports/league/player_rankings.h"
#include "reports/team/scouted_ratings_tables.h"
#include "text/template_cache.h"
#include "text/templates_engine.h"
#include "util/baseball_code_texts.h"
#include "util/file_operations.h"
#include "util/number_texts.h"
#include "util/rating_scales.h"
#include "util/vocabulary_texts.h"

namespace league_player_block_pages_impl
{
// Counts for each table separately: up to 20 batters and up to 20 pitchers. The page title in
// NAMES spells out the number as well, so the two have to change together.
constexpr int32_t TOP_LINES = 20;
constexpr int32_t SCOUTING_SERVICE = -1;
constexpr int32_t SPLIT_OVERALL = 1;
constexpr int8_t DATE_FORM_NUMERIC = 2;
constexpr uint8_t TRADING_BLOCK = 2;

// The values are used as indexes into NAMES, so the order here and there must be the same.
enum MEMBER : uint8_t
{
    MEMBER_TOP_PLAYERS,
    MEMBER_TRADING_BLOCK,
    MEMBER_WAIVER_WIRE,
};

struct MEMBER_NAMES
{
    const char* stem; // of the templates
    const char* suffix;
    const char* title;
};

// In the order of MEMBER. The suffixes also stand, with ".html" added, in the link rows of the
// league's home page; a change here without one there breaks those links.
constexpr MEMBER_NAMES NAMES[] = {
    {"league_top_players", "_top_players_page", "VSA Top 20 Players"},
    {"league_trading_block", "_trading_block", "Trading Block"},
    {"league_waiver_wire_block", "_waiver_wire_block", "Waiver Wire"},
};

// The team's name as a link to its page; a player without a team shows no link.
std::string get_team_link(const TEAM* team)
{
    const std::string file = std::string("team_") + long_to_string(team->team_id) + ".html";
    return make_site_link("teams", file.c_str(), team->get_name(false).c_str());
}

// Answers null for a player without an organisation, so callers test the result before using it.
const TEAM* get_organisation(const PLAYER* player)
{
    return player->organization_id > 0 ? db->get_team(player->organization_id) : nullptr;
}

// Goes by the league of the organisation's own team. A player on a farm club therefore counts for
// the league of the parent club.
bool is_of_league_organisation(const PLAYER* player, int32_t league_id)
{
    const TEAM* team = get_organisation(player);
    return team && team->league_id == league_id;
}

// The players of the game who pass the test, in database order.
template <typename TEST> void collect_players(PTRARRAY& list, TEST passes)
{
    // Emptied first, so that one list can serve several collections in turn, as the top players
    // page does for batters and then pitchers.
    list.clear();
    for (int32_t i = 0; i < db->players.count; ++i)
    {
        PLAYER* player = static_cast<PLAYER*>(db->players.items[i]);
        if (player && !player->is_deleted() && !player->retired && passes(player))
            list.add(player);
    }
}

// Speed and defense have a scale of their own, because the world can show them on a different one
// from the other ratings.
struct RATING_SCALES
{
    int32_t ratings; // contact, power, eye; stuff, control, movement
    int32_t others;  // speed and defense
};

// The trading block shows talent and so uses the potential scale, for speed and defense too. The
// other two pages show current ratings and take the actual scale and the one for other ratings.
RATING_SCALES get_scales(MEMBER member)
{
    const WORLD* world = db->world;
    if (member == MEMBER_TRADING_BLOCK)
        return RATING_SCALES{world->potential_ratings_scale, world->potential_ratings_scale};
    return RATING_SCALES{world->actual_ratings_scale, world->other_ratings_scale};
}

void set_rating(TEMPLATES_ENGINE* line, const char* name, int16_t rating, int32_t scale)
{
    line->set_value(name, get_rating_scale_string(rating, scale, nullptr));
}

void set_person_columns(TEMPLATES_ENGINE* line, const PLAYER* player, const std::string& rank)
{
    line->set_value("Rank", rank.c_str());
    line->set_value("Player_ID", long_to_string(player->id));
    line->set_escaped_value("Player_Name", player->get_full_name(false).c_str());
    // For a player without an organisation both team values stay unset; the caller has cleared the
    // line, so no team of an earlier row can show through.
    if (const TEAM* team = get_organisation(player))
    {
        line->set_value("Team_ID", long_to_string(team->team_id));
        line->set_value("Team_Name", get_team_link(team).c_str());
    }
    line->set_value("Age", short_to_string(player->age));
}

void set_waiver_columns(TEMPLATES_ENGINE* line, const PLAYER* player)
{
    line->set_value("DaysLeft", long_to_string(player->days_on_waivers_left));
    // A claimed_team_id of 0 means that no club has claimed him, and the claim columns stay unset.
    if (const TEAM* claimer = player->claimed_team_id != 0 ? db->get_team(player->claimed_team_id) : nullptr)
    {
        line->set_value("TeamClaimed_ID", long_to_string(claimer->team_id));
        line->set_value("TeamClaimed_Name", get_team_link(claimer).c_str());
    }
}

// Expects the scouting report to be applied already, as append_row does, since the ratings are
// read from the player's shown fields. It clears the line first, so anything set on it earlier is
// lost.
void fill_batter(TEMPLATES_ENGINE* line, MEMBER member, PLAYER* player, int32_t level, int32_t league_id,
                 const std::string& rank)
{
    const RATING_SCALES scales = get_scales(member);
    const bool potential = member == MEMBER_TRADING_BLOCK;
    // Talent for the trading block, current ability for the other two pages. The choice has to
    // agree with the one in get_scales, or a rating would be shown on the wrong scale.
    const BATTING_RATINGS& ratings = potential ? player->shown_batting_talent : player->shown_batting_overall;
    line->clear_values();
    set_person_columns(line, player, rank);
    line->set_value("Pos", get_position_string(player->position, false).c_str());
    set_rating(line, "Contact", ratings.contact, scales.ratings);
    set_rating(line, "Power", ratings.power, scales.ratings);
    set_rating(line, "EyeDiscipline", ratings.eye, scales.ratings);
    set_rating(line, "Speed", player->shown_running_ratings.speed, scales.others);
    set_rating(line, "Defense", player->get_shown_fielding_rating_at(player->position, false), scales.others);
    // The waiver wire has the claim columns in place of level and statistics. Leaving here also
    // means that the level of 0 passed for that page is never read.
    if (member == MEMBER_WAIVER_WIRE)
    {
        set_waiver_columns(line, player);
        return;
    }
    line->set_value("Level", get_league_level_string(static_cast<uint32_t>(level), false).c_str());
    // The top players' totals are asked for by level with no league given, the trading block's by
    // league with no level. Either call leaves its result in player->batting_stats, so it must
    // come before the values are read below.
    if (member == MEMBER_TOP_PLAYERS)
        player->total_batting_stats_this_season(0, level, 0, SPLIT_OVERALL, -1);
    else
        player->total_batting_stats_this_season(league_id, 0, 0, SPLIT_OVERALL, -1);
    const BATTING_STATS& s = player->batting_stats;
    line->set_value("AVG", double_to_string_3_no_lead_zero(s.avg));
    line->set_value("HR", long_to_string(s.hr));
    line->set_value("RBI", long_to_string(s.rbi));
}

// The pitchers' counterpart of fill_batter, with the same needs: shown ratings already applied,
// and nothing set on the line beforehand that should last.
void fill_pitcher(TEMPLATES_ENGINE* line, MEMBER member, PLAYER* player, int32_t level, int32_t league_id,
                  const std::string& rank)
{
    const RATING_SCALES scales = get_scales(member);
    const bool potential = member == MEMBER_TRADING_BLOCK;
    const PITCHING_RATINGS& ratings =
        potential ? player->shown_pitching_talent : player->shown_pitching_overall;
    line->clear_values();
    set_person_columns(line, player, rank);
    line->set_value("Role", get_pitcher_role_string(player->role, false).c_str());
    set_rating(line, "Stuff", ratings.stuff, scales.ratings);
    set_rating(line, "Control", ratings.control, scales.ratings);
    set_rating(line, "Movement", ratings.movement, scales.ratings);
    // Leaves before the totals, as for the batters, so a waiver row costs no statistics.
    if (member == MEMBER_WAIVER_WIRE)
    {
        set_waiver_columns(line, player);
        return;
    }
    line->set_value("Level", get_league_level_string(static_cast<uint32_t>(level), false).c_str());
    if (member == MEMBER_TOP_PLAYERS)
        player->total_pitching_stats_this_season(0, level, 0, SPLIT_OVERALL, -1);
    else
        player->total_pitching_stats_this_season(league_id, 0, 0, SPLIT_OVERALL, -1);
    // Refers to the player's own totals, which the next call for him overwrites. The values have
    // to be put on the line before that.
    const PITCHING_STATS& s = player->pitching_stats;
    // Wins and losses in one column: 12 and 7 show as "12-7".
    line->set_value("Rec", (std::string(long_to_string(s.w)) + "-" + long_to_string(s.l)).c_str());
    line->set_value("ERA", double_to_string_2_no_lead_zero(s.era));
    line->set_value("IP", get_innings_text(s.ip, s.ipf).c_str());
    line->set_value("HA", long_to_string(s.ha));
    line->set_value("BB", long_to_string(s.bb));
    line->set_value("K", long_to_string(s.k));
}

// The two tables grow side by side, so a row can go to either one whatever order the players come
// in.
struct TABLES
{
    KWEL_STRING batters{"", REPORT_CONTENT_RESERVE};
    KWEL_STRING pitchers{"", REPORT_CONTENT_RESERVE};
};

// One row; the shading runs on from the batters' table into the pitchers'.
void append_row(TABLES& tables, TEMPLATES_ENGINE* batter_line, TEMPLATES_ENGINE* pitcher_line, MEMBER member,
                PLAYER* player, int32_t level, int32_t league_id, const std::string& rank, bool& shade)
{
    // The rows show what the scouting service reports (the truth with scouting off), for
    // the row only: the user's pages and list sorts read the same slot afterwards and must
    // still find his own scouts' view there.
    const SHOWN_RATINGS_KEEPER keep(player);
    // Must follow the keeper above, which has to take the old ratings before they are replaced.
    // They come back when the function ends, by the early return too, so the row has to be filled
    // inside this scope.
    apply_scouting_report(player->id, SCOUTING_SERVICE);
    const bool pitcher = player->position == POSITION_PITCHER;
    TEMPLATES_ENGINE* line = pitcher ? pitcher_line : batter_line;
    // A missing template leaves out the rows of that kind alone. The shading is not advanced for
    // them.
    if (!line)
        return;
    if (pitcher)
        fill_pitcher(line, member, player, level, league_id, rank);
    else
        fill_batter(line, member, player, level, league_id, rank);
    // Set after the fill, because the fill functions begin by clearing the line.
    line->set_value("CLASS", next_line_class(shade));
    (pitcher ? tables.pitchers : tables.batters).append(line->get_work_buffer());
}

void fill_tables(TABLES& tables, MEMBER member, LEAGUE* league, TEMPLATES_ENGINE* batter_line,
                 TEMPLATES_ENGINE* pitcher_line)
{
    const int32_t league_id = league->league_id;
    bool shade = true;
    // Used again for each collection below; what it held before is gone once the next one starts.
    PTRARRAY list(256);
    if (member == MEMBER_TOP_PLAYERS)
    {
        // Free agents whose last league was this one are ranked along with the batters of the
        // league's organisations.
        collect_players(list,
                        [&](const PLAYER* p)
                        {
                            return p->position != POSITION_PITCHER &&
                                   ((p->free_agent && p->last_league_id == league_id) ||
                                    is_of_league_organisation(p, league_id));
                        });
        // Has to run before the loop, which takes the order of the list as the ranking and reads
        // each player's list_level.
        score_top_player_list(list, league->season_year, 0);
        // With fewer than 20 players the table is simply shorter. The rank is the place in the
        // list plus one.
        for (int32_t i = 0; i < list.count && i < TOP_LINES; ++i)
        {
            PLAYER* player = static_cast<PLAYER*>(list.items[i]);
            append_row(tables, batter_line, pitcher_line, member, player, player->list_level, league_id,
                       std::to_string(i + 1), shade);
        }
        // Pitchers get a list of their own, so their ranks start again at 1, while the shading
        // carries on from the last batter.
        collect_players(list,
                        [&](const PLAYER* p) {
                            return p->position == POSITION_PITCHER && is_of_league_organisation(p, league_id);
                        });
        score_top_player_list(list, league->season_year, 0);
        for (int32_t i = 0; i < list.count && i < TOP_LINES; ++i)
        {
            PLAYER* player = static_cast<PLAYER*>(list.items[i]);
            append_row(tables, batter_line, pitcher_line, member, player, player->list_level, league_id,
                       std::to_string(i + 1), shade);
        }
        return;
    }
    if (member == MEMBER_TRADING_BLOCK)
    {
        collect_players(
            list, [&](const PLAYER* p)
            { return p->trade_status == TRADING_BLOCK && is_of_league_organisation(p, league_id); });
        // Copied into a vector because the standard sort works on its iterators. The pointers
        // still belong to the database.
        std::vector<PLAYER*> players;
        for (int32_t i = 0; i < list.count; ++i)
            players.push_back(static_cast<PLAYER*>(list.items[i]));
        // Groups the players by organisation, highest id first: ids 3, 7, 3 become 7, 3, 3. The
        // sort is stable, so players of one club keep their database order. If the sorted list
        // runs batter, pitcher, batter, the batters are numbered 1 and 3 and the pitcher 2.
        std::stable_sort(players.begin(), players.end(),
                         [](const PLAYER* a, const PLAYER* b)
                         { return a->organization_id > b->organization_id; });
        // Both tables come from the one list (the places count over both); the batters'
        // rows are shaded first and the pitchers' go on from there.
        for (const bool pitchers : {false, true})
            for (size_t i = 0; i < players.size(); ++i)
                if ((players[i]->position == POSITION_PITCHER) == pitchers)
                    append_row(tables, batter_line, pitcher_line, member, players[i],
                               players[i]->get_level_played_most(league->season_year), league_id,
                               std::to_string(i + 1), shade);
        return;
    }
    // Here the league itself names the players, so the tests of collect_players are not applied.
    league->get_waiver_wire_players(&list);
    list.sort(compare_players_by_name, 0);
    // Two passes over the one sorted list put all batters before all pitchers, each group still by
    // name, so that the shading runs in page order. Rows get no rank and a level of 0, which this
    // page does not show.
    for (const bool pitchers : {false, true})
        for (int32_t i = 0; i < list.count; ++i)
            if (PLAYER* player = static_cast<PLAYER*>(list.items[i]);
                player && (player->position == POSITION_PITCHER) == pitchers)
                append_row(tables, batter_line, pitcher_line, member, player, 0, league_id, "", shade);
}

// The common path of the three pages. The file name is made before anything can fail, so it is
// answered even when no page is written.
KWEL_STRING make_page(int32_t league_id, MEMBER member)
{
    const MEMBER_NAMES& names = NAMES[member];
    KWEL_STRING file_name = make_league_page_file_name(league_id, names.suffix);
    report_file_needs_update();
    // The world is asked for as well as the database, because get_scales reads the rating scales
    // from it without a further test.
    LEAGUE* league = db && db->world ? db->get_league(league_id) : nullptr;
    // The stem names three templates: with ".tpl" the page itself, with "_batters_line.tpl" and
    // "_pitchers_line.tpl" the rows.
    const std::string stem = names.stem;
    LEAGUE_PAGE page = open_league_page(league, (stem + ".tpl").c_str(), file_name.c_str());
    if (page.is_open())
    {
        // These pages carry their own title bar: the colours, date and names go in directly.
        TEMPLATES_ENGINE* p = page.page;
        p->set_value("LEAGUE_FG_COLOR", REPORT_LEAGUE_FG_COLOR);
        p->set_value("LEAGUE_BG_COLOR", REPORT_LEAGUE_BG_COLOR);
        p->set_escaped_value("DATE", get_world_date_text(DATE_FORM_NUMERIC).c_str());
        p->set_escaped_value("LEAGUE_NAME", league->name.c_str());
        p->set_escaped_value("TITLE", names.title);
        TEMPLATES_ENGINE* batter_line =
            get_template((stem + "_batters_line.tpl").c_str(), true, TEMPLATE_KIND_REPORT);
        TEMPLATES_ENGINE* pitcher_line =
            get_template((stem + "_pitchers_line.tpl").c_str(), true, TEMPLATE_KIND_REPORT);
        TABLES tables;
        fill_tables(tables, member, league, batter_line, pitcher_line);
        // Set even when a table has no rows, so the page then gets an empty text in that place.
        p->set_value("LINES_BATTERS", tables.batters.c_str());
        p->set_value("LINES_PITCHERS", tables.pitchers.c_str());
        finish_league_page(page, league_id);
    }
    finish_report_maker();
    return file_name;
}
} // namespace league_player_block_pages_impl

KWEL_STRING make_league_top_players_page(int32_t league_id)
{
    using namespace league_player_block_pages_impl;
    return make_page(league_id, MEMBER_TOP_PLAYERS);
}

KWEL_STRING make_league_trading_block_page(int32_t league_id)
{
    using namespace league_player_block_pages_impl;
    return make_page(league_id, MEMBER_TRADING_BLOCK);
}

KWEL_STRING make_league_waiver_wire_block_page(int32_t league_id)
{
    using namespace league_player_block_pages_impl;
    return make_page(league_id, MEMBER_WAIVER_WIRE);
}
