#pragma once
// The head scout's report on the opponent of a series that starts today: a greeting
// that names the series, a word on the opponent's park for a road series, the
// opponent's season (record, place, streak, offence and pitching ranks in its
// sub-league, the record against us), the probable starters of every game and the
// opponent's five best players as our reports grade them. It arrives as personal mail
// without a notice. The recipient is the human manager of the scout's club: the
// current user when he runs it, else the club's human manager; none for a club no
// human runs (in a hot-seat game this depends on who is playing at the time).
#include <cstdint>

class COACH;
class TEAM;

struct SERIES_START
{
    int32_t home_team_id = 0;
    int32_t away_team_id = 0;
    int32_t games = 0;
};

// The series of the team that starts today: its first game today (no spring-training
// game) against another opponent or at another venue than its last game of the past
// ten days, with the games of the same pairing that follow in the next eleven days.
// All zero when no series starts today.
void find_series_starting_today(int32_t team_id, SERIES_START* series);
void post_opponent_report_message(COACH* scout, const SERIES_START& series);
