#pragma once
// The import of a league folder of the previous product generation into a database
// (normally the game under creation): the league with its sub-leagues, divisions, rules
// and dates; its teams with names, finances and media contracts; its players with
// converted ratings, statistics, awards and contracts; the rosters; the ballparks; the
// regular-season schedule. The steps run in a fixed order because the files link to each
// other by 1-based numbers; the numbers of the files are carried on the new objects
// (TEAM::import_team_number and import_park_number, PLAYER::import_player_number) until
// the links are made.
//
// run_previous_league_import runs the six steps and, when one fails, takes out what the
// earlier steps made, so a damaged folder leaves the database as it was.
//
// Main thread only.
#include <cstdint>
#include <string>

class DATABASE;
class FOLDER;
class LEAGUE;
class PLAYER;
class PREVIOUS_RECORD;
class PTRARRAY;
class TEAM;
struct BATTING_RATINGS;
struct PITCHING_RATINGS;

// The league's teams in structure order, resolved in the database.
void list_previous_league_teams(DATABASE* database, const LEAGUE* league, PTRARRAY* list);

// league.dat: the new league's id, 0 when the file cannot be read or is refused (not on
// its opening day, or an online league with a password).
int32_t import_previous_league_structure(const FOLDER& folder, DATABASE* database);
// teams.dat and teams2.dat: names, finances, park numbers and media contracts.
bool import_previous_league_teams2(const FOLDER& folder, DATABASE* database, int32_t league_id);
// retired.dat (optional) and players.dat: every player with his number.
bool import_previous_league_players(const FOLDER& folder, DATABASE* database, int32_t league_id);
// teams.dat again: the organisation and active lists put the players on their teams.
bool import_previous_league_teams(const FOLDER& folder, DATABASE* database, int32_t league_id);
// park.dat: the ballparks, each given to the teams that name its number.
bool import_previous_league_parks(const FOLDER& folder, DATABASE* database, int32_t league_id);
// schedule.dat: the regular-season games between the league's teams.
bool import_previous_league_schedule(const FOLDER& folder, DATABASE* database, int32_t league_id);

// The rating conversions of the player step (a set of five batting bytes: contact,
// home-run power, gap power, eye, avoiding strikeouts; of four pitching bytes: stuff,
// control, movement, endurance).
void convert_previous_batting_ratings(const PLAYER* player, const uint8_t bytes[5], BATTING_RATINGS* ratings,
                                      const PREVIOUS_RECORD& record, bool walk_factor);
void convert_previous_pitching_ratings(const PLAYER* player, const uint8_t bytes[4], PITCHING_RATINGS* ratings,
                                       const PREVIOUS_RECORD& record);
// The first team of the list whose abbreviation is the text; a null text matches the
// first team without an abbreviation.
TEAM* find_listed_team_by_abbr(const PTRARRAY* teams, const char* text);

// The messages of the import, in the order of its steps.
extern const char* const PREVIOUS_LEAGUE_STRUCTURE_FAILED;
extern const char* const PREVIOUS_LEAGUE_TEAMS_FAILED;
extern const char* const PREVIOUS_LEAGUE_PLAYERS_FAILED;
extern const char* const PREVIOUS_LEAGUE_PARKS_FAILED;
extern const char* const PREVIOUS_LEAGUE_SCHEDULE_FAILED;
extern const char* const PREVIOUS_LEAGUE_IMPORT_COMPLETE;

// The six steps under the progress bar "Importing VORN 6 League"; the new league's id, or
// 0 after a failure, when everything the earlier steps made has been taken out again.
// *message gets the text the page shows (translated by the caller).
int32_t run_previous_league_import(const FOLDER& folder, DATABASE* database, std::string* message);
