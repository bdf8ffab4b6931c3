#pragma once
// The player report page of the report site: "player_<id>.html" in news/pages/players,
// with the personal block, scouted ratings, the last ten games, this season by league
// and split, the career tables, career fielding, the player's history and his
// leader-board appearances. Main thread only.
#include <cstdint>
#include <string>

#include "platform/kwel_string.h"
#include "reports/league/league_report_parts.h"

class DATA_FILE;
class PLAYER;
class TEMPLATES_ENGINE;
class BATTING_STATS;
class PITCHING_STATS;

// Writes the page and answers its file name, also when the player does not exist or
// the file could not be written (then nothing is written).
KWEL_STRING make_player_report(int32_t player_id);

// Starts (true) or ends (false) a report run's hold of the parts many player pages share:
// the page date, a league's page header and a game's log columns for each of its clubs
// are then made once. Nothing of the run changes them (no game is played, no name is
// changed, no box score is written or dropped). Every start and end forgets what was
// made, so a run never shows what an earlier one made; outside a hold nothing is kept.
void hold_player_page_parts(bool hold);

// --- the blocks, each appending to the page's open file ---
// The player's history file as dated rows (nothing at all without a file). Lines the
// history cache still holds are flushed first. The file is user-editable: its text is
// escaped, and only the game's own tags become links.
void write_player_history_block(int32_t player_id, DATA_FILE* file);
// One season row of the career tables; shade is the table's row flag, flipped here.
// minor_level shows the record's level ("AAA") instead of its league's abbreviation.
void write_batting_year_row(PLAYER* player, const BATTING_STATS& total, TEMPLATES_ENGINE* row,
                            DATA_FILE* file, bool& shade, bool minor_level);
void write_pitching_year_row(PLAYER* player, const PITCHING_STATS& total, TEMPLATES_ENGINE* row,
                             DATA_FILE* file, bool& shade, bool minor_level);
// The cached report template of that name, values cleared; a held run finds each once.
TEMPLATES_ENGINE* get_player_page_template(const char* name);
// The hold the blocks' own shares go by: 0 outside a hold, else a number that no other
// hold of the process has had (a share made under another number is forgotten).
uint32_t get_player_page_parts_hold();
void write_player_ratings_blocks(PLAYER* player, bool pitcher, DATA_FILE* file);
void write_player_game_logs(PLAYER* player, bool pitcher, DATA_FILE* file, bool& shade);
void write_player_season_blocks(PLAYER* player, bool pitcher, DATA_FILE* file, bool& shade);
void write_player_career_tables(PLAYER* player, bool pitcher, DATA_FILE* file, bool& shade);
void write_player_career_fielding(PLAYER* player, DATA_FILE* file, bool& shade);
void write_player_leader_boards(PLAYER* player, DATA_FILE* file, bool& shade);

// --- texts of the page, exposed for their tables of cases ---
// The readiness band of a player who is not hurt (percent of full rest), 0 "Totally
// Exhausted" .. 5 "Completely Rested", and its text.
int32_t get_readiness_band(double percent);
const char* get_readiness_text(double percent);
// The morale band (morale 1..100), 0 "Angry" .. 6 "Great", and its text.
int32_t get_morale_band(int32_t morale);
const char* get_morale_text(int32_t morale);
// Arbitration by major-league service years against the league's thresholds.
const char* get_arbitration_text(int32_t years, int32_t arbitration_years, int32_t free_agent_years);
// Minor-league options left.
std::string get_option_years_text(int32_t options_used, bool used_this_year);
// A history line as page text: escaped, with the game's own tags ("<Name:player#7>")
// turned into links.
std::string get_history_line_html(const char* text);
