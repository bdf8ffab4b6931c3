#pragma once
// A new player of the database on a club's roster (the club is his organisation), the
// active-player list rebuilt.
#include "model/database/database.h"
#include "model/players/player.h"
#include "model/teams/team.h"

namespace roster_player_fixture
{
inline PLAYER* add_roster_player(DATABASE& database, TEAM& team, int32_t league_id)
{
    auto* player = new PLAYER();
    database.add_player(player);
    player->assign_to_team(team.team_id, team.team_id, league_id);
    for (int32_t& slot : team.roster)
        if (slot == 0)
        {
            slot = player->id;
            break;
        }
    database.rebuild_active_players();
    return player;
}
} // namespace roster_player_fixture
