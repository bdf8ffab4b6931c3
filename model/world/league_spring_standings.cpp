// Spring training standings: counted from the spring training games of the schedule
// and kept in the teams' scratch fields, so the regular season's standings stay as
// they are while the spring page shows its own table.
#include <algorithm>
#include <vector>

#include "model/database/database.h"
#include "model/world/division.h"
#include "model/world/league.h"
#include "model/world/sub_league.h"
#include "model/teams/team.h"

namespace league_spring_standings_impl
{
constexpr int32_t GAME_TYPE_SPRING = 2;
constexpr int32_t SPLIT_ALL_GAMES = 0;
constexpr int32_t ANY_OPPONENT = 0;

TEAM_RECORD get_spring_record(const TEAM* team)
{
    TEAM_RECORD record;
    team->compute_record_split(&record, GAME_TYPE_SPRING, SPLIT_ALL_GAMES, ANY_OPPONENT);
    return record;
}

void compute_division(const DIVISION* division)
{
    std::vector<TEAM*> teams;
    for (int32_t k = 0; k < division->teams.count; ++k)
    {
        TEAM* team = db->get_team(division->get_team_id(k));
        if (team == nullptr)
            continue;
        team->sort_value = get_spring_record(team).pct;
        teams.push_back(team);
    }
    std::stable_sort(teams.begin(), teams.end(),
                     [](const TEAM* a, const TEAM* b) { return a->sort_value > b->sort_value; });
    if (teams.size() < 2)
        return;
    const TEAM_RECORD reference = get_spring_record(teams[0]);
    teams[0]->spring_gb = 0.0;
    for (size_t i = 1; i < teams.size(); ++i)
    {
        const TEAM_RECORD record = get_spring_record(teams[i]);
        teams[i]->spring_gb =
            static_cast<double>(reference.w - record.w) + 0.5 * static_cast<double>(record.g - reference.g);
    }
    std::stable_sort(teams.begin(), teams.end(),
                     [](const TEAM* a, const TEAM* b) { return a->spring_gb < b->spring_gb; });
    // A team with a lower percentage but a better win-loss difference (fewer games)
    // would otherwise stand below zero games behind.
    const double lowest = teams[0]->spring_gb;
    if (lowest < 0.0)
        for (TEAM* team : teams)
            team->spring_gb -= lowest;
}
} // namespace league_spring_standings_impl

void LEAGUE::compute_spring_standings()
{
    if (db == nullptr)
        return;
    for (int32_t i = 0; i < sub_leagues.count; ++i)
    {
        const SUB_LEAGUE* sub_league = get_sub_league(i);
        for (int32_t j = 0; sub_league != nullptr && j < sub_league->divisions.count; ++j)
        {
            const DIVISION* division = sub_league->get_division(j);
            if (division != nullptr)
                league_spring_standings_impl::compute_division(division);
        }
    }
}
