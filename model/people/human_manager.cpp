#include "model/people/human_manager.h"

#include "model/database/database.h"
#include "model/world/league.h"
#include "model/teams/team.h"
#include "model/teams/team_history.h"

HUMAN_MANAGER::HUMAN_MANAGER()
{
    person_type = PERSON_TYPE_HUMAN_MANAGER;
}

HUMAN_MANAGER::~HUMAN_MANAGER()
{
    free_history_seasons(&history);
}

TEAM_HISTORY* HUMAN_MANAGER::find_or_add_history(int32_t team_id, int32_t year, bool create)
{
    bool has_year = false;
    if (TEAM_HISTORY* season = find_history_season(history, team_id, year, &has_year))
        return season;
    const TEAM* team = create && db != nullptr ? db->get_team(team_id) : nullptr;
    if (team == nullptr)
        return nullptr;
    TEAM_HISTORY* season = add_history_season(&history, team_id, year, team);
    // Changing clubs within a season still counts one season.
    if (season != nullptr && !has_year && seasons_managed < UINT8_MAX)
        ++seasons_managed;
    return season;
}
