#pragma once
// The league's free agents pages: league_<id>_free_agents_report_<type>.html (the players
// a club of the league could sign now) and league_<id>_upcoming_free_agents_report_<type>
// .html (the organisations' players whose contracts run out this season, with the minor
// league free agents where the league has them). Type 0 batting, 1 pitching, 2 fielding
// ratings, 3 fielding ratings by position; -1 writes the batting page.
#include <cstdint>

#include "platform/kwel_string.h"

class LEAGUE;
class PLAYER;
class PTRARRAY;

// Writes the page and answers its file name in every case.
KWEL_STRING make_league_free_agents_report(int32_t league_id, int32_t scout_id, int32_t upcoming, int32_t type);

// The upcoming free agents of the league's organisations in the league's team order;
// with minor_league set, beside each the mark of a minor league free agent (the same
// index). Nothing of a player is changed.
void get_league_upcoming_free_agents(LEAGUE* league, PTRARRAY* players, PTRARRAY* minor_league);

// The league's eligible free agents as LEAGUE::get_eligible_free_agents lists them, each
// left with his best position; while the tables are held, from the list the league's
// pages took (the run's player pages list the free agents of every league again).
void list_league_eligible_free_agents(LEAGUE* league, PTRARRAY* all);

// A report run writes the free agents' pages of every league, and the leagues of a world
// mostly share their free agents: held, the rows of a table are made once for each list
// of players, format and scout, and the other leagues' pages take them as made; each
// league's eligible free agents are listed once for its pages (again when a player comes
// or goes). Released (and outside a run), each page makes its rows and its list. The
// world must not change while held.
void hold_free_agent_tables(bool hold);
