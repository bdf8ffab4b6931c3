#pragma once
// The columns of the team statistics tabs: heading, width share and the text of a
// record's value; and how a club's line is added into the sub-league's totals (counts
// summed, the shown rates computed from the sums).
#include <string>

class BATTING_STATS;
class FIELDING_STATS;
class PITCHING_STATS;

template <typename RECORD> struct TEAM_STATS_COLUMN
{
    const char* heading;
    int16_t width;
    std::string (*text)(const RECORD& record);
};

void add_team_batting_totals(BATTING_STATS& totals, const BATTING_STATS& line);
void add_team_pitching_totals(PITCHING_STATS& totals, const PITCHING_STATS& line);
void add_team_fielding_totals(FIELDING_STATS& totals, const FIELDING_STATS& line);
