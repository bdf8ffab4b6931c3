#pragma once
// The few numbers of a player's season a page shows beside his game (a box score's rows
// and notes), totalled alone: a full season total adds some thirty counts of every line
// and works out twenty rates after each, where a box score reads six counts and one rate
// of a side. Each count goes in as the full totals add it (stopping at its type's
// limits, the innings' thirds carried), and the rate is worked out as their derivation
// does after every line, so each number is the one the full total would show.
#include <cstdint>

class PLAYER;
class BATTING_STATS;
class PITCHING_STATS;

struct SHOWN_SEASON_BATTING
{
    int32_t ab = 0;
    int32_t h = 0;
    int32_t d = 0;
    int32_t t = 0;
    int32_t hr = 0;
    int32_t rbi = 0;
    int32_t sb = 0;
    int32_t cs = 0;
    double avg = 0.0;
};
struct SHOWN_SEASON_PITCHING
{
    int32_t ip = 0;
    int32_t ipf = 0;
    int32_t er = 0;
    int32_t w = 0;
    int32_t l = 0;
    int32_t s = 0;
    int32_t hld = 0;
    int32_t bs = 0;
    double era = 0.0;
};

// His season of the league in the split (and the lines of no split), as
// total_batting_stats_this_season(league, 0, 0, split, -1) would show it; his working
// totals are not touched.
SHOWN_SEASON_BATTING total_shown_season_batting(PLAYER& player, int32_t league, int32_t split);
SHOWN_SEASON_PITCHING total_shown_season_pitching(PLAYER& player, int32_t league, int32_t split);
// The same numbers of a full total.
SHOWN_SEASON_BATTING shown_of(const BATTING_STATS& total);
SHOWN_SEASON_PITCHING shown_of(const PITCHING_STATS& total);
