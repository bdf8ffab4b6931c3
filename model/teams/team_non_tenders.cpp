// A computer-run club lets its arbitration-eligible players go before their hearings
// when next season's commitments pass the money it has for that season.
#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "model/database/database.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"

namespace team_non_tenders_impl
{
int32_t value_level_code(const PLAYER& player)
{
    const int32_t code = player.position == 1 ? player.role : player.position;
    return code >= 0 && code < LEAGUE_POSITION_CODES ? code : 0;
}

// A player the hearings would give an award: a major-league contract in its last year,
// no extension, arbitration-eligible, and seen with the league this season or disabled.
bool would_be_awarded(TEAM& team, const LEAGUE& league, PLAYER& player)
{
    const PLAYER_CONTRACT& contract = player.contract;
    if (player.free_agent || player.retired || !contract.is_major || contract.years == 0 ||
        contract.years != contract.current_year + 1 || player.contract_extension.years != 0)
        return false;
    if (!league.is_arbitration_eligible(player.id))
        return false;
    return player.has_played_for_league_in_year(league.league_id, league.season_year, -1) ||
           team.is_on_disabled_list(player.id);
}
} // namespace team_non_tenders_impl

int32_t TEAM::non_tender_over_budget()
{
    using namespace team_non_tenders_impl;
    if (db == nullptr || deleted || parent_team_id != 0 || human_team != 0 || !is_computer_controlled(3))
        return 0;
    const LEAGUE* league = db->get_league(league_id);
    if (league == nullptr || !league->rules_financials || league->parent_league_id > 0)
        return 0;
    // The books of the season these contracts are paid in are open: the winter's budget
    // and cash are that season's, and what has been charged since the close is spent.
    const int64_t committed = compute_next_season_payroll();
    int64_t over = -(static_cast<int64_t>(compute_available_budget_for_payroll(committed)) + finances.cash);
    if (over <= 0)
        return 0;
    // Each award-bound player with the award his club expects; the list is copied out,
    // as the releases below rebuild the club's lists.
    build_organization_player_list();
    std::vector<std::pair<PLAYER*, int32_t>> awards;
    for (int32_t i = 0; i < player_list.count; ++i)
        if (PLAYER* player = static_cast<PLAYER*>(player_list.items[i]))
            if (would_be_awarded(*this, *league, *player))
                // A player above the league's average at his place is kept whatever
                // he costs, as the roster cuts keep him.
                if (player->values.overall_value <= league->position_value_avg[value_level_code(*player)])
                    awards.emplace_back(player, get_next_season_salary(*player));
    // The least valuable go first; of two alike, the dearer award.
    std::stable_sort(awards.begin(), awards.end(), [](const auto& a, const auto& b) {
        if (a.first->values.overall_value != b.first->values.overall_value)
            return a.first->values.overall_value < b.first->values.overall_value;
        return a.second > b.second;
    });
    int32_t released = 0;
    for (const auto& [player, award] : awards)
    {
        if (over <= 0)
            break;
        // Before the filing his run-out contract owes nothing more: the release is free.
        release_player(player, true);
        over -= award;
        ++released;
    }
    return released;
}
