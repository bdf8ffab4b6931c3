// Spring training standings: counted from the spring training games of the schedule
// and kept in the teams' scratch fields, so the regular season's standings stay as
// they are while the spring page shows its own table.
#include "model/database/database.h"
#include "model/teams/team.h"
#include "model/teams/team_comparators.h"
#include "model/world/division.h"
#include "model/world/league.h"
#include "model/world/sub_league.h"
#include "platform/ptrarray.h"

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
    PTRARRAY teams;
    for (int32_t k = 0; k < division->teams.count; ++k)
    {
        TEAM* team = db->get_team(division->get_team_id(k));
        if (team == nullptr)
            continue;
        team->sort_value = get_spring_record(team).pct;
        teams.add(team);
    }
    teams.sort(&compare_teams_by_sort_value, 0);
    if (teams.count < 2)
        return;
    const auto team_at = [&teams](int32_t i) { return static_cast<TEAM*>(teams.items[i]); };
    const TEAM_RECORD reference = get_spring_record(team_at(0));
    team_at(0)->sort_value2 = 0.0;
    for (int32_t i = 1; i < teams.count; ++i)
    {
        const TEAM_RECORD record = get_spring_record(team_at(i));
        team_at(i)->sort_value2 =
            static_cast<double>(reference.w - record.w) + 0.5 * static_cast<double>(record.g - reference.g);
    }
    teams.sort(&compare_teams_by_sort_value2, 1);
    // A team with a lower percentage but a better win-loss difference (fewer games)
    // would otherwise stand below zero games behind.
    const double lowest = team_at(0)->sort_value2;
    if (lowest < 0.0)
        for (int32_t i = 0; i < teams.count; ++i)
            team_at(i)->sort_value2 -= lowest;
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
