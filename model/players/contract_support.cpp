/*
 * Answers the contract code's small questions about leagues, clubs, pay and how a player has been
 * used. The look-ups by id go through the global db and give null when it is not set or the id is
 * not positive, so callers test the result and not the id. The use totals walk a player's yearly
 * lines, and a pitcher's class and a fielder's main position are worked out from such walks.
 */
#include "model/players/contract_support.h"

#include <algorithm>

#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_fielding_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"

namespace contract_support
{
namespace
{
constexpr uint8_t SPLIT_OVERALL = 1;
}

// Climbs one step only: a league whose parent_league_id is 2 gives league 2, whatever parent
// league 2 itself may name.
LEAGUE* find_league_with_parent(int32_t league_id)
{
    if (db == nullptr || league_id <= 0)
        return nullptr;
    LEAGUE* league = db->get_league(league_id);
    if (league != nullptr && league->parent_league_id > 0)
        league = db->get_league(league->parent_league_id);
    return league;
}

LEAGUE* find_club_league(const TEAM* team)
{
    return team != nullptr ? find_league_with_parent(team->league_id) : nullptr;
}

TEAM* find_team(int32_t team_id)
{
    return db != nullptr && team_id > 0 ? db->get_team(team_id) : nullptr;
}

int32_t get_threshold(const LEAGUE* league, int32_t code)
{
    // The bounds keep the index inside position_value_avg, so an odd code reads as a level of 0.
    if (league == nullptr || code < 0 || code >= LEAGUE_POSITION_CODES)
        return 0;
    return league->position_value_avg[code];
}

int32_t get_threshold_code(const PLAYER& player)
{
    return player.position == POSITION_PITCHER ? player.role : player.position;
}

int64_t cut_to_step(int64_t amount, int64_t step)
{
    // A step of 0 would divide by zero; as 1 it leaves the amount as it is.
    step = std::max<int64_t>(step, 1);
    // Integer division drops the remainder: 1,234,567 in steps of 50,000 is 24 steps, so
    // 1,200,000.
    return amount / step * step;
}

int64_t get_salary_band(const LEAGUE& league, int32_t grade)
{
    const uint32_t bands[8] = {league.rules_player_salary0, league.rules_player_salary1, league.rules_player_salary2,
                               league.rules_player_salary3, league.rules_player_salary4, league.rules_player_salary5,
                               league.rules_player_salary6, league.rules_player_salary7};
    // A grade outside the bands takes the nearest one: -1 reads band 0 and 9 reads band 7.
    return bands[std::clamp(grade, 0, 7)];
}

int32_t get_current_salary(const PLAYER& player)
{
    if (!player.contract.is_major)
        return 0;
    return player.contract.get_salary(player.contract.current_year);
}

// The ip sum takes whole innings only; the thirds of the lines are not carried into it.
PITCHING_USE total_pitching_use(const PLAYER& player, int32_t year, int32_t first_line)
{
    PITCHING_USE use;
    for (int32_t i = std::max(first_line, 0); i < player.yearly_pitching_records.count; ++i)
    {
        const auto* record = static_cast<const BASIC_PITCHING_STATS*>(player.yearly_pitching_records.items[i]);
        if (record == nullptr || record->year != year || record->split_id != SPLIT_OVERALL)
            continue;
        use.g += record->g;
        use.gs += record->gs;
        use.s += record->s;
        use.ip += record->ip;
    }
    return use;
}

int32_t total_plate_appearances(const PLAYER& player, int32_t year)
{
    int32_t pa = 0;
    for (int32_t i = 0; i < player.yearly_batting_records.count; ++i)
    {
        const auto* record = static_cast<const BASIC_BATTING_STATS*>(player.yearly_batting_records.items[i]);
        if (record != nullptr && record->year == year && record->split_id == SPLIT_OVERALL)
            pa += record->pa;
    }
    return pa;
}

int32_t get_pitcher_class(const PLAYER& player, const LEAGUE& league, int32_t first_line,
                          const PITCHING_USE* season_before)
{
    PITCHING_USE use = total_pitching_use(player, league.season_year, first_line);
    if (use.g == 0)
        use = season_before != nullptr ? *season_before : total_pitching_use(player, league.season_year - 1);
    if (use.g > 0)
    {
        // The half is an integer: of 5 games 3 starts are enough, since 5 / 2 is 2, while of 4
        // games 2 starts are not.
        if (use.gs > use.g / 2)
            return ROLE_STARTER;
        // Saves must pass three tenths of his games: 3 in 10 leave him a reliever, 4 in 10 make
        // him a closer.
        return static_cast<double>(use.s) / use.g > 0.3 ? ROLE_CLOSER : ROLE_RELIEVER;
    }
    if (player.is_starter_capable(league.league_id))
        return ROLE_STARTER;
    return player.role == ROLE_CLOSER ? ROLE_CLOSER : ROLE_RELIEVER;
}

int32_t get_most_fielded_position(const PLAYER& player, int32_t year, int32_t first_line)
{
    // Indexed by the position number itself, so slots 0 and 1 stay unused.
    int32_t games[10] = {};
    for (int32_t i = std::max(first_line, 0); i < player.yearly_fielding_records.count; ++i)
    {
        const auto* record = static_cast<const BASIC_FIELDING_STATS*>(player.yearly_fielding_records.items[i]);
        if (record != nullptr && record->year == year && record->position >= 2 && record->position <= 9)
            games[record->position] += record->g;
    }
    int32_t best = 0;
    // Only a strictly greater count replaces the best, which settles ties: 40 games each at 4 and
    // 6 give 4.
    for (int32_t position = 2; position <= 9; ++position)
        if (games[position] > 0 && (best == 0 || games[position] > games[best]))
            best = position;
    return best;
}

bool is_rated_as_pitcher(const PLAYER& player)
{
    // Goes by the hold rating alone, whereas get_threshold_code goes by the position.
    return player.pitching_ratings_misc.hold != 0;
}

bool is_watched_club(const TEAM* team)
{
    if (team == nullptr)
        return false;
    if (team->human_team)
        return true;
    const HUMAN_MANAGER* manager = db != nullptr ? db->current_manager : nullptr;
    return manager != nullptr && manager->team_id == team->team_id;
}
} // namespace contract_support
