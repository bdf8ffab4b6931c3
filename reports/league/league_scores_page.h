#pragma once
// The scores page of a league for one day: a strip of fifteen days with their game
// counts, the day, month and year lists the page's script jumps with, and the day's
// games by sub-league, two a line: line scores with pitchers of record and home runs for
// games played, previews with records and probable starters for the others. And the
// yesterday's and today's games tables the league home page shows.
#include <cstdint>

#include "platform/kwel_string.h"

// league_<id>_scores.html for the world's date when any of year, month and day is 0,
// else league_<id>_scores_YYYY_MM_DD.html (an impossible date shows the world's date
// under the asked name). Answers the name also when nothing could be written.
KWEL_STRING make_league_scores_page(int32_t league_id, int32_t year, int32_t month, int32_t day);
// Yesterday's results of the league as a block of text; empty without games.
void get_yesterdays_games_table(int32_t league_id, KWEL_STRING& out);
// Today's games with their probable starters; empty without games.
void get_todays_games_table(int32_t league_id, KWEL_STRING& out);
// The years the report site has the league's dated scores pages for: from its season's
// year to the later of the year of its last game (any kind, played or not) and the
// world's year. False when there are none (no season year or no game).
bool get_daily_scores_years(int32_t league_id, int32_t* first_year, int32_t* last_year);
// Forgets the index of the played games' home runs (a new game, tests).
void reset_scores_home_run_index();
// A report run writes a scores page for every day of every league while the schedule
// stands still: held, one walk over the schedule finds the games of every league and
// day for all of them, and each club's home and road records and the pages' day, month
// and year lists are made once. Released (and outside a run), each page walks the
// schedule and makes its own.
void hold_scores_schedule_index(bool hold);
