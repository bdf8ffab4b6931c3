/*
 * Keeps one program-wide look-up that an install replaces whole and a reset empties, so asking for
 * a league's games before an install or after a reset yields 0.
 */
#include "model/players/statistics_league_lookup.h"

namespace statistics_league_lookup_impl
{
STATISTICS_LEAGUE_LOOKUP installed;
} // namespace statistics_league_lookup_impl

void install_statistics_league_lookup(const STATISTICS_LEAGUE_LOOKUP& lookup)
{
    statistics_league_lookup_impl::installed = lookup;
}

void reset_statistics_league_lookup()
{
    statistics_league_lookup_impl::installed = STATISTICS_LEAGUE_LOOKUP{};
}

int32_t get_statistics_games_per_team(int32_t league_id)
{
    auto lookup = statistics_league_lookup_impl::installed.get_games_per_team;
    return lookup ? lookup(league_id) : 0;
}
