// The players a league's waiver wire lists: the day's waivers leave it so, the next
// morning's claims walk it, and a game opened again fills it the same way, since the
// list itself is not saved.
#include "model/teams/team.h"
#include "model/players/player.h"
#include "model/world/league.h"
#include "platform/ptrarray.h"

void LEAGUE::get_waiver_wire_players(PTRARRAY* list)
{
    if (list == nullptr || rules_waiver_period_length == 0)
        return;
    list->clear();
    PTRARRAY teams(32);
    get_teams(&teams);
    for (int32_t t = 0; t < teams.count; ++t)
    {
        TEAM* team = static_cast<TEAM*>(teams.items[t]);
        if (team == nullptr)
            continue;
        team->build_organization_player_list();
        for (int32_t i = 0; i < team->player_list.count; ++i)
            if (PLAYER* player = static_cast<PLAYER*>(team->player_list.items[i]);
                player != nullptr && player->is_on_waivers != 0 && player->days_on_waivers_left != 0)
                list->add(player);
    }
}
