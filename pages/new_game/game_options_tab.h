#pragma once
// The game setup panel's "Game Options" tab: the world-wide options of the game under
// creation (scouting and coaching systems, pictures, development speeds, kept
// statistics, money, the computer managers' lineups, evaluation and trading,
// suspensions, injuries and fatigue, rating scales, saving and logs). Every control
// writes its world field at once; the tab keeps no copy.
//
// Main thread only.
#include <cstdint>
#include <vector>

#include "gui/core/wm_types.h"
#include "pages/new_game/new_game_tab_context.h"
#include "pages/setting_rows/setting_row.h"

class PANEL_FRAME;
class SETTING_ROW_GRID;

enum GAME_OPTIONS_COMMAND : int32_t
{
    GAME_OPTIONS_COMPLETE_SCOUTING = 4000,
    GAME_OPTIONS_COMPLETE_COACHING = 4001,
    GAME_OPTIONS_BATTER_AGING = 4002,
    GAME_OPTIONS_BATTER_DEVELOPMENT = 4003,
    GAME_OPTIONS_PITCHER_AGING = 4004,
    GAME_OPTIONS_PITCHER_DEVELOPMENT = 4005,
    GAME_OPTIONS_FINANCIAL_COEFFICIENT = 4006,
    GAME_OPTIONS_DEVELOPMENT_DISABLED = 4007,
    GAME_OPTIONS_TRADING_FREQUENCY = 4009,
    GAME_OPTIONS_TRADING_DIFFICULTY = 4010,
    GAME_OPTIONS_TRADING_PREFERENCE = 4011,
    GAME_OPTIONS_INJURIES = 4012,
    GAME_OPTIONS_INJURY_FREQUENCY = 4013,
    GAME_OPTIONS_SUSPENSIONS = 4014,
    GAME_OPTIONS_DRUG_SUSPENSIONS = 4015,
    GAME_OPTIONS_FATIGUE = 4055,
    GAME_OPTIONS_SCALE_RATINGS = 4056,
    GAME_OPTIONS_SCALE_POTENTIAL = 4057,
    GAME_OPTIONS_OVERALL_DISPLAY = 4058,
    GAME_OPTIONS_SCALE_OTHER = 4059,
    GAME_OPTIONS_SCALE_STAFF = 4060,
    GAME_OPTIONS_CUT_AT_MAX = 4061,
    GAME_OPTIONS_BOX_SCORES = 4062,
    GAME_OPTIONS_GAME_LOGS = 4063,
    GAME_OPTIONS_REPLAYS = 4064,
    GAME_OPTIONS_AUTO_SAVE = 4065,
    GAME_OPTIONS_HIDDEN_PLAYERS = 4066,
    GAME_OPTIONS_PERSONALITY = 4067,
    GAME_OPTIONS_DELETE_NEVER_MAJORS = 4068,
    GAME_OPTIONS_LINEUPS = 4069,
    GAME_OPTIONS_WEIGHT_RATINGS = 4070,
    GAME_OPTIONS_WEIGHT_CURRENT = 4071,
    GAME_OPTIONS_WEIGHT_PREVIOUS = 4072,
    GAME_OPTIONS_WEIGHT_TWO_AGO = 4073,
    GAME_OPTIONS_MORALE = 4074,
    GAME_OPTIONS_CAREER_SPLITS = 4075,
    GAME_OPTIONS_CAREER_FIELDING = 4076,
    GAME_OPTIONS_CAREER_POSTSEASON = 4077,
    GAME_OPTIONS_PLAYER_PICTURES = 4078,
    GAME_OPTIONS_CREATE_PICTURES = 4079,
    GAME_OPTIONS_UPDATE_PICTURES = 4080,
    GAME_OPTIONS_COACH_PICTURES = 4081,
    GAME_OPTIONS_NEWS_LOGS = 4084,
    GAME_OPTIONS_INJURY_LOGS = 4085,
    GAME_OPTIONS_TRANSACTION_LOGS = 4086,
    GAME_OPTIONS_OVERALL_ALL_PLAYERS = 4087,
    GAME_OPTIONS_SCOUTING_ACCURACY = 4091,
    GAME_OPTIONS_COLOUR_MODE = 4082,
    GAME_OPTIONS_TALENT_RANDOMNESS = 4088,
    GAME_OPTIONS_TOP_PROSPECTS = 4089,
    GAME_OPTIONS_APPLY_WEIGHTS = 4090,
    GAME_OPTIONS_NO_BEARD = 999,
};

std::vector<SETTING_ROW<NEW_GAME_TAB_CONTEXT>> make_game_options_rows();
// The same options as the open game's sections show them: Global Setup; Player &
// Picture Options (the player half, and the picture half with the functions, disabled
// while pictures cannot be made or, without a generator, under the headings that say
// so); AI Options.
std::vector<SETTING_ROW<NEW_GAME_TAB_CONTEXT>> make_global_setup_rows(const NEW_GAME_TAB_CONTEXT& context);
std::vector<SETTING_ROW<NEW_GAME_TAB_CONTEXT>> make_player_options_rows(const NEW_GAME_TAB_CONTEXT& context);
std::vector<SETTING_ROW<NEW_GAME_TAB_CONTEXT>> make_picture_options_rows(const NEW_GAME_TAB_CONTEXT& context,
                                                                         bool pictures_available,
                                                                         bool generator_installed);
std::vector<SETTING_ROW<NEW_GAME_TAB_CONTEXT>> make_ai_options_rows(const NEW_GAME_TAB_CONTEXT& context);

void build_game_options_tab(PANEL_FRAME* panel, const NEW_GAME_TAB_CONTEXT& context,
                            const std::vector<SETTING_ROW<NEW_GAME_TAB_CONTEXT>>& rows, SETTING_ROW_GRID* grid,
                            WM_CALLBACK callback, intptr_t handler);
