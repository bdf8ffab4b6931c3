# Builds the maker table text: every template the later site makers ask for, with its placeholders.
def rng(prefix, a, b, suffix=''): return [f'{prefix}{i}{suffix}' for i in range(a, b + 1)]
FRAME = ['HEAD_BITS', 'LEAGUE_TITLE_BAR', 'TITLE', 'LEAGUE_NAME', 'PAGE_HEADER_WIDE', 'PAGE_FOOTER', 'PAGE_BOTTOM_LINE']
T = []  # (group, name, placeholders)
def add(g, name, ph): T.append((g, name, ph))
g = 'league statistics page'
add(g, 'league_stats_page.tpl', FRAME + ['SUB_LEAGUE_0', 'SUB_LEAGUE_1'])
add(g, 'league_stats_sub_league.tpl', 'SUBLEAGUE_TITLE BATTING_LEADERS PITCHING_LEADERS BATTING_STATS PITCHING_STATS'.split())
add(g, 'league_leaders_table_start.tpl', ['Title'])
add(g, 'league_leaders_line.tpl', rng('Box', 1, 4))
add(g, 'league_leaders_box.tpl', ['Title'] + sum([rng(p, 1, 5) for p in ['Player_ID', 'Player_Name', 'Team_Name', 'LINKCLASS', 'CLASS', 'Value']], []))
add(g, 'league_leaders_table_end.tpl', [])
add(g, 'league_batting_stats_table_start.tpl', [])
add(g, 'league_batting_stats_line.tpl', 'Team_ID Team_Name RG R G AB H 2B 3B HR BB SO SB AVG OBP SLG OPS CLASS'.split())
add(g, 'league_batting_stats_table_end.tpl', 'TotalRG TotalR TotalG TotalAB TotalH Total2B Total3B TotalHR TotalBB TotalSO TotalSB TotalAVG TotalOBP TotalSLG TotalOPS AvgR AvgG AvgAB AvgH Avg2B Avg3B AvgHR AvgBB AvgSO AvgSB'.split())
add(g, 'league_pitching_stats_table_start.tpl', [])
add(g, 'league_pitching_stats_line.tpl', 'Team_ID Team_Name RG R G CG SHO SV ERA IP H HR BB SO WHIP OAVG BABIP CLASS'.split())
add(g, 'league_pitching_stats_table_end.tpl', 'TotalRG TotalR TotalG TotalCG TotalSHO TotalSV TotalERA TotalIP TotalH TotalHR TotalBB TotalSO TotalWHIP TotalOAVG TotalBABIP AvgR AvgG AvgCG AvgSHO AvgSV AvgIP AvgH AvgHR AvgBB AvgSO'.split())
g = 'team batting, pitching and fielding reports'
cols = {'batting': 'AVG HR R AB H 2B 3B BB K OBP SLG OPS SB', 'pitching': 'ERA S IP HA R ER HRA BB K OAVG CG SHO', 'fielding': 'PO A TC DP TP E FPCT'}
for m, c in cols.items():
    add(g, f'league_{m}_report.tpl', FRAME + ['CONTENT'])
    add(g, f'league_{m}_report_sub_league_header.tpl', ['SUBLEAGUE_TITLE'])
    add(g, f'league_{m}_report_sub_league_footer.tpl', [])
    add(g, f'league_{m}_report_division_header.tpl', ['DIVISION_TITLE'])
    add(g, f'league_{m}_report_division_footer.tpl', [])
    add(g, f'league_{m}_report_division_line.tpl', 'LINE TEAM_URL TEAM_NAME W L PCT GB'.split() + c.split())
g = 'scores page and games tables'
add(g, 'league_scores_page.tpl', FRAME + 'DAY_OF_WEEK_LINE DATE_LINE GAMES_LINE OPTIONS_DATE OPTIONS_MONTH OPTIONS_YEAR CURRENT_DATE DAYURL MONTHURL YEARURL CONTENT'.split())
for cur in ['', '_current']:
    add(g, f'league_scores_page_day_of_week_line{cur}.tpl', ['DAY_OF_WEEK'])
    add(g, f'league_scores_page_date_line{cur}.tpl', ['DATE_VALUE'] + ([] if cur else ['LEAGUE_ID', 'YEAR', 'MONTH', 'DAY']))
    add(g, f'league_scores_page_games_line{cur}.tpl', ['GAMES_VALUE'])
