#pragma once
// The historical road of the league creation wizard apart from its widgets: the rows of
// the historical database page (the folder, the season and how the imported players
// are rated), the import its Next runs, the minor league page's roster rows of a
// historical league, the historical options page and the rules the minor league page
// leaves on the league. Everything works on the database of the context, so it is
// tested without a screen.
//
// Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "pages/new_game/new_game_tab_context.h"
#include "platform/folder.h"
#include "pages/setting_rows/setting_row.h"

class DATABASE;
class LEAGUE;

enum WIZARD_HISTORICAL_COMMAND : int32_t
{
    WIZARD_HISTORICAL_FOLDER = 6012,
    WIZARD_HISTORICAL_FOLDER_CONFIRM = 6013,
    WIZARD_HISTORICAL_FOLDER_HELP = 6014,
    WIZARD_HISTORICAL_FOLDER_CANCEL = 6015,
    WIZARD_FULL_MINOR_ROSTERS = 6018,
    WIZARD_BLOCK_FICTIONAL_PLAYERS = 6019,
    WIZARD_SEASON_YEAR = 6032,
    WIZARD_POTENTIAL_BASIS = 6033,
    WIZARD_ADJUST_HITTERS = 6034,
    WIZARD_WEAKEN_HITTERS = 6035,
    WIZARD_ADJUST_PITCHERS = 6036,
    WIZARD_WEAKEN_PITCHERS = 6037,
    WIZARD_RANDOM_SPLITS = 6038,
    WIZARD_COMPLETE_HISTORY = 6043,
    WIZARD_RECALCULATE_RATINGS = 6044,
    WIZARD_AUTO_EXPAND = 6045,
    WIZARD_EXPANSION_DRAFT = 6046,
    WIZARD_IMPORT_FINANCIALS = 6047,
    WIZARD_CURRENT_BASIS = 6048,
    WIZARD_FIELDING_BASIS = 6050,
};

// The first and last season the historical database page accepts.
constexpr int32_t WIZARD_FIRST_HISTORICAL_YEAR = 1871;
constexpr int32_t WIZARD_LAST_HISTORICAL_YEAR = 2007;
// The first and last season of a historical folder's club file; false without one.
bool read_historical_season_range(const char* folder, int32_t* first, int32_t* last);

// The season as typed: 1801 to 1870 are raised to 1871, any other number is kept (the
// import refuses what it has no season of); a text without digits keeps `current`.
int32_t read_wizard_season_year(const char* text, int32_t current);

// The historical database page; its folder row shows the import folder's path.
std::vector<SETTING_ROW<NEW_GAME_TAB_CONTEXT>> make_wizard_historical_database_rows(const NEW_GAME_TAB_CONTEXT& c);
// The minor league page's rows below the levels for a historical league (none for any
// other league).
std::vector<SETTING_ROW<NEW_GAME_TAB_CONTEXT>> make_wizard_minor_roster_rows(const NEW_GAME_TAB_CONTEXT& c);
// The historical options page.
std::vector<SETTING_ROW<NEW_GAME_TAB_CONTEXT>> make_wizard_historical_options_rows(const NEW_GAME_TAB_CONTEXT& c);

// Next on the minor league page after the chosen levels were built: a league with minor
// leagues plays with options, rule 5, waivers and designations for assignment; one
// without them keeps a reserve roster and none of those.
void set_wizard_minor_league_rules(LEAGUE* league, bool has_minor_leagues);

// The folder the chooser of the historical database opens on: the import options' own
// when it holds a databank, else the shipped sample, else "stats" of the custom or the
// base data.
FOLDER get_wizard_historical_start_folder(DATABASE* game);

// Next on the historical database page: imports the season of the database's import
// options and answers the new league's id, 0 (with *error) when the season was refused
// or the import failed; *note tells when the season's figures were another year's. On
// the game under creation the world then starts in the imported season (its date, the
// other leagues' dates and the scheduled games follow); on an open game only the
// imported league is moved to the season being played, the rest of the world untouched.
int32_t import_wizard_historical_league(DATABASE* game, bool on_creation, std::string* error, std::string* note);
