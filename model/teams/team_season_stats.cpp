// A club's season statistics and standings emptied for a new season.
#include "model/teams/team.h"

namespace team_season_stats_impl
{
// A fresh record keeps the keys that say whose and which split it is.
template <typename STATS> void clear_keeping_keys(STATS& stats)
{
    const int32_t team = stats.team_id;
    const int32_t league = stats.league_id;
    const uint8_t level = stats.level_id;
    const uint8_t split = stats.split_id;
    stats = STATS();
    stats.team_id = team;
    stats.league_id = league;
    stats.level_id = level;
    stats.split_id = split;
}
} // namespace team_season_stats_impl

void TEAM::clear_team_stats()
{
    using team_season_stats_impl::clear_keeping_keys;
    clear_keeping_keys(batting_stats);
    for (PITCHING_STATS& stats : pitching_stats)
        clear_keeping_keys(stats);
    clear_keeping_keys(fielding_stats);
    record = TEAM_RECORD();
}