add(g, 'league_scores_page_date_line_outside.tpl', ['DATE_VALUE'])
add(g, 'league_scores_page_option_item.tpl', ['VALUE', 'TEXT'])
add(g, 'league_scores_page_option_item_current.tpl', ['VALUE', 'TEXT'])
add(g, 'league_scores_page_sub_league_header.tpl', ['SUBLEAGUE_TITLE'])
add(g, 'league_scores_page_sub_league_line.tpl', ['GAME_1', 'GAME_2', 'LINKS_1', 'LINKS_2'])
add(g, 'league_scores_page_sub_league_line_links.tpl', ['GAME_ID'])
add(g, 'league_scores_page_sub_league_footer.tpl', [])
add(g, 'league_scores_page_game_table_small.tpl', ['TEAM_LOGO_AWAY', 'TEAM_LOGO_HOME', 'INNING_LINE1_AWAY_TEAM', 'INNING_LINE1_HOME_TEAM'] + rng('INNING_T_', 1, 13) + ['INNING_T_R', 'INNING_T_H', 'INNING_T_E', 'GAME_NOTES'])
add(g, 'league_scores_page_inning_line1.tpl', ['TEAM_ID', 'TEAM_ABBR'] + rng('INNING_', 1, 13) + rng('INNING_C_', 1, 13) + 'INNING_R INNING_H INNING_E INNING_C_R INNING_C_H INNING_C_E'.split())
add(g, 'league_scores_page_scheduled_game_table.tpl', 'GAME_TIME TEAM_LOGO_AWAY TEAM_LOGO_HOME TEAM_NAME_AWAY TEAM_NAME_HOME TEAM_STATS_AWAY TEAM_STATS_HOME GAME_NOTES'.split())
for day, line in [('yesterdays', 'LINE AWAY_TEAM_URL AWAY_TEAM_NAME HOME_TEAM_URL HOME_TEAM_NAME WINNING_PITCHER_NAME WINNING_PITCHER_URL LOSING_PITCHER_NAME LOSING_PITCHER_URL TIME RESULT'),
                  ('todays', 'LINE AWAY_TEAM_URL AWAY_TEAM_NAME HOME_TEAM_URL HOME_TEAM_NAME AWAY_TEAM_STARTING_PITCHER_NAME AWAY_TEAM_STARTING_PITCHER_URL HOME_TEAM_STARTING_PITCHER_NAME HOME_TEAM_STARTING_PITCHER_URL TIME')]:
    add(g, f'league_{day}_games_table_header.tpl', ['TITLE'])
    add(g, f'league_{day}_games_sub_league_header.tpl', ['SUBLEAGUE_TITLE'])
    add(g, f'league_{day}_games_sub_league_line.tpl', line.split())
    add(g, f'league_{day}_games_sub_league_footer.tpl', [])
    add(g, f'league_{day}_games_table_footer.tpl', [])
