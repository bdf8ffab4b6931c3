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
class PLAYER;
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
    // Within a run the league overviews' place texts (get_strength_rank_text) of the
    // values, worked out with them; empty outside a run.
    std::vector<std::string> rank_texts[POSITION_COUNT][MODES];
};

// The league's table: within a report run worked out once per league and kept for the
// run's other pages of that league, outside a run worked out anew for each call. The
// answer stays valid until the next call.
const LEAGUE_POSITION_STRENGTHS& get_league_position_strengths(LEAGUE& league);
// Counts for the benchmarks: tables worked out.
int64_t get_league_position_strengths_computed();

// The team's best player (mode 0) or best prospect (mode 1) at the position or role as
// TEAM::build_sorted_player_list finds him, with his page's file name and his linked full
// name; player null when the team has none. Within a report run found once for each team,
// mode and code (the league's two overviews and the team's own page show the same man),
// outside a run found anew for each call.
struct TEAM_STRENGTH_LEADER
{
    const PLAYER* player = nullptr;
    std::string file;
    std::string link;
};
const TEAM_STRENGTH_LEADER& get_team_strength_leader(TEAM& team, int32_t mode, int32_t code);

// league_<id>_positional_strength_overview_positions.html. With show_progress a
// progress bar of its own (one step per box) keeps the window alive; the report run
// passes false, as its own bar is open.
KWEL_STRING make_league_positional_strength_overview_positions(int32_t league_id, bool show_progress = true);
// league_<id>_positional_strength_overview_teams.html
KWEL_STRING make_league_positional_strength_overview_teams(int32_t league_id, bool show_progress = true);
// "1st", or "Tied for 2nd" when another strength equals this one.
KWEL_STRING get_strength_rank_text(const double* strengths, int32_t count, int32_t index);
