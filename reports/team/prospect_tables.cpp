/*
 * Selects and orders prospects, renders them as batter and pitcher rows, and words the advice on
 * whether a player fits his level. Rows go through PAGE_VALUES, which wraps either a template
 * engine or a PAGE_PRINT, so the same cell code serves both the visible tables and the print. The
 * two table functions walk the list with identical conditions and must be changed together.
 * Ratings and season totals are read from the player object, so they have to be in place before
 * the cells are filled.
 */
#include "reports/team/prospect_tables.h"

#include <string>

#include "model/database/database.h"
#include "model/people/scouting_tasks.h"
#include "model/players/player.h"
#include "model/players/player_comparators.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "platform/ptrarray.h"
#include "platform/translation.h"
#include "reports/frame/report_page_frame.h"
#include "reports/league/league_report_parts.h"
#include "reports/league/player_rankings.h"
#include "reports/report_sets/report_page_marks.h"
#include "reports/team/scouted_ratings_tables.h"
#include "text/templates_engine.h"
#include "util/baseball_code_texts.h"
#include "util/number_texts.h"
#include "util/vocabulary_texts.h"

namespace prospect_tables_impl
{
// Inclusive limit: a player of 25 still qualifies, one of 26 doesn't.
constexpr int32_t OLDEST_PROSPECT = 25;
constexpr int32_t VSA = -1;
constexpr int32_t ROW_RESERVE = 32768;
// Applies when the suggested level equals the current one; only a performance this low or lower
// then earns a warning.
constexpr double OVERMATCHED_PERFORMANCE = -5.0;

// Chooses between a list computed from the players and one based on stored prospect ranks. Without
// a database or world it answers false, so the stored ranks are used.
bool dynamic_list()
{
    return db != nullptr && db->world != nullptr && db->world->dynamic_top_prospects != 0;
}

void set_common_cells(PAGE_VALUES line, PLAYER* player, const TEAM* team)
{
    line.set_value("Player_ID", long_to_string(player->id));
    line.set_escaped_value("Player_Name", player->get_full_name(false).c_str());
    // Without a team both team cells stay unset, which is why a reused line must be cleared
    // between rows.
    if (team != nullptr)
    {
        line.set_value("Team_ID", long_to_string(team->team_id));
        line.set_escaped_value("Team_Name", team->get_name(false).c_str());
    }
    line.set_value("Age", long_to_string(player->age));
}

KWEL_STRING overmatched_text(bool tentative, int32_t level, bool lowest_affiliate)
{
    // A club at the lowest affiliate has nowhere further down to send him, so no warning is given.
    if (lowest_affiliate)
        return KWEL_STRING("");
    KWEL_STRING text(translate(tentative ? "Not ready for " : "Probably overmatched at "));
    text.append(get_league_level_string(static_cast<uint32_t>(level), true).c_str());
    return text;
}

void set_batter_cells(PAGE_VALUES line, PLAYER* player, const TEAM* team)
{
    set_common_cells(line, player, team);
    line.set_value("Pos", get_position_string(player->position, false).c_str());
    line.set_value("Contact", get_potential_rating_text(player->shown_batting_talent.contact));
    line.set_value("Power", get_potential_rating_text(player->shown_batting_talent.power));
    line.set_value("EyeDiscipline", get_potential_rating_text(player->shown_batting_talent.eye));
    line.set_value("Speed", get_potential_rating_text(player->shown_running_ratings.speed));
    // A designated hitter fields nowhere.
    const int16_t defense = player->position >= 1 && player->position <= 9
                                ? player->get_shown_fielding_rating_at(player->position, true)
                                : 0;
    line.set_value("Defense", get_potential_rating_text(defense));
    // Shows whatever totals the player currently holds; set_prospect_row fills them first, while
    // callers of the public wrapper must see to it themselves.
    const BATTING_STATS& s = player->batting_stats;
    line.set_value("AVG", double_to_string_3_no_lead_zero(s.avg));
    line.set_value("HR", long_to_string(s.hr));
    line.set_value("RBI", long_to_string(s.rbi));
}

void set_pitcher_cells(PAGE_VALUES line, PLAYER* player, const TEAM* team)
{
    set_common_cells(line, player, team);
    line.set_value("Role", get_pitcher_role_string(player->role, false).c_str());
    line.set_value("Stuff", get_potential_rating_text(player->shown_pitching_talent.stuff));
    line.set_value("Control", get_potential_rating_text(player->shown_pitching_talent.control));
    line.set_value("Movement", get_potential_rating_text(player->shown_pitching_talent.movement));
    const PITCHING_STATS& s = player->pitching_stats;
    line.set_value("Rec", (std::to_string(s.w) + "-" + std::to_string(s.l)).c_str());
    line.set_value("ERA", double_to_string_2_no_lead_zero(s.era));
    line.set_value("IP", get_innings_text(s.ip, s.ipf).c_str());
    line.set_value("HA", long_to_string(s.ha));
    line.set_value("BB", long_to_string(s.bb));
    line.set_value("K", long_to_string(s.k));
}

// One row of the list's place i: the league-wide scouts' view and his season at his
// level, for the time of the row only.
void set_prospect_row(PAGE_VALUES line, PLAYER* player, int32_t i, bool pitcher_table,
                      const PROSPECT_TEAM_OF& team_of, bool shade)
{
    // Must be constructed before the scouting report replaces the shown ratings, and must live
    // until the cells are filled, because its destructor ends the temporary view.
    const SHOWN_RATINGS_KEEPER keep(player);
    apply_scouting_report(player->id, VSA);
    // The place in the whole list, not in this table: with batters at indexes 0 and 2 and a
    // pitcher at 1, the batter table shows ranks 1 and 3.
    line.set_value("Rank", long_to_string(i + 1));
    if (pitcher_table)
    {
        // The totals are limited to the player's list_level, which must be set beforehand, and
        // must be made before the cells read them. An empty team_of simply gives no team.
        player->total_pitching_stats_this_season(0, player->list_level, 0, 1, -1);
        set_pitcher_cells(line, player, team_of ? team_of(player) : nullptr);
    }
    else
    {
        player->total_batting_stats_this_season(0, player->list_level, 0, 1, -1);
        set_batter_cells(line, player, team_of ? team_of(player) : nullptr);
    }
    line.set_value("Level",
                   get_league_level_string(static_cast<uint32_t>(player->list_level), false).c_str());
    // Set only for shaded rows, so an uncleared line would carry the shading over to the next one.
    if (shade)
        line.set_value("CLASS", "g");
}
} // namespace prospect_tables_impl

