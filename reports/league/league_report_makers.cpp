#include "reports/league/league_report_makers.h"

#include "reports/league/league_injuries_and_coaches_pages.h"
#include "reports/league/league_player_block_pages.h"
#include "reports/league/league_positional_strength_pages.h"
#include "reports/league/league_scores_page.h"
#include "reports/league/league_stats_page.h"
#include "reports/league/league_team_stats_reports.h"
#include "reports/league/league_team_vs_team_page.h"
#include "reports/league/league_teams_page.h"
#include "reports/league/league_top_game_performances_page.h"
#include "reports/league/league_top_minor_league_systems_page.h"

KWEL_STRING league_stats_page_maker(const REPORT_MAKER_ARGS& args)
{
    return make_league_stats_page(args.id);
}

KWEL_STRING league_batting_report_maker(const REPORT_MAKER_ARGS& args)
{
    return make_league_batting_report(args.id);
}

KWEL_STRING league_pitching_report_maker(const REPORT_MAKER_ARGS& args)
{
    return make_league_pitching_report(args.id);
}

KWEL_STRING league_fielding_report_maker(const REPORT_MAKER_ARGS& args)
{
    return make_league_fielding_report(args.id);
}

KWEL_STRING league_scores_page_maker(const REPORT_MAKER_ARGS& args)
{
    return make_league_scores_page(args.id, args.a, args.b, args.c);
}

KWEL_STRING league_teams_page_maker(const REPORT_MAKER_ARGS& args)
{
    return make_league_teams_page(args.id, static_cast<int16_t>(args.a));
}

KWEL_STRING league_history_page_maker(const REPORT_MAKER_ARGS& args)
{
    return make_league_history_page(args.id);
}

KWEL_STRING league_team_vs_team_maker(const REPORT_MAKER_ARGS& args)
{
    return make_league_team_vs_team(args.id);
}

KWEL_STRING league_top_players_page_maker(const REPORT_MAKER_ARGS& args)
{
    return make_league_top_players_page(args.id);
}

KWEL_STRING league_trading_block_page_maker(const REPORT_MAKER_ARGS& args)
{
    return make_league_trading_block_page(args.id);
}

KWEL_STRING league_waiver_wire_block_page_maker(const REPORT_MAKER_ARGS& args)
{
    return make_league_waiver_wire_block_page(args.id);
}

KWEL_STRING league_injuries_report_maker(const REPORT_MAKER_ARGS& args)
{
    return make_league_injuries_report(args.id);
}

KWEL_STRING league_available_coaches_page_maker(const REPORT_MAKER_ARGS& args)
{
    return make_league_available_coaches_page(args.id);
}

KWEL_STRING league_top_game_performances_page_maker(const REPORT_MAKER_ARGS& args)
{
    return make_league_top_game_performances_page(args.id);
}

KWEL_STRING league_positional_strength_positions_maker(const REPORT_MAKER_ARGS& args)
{
    return make_league_positional_strength_overview_positions(args.id, false);
}

KWEL_STRING league_positional_strength_teams_maker(const REPORT_MAKER_ARGS& args)
{
    return make_league_positional_strength_overview_teams(args.id, false);
}

KWEL_STRING league_top_minor_league_systems_page_maker(const REPORT_MAKER_ARGS& args)
{
    return make_league_top_minor_league_systems_page(args.id);
}
