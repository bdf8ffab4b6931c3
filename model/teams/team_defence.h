#pragma once
// The search for the best defence of a depth chart: the starters other than the
// catcher spread over first base .. the last position (right field, or the designated
// hitter), one player a position. The sum of the weighted ratings at first base ..
// right field decides; among equal sums the one met first when the players are taken
// in order and positions tried in rising order wins, exactly as if every assignment
// were tried.
#include <cstdint>

constexpr int32_t TEAM_DEFENCE_MAX_PLAYERS = 8; // first base .. designated hitter

struct TEAM_DEFENCE_PROBLEM
{
    int32_t count = 0;         // players, 1..TEAM_DEFENCE_MAX_PLAYERS
    int32_t last_position = 9; // 9 right field, 10 the designated hitter
    // By player and position code (3..10): the weighted rating the position adds to the
    // sum, and whether the player may take it.
    int32_t weighted[TEAM_DEFENCE_MAX_PLAYERS][11] = {};
    bool allowed[TEAM_DEFENCE_MAX_PLAYERS][11] = {};
};

// round_to_long(weight x rating) for first base .. right field, 0 elsewhere. A third
// baseman's glove counts most, a first baseman's least.
int32_t weigh_defence_rating(int32_t position, int32_t rating);

// The players taken in order, positions tried in rising order: writes the best
// assignment (a position per player) and answers its sum; -1 and nothing written when
// no assignment is allowed or the problem is malformed.
int32_t optimize_defence(const TEAM_DEFENCE_PROBLEM& problem, int32_t* assignment);

// The club charts' kept reads (each player's position ratings, each chart's last
// defence search) all dropped: the next builds read everything afresh. The kept reads
// answer exactly what a fresh read would; tests call this to compare the two.
void forget_kept_depth_chart_reads();
