#pragma once
// The league panel's "Strategy & Equivalencies" tab: the import of a year's historical
// settings, the league's strategic tendencies, the era switches, the player creation
// modifiers (traditional ones for a top-level league only, sabermetric ones for all),
// the reference season totals and the modifiers of the engine's odds.
//
// Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "gui/core/wm_types.h"
#include "pages/new_game/new_game_tab_context.h"
#include "pages/setting_rows/setting_row.h"

class LEAGUE;
class PANEL_FRAME;
class SETTING_ROW_GRID;

enum STRATEGY_TAB_COMMAND : int32_t
{
    STRATEGY_RELIEVERS = 3000,
    STRATEGY_CLOSERS = 3001,
    STRATEGY_PITCHER_ENDURANCE = 3002,
    STRATEGY_ROTATION = 3003,
    STRATEGY_PINCH_HIT_PITCHERS = 3004,
    STRATEGY_PINCH_HIT_POSITION = 3005,
    STRATEGY_DEFENSIVE_SUBS = 3006,
    STRATEGY_STEALING = 3007,
    STRATEGY_HIT_AND_RUN = 3008,
    STRATEGY_BUNTING = 3009,
    STRATEGY_EQ_AVG = 3010,
    STRATEGY_EQ_EB = 3011,
    STRATEGY_EQ_HR = 3012,
    STRATEGY_EQ_BB = 3013,
    STRATEGY_EQ_K = 3014,
    STRATEGY_TOTAL_AB = 3015,
    STRATEGY_TOTAL_H = 3016,
    STRATEGY_TOTAL_BB = 3020,
    STRATEGY_TOTAL_HP = 3021,
    STRATEGY_TOTAL_BABIP = 3023,
    STRATEGY_MOD_H = 3024,
    STRATEGY_MOD_E = 3032,
    STRATEGY_CREATION_CONTACT = 3044,
    STRATEGY_CREATION_FIELDING = 3054,
    STRATEGY_IMPORT_YEAR = 5106,
    STRATEGY_IMPORT_CONFIRM = 5107,
    STRATEGY_IMPORT_CANCEL = -5,
    STRATEGY_RESTORE_DEFAULTS = 3066,
};

// The years the import offers, latest first, after "Select Year".
constexpr int32_t STRATEGY_FIRST_IMPORT_YEAR = 1871;
constexpr int32_t STRATEGY_LAST_IMPORT_YEAR = 2019;

// The year picked in the import list, kept by the page until the question is answered.
extern int32_t strategy_import_year;

std::vector<SETTING_ROW<NEW_GAME_TAB_CONTEXT>> make_strategy_rows(const NEW_GAME_TAB_CONTEXT& context);

// The year's settings into the league: its era's tendencies (not the defensive
// substitutions), then the creation modifiers and financial rules of the year, or of
// the nearest year the program ships figures for. The league's historical year is left
// as it was. Answers the text of the box that follows.
std::string import_strategy_settings(LEAGUE* league, int32_t year);

void build_strategy_tab(PANEL_FRAME* panel, const NEW_GAME_TAB_CONTEXT& context,
                        const std::vector<SETTING_ROW<NEW_GAME_TAB_CONTEXT>>& rows, SETTING_ROW_GRID* grid,
                        WM_CALLBACK callback, intptr_t handler);
