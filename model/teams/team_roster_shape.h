#pragma once
// The computer's model of a roster of N places: two catchers, one player at each other
// fielding position, a designated hitter where the sub-league uses one, the league's
// rotation, relievers by the league's use of relievers and pitcher endurance, and the
// extra infielders and outfielders that fill the rest.
#include <cstdint>

class LEAGUE;

struct TEAM_ROSTER_SHAPE
{
    int32_t at_position[10] = {}; // places by position 2..9 (0 and 1 unused)
    int32_t designated_hitters = 0;
    int32_t starters = 0;
    int32_t relievers = 0;
    int32_t extra_infielders = 0;
    int32_t extra_outfielders = 0;
};

// The shape for `size` places. The reliever reduction starts when the league's use of
// relievers is at most `reliever_threshold`, from `reduction_base` less that use. The
// active-roster moves and roster cuts use (0, 1); the spread over the affiliates (1, 2).
TEAM_ROSTER_SHAPE make_roster_shape(const LEAGUE* league, int32_t size, bool designated_hitter,
                                    int32_t reliever_threshold, int32_t reduction_base);
