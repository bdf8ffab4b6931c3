/*
 * Looks up both teams in the database and sorts the pairing by sub-league first, then by division.
 */
#include "season/engine/matchup.h"

#include "model/database/database.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "platform/app_hooks.h"

void MATCHUP::set_type(const LEAGUE* league, bool interleague)
{
    const TEAM* first = db != nullptr ? db->get_team(first_team_id) : nullptr;
    const TEAM* second = db != nullptr ? db->get_team(second_team_id) : nullptr;
    // A missing database or league ends here too, with the same message as an unknown team.
    if (first == nullptr || second == nullptr || league == nullptr)
    {
        error_msgbox("MATCHUP::set_type - invalid team id");
        return;
    }
    // Tested after the lookup, so an unknown id paired with itself is reported, not typed.
    if (first_team_id == second_team_id)
    {
        type = MATCHUP_SAME_TEAM;
        return;
    }
    const int32_t first_division = league->get_division_of_team(first_team_id, first->sub_league_id);
    const int32_t second_division = league->get_division_of_team(second_team_id, second->sub_league_id);
    const bool same_sub_league = first->sub_league_id == second->sub_league_id;
    // Must precede the plain sub-league test, which would catch these pairs: division 1 of
    // sub-leagues 0 and 1 is parallel with interleague play, otherwise just another sub-league.
    if (interleague && !same_sub_league && first_division == second_division)
        type = MATCHUP_PARALLEL_DIVISION;
    else if (!same_sub_league)
        type = MATCHUP_OTHER_SUB_LEAGUE;
    else
        type = first_division == second_division ? MATCHUP_SAME_DIVISION : MATCHUP_OTHER_DIVISION;
}
