#pragma once
// The players list of a league: an index page, league_<id>_players.html, with the
// number of players and a link per letter, and one page per letter A to Z,
// league_<id>_players_<letter>.html, of the players whose last name starts with it.
// The player row filled here is the team roster page's row as well. Within a run
// holding marks, a page whose rows and frame are as its file was last written with is
// left as it stands.
#include <cstdint>
#include <string>

#include "platform/kwel_string.h"

class PAGE_PRINT;
class PLAYER;
class TEMPLATES_ENGINE;

// Writes the index page for an empty letter, a letter page for one ASCII letter (either
// case); answers the page's file name in every case. Any other letter text writes
// nothing and answers an empty name, so no caller's text reaches a file name.
KWEL_STRING make_league_players_page(int32_t league_id, const char* letter);

// Fills the line template with the player's row (LINE from the flag, which then turns
// over): PLAYER_URL, PLAYER_NAME, Pos, Team, Age, DOB, POB, Nationality, Bats, Throws,
// Height, Weight and Salary. Names are escaped.
void set_player_list_row(TEMPLATES_ENGINE* line, PLAYER* player, bool& first_kind);
// What set_player_list_row shows of the player (all but LINE), for the print of a page
// that may be left as it stands.
void add_player_list_row_to_print(PAGE_PRINT& print, PLAYER* player);

// The address of the player's page as a row's link takes it (his page's file name,
// percent-encoded).
void set_player_row_url(const PLAYER* player, std::string* url);

// The letter A to Z under which the last name is listed, or 0: its first character,
// ASCII letters upper-cased and an accented capital read as its plain letter; a small
// accented letter, a digit or a letter spelled as two (Æ) lists under none.
char get_player_list_letter(const char* last_name);
