#pragma once
// The positional strength overviews of a league: for the eleven positions (catcher to
// closer, no designated hitter) every team's strength now, in its farm system and both
// together, with its best player and best prospect there and its place in the league.
// One view has a box per position, the other a box per team; both are streamed.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/kwel_string.h"

class LEAGUE;
class TEAM;

// Every team's strength of a league at the eleven positions (catcher to closer, no
// designated hitter) in the three modes: now, in the farm system, both together.
struct LEAGUE_POSITION_STRENGTHS
{
    static constexpr int32_t POSITIONS[] = {2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13};
    static constexpr int32_t POSITION_COUNT = 11;
    static constexpr int32_t MODES = 3;
    int32_t league_id = 0;
    int64_t run_serial = 0;
    std::vector<TEAM*> teams;
    // [position index][mode][team]
    std::vector<double> values[POSITION_COUNT][MODES];
};

// The league's table: within a report run worked out once per league and kept for the
// run's other pages of that league, outside a run worked out anew for each call. The
// answer stays valid until the next call.
const LEAGUE_POSITION_STRENGTHS& get_league_position_strengths(LEAGUE& league);
// Counts for the benchmarks: tables worked out.
int64_t get_league_position_strengths_computed();

// league_<id>_positional_strength_overview_positions.html. With show_progress a
// progress bar of its own (one step per box) keeps the window alive; the report run
// passes false, as its own bar is open.
KWEL_STRING make_league_positional_strength_overview_positions(int32_t league_id, bool show_progress = true);
// league_<id>_positional_strength_overview_teams.html
KWEL_STRING make_league_positional_strength_overview_teams(int32_t league_id, bool show_progress = true);
// "1st", or "Tied for 2nd" when another strength equals this one.
KWEL_STRING get_strength_rank_text(const double* strengths, int32_t count, int32_t index);
