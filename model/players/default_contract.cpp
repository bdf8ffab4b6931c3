/*
 * Builds a one-year contract at the league's minimum salary. Without a database or the league, the
 * major league mark, the league and the salary stay as clear() set them.
 */
#include "model/database/database.h"
#include "model/players/player_contract.h"
#include "model/world/league.h"

PLAYER_CONTRACT make_default_contract(int32_t league_id)
{
    PLAYER_CONTRACT contract;
    contract.clear();
    contract.years = 1;
    contract.current_year = 0;
    const LEAGUE* league = db != nullptr && league_id > 0 ? db->get_league(league_id) : nullptr;
    if (league == nullptr)
        return contract;
    contract.is_major = 1;
    contract.contract_league_id = league_id;
    contract.salary0 = static_cast<int32_t>(league->rules_minimum_salary);
    return contract;
}