g = 'team versus team page'
add(g, 'league_team_vs_team_page.tpl', FRAME + ['LINES'])
add(g, 'league_team_vs_team_line.tpl', rng('BOX', 1, 3))
add(g, 'league_team_vs_team_box.tpl', ['Team_ID', 'Team_Name', 'LINES'])
add(g, 'league_team_vs_team_box_line.tpl', ['Team_ID', 'Team_Name', 'RECORD', 'LINE'])
g = 'teams page and league history page'
add(g, 'league_teams_page.tpl', FRAME + ['CONTENT'])
add(g, 'league_teams_page_sub_league_header.tpl', ['SUBLEAGUE_TITLE'])
add(g, 'league_teams_page_sub_league_footer.tpl', [])
add(g, 'league_teams_page_division_header.tpl', ['DIVISION_TITLE'])
add(g, 'league_teams_page_division_footer.tpl', [])
add(g, 'league_teams_page_division_line.tpl', rng('TEAM_', 1, 3))
add(g, 'league_teams_page_team_table.tpl', ['TEAM_LOGO', 'TEAM_ID', 'TEAM_NAME', 'MONTH'])
add(g, 'league_history_page.tpl', ['HEAD_BITS', 'TITLE', 'LEAGUE_NAME', 'PAGE_HEADER_WIDE', 'PAGE_FOOTER', 'PAGE_BOTTOM_LINE'])
g = 'top players, trading block and waiver wire pages'
PAGE2 = 'HEAD_BITS LEAGUE_FG_COLOR LEAGUE_BG_COLOR DATE LEAGUE_NAME TITLE LINES_BATTERS LINES_PITCHERS PAGE_HEADER_WIDE PAGE_FOOTER PAGE_BOTTOM_LINE'.split()
# The waiver wire shows the days left and the claiming club where the others show level and numbers.
for p in ['league_top_players', 'league_trading_block', 'league_waiver_wire_block']:
    add(g, f'{p}.tpl', PAGE2)
    waiver = p == 'league_waiver_wire_block'
    tail = 'DaysLeft TeamClaimed_ID TeamClaimed_Name CLASS' if waiver else None
    add(g, f'{p}_batters_line.tpl', ('Rank Player_ID Player_Name Team_ID Team_Name Age Pos Contact Power EyeDiscipline Speed Defense ' + (tail or 'Level AVG HR RBI CLASS')).split())
    add(g, f'{p}_pitchers_line.tpl', ('Rank Player_ID Player_Name Team_ID Team_Name Age Role Stuff Control Movement ' + (tail or 'Level Rec ERA IP HA BB K CLASS')).split())
g = 'positional strength overviews'
for v in ['positions', 'teams']:
    b = f'league_positional_strength_overview_{v}'
    add(g, f'{b}_page_start.tpl', ['HEAD_BITS', 'TITLE', 'PAGE_HEADER_WIDE', 'LEAGUE_TITLE_BAR', 'LEAGUE_NAME'])
    add(g, f'{b}_box_start.tpl', ['POSITION'] if v == 'positions' else 'TEAM_NAME TITLE TEAM_BG_COLOR TEAM_FG_COLOR DATE TEAM_LOGO TEAM_ID'.split())
    add(g, f'{b}_header.tpl', [])
    add(g, f'{b}_line.tpl', ('LINE TEAM_ID TEAM_NAME' if v == 'positions' else 'LINE Position').split() + 'PLAYER_URL PLAYER_NAME TeamRanking TOP_PROSPECT_URL TOP_PROSPECT_NAME OrganizationalRanking OverallRanking'.split())
    add(g, f'{b}_data_footer.tpl', [])
    add(g, f'{b}_box_end.tpl', [])
    add(g, f'{b}_page_end.tpl', ['PAGE_FOOTER', 'PAGE_BOTTOM_LINE'])
