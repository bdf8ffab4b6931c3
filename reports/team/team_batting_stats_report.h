#pragma once
// A team's batting statistics pages: team_<id>_batting_stats_<set>_<split>.html, one
// row per player who has played for the team this season, with his totals of one split
// in the basic (set 0) or expanded (any other set) columns. Each page offers the other
// sets and splits through two drop-down lists that open their pages.
#include <cstdint>

#include "platform/kwel_string.h"

class DATA_FILE;
class TEAM;
class PLAYER;
class PTRARRAY;
class TEMPLATES_ENGINE;

// Writes the page and answers its file name in every case. A split of 0 writes the
// overall page under the name with 0.
KWEL_STRING make_team_batting_stats_report(int32_t team_id, int32_t set, int32_t split);

// While set, the statistics pages offer only their own set and split in their lists:
// the uploaded entry pages of an online league's site name no page the run left out.
void set_stats_pages_own_options_only(bool own_only);
bool get_stats_pages_own_options_only();

// The short position of a player's row: "C" .. "DH", for a pitcher his role ("SP",
// "MR", "CL"); "-" for anything else.
KWEL_STRING get_player_row_position_text(const PLAYER* player);

// The player's cells of a statistics row: PLAYER_URL, PLAYER_NAME (escaped) and, when
// asked, PLAYER_POSITION; made once per player within a report run.
void set_team_stats_row_player(TEMPLATES_ENGINE* line, const PLAYER* player, bool with_position);
// Innings as "<whole>.<thirds>", each part's decimal text.
void set_innings_value(TEMPLATES_ENGINE* line, const char* name, int32_t whole, int32_t thirds);

// The chooser row of a team statistics page (family "batting" or "pitching"): its
// COLSPAN, the two page addresses with TOKEN where the chosen number goes, and the set
// and split options (sets 0 and 1 and splits 1 to 63 for batting, sets 0 to 3 and
// splits 1 to 30 otherwise; only the page's own while the run asks for that).
void fill_stats_data_header(TEMPLATES_ENGINE* data_header, int32_t team_id, const char* family, int32_t set,
                            int32_t split, const char* colspan, bool batting);

// The opening of a team statistics page (family "batting" or "pitching"): its file name,
// team_<id>_<family>_stats_<set>_<split>.html, in *file_name; split 0 read as 1; the page
// template team_<family>_stats_report_page.tpl with the head bits, and its file opened in
// the teams folder. Null when the team is not there (reported once), when no game is open
// or the file cannot be made; the maker is then finished and only returns *file_name.
DATA_FILE* open_team_stats_page(int32_t team_id, const char* family, int32_t set, int32_t* split,
                                KWEL_STRING* file_name, TEAM** team, TEMPLATES_ENGINE** page);

// Appends every active, not retired player who has played for the team this season, in
// database order.
void collect_team_season_players(int32_t team_id, PTRARRAY* players);