// Mode matters only in the last step: a dynamic list takes everyone who passes the age, service
// and status tests, while a stored list also requires a nonzero prospect_rank.
bool is_prospect_candidate(const PLAYER* player)
{
    using namespace prospect_tables_impl;
    if (player == nullptr || player->is_deleted() || player->retired || player->hidden)
        return false;
    if (player->age > OLDEST_PROSPECT || player->mlb_service_years != 0)
        return false;
    return dynamic_list() || player->prospect_rank != 0;
}

// Sorts in place and picks its mode by the same switch as is_prospect_candidate, so selection and
// order agree as long as the setting doesn't change in between.
void order_prospect_list(PTRARRAY* list, int32_t season_year)
{
    using namespace prospect_tables_impl;
    if (list == nullptr)
        return;
    if (dynamic_list())
        sort_prospect_list(*list, season_year, 0);
    else
        list->sort(compare_players_by_prospect_rank, 1);
}

// Fills only the cells, from the ratings and stats as they stand: no scouting report is applied,
// and rank, level and shading are left to the caller.
void set_batter_prospect_cells(TEMPLATES_ENGINE* line, PLAYER* player, const TEAM* team)
{
    prospect_tables_impl::set_batter_cells(PAGE_VALUES(line), player, team);
}

void set_pitcher_prospect_cells(TEMPLATES_ENGINE* line, PLAYER* player, const TEAM* team)
{
    prospect_tables_impl::set_pitcher_cells(PAGE_VALUES(line), player, team);
}

