// The all-star teams of a past season emptied for the next one.
#include "model/database/database.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"

// Takes each player off through the all-star team before zeroing his slot; an id that finds no
// team is skipped and the other team is still emptied.
void LEAGUE::clear_allstar_rosters()
{
    if (db == nullptr)
        return;
    for (const int32_t team_id : {allstar_team_id0, allstar_team_id1})
    {
        TEAM* team = db->get_team(team_id);
        if (team == nullptr)
            continue;
        for (int32_t slot = 0; slot < TEAM_ROSTER_SIZE; ++slot)
        {
            if (PLAYER* player = team->roster[slot] != 0 ? db->get_player(team->roster[slot]) : nullptr)
                team->remove_player_from_rosters(player, true, true);
            // Zeroed even when the lookup found no player, so an id without one does not stay
            // behind.
            team->roster[slot] = 0;
            team->active_roster[slot] = 0;
            team->forty_man_roster[slot] = 0;
        }
    }
}
