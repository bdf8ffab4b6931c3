/*
 * Supplies the fallback answers of a replaceable service object and the one pointer through which
 * callers reach it. Both list rankings only zero the scores, leaving order and membership as they
 * came, while the contract query works from the player and the team. A replacement takes effect
 * for whoever fetches the pointer after its installation.
 */
#include "model/teams/team_ranking_hooks.h"

#include <limits>

#include "model/players/contract_offer.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "platform/ptrarray.h"

namespace team_ranking_hooks_impl
{
TEAM_RANKING_HOOKS default_ranking_hooks;
// Not owned: nothing here deletes an installed object, so it must outlive its use or be replaced
// first.
TEAM_RANKING_HOOKS* installed_ranking_hooks = &default_ranking_hooks;

// Without the reports nobody has a score; a stale one from an earlier ranking must not
// count.
void clear_scores(PTRARRAY& list)
{
    for (int32_t i = 0; i < list.count; ++i)
        if (PLAYER* player = static_cast<PLAYER*>(list.items[i]); player != nullptr)
        {
            player->list_score = 0;
            player->list_level = 0;
        }
}
} // namespace team_ranking_hooks_impl

using namespace team_ranking_hooks_impl;

void TEAM_RANKING_HOOKS::score_top_player_list(PTRARRAY& list, int32_t, int32_t)
{
    clear_scores(list);
}

void TEAM_RANKING_HOOKS::sort_prospect_list(PTRARRAY& list, int32_t, int32_t)
{
    clear_scores(list);
}

bool TEAM_RANKING_HOOKS::ranks_codes_alike(int32_t code_a, int32_t code_b)
{
    return code_a == code_b;
}

int32_t TEAM_RANKING_HOOKS::get_oldest_prospect_age()
{
    // No age exceeds this limit, so filtering by it drops nobody.
    return std::numeric_limits<int32_t>::max();
}

bool TEAM_RANKING_HOOKS::get_team_contract_offer(TEAM* team, PLAYER* player, int32_t* first_year_salary,
                                                 bool* affordable)
{
    if (team == nullptr || player == nullptr)
        return false;
    // The offer the club would make him now; without a league to measure it there is none.
    const CONTRACT_OFFER offer = player->make_contract_offer_for_team(team->team_id);
    // Leaves before either output is written, so on false the caller's values stand unchanged.
    if (offer.get_years() <= 0)
        return false;
    if (first_year_salary != nullptr)
        *first_year_salary = offer.get_salary(0);
    // An offer beyond the club's means still answers true; only this flag tells.
    if (affordable != nullptr)
        *affordable = team->can_afford_contract(offer);
    return true;
}

void install_team_ranking_hooks(TEAM_RANKING_HOOKS* hooks)
{
    installed_ranking_hooks = hooks != nullptr ? hooks : &default_ranking_hooks;
}

TEAM_RANKING_HOOKS* get_team_ranking_hooks()
{
    return installed_ranking_hooks;
}
