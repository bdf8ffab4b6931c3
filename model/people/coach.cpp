#include "model/people/coach.h"

#include "model/database/database.h"
#include "model/world/league.h"
#include "model/teams/team.h"
#include "model/teams/team_history.h"

COACH::COACH()
{
    person_type = PERSON_TYPE_STAFF;
}

COACH::~COACH()
{
    free_history_seasons(&history);
}

TEAM_HISTORY* COACH::find_or_add_history(int32_t team_id, int32_t year, bool create)
{
    bool has_year = false;
    if (TEAM_HISTORY* season = find_history_season(history, team_id, year, &has_year))
        return season;
    if (!create)
        return nullptr;
    const TEAM* team = team_id != 0 && db != nullptr ? db->get_team(team_id) : nullptr;
    TEAM_HISTORY* season = add_history_season(&history, team_id, year, team);
    // A second club in the same year is not a further year of experience.
    if (season != nullptr && !has_year && experience < UINT8_MAX)
        ++experience;
    return season;
}
