#include <algorithm>
#include <cstdint>

#include "model/players/player.h"
#include "model/players/player_contract.h"
#include "model/world/league.h"
#include "util/random_numbers.h"

void LEAGUE::make_renewal_contract(const PLAYER* player, PLAYER_CONTRACT* contract) const
{
    if (player == nullptr || contract == nullptr)
        return;
    // A renewal is the league's own matter: other leagues' bids do not raise it.
    const int64_t market = calculate_market_contract(player->id, league_id, true).salary0;
    // A market salary exactly at a level still takes the share of the level below it.
    double share = 0.60;
    if (market > rules_player_salary7)
        share = 0.25;
    else if (market > rules_player_salary6)
        share = 0.35;
    else if (market > rules_player_salary5)
        share = 0.45;
    else if (market > rules_player_salary4)
        share = 0.55;
    int64_t salary = round_to_long(market * share) + round_to_long(market * 0.03 * player->mlb_service_years);
    salary = std::max<int64_t>(salary, rules_minimum_salary);
    salary = std::max<int64_t>(salary, round_to_long(0.8 * player->contract.salary0));
    contract->clear();
    contract->is_major = 1;
    contract->player_id = player->id;
    contract->contract_league_id = league_id;
    contract->contract_team_id = player->team_id;
    contract->season_year = season_year + 1;
    contract->years = 1;
    contract->current_year = 0;
    contract->salary0 = static_cast<int32_t>(std::min<int64_t>(salary, INT32_MAX));
}
