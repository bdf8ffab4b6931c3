#pragma once
// The league pages behind the report run's form of arguments (the id is the league's).
#include "platform/kwel_string.h"
#include "reports/report_sets/report_makers.h"

KWEL_STRING league_stats_page_maker(const REPORT_MAKER_ARGS& args);
KWEL_STRING league_batting_report_maker(const REPORT_MAKER_ARGS& args);
KWEL_STRING league_pitching_report_maker(const REPORT_MAKER_ARGS& args);
KWEL_STRING league_fielding_report_maker(const REPORT_MAKER_ARGS& args);
// a, b, c: the year, month and day of a dated page (0 for the world's date).
KWEL_STRING league_scores_page_maker(const REPORT_MAKER_ARGS& args);
// a: the month of the schedule links (0 the world's).
KWEL_STRING league_teams_page_maker(const REPORT_MAKER_ARGS& args);
KWEL_STRING league_history_page_maker(const REPORT_MAKER_ARGS& args);
KWEL_STRING league_team_vs_team_maker(const REPORT_MAKER_ARGS& args);
KWEL_STRING league_top_players_page_maker(const REPORT_MAKER_ARGS& args);
KWEL_STRING league_trading_block_page_maker(const REPORT_MAKER_ARGS& args);
KWEL_STRING league_waiver_wire_block_page_maker(const REPORT_MAKER_ARGS& args);
KWEL_STRING league_injuries_report_maker(const REPORT_MAKER_ARGS& args);
KWEL_STRING league_available_coaches_page_maker(const REPORT_MAKER_ARGS& args);
KWEL_STRING league_top_game_performances_page_maker(const REPORT_MAKER_ARGS& args);
// The report run keeps its own progress bar: these open none.
KWEL_STRING league_positional_strength_positions_maker(const REPORT_MAKER_ARGS& args);
KWEL_STRING league_positional_strength_teams_maker(const REPORT_MAKER_ARGS& args);
KWEL_STRING league_top_minor_league_systems_page_maker(const REPORT_MAKER_ARGS& args);
