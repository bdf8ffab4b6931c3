#pragma once
// A player's yearly lines of one league's season (the season split and the lines of no
// split), kept on the player while his lists keep their layout. A game's set-up totals
// the season of every active player: a walk of his lists would pass his split lines and
// stop at last year's only to add the one or two lines that count, every game. The lines
// are kept as they were found, not their counts, so a total taken from them is the one
// the walk would give. Main thread only.
#include <cstdint>

class PLAYER;

// At most this many lines are kept for one season; a player with more is walked.
constexpr int32_t KEPT_SEASON_LINES_MOST = 2;

// His season in the league into his working batting (pitching) totals: what
// total_batting_stats_this_season(league_id, 0, 0, 1, -1) leaves there.
void total_batting_season_in_league(PLAYER& player, int32_t league_id);
void total_pitching_season_in_league(PLAYER& player, int32_t league_id);
// Both, as the two in that order leave them, his kept lines looked up once.
void total_season_in_league(PLAYER& player, int32_t league_id);
// Lines kept from walks and walks made since the program started, and totals copied
// from the last ones made of the same lines (for the tests).
struct KEPT_SEASON_LINES_COUNTS
{
    int64_t kept = 0;
    int64_t walked = 0;
    int64_t totals_kept = 0;
};
KEPT_SEASON_LINES_COUNTS& kept_season_lines_counts();
// Forgets every kept list (tests).
void forget_kept_season_lines();