// Makes one pass for batters and one for pitchers. The places limit counts list entries, not rows:
// if 60 of the first 100 are batters, places of 100 gives 60 batter and 40 pitcher rows. Both
// output pointers are written even when there are no rows, so neither may be null.
void make_prospect_tables(PTRARRAY* list, int32_t places, TEMPLATES_ENGINE* batter_line,
                          TEMPLATES_ENGINE* pitcher_line, const PROSPECT_TEAM_OF& team_of, KWEL_STRING* batters,
                          KWEL_STRING* pitchers)
{
    using namespace prospect_tables_impl;
    KWEL_STRING rows("", ROW_RESERVE);
    for (const bool pitcher_table : {false, true})
    {
        rows = "";
        TEMPLATES_ENGINE* line = pitcher_table ? pitcher_line : batter_line;
        bool shade = true;
        for (int32_t i = 0; line != nullptr && list != nullptr && i < list->count && i < places; ++i)
        {
            auto* player = static_cast<PLAYER*>(list->items[i]);
            if (player == nullptr || (player->position == POSITION_PITCHER) != pitcher_table)
                continue;
            line->clear_values();
            set_prospect_row(PAGE_VALUES(line), player, i, pitcher_table, team_of, shade);
            // Flipped only after a rendered row, so skipped players of the other kind don't
            // disturb the alternation.
            shade = !shade;
            rows.append(line->get_work_buffer());
        }
        *(pitcher_table ? pitchers : batters) = rows;
    }
}

// Mirrors make_prospect_tables without producing text. A difference in filter, order or shading
// between the two would make the print describe other rows than the page shows.
void add_prospect_tables_to_print(PAGE_PRINT& print, PTRARRAY* list, int32_t places,
                                  TEMPLATES_ENGINE* batter_line, TEMPLATES_ENGINE* pitcher_line,
                                  const PROSPECT_TEAM_OF& team_of)
{
    using namespace prospect_tables_impl;
    for (const bool pitcher_table : {false, true})
    {
        const TEMPLATES_ENGINE* line = pitcher_table ? pitcher_line : batter_line;
        // Records whether the template exists, so a missing template and an empty list give
        // different input.
        print.add(int64_t{line != nullptr});
        bool shade = true;
        for (int32_t i = 0; line != nullptr && list != nullptr && i < list->count && i < places; ++i)
        {
            auto* player = static_cast<PLAYER*>(list->items[i]);
            if (player == nullptr || (player->position == POSITION_PITCHER) != pitcher_table)
                continue;
            print.add(int64_t{i});
            set_prospect_row(PAGE_VALUES(&print), player, i, pitcher_table, team_of, shade);
            shade = !shade;
        }
    }
}

KWEL_STRING get_level_suggestion_string(PLAYER* player, const LEAGUE* organisation_league, int32_t level,
                                        const TEAM* affiliate)
{
    if (player == nullptr)
        return KWEL_STRING("");
    // Filled in by get_suggested_level along with its result; it selects the more cautious wording
    // later.
    bool tentative = false;
    const int32_t suggested = player->get_suggested_level(organisation_league, &tentative);
    return get_level_suggestion_text(suggested, tentative, level, player->get_current_season_performance(),
                                     affiliate != nullptr && affiliate->is_lowest_affiliate());
}

// A smaller level number means a higher level, so a suggestion below the current number is a
// promotion. Kept free of player objects, it decides from plain values alone.
KWEL_STRING get_level_suggestion_text(int32_t suggested, bool tentative, int32_t level, double performance,
                                      bool lowest_affiliate)
{
    using namespace prospect_tables_impl;
    if (suggested < level)
    {
        // Poor results hold back a promotion of one step but not of two. At level 4 with
        // performance -1, a suggested 3 gives no text, while a suggested 2 still reads as ready.
        if (performance < 0 && suggested > level - 2)
            return KWEL_STRING("");
        KWEL_STRING text(translate(tentative ? "Possibly ready for " : "Ready for "));
        text.append(get_league_level_string(static_cast<uint32_t>(suggested), true).c_str());
        return text;
    }
    // At level 3, a suggested 4 warns only if performance is 0 or less, a suggested 5 warns
    // regardless of performance, and a suggested 3 needs -5.0 or worse. The warning names the
    // current level, not the suggested one.
    const bool overmatched =
        suggested > level ? performance <= 0 || suggested >= level + 2 : performance <= OVERMATCHED_PERFORMANCE;
    return overmatched ? overmatched_text(tentative, level, lowest_affiliate) : KWEL_STRING("");
}
