/*
 * Keeps for each team the list positions of its games, so they needn't be searched for again. The
 * table is indexed directly by team id and is rebuilt when the list's storage or length differs
 * from the last pass.
 */
#include "model/world/schedule_team_index.h"

#include <cstddef>

#include "model/world/scheduled_game.h"
#include "platform/ptrarray.h"

namespace schedule_team_index_impl
{
// Team ids are slots + 1 in the database's list; a larger one is no club of this game.
constexpr int32_t MOST_TEAM_IDS = 1 << 20;
} // namespace schedule_team_index_impl

const std::vector<int32_t>* SCHEDULE_TEAM_INDEX::get_positions(const PTRARRAY& games, int32_t team_id)
{
    using schedule_team_index_impl::MOST_TEAM_IDS;
    // Null means the id can't be a team, while a valid team without games gets an empty vector.
    if (team_id <= 0 || team_id >= MOST_TEAM_IDS)
        return nullptr;
    if (!built || storage != static_cast<const void*>(games.items) || count != games.count)
        build(games);
    // Static, so the returned pointer outlives the call.
    static const std::vector<int32_t> none;
    const auto slot = static_cast<size_t>(team_id);
    return slot < by_team.size() ? &by_team[slot] : &none;
}

void SCHEDULE_TEAM_INDEX::build(const PTRARRAY& games)
{
    using schedule_team_index_impl::MOST_TEAM_IDS;
    // Clearing keeps each vector's memory for the next fill.
    for (std::vector<int32_t>& positions : by_team)
        positions.clear();
    const auto note = [this](int32_t team, int32_t position)
    {
        if (team <= 0 || team >= MOST_TEAM_IDS)
            return;
        const auto slot = static_cast<size_t>(team);
        // Grows the table only as far as the highest id seen; ids in between get empty vectors.
        if (slot >= by_team.size())
            by_team.resize(slot + 1);
        by_team[slot].push_back(position);
    };
    for (int32_t i = 0; i < games.count; ++i)
    {
        const auto* game = static_cast<const SCHEDULED_GAME*>(games.items[i]);
        if (game == nullptr)
            continue;
        note(game->home_team, i);
        // A game naming the same team twice is noted once, which keeps each team's positions
        // strictly ascending.
        if (game->away_team != game->home_team)
            note(game->away_team, i);
    }
    storage = static_cast<const void*>(games.items);
    count = games.count;
    built = true;
    ++passes;
}
