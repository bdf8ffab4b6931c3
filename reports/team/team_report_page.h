#pragma once
// A team's home page on the report site, "team_<id>.html": its news, leaders, links,
// division standings, records by situation and month, statistics with their ranks in the
// sub-league, affiliates, injured players, lineups and pitching staff. Main thread only.
#include <cstdint>
#include <vector>

#include "platform/kwel_string.h"
#include "reports/frame/home_page_boxes.h"

class TEAM;

// Writes the page and answers its file name, also when the team does not exist (then
// nothing is written).
KWEL_STRING make_team_report(int32_t team_id);

// --- the page's parts, exposed for their tables of cases ---
std::vector<LINK_PAIR> get_team_home_page_links(const TEAM* team);
// "Team Information": the records by situation and by month.
KWEL_STRING get_team_record_box(const TEAM* team);
// "Team Batting Stats & Rankings" (batting) or "Team Pitching Stats & Rankings".
KWEL_STRING get_team_rankings_box(const TEAM* team, bool batting);
// The injured players (empty when none), the four lineups and the pitching staff.
KWEL_STRING get_team_injuries_table(TEAM* team);
KWEL_STRING get_team_lineups_table(TEAM* team);
KWEL_STRING get_team_pitching_staff_table(TEAM* team);
