#pragma once
// The team part of a league's history section: the frame every team page shares (the
// menu of the league's teams, the team's sub-menu, the title block), the league's list
// of franchises and a team's year-by-year index.
#include <cstdint>

class DATA_FILE;
class LEAGUE;
class TEAM;

// Team page kinds 1 to 10 of the sub-menu; report name and caption, empty outside.
const char* get_team_page_report(int32_t kind);
const char* get_team_page_caption(int32_t kind);

// The league's teams by name, in lines of at most 20; the current team (may be null)
// unlinked. With a year above 0 every link goes to that team's season page.
void add_team_menu(DATA_FILE* file, const LEAGUE* league, const TEAM* current, int32_t kind, int32_t year);
// The team's pages, the current kind unlinked (0: all linked); the suffix follows the
// report names of the two logs, which only the season page shows.
void add_team_sub_menu(DATA_FILE* file, const LEAGUE* league, const TEAM* team, int32_t kind,
                       const char* suffix, bool with_logs);
void add_team_title(DATA_FILE* file, const TEAM* team, const char* caption, int32_t year);

int make_history_all_teams_index(DATA_FILE* file, int32_t league_id);
int make_history_team_index(DATA_FILE* file, int32_t team_id);
