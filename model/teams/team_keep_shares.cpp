#include "model/teams/team_keep_shares.h"

#include <algorithm>
#include <limits>

#include "model/database/database.h"
#include "model/players/player.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "util/random_numbers.h"

namespace team_keep_shares
{
bool is_out_of_options(const PLAYER* player, const LEAGUE* rules)
{
    return rules != nullptr && rules->rules_minor_league_options && player->options_used == 3 &&
           !player->option_used_this_year && !player->is_on_waivers;
}

double contract_career_share(PLAYER* player, const LEAGUE* rules)
{
    if (player->must_be_active)
        return 100.0;
    double h = 0.0;
    if (rules != nullptr && rules->rules_financials)
    {
        const int64_t salary = player->contract.get_salary(player->contract.current_year);
        const int64_t levels[] = {rules->rules_player_salary7, rules->rules_player_salary6,
                                  rules->rules_player_salary5, rules->rules_player_salary4,
                                  rules->rules_player_salary3, rules->rules_player_salary2,
                                  rules->rules_player_salary1};
        constexpr double bands[] = {1.0, 0.7, 0.35, 0.2, 0.1, 0.05, 0.02};
        for (int32_t k = 0; k < 7; ++k)
            if (salary >= levels[k])
            {
                h = bands[k];
                break;
            }
        if (salary >= rules->rules_player_salary3 && player->contract.years - player->contract.current_year >= 2)
            h += 0.1;
        if (static_cast<int64_t>(player->contract_extension.salary0) >= rules->rules_player_salary1)
            h += 0.3;
    }
    if (player->mlb_service_days > 0)
        h += 0.02;
    const int32_t service = player->mlb_service_years;
    if (service >= 9)
        h += 0.18;
    else if (service >= 5)
        h += 0.13;
    else if (service >= 3)
        h += 0.10;
    else if (service == 2)
        h += 0.05;
    double v = h * 0.5;
    if (rules != nullptr && rules->parent_league_id <= 0 && player->pro_service_years > 11 &&
        rules->meets_hall_of_fame_standards(player))
        v = 3.0;
    if (player->draft_year > 0 && db != nullptr && db->world != nullptr)
    {
        const int32_t since = db->world->date.get_year() - player->draft_year;
        if (since >= 0 && since <= 3)
            v -= 0.02 * (4 - since);
    }
    return v;
}

double focus_share(uint8_t team_focus, const PLAYER* player)
{
    if (team_focus == 1)
    {
        constexpr double by_service[] = {-0.07, -0.05, -0.03, -0.03, 0.0, 0.0, 0.03, 0.03};
        const int32_t service = player->mlb_service_years;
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

namespace
{
int16_t grown(int16_t value, double t)
{
    const int64_t result = value + static_cast<int64_t>(round_to_long(value * t));
    return static_cast<int16_t>(
        std::clamp<int64_t>(result, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()));
}
} // namespace

void apply_keep_factor(PLAYER* player, double t)
{
    PLAYER_VALUES& v = player->team_values;
    v.overall_value = grown(v.overall_value, t);
    v.offensive_value = grown(v.offensive_value, t);
    v.pitching_value = grown(v.pitching_value, t);
}
} // namespace team_keep_shares
