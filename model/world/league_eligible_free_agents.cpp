// The league's list of free agents who may sign now. The daily signing step fills it
// once and every club's computer general manager reads it, so no club walks the whole
// player list on its own.
#include <algorithm>
#include <vector>

#include "model/database/database.h"
#include "model/players/player.h"
#include "model/world/league.h"

void LEAGUE::get_eligible_free_agents(PTRARRAY* list)
{
    if (list == nullptr)
        list = &free_agents;
    if (list == &free_agents)
        ++free_agent_list_fills;
    list->clear();
    if (db == nullptr)
        return;
    std::vector<PLAYER*> eligible;
    // Retired and deleted players never sign: the active players are enough, and the
    // list's order is the sort's alone (values, then ids), whatever order they come in.
    // Most active players are with a club: whether he is free is asked first (the tests
    // only read), and asked some players ahead.
    constexpr int32_t AHEAD = 8;
    const PTRARRAY& active = db->active_players;
    for (int32_t i = 0; i < active.count; ++i)
    {
        if (i + AHEAD < active.count)
            if (const PLAYER* ahead = static_cast<const PLAYER*>(active.items[i + AHEAD]))
                __builtin_prefetch(&ahead->free_agent);
        PLAYER* player = static_cast<PLAYER*>(active.items[i]);
        if (player == nullptr || !player->free_agent || player->is_deleted() || player->retired ||
            player->temporary_player || player->draft_eligible || player->hidden ||
            player->free_agent_wait_days != 0 || player->injury_career_ending)
            continue;
        if (!player->may_sign_with_league(league_id) || !is_player_allowed(player->id, 0, false))
            continue;
        player->best_position_work = player->get_best_position();
        eligible.push_back(player);
    }
    std::sort(eligible.begin(), eligible.end(),
              [](const PLAYER* a, const PLAYER* b)
              {
                  return a->values.overall_value != b->values.overall_value
                             ? a->values.overall_value > b->values.overall_value
                             : a->id > b->id;
              });
    for (PLAYER* player : eligible)
        list->add(player);
}
