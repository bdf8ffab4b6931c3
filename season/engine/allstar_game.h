#pragma once
// A league's all-star game: two extra teams of the league (one per sub-league, or per
// half of the divisions of a league of one sub-league) play it as a scheduled game of
// type 4 on the league's allstar_date in the park of a team of the home side. Their
// players stay on their own clubs and are only listed on the all-star rosters.
//
// A league of exactly one sub-league with an odd number of divisions cannot be split
// into two sides: every routine here then clears the league's allstar_game and stops.
#include <cstdint>

class DATABASE;
class LEAGUE;

// Players chosen for each all-star team.
constexpr int32_t ALLSTAR_ROSTER_SIZE = 28;

// Makes both all-star teams (appended to the database, the open game's when null) and
// stores their ids.
void create_allstar_teams(LEAGUE& league, DATABASE* database = nullptr);
// Puts the all-star game into the world's schedule on allstar_date, replacing the
// league's existing one (whose sides are swapped).
void schedule_allstar_game(LEAGUE& league);
// Replaces the league's two all-star events (the teams announced two days before, the
// game itself) and schedules the game.
void make_allstar_game_events(LEAGUE& league);
// Fills both all-star teams from this season's statistics; with announce the players
// get their award and the selection goes to the news and the league's selection texts.
void select_allstars(LEAGUE& league, bool announce);

// Has the database check (after loading, before saving) make the all-star pair of a
// league that lacks one: wraps the persistence hooks installed now, passing every
// other service on to them. Answers the hooks it wraps; install false puts them back.
class DATABASE_PERSISTENCE_HOOKS;
DATABASE_PERSISTENCE_HOOKS* install_allstar_team_check(bool install);