g = 'injuries and available coaches pages'
add(g, 'league_injuries_report_header.tpl', ['HEAD_BITS', 'LEAGUE_TITLE_BAR', 'TITLE', 'LEAGUE_NAME', 'PAGE_HEADER_WIDE'])
add(g, 'league_injuries_report_table_start.tpl', ['TEAM_BG_COLOR', 'TEAM_FG_COLOR', 'TEAM_LOGO', 'TEAM_NAME'])
add(g, 'league_injuries_report_line.tpl', 'Player_ID Player_Name Injury OutFor DLS CLASS'.split())
add(g, 'league_injuries_report_table_end.tpl', [])
add(g, 'league_injuries_report_footer.tpl', ['PAGE_FOOTER', 'PAGE_BOTTOM_LINE'])
add(g, 'league_available_coaches_page.tpl', FRAME + ['LINES'])
add(g, 'league_available_coaches_line.tpl', 'Pos Coach_ID Coach_Name Age Experience CLASS'.split())
g = 'top game performances page'
add(g, 'league_top_game_performances.tpl', FRAME + ['LINES_BATTERS', 'LINES_PITCHERS'])
common = 'Rank Player_ID Player_Name Team_ID Team_Name Opponent_ID Opponent_Name Date'.split()
add(g, 'league_top_game_performances_batters_line.tpl', common + 'AB R H RBI HR BB Score Game_ID Box_Link CLASS'.split())
add(g, 'league_top_game_performances_pitchers_line.tpl', common + 'IP HA R ER BB K Score Game_ID Box_Link CLASS'.split())
g = 'top minor league systems page'
add(g, 'league_top_minor_league_systems.tpl', 'HEAD_BITS LEAGUE_FG_COLOR LEAGUE_BG_COLOR DATE LEAGUE_NAME TITLE SYSTEMS STANDINGS PAGE_HEADER_WIDE PAGE_FOOTER PAGE_BOTTOM_LINE'.split())
add(g, 'league_top_minor_league_systems_line.tpl', 'Rank Team_ID Team_Name Points Top5Prospects CLASS'.split())
add(g, 'league_top_minor_league_systems_item.tpl', 'Pos Player_ID Player_Name Text'.split())
add(g, 'league_top_minor_league_systems_standings_header.tpl', ['TITLE'])
add(g, 'league_top_minor_league_systems_standings_line.tpl', 'Rank Team_ID Team_Name W L PCT GB CLASS'.split())
add(g, 'league_top_minor_league_systems_standings_footer.tpl', [])
g = 'error and status pages'
add(g, 'error_file_not_found_page.tpl', 'HEAD_BITS PAGE_HEADER_WIDE PATH FILENAME PAGE_FOOTER PAGE_BOTTOM_LINE'.split())
add(g, 'error_page_too_big.tpl', 'HEAD_BITS PAGE_HEADER_WIDE URL PAGE_FOOTER PAGE_BOTTOM_LINE'.split())
add(g, 'online_league_status.tpl', ['TITLE', 'CONTENT'])
add(g, 'report_not_available_page.tpl', FRAME)
g = 'standings and leader boxes'
add(g, 'league_standings_box_start.tpl', ['TITLE'])
add(g, 'league_standings_box_division_header.tpl', ['DIVISION'])
add(g, 'league_standings_box_line.tpl', 'CLASS TEAM_URL TEAM_NAME W L PCT GB'.split())
add(g, 'league_standings_box_end.tpl', [])
add(g, 'box_leaders_start.tpl', ['TITLE', 'CATEGORY', 'VALUE1', 'IMAGE'] + rng('LINE', 1, 5))
add(g, 'box_leaders_first_line.tpl', 'PLAYER1ID PLAYER1NAME Delim TEAM1ID TEAM1NAME'.split())
add(g, 'box_leaders_first_line_tie.tpl', ['TEXT'])
add(g, 'box_leaders_line.tpl', 'RANK2 PLAYER2ID PLAYER2NAME VALUE2 TEAM2ID TEAM2NAME'.split())
add(g, 'box_leaders_line_tie.tpl', ['TEXT', 'RANK2', 'VALUE2'])
g = 'news pages'
NEWS = 'HEAD_BITS MENU HISTORY_MENU NEWS TITLE PAGE_HEADER_WIDE PAGE_FOOTER PAGE_BOTTOM_LINE'.split()
LEAGUE_K = ['LEAGUE_NAME', 'LEAGUE_BG_COLOR', 'LEAGUE_FG_COLOR']
TEAM_K = ['TEAM_NAME', 'TEAM_BG_COLOR', 'TEAM_FG_COLOR', 'TEAM_LOGO', 'TEAM_ID']
for p, team, menu in [('history_news_file_league_transactions', 0, 1), ('history_news_file_leagues', 0, 0), ('history_news_file_team_transactions', 1, 1),
                      ('history_news_file_team', 1, 0), ('news_file_league_transactions', 0, 1), ('news_file_league_all_transactions', 0, 1),
                      ('news_file_leagues', 0, 0), ('news_file_league_draft_log', 0, 1), ('news_file_teams_transactions', 1, 1),
                      ('news_file_teams_all_transactions', 1, 1), ('news_file_teams', 1, 0)]:
    add(g, f'{p}_page.tpl', NEWS + (TEAM_K if team else LEAGUE_K))
    if menu:
        add(g, f'{p}_link.tpl', ['Month', 'Month_Name', 'Year', 'ID'])
        add(g, f'{p}_delim.tpl', [])
