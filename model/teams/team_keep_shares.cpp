/*
 * Turns a player's service or age into a small signed share that depends on the team focus, and
 * scales his judged values by a share the caller passes in. The queries that take a league accept
 * null and answer with a fallback. Only apply_keep_factor writes, changing the player's
 * team_values in place.
 */
#include "model/teams/team_keep_shares.h"

#include <algorithm>
#include <limits>

#include "model/database/database.h"
#include "model/players/player.h"
#include "model/world/league.h"
#include "util/random_numbers.h"

namespace team_keep_shares
{
bool is_out_of_options(const PLAYER* player, const LEAGUE* rules)
{
    return rules != nullptr && rules->rules_minor_league_options && player->options_used == 3 &&
           !player->option_used_this_year && !player->is_on_waivers;
}

double focus_share(uint8_t team_focus, const PLAYER* player)
{
    if (team_focus == 1)
    {
        constexpr double by_service[] = {-0.07, -0.05, -0.03, -0.03, 0.0, 0.0, 0.03, 0.03};
        const int32_t service = player->mlb_service_years;
        // The table covers service 0 to 7, so the test comes before the lookup; from 8 on the
        // share stays at 0.05.
        return service < 8 ? by_service[service] : 0.05;
    }
    if (team_focus == 2)
    {
        const int32_t age = player->age;
        if (age <= 26)
            return player->mlb_service_years > 0 ? 0.12 : 0.10;
        if (age <= 30)
            return 0.0;
        if (age <= 33)
            return -0.03;
        if (age <= 37)
            return -0.05;
        return -0.08;
    }
    return 0.0;
}

int32_t position_level(const LEAGUE* league, const PLAYER* player)
{
    const int32_t code = player->position == 1 ? player->role : player->position;
    if (league == nullptr || code < 0 || code >= LEAGUE_POSITION_CODES)
        return 0;
    return league->position_value_avg[code];
}

int32_t planned_roster_size(const LEAGUE* league)
{
    return league != nullptr && league->rules_active_roster_limit != 0 ? league->rules_active_roster_limit : 25;
}

namespace
{
int16_t grown(int16_t value, double t)
{
    // Summed in 64 bits, then clamped, so a large value stops at the limit instead of wrapping:
    // 30000 with t 0.12 gives 33600, stored as 32767.
    const int64_t result = value + static_cast<int64_t>(round_to_long(value * t));
    return static_cast<int16_t>(
        std::clamp<int64_t>(result, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()));
}
} // namespace

void apply_keep_factor(PLAYER* player, double t)
{
    PLAYER_VALUES& v = player->team_values;
    // A second call compounds: 100 with t 0.1 becomes 110, then 121.
    v.overall_value = grown(v.overall_value, t);
    v.offensive_value = grown(v.offensive_value, t);
    v.pitching_value = grown(v.pitching_value, t);
}
} // namespace team_keep_shares
