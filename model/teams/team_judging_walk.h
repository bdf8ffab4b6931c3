#pragma once
// The signing passes judge a whole list of players in a row, and a judgement mostly
// finds its kept answer and waits on memory alone: first the player's record, then
// (from his id) which coach holds which of his kept places, then the judge's own place.
// Each is asked for some players before it is read, so the waits overlap.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/teams/team_judged_values.h"

class COACH;
class PLAYER;

namespace team_judging_walk
{
inline void ask_ahead(const COACH* coach, int32_t coach_id, const std::vector<PLAYER*>& players, size_t i)
{
    constexpr size_t RECORD_AHEAD = 12;
    constexpr size_t OWNERS_AHEAD = 8;
    constexpr size_t PLACE_AHEAD = 4;
    const auto ahead = [&](size_t at) -> const PLAYER*
    { return at < players.size() ? players[at] : nullptr; };
    prefetch_judged_player(ahead(i + RECORD_AHEAD));
    prefetch_judgement_owners(ahead(i + OWNERS_AHEAD));
    prefetch_judgement_by(coach, coach_id, ahead(i + PLACE_AHEAD));
}
} // namespace team_judging_walk