add(g, 'news_file_data_header.tpl', ['DATE'])
add(g, 'news_file_data_line.tpl', ['LINE', 'NEWS_TEXT'])
add(g, 'news_file_data_footer.tpl', [])
add(g, 'history_page_menu.tpl', ['LEAGUE_ID'])
g = 'site entry page'
add(g, 'rvx_home_page.tpl', ['TITLE', 'LEAGUES_LIST', 'PAGE_HEADER_RVX'])
add(g, 'rvx_home_leagues_list_row.tpl', ['LEAGUE_ID', 'LEAGUE_NAME', 'LEAGUE_LOGO'])
add(g, 'page_header_rvx.tpl', [])
g = 'home page boxes'
add(g, 'box_breaking_news_start.tpl', [])
add(g, 'box_breaking_news_article.tpl', ['IMAGE', 'DATE', 'TITLE', 'ARTICLE'])
add(g, 'box_breaking_news_end.tpl', [])
add(g, 'box_headlines.tpl', ['TITLE', 'NEWS'])
add(g, 'box_headlines_line.tpl', ['DATE', 'LEAGUE_ID', 'NEWS_ID', 'TITLE'])
add(g, 'box_links.tpl', ['TITLE', 'LINES_LINKS'])
add(g, 'box_links_line.tpl', 'LINE LINK_HREF1 LINK_TITLE1 LINK_HREF2 LINK_TITLE2'.split())
add(g, 'box_info.tpl', ['TITLE', 'LINES'])
add(g, 'box_info_line.tpl', ['TEXT', 'VALUE', 'CLASS'])
add(g, 'box_info_line_team_link.tpl', ['Team_ID', 'Team_Name', 'CLASS'])
g = 'league home page'
add(g, 'league_home_page.tpl', ['HEAD_BITS', 'LEAGUE_TITLE_BAR', 'TITLE', 'LEAGUE_NAME', 'LEAGUE_ID', 'BREAKING_NEWS_START', 'BREAKING_NEWS', 'BREAKING_NEWS_END'] + rng('LEADER', 1, 6) + ['YESTERDAYS_GAMES', 'TODAYS_GAMES'] + rng('BOX_', 1, 4) + ['PAGE_HEADER_WIDE', 'PAGE_FOOTER', 'PAGE_BOTTOM_LINE'])
g = 'team home page'
add(g, 'team_report_page.tpl', 'HEAD_BITS TITLE TEAM_NAME TEAM_ID LEAGUE_ID TEAM_BG_COLOR TEAM_FG_COLOR DATE TEAM_LOGO BREAKING_NEWS_START BREAKING_NEWS BREAKING_NEWS_END'.split() + rng('LEADER', 1, 6) + rng('BOX_', 1, 7) + 'INJURIES LINEUPS_OVERVIEW PITCHING_STAFF PAGE_HEADER_WIDE PAGE_FOOTER PAGE_BOTTOM_LINE'.split())
add(g, 'team_injuries_report_table_start.tpl', [])
add(g, 'team_injuries_report_line.tpl', 'Player_ID Player_Name Injury OutFor DLS CLASS'.split())
add(g, 'team_injuries_report_table_end.tpl', [])
add(g, 'team_lineups_overview_table_start.tpl', [])
add(g, 'team_lineups_overview_line.tpl', sum([rng(p, 1, 4) for p in ['PLAYER_ID', 'PLAYER_NAME', 'Nr', 'B', 'POS']], []) + ['CLASS'])
add(g, 'team_lineups_overview_table_end.tpl', [])
add(g, 'team_pitching_staff_table_start.tpl', [])
add(g, 'team_pitching_staff_line.tpl', 'Player_ID Player_Name Role Throws W L SV ERA CLASS'.split())
add(g, 'team_pitching_staff_table_end.tpl', [])
g = 'player page'
add(g, 'player_report_page_start.tpl', ['HEAD_BITS', 'TITLE', 'SUBTITLE', 'PLAYER_NAME', 'PLAYER_ID', 'PAGE_HEADER_WIDE'])
add(g, 'player_report_personal.tpl', 'TEAM_ID TEAM_URL LEAGUE_URL TEAMNAME TEAMNICK LEAGUE_ID LEAGUENAME TEAMLOGO PLAYERPHOTO Player_ID Name Nickname Birthday Age BornIn Nation Height Weight Position Bats Throws Stat1name Stat1 Stat2name Stat2 Stat3name Stat3 Stat4name Stat4 Stat5name Stat5 Status Morale Contract Salary SignedThrough Drafted Popularity YearsOfLeagueService LeagueServiceDaysThisYear YearsOn40MenRoster YearsOfProService ArbitrationEligibility MinorLeagueOptionYears Extension'.split())
add(g, 'player_report_page_end.tpl', ['PAGE_FOOTER', 'PAGE_BOTTOM_LINE'])
add(g, 'player_report_history_start.tpl', [])
add(g, 'player_report_history_line.tpl', ['Date', 'Text', 'CLASS'])
add(g, 'player_report_history_end.tpl', [])
add(g, 'player_report_pitching_ratings.tpl', 'OvStuff OvControl OvMovement OvVelocity VLStuff VLControl VLMovement VLVelocity VRStuff VRControl VRMovement VRVelocity TaStuff TaControl TaMovement TaVelocity Pitches Endurance GroundballPct HoldingRunners'.split())
add(g, 'player_report_batting_ratings.tpl', 'OvContact OvGap OvPower OvDisciplineEye OvAvoidKs VLContact VLGap VLPower VLDisciplineEye VLAvoidKs VRContact VRGap VRPower VRDisciplineEye VRAvoidKs TaContact TaGap TaPower TaDisciplineEye TaAvoidKs RunningSpeed StealingAbility BaserunningInstincts SacrificeBunt BuntForHit HitterType'.split() + rng('FR_', 1, 9))
add(g, 'player_report_batting_game_log_start.tpl', [])
add(g, 'player_report_batting_game_log_line.tpl', 'GAME_ID Date Opponent_ID Opponent_Abbr Opponent_Prefix Result AB R H BI HR BB K SB Comment CLASS'.split())
add(g, 'player_report_pitching_game_log_start.tpl', [])
add(g, 'player_report_pitching_game_log_line.tpl', 'GAME_ID Date Opponent_ID Opponent_Abbr Opponent_Prefix Result Start IP H R ER BB K Dec Comment CLASS'.split())
add(g, 'player_report_pitching_game_log_end.tpl', [])
add(g, 'player_report_batting_stats1.tpl', 'Title Ov1G Ov1AB Ov1H Ov12B Ov13B Ov1HR Ov1RBI Ov1R Ov1BB Ov1K Ov1AVG Ov1OBP Ov1SLG Ov1OPS Ov1TAVG Ov1ISO Ov1VORP Ov2GS Ov2PA Ov2HP Ov2IW Ov2CI Ov2GDP Ov2SH Ov2SF Ov2TB Ov2EBH Ov2SB Ov2CS Ov2SBPct Ov2RC Ov2RC27'.split())
add(g, 'player_report_batting_stats2_header.tpl', [])
add(g, 'player_report_batting_stats2_line.tpl', 'Split G AB H 2B 3B HR RBI R BB K SH SF HP AVG OBP SLG OPS CLASS'.split())
add(g, 'player_report_batting_stats_end.tpl', [])
add(g, 'player_report_pitching_stats1.tpl', 'Title Ov1G Ov1GS Ov1W Ov1L Ov1SV Ov1ERA Ov1IP Ov1HA Ov1R Ov1ER Ov1HR Ov1BB Ov1K Ov1CG Ov1CGPct Ov1SHO Ov1QS Ov1QSPct Ov2SVO Ov2BS Ov2SV% Ov2RA Ov2GF Ov2R/9 Ov2H/9 Ov2K/9 Ov2BB/9 Ov2ERC Ov2WHIP Ov2VORP Ov2BABIP'.split())
sp = 'AB H 2B 3B HR R BB K SF SH HP AVG OBP SLG OPS'.split()
add(g, 'player_report_pitching_stats2.tpl', ['vL_' + s for s in sp] + ['vR_' + s for s in sp])
add(g, 'player_report_pitching_stats_splits_start.tpl', ['Title'])
add(g, 'player_report_pitching_stats_splits_line.tpl', 'Split G GS W L SV ERA IP HA R ER HR BB K CLASS'.split())
add(g, 'player_report_pitching_stats_splits_end.tpl', [])
ROWCOMMON = 'Year Team_ID Team_Abbr Link League AGE'.split()
add(g, 'player_report_career_batting_stats_start.tpl', ['Title'])
add(g, 'player_report_career_batting_stats_line.tpl', ROWCOMMON + 'AB G H 2B 3B HR RBI R BB K SH SF SB CS HP AVG OBP SLG OPS VORP CLASS'.split())
add(g, 'player_report_career_batting_stats_totals.tpl', 'CLASS Total Ttyears TtAB TtG TtH Tt2B Tt3B TtHR TtRBI TtR TtBB TtK TtSH TtSF TtSB TtCS TtHP TtAVG TtOBP TtSLG TtOPS TtVORP'.split())
add(g, 'player_report_career_batting_stats_end.tpl', [])
add(g, 'player_report_career_pitching_stats_start.tpl', ['Title'])
add(g, 'player_report_career_pitching_stats_line.tpl', ROWCOMMON + 'G GS W L SV HA R ER HR BB K CG SHO ERA WHIP IP BABIP VORP CLASS'.split())
add(g, 'player_report_career_pitching_stats_totals.tpl', 'Total Ttyears TtG TtGS TtW TtL TtSV TtERA TtIP TtHA TtR TtER TtHR TtBB TtK TtCG TtSHO TtWHIP TtBABIP TtVORP'.split())
add(g, 'player_report_career_pitching_stats_end.tpl', [])
add(g, 'player_report_career_fielding_stats_start.tpl', [])
add(g, 'player_report_career_fielding_stats_line.tpl', 'Year Team_ID Team_Abbr League POS G GS PO A DP TC E PCT INN RANGE PB RSTA RTO RTO% CLASS'.split())
add(g, 'player_report_career_fielding_stats_end.tpl', 'TtG TtGS TtPO TtA TtDP TtTC TtE TtPCT TtINN TtRANGE TtPB TtRSTA TtRTO TtRTO%'.split())
add(g, 'player_report_pitching_lba_start.tpl', ['Title'])
add(g, 'player_report_pitching_lba_line.tpl', rng('Box', 1, 5))
add(g, 'player_report_pitching_lba_end.tpl', [])
add(g, 'player_report_pitching_lba_box_start.tpl', ['Category'])
add(g, 'player_report_pitching_lba_box_line.tpl', ['Year', 'Value', 'Rank', 'CLASS', 'BOLD'])
add(g, 'player_report_pitching_lba_box_end.tpl', [])
g = 'schedule grid'
add(g, 'league_schedule_grid_header.tpl', ['HEAD_BITS', 'LEAGUE_TITLE_BAR', 'TITLE', 'LEAGUE_NAME', 'LEAGUE_ID', 'PAGE_HEADER_WIDE'])
for n in ['data_header', 'row_start', 'row_end', 'data_footer']:
    add(g, f'league_schedule_grid_{n}.tpl', [])
