#pragma once
// The small blocks home pages place beside their news: a compact standings box (team,
// W, L, PCT, GB per division) and a leaders box of one statistic (the leader with his
// picture, then up to four more lines with ranks and ties). Each answers text for a
// placeholder of the caller's page and writes no file. Main thread only.
#include <cstdint>

#include "platform/kwel_string.h"

// The standings of one sub-league, every division in the league's order; empty for an
// unknown league or a sub-league index out of range or empty.
void add_league_standings_box(int32_t league_id, int32_t sub_league_index, KWEL_STRING& result);
// The standings of the team's own division.
void add_team_standings_box(int32_t team_id, KWEL_STRING& result);
// The leaders of one category (0 AVG, 1 HR, 2 RBI, 3 W, 4 ERA, 5 K) of the league (flag
// set, id a league id) or of the team (id a team id); empty for another category, an
// unknown league or team (with an error box) or a list without players.
void get_leader_box(bool league_box, int32_t id, int32_t category, KWEL_STRING& result);
// While held (a report run, in which the world stands still), each league's leader list
// of a category is built once and every box of the league takes it from there. Holds
// nest; each start and end forgets the lists.
void hold_leader_lists(bool hold);
