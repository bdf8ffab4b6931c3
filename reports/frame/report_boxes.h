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

// The placeholders of the five places of a leaders box of five (the league statistics
// page's and a club's team leaders page's templates name them alike).
struct LEADER_PLACE_NAMES
{
    const char* css_class;
    const char* link_class;
    const char* player_id;
    const char* player_name;
    const char* team_name;
    const char* value;
};
constexpr int32_t LEADER_BOX_PLACES = 5;
constexpr LEADER_PLACE_NAMES LEADER_PLACE_KEYS[LEADER_BOX_PLACES] = {
    {"CLASS1", "LINKCLASS1", "Player_ID1", "Player_Name1", "Team_Name1", "Value1"},
    {"CLASS2", "LINKCLASS2", "Player_ID2", "Player_Name2", "Team_Name2", "Value2"},
    {"CLASS3", "LINKCLASS3", "Player_ID3", "Player_Name3", "Team_Name3", "Value3"},
    {"CLASS4", "LINKCLASS4", "Player_ID4", "Player_Name4", "Team_Name4", "Value4"},
    {"CLASS5", "LINKCLASS5", "Player_ID5", "Player_Name5", "Team_Name5", "Value5"},
};
