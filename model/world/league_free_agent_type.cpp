// The compensation a club would get for losing a player to free agency after the
// season: his value with his recent seasons' performance, graded within the league at
// the position he played most.
#include <cstdint>

#include "model/database/database.h"
#include "model/players/player.h"
#include "model/world/league.h"
#include "util/random_numbers.h"

namespace league_free_agent_type_impl
{
constexpr uint8_t POSITION_PITCHER = 1;
constexpr uint8_t POSITION_DESIGNATED_HITTER = 10;
constexpr int32_t CODE_FIRST_BASE = 3;
constexpr int32_t CODE_STARTER = 11, CODE_RELIEVER = 12, CODE_CLOSER = 13;
constexpr uint8_t ROLE_CLOSER = 13;
constexpr int32_t SPLIT_OVERALL = 1;
// A closer saves more than this share of the games he pitches.
constexpr double CLOSER_SAVES_PER_GAME = 0.3;
// The performance of three seasons counts at most this share of the position's value.
constexpr double MOST_PERFORMANCE = 0.3;
constexpr int32_t NO_COMPENSATION = 0, TYPE_B = 2, TYPE_A = 3;

// The pitcher's role code from a year's pitching in every league; 0 without games.
int32_t pitcher_code_of_year(PLAYER& player, int32_t year)
{
    player.total_pitching_stats_for_year(year, 0, 0, SPLIT_OVERALL, -1, 0);
    const PITCHING_STATS& stats = player.pitching_stats;
    if (stats.g <= 0)
        return 0;
    if (2 * stats.gs > stats.g)
        return CODE_STARTER;
    if (static_cast<double>(stats.s) / stats.g > CLOSER_SAVES_PER_GAME)
        return CODE_CLOSER;
    return CODE_RELIEVER;
}

// The fielding position (2..9) of the year's most innings, the first of equals; 0 when
// he fielded nowhere.
int32_t position_of_year(PLAYER& player, int32_t year)
{
    int32_t best = 0;
    int32_t most = 0;
    for (int32_t position = 2; position <= 9; ++position)
    {
        player.total_fielding_stats_for_year(year, 0, 0, position, -1);
        if (player.fielding_stats.ip > most)
        {
            most = player.fielding_stats.ip;
            best = position;
        }
    }
    return best;
}

int32_t position_code(PLAYER& player, const LEAGUE& league)
{
    const int32_t year = league.season_year;
    if (player.position == POSITION_PITCHER)
    {
        int32_t code = pitcher_code_of_year(player, year);
        if (code == 0)
            code = pitcher_code_of_year(player, year - 1);
        if (code != 0)
            return code;
        if (player.is_starter_capable(league.league_id))
            return CODE_STARTER;
        return player.role == ROLE_CLOSER ? CODE_CLOSER : CODE_RELIEVER;
    }
    int32_t code = position_of_year(player, year);
    if (code == 0)
        code = position_of_year(player, year - 1);
    if (code != 0)
        return code;
    return player.position == POSITION_DESIGNATED_HITTER ? CODE_FIRST_BASE : player.position;
}
} // namespace league_free_agent_type_impl

int32_t LEAGUE::get_free_agent_position_code(int32_t player_id)
{
    PLAYER* player = db != nullptr ? db->get_player(player_id) : nullptr;
    return player != nullptr ? league_free_agent_type_impl::position_code(*player, *this) : 0;
}

int32_t LEAGUE::get_free_agent_type(int32_t player_id)
{
    using namespace league_free_agent_type_impl;
    PLAYER* player = db != nullptr ? db->get_player(player_id) : nullptr;
    if (player == nullptr)
        return NO_COMPENSATION;
    const int32_t code = get_free_agent_position_code(player_id);
    // His values as they are worked out now, without touching the ones he keeps.
    PLAYER_VALUES now = player->values;
    player->calculate_values(nullptr, &now, false, false);
    const int32_t year = season_year;
    const double performance = (player->calculate_season_performance(year, league_level) +
                                0.5 * player->calculate_season_performance(year - 1, league_level) +
                                0.25 * player->calculate_season_performance(year - 2, league_level)) /
                               50.0;
    const double share = performance > MOST_PERFORMANCE ? MOST_PERFORMANCE : performance;
    const int32_t position_value = code >= 0 && code < LEAGUE_POSITION_CODES ? position_value_avg[code] : 0;
    const int32_t grade =
        value_to_league_grade(now.overall_value + round_to_long(share * position_value), code, league_id).whole;
    if (grade <= 3)
        return NO_COMPENSATION;
    return grade == 4 ? TYPE_B : TYPE_A;
}
