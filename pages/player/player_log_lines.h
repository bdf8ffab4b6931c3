#pragma once
// The lines of the player's game logs, streak tables and record against pitchers as
// plain cells, apart from the widgets: the player page's tabs put them into grids, and
// the live game's player views use the same builders with their own words.
//
// Game logs walk the player's per-game lines in the order they were recorded and keep
// running figures per league level and game type, so a spring game never moves the
// regular-season average and a call-up starts his major-league figures from nothing.
#include <cstdint>
#include <string>

#include "pages/player/player_stat_lines.h"
#include "platform/calendar_date.h"

class PTRARRAY;

// Levels and game types the running totals keep apart; a line outside them has no
// place in the table and is left out of the log.
constexpr int32_t GAME_LOG_LEVELS = 13;
constexpr int32_t GAME_LOG_GAME_TYPES = 5;

// The words of a game log that differ between its users.
struct GAME_LOG_WORDS
{
    // The result word of a game the player's side did not win by runs (ties too).
    const char* not_won = "Loss";
    // The word of a tie when it is not that one (null: the same).
    const char* tie = nullptr;
};

// Header captions and relative widths (negative: fixed pixels) of the tables.
STAT_COLUMNS get_batting_game_log_columns();
STAT_COLUMNS get_pitching_game_log_columns();
STAT_COLUMNS get_batting_vs_pitchers_columns();

// The date of a game as month/day/year without leading zeros ("4/12/2030").
std::string get_game_log_date(int32_t day, int32_t month, int32_t year);

// One line per game whose scheduled game still exists; "Opp" sends the team command
// (-1004) and "Result" the box-score command to the page (600000, game id as value).
STAT_LINES build_batting_game_log_lines(const PTRARRAY& lines, const GAME_LOG_WORDS& words = {});
// As the batting log, with the game score when he started, the decision with his
// record, saves or blown saves so far, and the running ERA.
STAT_LINES build_pitching_game_log_lines(const PTRARRAY& lines, int32_t player_id,
                                         const GAME_LOG_WORDS& words = {});

// The 42 + 5 IP + outs ... game score of one start.
int32_t get_game_score(int32_t ip, int32_t ipf, int32_t k, int32_t ha, int32_t er, int32_t r, int32_t bb);

// "ACTIVE STREAKS" with the running streaks of the tab's kinds (hitting 0-3, pitching
// 4-7), then "ENDED STREAKS" with the finished ones, each title followed by its captions.
// The streaks are ordered by league and kind in a copy: the player's list keeps its
// order. The pitching table leaves the line after its first title empty. Each line
// carries its column layout.
STAT_LINES build_streak_lines(const PTRARRAY& streaks, bool pitching, const CALENDAR_DATE& today);

// One line per record of a pitcher still in the game, by his name; the name opens his
// page (-1005), his club its page (-1004) when he has one. Sorted in a copy. With
// max_rows above 0, pitchers past that many give one "... N more" line instead.
STAT_LINES build_batting_vs_pitcher_lines(const PTRARRAY& records, int32_t max_rows = 0);
