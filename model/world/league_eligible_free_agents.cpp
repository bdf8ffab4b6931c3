// The league's list of free agents who may sign now. The daily signing step fills it
// once and every club's computer general manager reads it, so no club walks the whole
// player list on its own.
#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "model/database/database.h"
#include "model/players/player.h"
#include "model/teams/team_gm_lists.h"
#include "model/world/league.h"

namespace league_eligible_free_agents_impl
{
// The tests of a free agent that do not ask the league.
bool may_sign_somewhere(const PLAYER* player)
{
    return player != nullptr && player->free_agent && !player->retired && !player->is_deleted() &&
           !player->temporary_player && !player->draft_eligible && !player->hidden &&
           player->free_agent_wait_days == 0 && !player->injury_career_ending;
}

} // namespace league_eligible_free_agents_impl

void LEAGUE::collect_free_agent_candidates(std::vector<PLAYER*>* candidates)
{
    candidates->clear();
    if (db == nullptr)
        return;
    // Most players are under contract: whether he is free is asked first, from the part
    // of the record it shares with the retired flag, so that the other parts of a player
    // under contract are never fetched (the tests only read, so their order is free).
    constexpr int32_t AHEAD = 16;
    const int32_t count = db->active_players.count;
    for (int32_t i = 0; i < count; ++i)
    {
        if (i + AHEAD < count)
            if (const PLAYER* ahead = static_cast<const PLAYER*>(db->active_players.items[i + AHEAD]))
                __builtin_prefetch(&ahead->free_agent);
        PLAYER* player = static_cast<PLAYER*>(db->active_players.items[i]);
        if (league_eligible_free_agents_impl::may_sign_somewhere(player))
            candidates->push_back(player);
    }
}

void LEAGUE::get_eligible_free_agents(PTRARRAY* list)
{
    std::vector<PLAYER*> candidates;
    collect_free_agent_candidates(&candidates);
    get_eligible_free_agents(list, candidates);
}

void LEAGUE::get_eligible_free_agents(PTRARRAY* list, const std::vector<PLAYER*>& candidates)
{
    if (list == nullptr)
        list = &free_agents;
    if (list == &free_agents)
        ++free_agent_list_fills;
    list->clear();
    if (db == nullptr)
        return;
    // Each player with his order as one number (his value above his id), read while he is
    // at hand: the sort then reads no player record. Retired and deleted players never
    // sign: the active players are enough, and the list's order is the sort's alone
    // (values, then ids), whatever order they come in.
    std::vector<std::pair<int64_t, PLAYER*>> eligible;
    for (PLAYER* player : candidates)
    {
        if (!player->may_sign_with_league(league_id) || !is_player_allowed(player->id, 0, false))
            continue;
        player->best_position_work = player->get_best_position();
        eligible.emplace_back(team_gm_lists::best_first_key(player->values.overall_value, player->id),
                              player);
    }
    std::sort(eligible.begin(), eligible.end(),
              [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [key, player] : eligible)
        list->add(player);
}
