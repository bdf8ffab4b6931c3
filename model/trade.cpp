/*
 * Sets a trade's two teams and scans both sides' fixed player slots for an id.
 */
#include "model/trade.h"

TRADE::TRADE(int32_t first_team_id, int32_t second_team_id) : team_ids{first_team_id, second_team_id} {}

bool TRADE::lists_player(int32_t player_id) const
{
    // Unfilled slots hold 0, so pass a real player id.
    for (const auto& side : player_ids)
        for (int32_t id : side)
            if (id == player_id)
                return true;
    return false;
}