for n in ['headline', 'empty', 'home', 'away', 'offday']:
    add(g, f'league_schedule_grid_data_cell_{n}.tpl', ['VALUE'])
add(g, 'league_schedule_grid_footer.tpl', ['PAGE_FOOTER', 'PAGE_BOTTOM_LINE'])
# ---- the list report of the player and coach lists (one block) ----
g = 'player list from table'
add(g, 'player_list_from_table_header.tpl', ['HEAD_BITS', 'TITLE', 'FILTER', 'PAGE_HEADER_WIDE'])
add(g, 'player_list_from_table_td_header.tpl', ['LINE', 'ALIGN', 'VALUE'])
add(g, 'player_list_from_table_td.tpl', ['LINE', 'ALIGN', 'VALUE'])
add(g, 'player_list_from_table_newline.tpl', [])
add(g, 'player_list_from_table_footer.tpl', ['PAGE_FOOTER', 'PAGE_BOTTOM_LINE'])
# ---- end of the list report block ----
names = [n for _, n, _ in T]
assert len(names) == len(set(names)), [n for n in names if names.count(n) > 1]
if __name__ == '__main__':
    import sys
    out = ['# Every report template the site makers ask for, one a line: the file name, a colon and the',
           '# placeholders its maker sets (blank-separated). Lines starting with "#" name the group.']
    last = None
    for grp, n, ph in T:
        if grp != last: out.append('# ' + grp); last = grp
        out.append(n + ':' + ''.join(' ' + p for p in ph))
    open(sys.argv[1], 'w').write('\n'.join(out) + '\n')
    print(len(T), 'templates')
