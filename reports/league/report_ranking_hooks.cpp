/*
 * Passes ranking calls on to the league reports' own functions. In the two list methods the
 * leading :: picks the free function of the same name; without it the method would call itself
 * without end.
 */
#include "reports/league/report_ranking_hooks.h"

#include "reports/league/player_rankings.h"

void REPORT_RANKING_HOOKS::score_top_player_list(PTRARRAY& list, int32_t season_year, int32_t code)
{
    ::score_top_player_list(list, season_year, code);
}

void REPORT_RANKING_HOOKS::sort_prospect_list(PTRARRAY& list, int32_t season_year, int32_t code)
{
    ::sort_prospect_list(list, season_year, code);
}

bool REPORT_RANKING_HOOKS::ranks_codes_alike(int32_t code_a, int32_t code_b)
{
    return ::ranks_roles_alike(code_a, code_b);
}

int32_t REPORT_RANKING_HOOKS::get_oldest_prospect_age()
{
    return OLDEST_PROSPECT_AGE;
}

void install_report_ranking_hooks()
{
    // Static, so the address handed over stays valid after this function returns.
    static REPORT_RANKING_HOOKS hooks;
    install_team_ranking_hooks(&hooks);
}
