#pragma once
// The league panel's "Options" tab: the inaugural draft, the progressing options of a
// league that follows its era (the long form for a league imported from history),
// player options, tracked statistics, spring training, the schedule, the all-star game,
// the playoff format and the Hall of Fame thresholds.
//
// Main thread only.
#include <cstdint>
#include <vector>

#include "gui/core/wm_types.h"
#include "pages/new_game/new_game_tab_context.h"
#include "pages/setting_rows/setting_row.h"

class LEAGUE;
class PANEL_FRAME;
class SETTING_ROW_GRID;

enum OPTIONS_TAB_COMMAND : int32_t
{
    OPTIONS_STATS_DETAIL = 2000,
    OPTIONS_FANTASY_DRAFT = 2001,
    OPTIONS_START_DATE = 2002,
    OPTIONS_GAMES_PER_TEAM = 2003,
    OPTIONS_BALANCED = 2004,
    OPTIONS_SERIES_LENGTH = 2005,
    OPTIONS_INTERLEAGUE = 2006,
    OPTIONS_SPLIT_SEASON = 2007,
    OPTIONS_AUTO_ADJUST_DATES = 2008,
    OPTIONS_FORCE_START_DAY = 2009,
    OPTIONS_START_WEEKDAY = 2010,
    OPTIONS_ALLSTAR_GAME = 2011,
    OPTIONS_AUTO_ALLSTAR = 2012,
    OPTIONS_PLAYOFF_MODE = 2014,
    OPTIONS_BEST_OF = 2100,     // + round index
    OPTIONS_ROUND_NAME = 2200,  // + round index
    OPTIONS_FOREIGNERS = 2303,
    OPTIONS_HOF_HITS = 2304,
    OPTIONS_HOF_HOMERUNS = 2305,
    OPTIONS_HOF_VORP = 2306,
    OPTIONS_HOF_AVG = 2307,
    OPTIONS_HOF_AVG_HITS = 2308,
    OPTIONS_HOF_WINS = 2309,
    OPTIONS_HOF_SAVES = 2310,
    OPTIONS_HOF_ERA = 2311,
    OPTIONS_HOF_ERA_WINS = 2312,
    OPTIONS_DISABLE_PLAYOFFS = 2313,
    OPTIONS_CREATED_AGE_MIN = 2314,
    OPTIONS_CREATED_AGE_MAX = 2315,
    OPTIONS_NEUTRALIZED = 2318,
    OPTIONS_ROOKIE_FIELDING = 2319,
    OPTIONS_SPRING_TRAINING = 1043,
    OPTIONS_GHOST_PLAYERS = 1046,
    OPTIONS_BLOCK_FICTIONAL = 1047,
    OPTIONS_IMPORT_CREATION_MODIFIERS = 3055,
    OPTIONS_ADJUST_TOTALS = 3057,
    OPTIONS_AUTO_EXPAND = 3058,
    OPTIONS_EXPANSION_MODE = 3059,
    OPTIONS_PROTECTED_PLAYERS = 3060,
    OPTIONS_RECALC_RATINGS = 3061,
    OPTIONS_RECALC_BASE = 3062,
    OPTIONS_ADJUST_STRATEGY = 3064,
    OPTIONS_IMPORT_FINANCIALS = 3065,
    OPTIONS_DOUBLE_CURRENT_YEAR = 3068,
    OPTIONS_ROLES_FROM_STATS = 3069,
    OPTIONS_RETIRE_BY_HISTORY = 3070,
    OPTIONS_CUSTOM_PLAYOFFS = 3071,
    OPTIONS_CUSTOMIZE_PLAYOFFS = 5110,
    OPTIONS_ALLSTAR_DATE = -2011,
};

// The text of the box that says one-year recalculation and totals adjustment clash.
extern const char* const OPTIONS_RECALC_WARNING;

// What building the tab corrects in the league: no financial import without
// financials, no expansion draft where drafts are locked, no blocked fictional players
// while ghost players fill rosters; and the playoff format made to agree with the
// structure.
void correct_league_options(LEAGUE* league);

std::vector<SETTING_ROW<NEW_GAME_TAB_CONTEXT>> make_options_rows(const NEW_GAME_TAB_CONTEXT& context);

void build_options_tab(PANEL_FRAME* panel, const NEW_GAME_TAB_CONTEXT& context,
                       const std::vector<SETTING_ROW<NEW_GAME_TAB_CONTEXT>>& rows, SETTING_ROW_GRID* grid,
                       WM_CALLBACK callback, intptr_t handler);
