// How the roster code judges a player against a league: whether he is too good for its
// level, and the weight of his contract and career when an organisation decides whom
// to keep.
#include <cstdint>

#include "model/database/database.h"
#include "model/players/player.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "util/random_numbers.h"

namespace player_keep_weight_impl
{
// The share of the league's value level that a level keeps: lower levels ask less.
double level_scale(int32_t level)
{
    switch (level)
    {
    case 1:
    case 7:
    case 8:
        return 0.85;
    case 2:
        return 0.7;
    case 3:
        return 0.5;
    case 4:
        return 0.35;
    case 5:
        return 0.2;
    default:
        return 1.0;
    }
}

constexpr int32_t ROOKIE_LEVEL = 6;
} // namespace player_keep_weight_impl

bool PLAYER::is_above_league_level(const LEAGUE* league)
{
    using namespace player_keep_weight_impl;
    if (league == nullptr || league->league_level == ROOKIE_LEVEL)
        return true;
    const LEAGUE* parent =
        db != nullptr && league->parent_league_id > 0 ? db->get_league(league->parent_league_id) : nullptr;
    if (parent == nullptr)
        return true;
    // Pitchers are valued by their role: the levels keep no entry for position 1.
    const int32_t code = position == 1 ? role : best_position_work;
    const int32_t entry = code >= 0 && code < LEAGUE_POSITION_CODES ? parent->position_value_avg[code] : 0;
    double level = entry;
    if (level_scale(league->league_level) != 1.0)
        level = round_to_long(entry * level_scale(league->league_level));
    return (position == 1 ? values.pitching_value : values.overall_value) > level;
}

double PLAYER::get_keep_weight(const LEAGUE* league)
{
    if (must_be_active)
        return 100.0;
    double h = 0.0;
    if (league != nullptr && league->rules_financials)
    {
        const int64_t salary = contract.get_salary(contract.current_year);
        const uint32_t levels[] = {league->rules_player_salary7, league->rules_player_salary6,
                                   league->rules_player_salary5, league->rules_player_salary4,
                                   league->rules_player_salary3, league->rules_player_salary2,
                                   league->rules_player_salary1};
        const double parts[] = {1.0, 0.7, 0.35, 0.2, 0.1, 0.05, 0.02};
        for (int32_t i = 0; i < 7; ++i)
            if (salary >= static_cast<int64_t>(levels[i]))
            {
                h = parts[i];
                break;
            }
        if (salary >= static_cast<int64_t>(league->rules_player_salary3) && contract.years - contract.current_year >= 2)
            h += 0.1;
        if (contract_extension.salary0 >= static_cast<int64_t>(league->rules_player_salary1))
            h += 0.3;
    }
    if (mlb_service_days > 0)
        h += 0.02;
    h += mlb_service_years >= 9   ? 0.18
         : mlb_service_years >= 5 ? 0.13
         : mlb_service_years >= 3 ? 0.10
         : mlb_service_years >= 2 ? 0.05
                                  : 0.0;
    double weight = h * 0.5;
    if (league != nullptr && league->parent_league_id <= 0 && pro_service_years > 11 &&
        league->meets_hall_of_fame_standards(this))
        weight = 3.0;
    const int32_t world_year = db != nullptr && db->world != nullptr ? db->world->date.get_year() : 0;
    const int32_t since_draft = world_year - draft_year;
    if (since_draft <= 3)
        weight -= 0.02 * (4 - since_draft);
    return weight;
}
