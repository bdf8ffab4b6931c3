// Contracts for every rostered player of a league's clubs when the league's money is
// first set up: by service class, from the minimum salary to the player's own demand.
#include <cstdint>

#include "model/database/database.h"
#include "model/players/contract_offer.h"
#include "model/players/player.h"
#include "model/players/player_contract.h"
#include "model/teams/team.h"
#include "model/players/player_ratings.h"
#include "model/world/league.h"
#include "season/engine/team_finances.h"
#include "util/random_numbers.h"

namespace initial_contracts_impl
{
constexpr uint8_t STATE_OFFSEASON = 4;
constexpr int32_t CONTRACT_YEARS = 10;

bool deserves_contract(const LEAGUE& league, const TEAM& team, const PLAYER& player)
{
    if (team.is_on_active_roster(player.id) || team.is_on_40_man_roster(player.id))
        return true;
    if (player.mlb_service_years <= 1)
        return false;
    const int32_t code = player.position == POSITION_PITCHER ? player.role : player.position;
    return value_to_league_grade(player.values.overall_value, code, league.league_id).whole > 1;
}

// One year at the salary, no options.
void make_one_year(PLAYER_CONTRACT& contract, int32_t salary)
{
    for (int32_t y = 0; y < CONTRACT_YEARS; ++y)
        contract.set_salary(y, 0);
    contract.set_salary(0, salary);
    contract.years = 1;
    contract.last_year_team_option = 0;
    contract.last_year_player_option = 0;
}

// A free agent's own demand, one season back: a third of the time a one-year deal at
// its yearly average, otherwise raised by 2 or 5 percent.
void settle_demand(PLAYER_CONTRACT& contract)
{
    contract.season_year -= 1;
    if (get_random_number(3) == 1)
    {
        const int32_t years = contract.get_years();
        const int64_t average = years > 0 ? static_cast<int64_t>(contract.get_total_value()) / years : 0;
        make_one_year(contract, round_to_long(static_cast<double>(average)));
        return;
    }
    const double raise = get_random_number(2) == 1 ? 1.02 : 1.05;
    for (int32_t y = 0; y < CONTRACT_YEARS; ++y)
        contract.set_salary(y, round_to_long(contract.get_salary(y) * raise));
}
} // namespace initial_contracts_impl

void LEAGUE::create_initial_contracts(TEAM* only)
{
    using namespace initial_contracts_impl;
    if (!team_finances::keeps_books(*this) || db == nullptr)
        return;
    const uint8_t state = league_state;
    league_state = STATE_OFFSEASON;
    PTRARRAY list{32};
    get_teams(&list);
    for (int32_t i = 0; i < list.count; ++i)
    {
        TEAM* team = static_cast<TEAM*>(list.items[i]);
        if (only != nullptr && team != only)
            continue;
        team->build_organization_player_list();
        for (int32_t p = 0; p < team->player_list.count; ++p)
        {
            PLAYER* player = static_cast<PLAYER*>(team->player_list.items[p]);
            if (player == nullptr)
                continue;
            if (!deserves_contract(*this, *team, *player))
            {
                player->contract.clear();
                player->contract.is_major = 0;
                continue;
            }
            PLAYER_CONTRACT contract = make_initial_player_contract(player->id, league_id, false);
            contract.contract_team_id = team->team_id;
            contract.season_year = season_year;
            if (is_pre_arbitration(player->id))
            {
                make_one_year(contract, static_cast<int32_t>(rules_minimum_salary));
            }
            else if (is_arbitration_eligible(player->id))
            {
                make_renewal_contract(player, &contract);
                contract.season_year = season_year;
            }
            else
            {
                contract = player->get_contract_demand(team->team_id);
                settle_demand(contract);
            }
            contract.contract_team_id = team->team_id;
            player->contract = contract;
        }
    }
    league_state = state;
}
