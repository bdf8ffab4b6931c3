// What each owner expects of the season, set on opening day: the clubs of a sub-league
// are ranked by last season's record, their payroll and their roster's strength, and
// the rank sets the expectation, raised for last season's playoff clubs.
#include <cstdint>

#include "model/database/game_result.h"
#include "model/teams/team.h"
#include "model/teams/team_comparators.h"
#include "model/world/league.h"
#include "model/world/league_news_hooks.h"
#include "platform/ptrarray.h"

namespace league_owner_expectations_impl
{
constexpr int32_t MISSED_PLAYOFFS = 0, MADE_PLAYOFFS = 1, WON_PLAYOFFS = 2;

// Points n - d for the club at place d of the ranking by sort_key; none without a key.
void award_ranking_points(PTRARRAY& teams)
{
    teams.sort(&compare_teams_by_sort_key, 0);
    const int32_t n = teams.count;
    for (int32_t d = 0; d < n; ++d)
    {
        TEAM* team = static_cast<TEAM*>(teams.items[d]);
        if (team->sort_key > 0)
            team->sort_value += n - d;
    }
}
} // namespace league_owner_expectations_impl

int16_t get_owner_expectation_for_rank(int32_t index, int32_t count, int32_t last_playoff_result)
{
    using namespace league_owner_expectations_impl;
    const int32_t x = count > 0 ? 100 * index / count : 0;
    int16_t expectation = x < 10 ? 5 : x < 30 ? 4 : x < 60 ? 3 : x < 90 ? 2 : 1;
    if (expectation <= 2 && last_playoff_result == MADE_PLAYOFFS)
        ++expectation;
    if (expectation <= 2 && last_playoff_result == WON_PLAYOFFS)
        expectation = static_cast<int16_t>(expectation + 2);
    return expectation;
}

void LEAGUE::set_owner_expectations()
{
    using namespace league_owner_expectations_impl;
    PTRARRAY teams{32};
    for (int32_t s = 0; s < sub_leagues.count; ++s)
    {
        get_sub_league_team_list(&teams, s);
        const int32_t n = teams.count;
        for (int32_t i = 0; i < n; ++i)
        {
            TEAM* team = static_cast<TEAM*>(teams.items[i]);
            team->sort_value = 0.0;
            team->sort_key = team->compute_last_season_pct();
            for (int32_t r = 0; r < team->game_results.count; ++r)
                delete static_cast<GAME_RESULT*>(team->game_results.items[r]);
            team->game_results.clear();
        }
        award_ranking_points(teams);
        for (int32_t i = 0; i < n; ++i)
            static_cast<TEAM*>(teams.items[i])->sort_key = static_cast<TEAM*>(teams.items[i])->compute_payroll(true);
        award_ranking_points(teams);
        for (int32_t i = 0; i < n; ++i)
            static_cast<TEAM*>(teams.items[i])->sort_key =
                static_cast<TEAM*>(teams.items[i])->compute_roster_strength();
        award_ranking_points(teams);
        teams.sort(&compare_teams_by_sort_value, 0);
        for (int32_t i = 0; i < n; ++i)
        {
            TEAM* team = static_cast<TEAM*>(teams.items[i]);
            team->finances.owner_expectation =
                get_owner_expectation_for_rank(i, n, team->get_last_season_playoff_result());
            if (team->human_team)
                league_news_hooks().post_owner_expectation_message(team);
        }
    }
}
