// Whether a career is of Hall of Fame calibre by the league's own thresholds.
#include <cstdint>

#include "model/players/player.h"
#include "model/world/hall_of_fame_totals_scope.h"
#include "model/world/league.h"

// Each threshold is tested alone and the first one beaten settles the answer. A threshold of 0
// switches its test off, and equalling one is not enough: with hof_hits at 3000, 3000 hits fail
// and 3001 pass.
bool LEAGUE::meets_hall_of_fame_standards(PLAYER* player) const
{
    if (player == nullptr || parent_league_id > 0 || !has_played_in_league_for_hall_of_fame(*player, league_id))
        return false;
    // Must run before the tests, which read the player's own working totals.
    total_hall_of_fame_career(*player, league_id);
    const BATTING_STATS& b = player->batting_stats;
    const PITCHING_STATS& p = player->pitching_stats;
    if (hof_vorp > 0 && (b.vorp > hof_vorp || p.vorp > hof_vorp))
        return true;
    if (hof_homeruns > 0 && b.hr > hof_homeruns)
        return true;
    if (hof_hits > 0 && b.h > hof_hits)
        return true;
    if (hof_avg > 0.0 && b.avg > hof_avg && b.h > hof_avg_hits)
        return true;
    if (hof_wins > 0 && p.w > hof_wins)
        return true;
    if (hof_saves > 0 && p.s > hof_saves)
        return true;
    // Reversed test: a lower ERA is better.
    return hof_era > 0.0 && p.era < hof_era && p.w > hof_era_wins;
}
