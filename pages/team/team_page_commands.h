#pragma once
// The team page's tab item ids and the command ids its menus, grids and lists send.
#include <cstdint>

namespace team_page
{
// Tab items (a main tab shares its id with its first sub tab).
enum TAB : int32_t
{
    TAB_HOME = 1,
    TAB_OPTIONS = 3,
    TAB_ROSTER = 4,
    TAB_TRANSACTIONS = 5,
    TAB_DISABLED_LIST = 6,
    TAB_MINOR_LEAGUES = 7,
    TAB_WAIVERS = 8,
    TAB_TRADE_STATUS = 9,
    TAB_TRANSACTIONS_LOG = 10,
    TAB_PITCHING = 11,
    TAB_LINEUP_FIRST = 12, // 12..15: lineup and depth chart of situation 0..3
    TAB_LINEUP_LAST = 15,
    TAB_LINEUPS = 16,
    TAB_SEVEN_DAY = 17,
    TAB_DEPTH_FIRST = 18, // 18..21: depth charts, reached through links only
    TAB_DEPTH_LAST = 21,
    TAB_STRATEGY = 22,
    TAB_PLAYER_STRATEGY = 23,
    TAB_FINANCES = 24,
    TAB_FREE_AGENTS = 25,
    TAB_SALARY = 26,
    TAB_SCOUTING = 27,
    TAB_PERSONNEL = 28,
    TAB_SCHEDULE = 29,
    TAB_NEWS = 30,
    TAB_REPORTS = 31,
    TAB_HISTORY = 32,
    TAB_ADVANCED = 34,
};

enum COMMAND : int32_t
{
    // handle_callback: lineup position lists send lineup x 10 + spot + 1.
    CMD_POSITION_FIRST = 1,
    CMD_POSITION_LAST = 40,
    CMD_HELP = 100, // handle_callback only; on handle_page 100..103 ask the bench coach
    CMD_COLOURS_OK = 101,
    CMD_COLOURS_CANCEL = 102,
    CMD_COLOURS = 527,
    CMD_STRATEGY_GROUP_FIRST = 200,
    CMD_STRATEGY_GROUP_LAST = 203,
    CMD_STRATEGY_SITUATION_FIRST = 220,
    CMD_STRATEGY_SITUATION_LAST = 228,
    CMD_SHOW_CURRENT = 410, // handle_callback: ratings shown; handle_page: manager's lineups
    CMD_SHOW_POTENTIAL = 411,
    CMD_TIME_FRAME_FIRST = 415,
    CMD_TIME_FRAME_LAST = 419,

    // handle_page
    CMD_NEWS_MESSAGE = -1009,
    CMD_NEWS_FILTER_FIRST = 10,
    CMD_NEWS_FILTER_LAST = 15,
    CMD_REPORT_FIRST = 31,
    CMD_REPORT_LAST = 50,
    CMD_MANAGER_LINEUP = 50,     // + lineup
    CMD_MANAGER_ALL_CHARTS = 59, // depth charts and lineups
    CMD_MANAGER_CHART = 60,      // + chart
    CMD_MANAGER_STAFF = 70,
    CMD_CLEAR_LINEUP = 90, // + lineup
    CMD_CLEAR_ALL_LINEUPS = 95,
    CMD_BENCH_ALL_LINEUPS = 96,
    CMD_BENCH_LINEUP = 100, // + lineup
    CMD_CLEAR_CHART = 110,  // + chart
    CMD_CLEAR_ALL_CHARTS = 115,
    CMD_BENCH_ALL_CHARTS = 116,
    CMD_BENCH_CHART = 120, // + chart
    CMD_CLEAR_STAFF = 130,
    CMD_BENCH_STAFF = 140,
    CMD_ROTATION_SIZE = 150,
    CMD_ROTATION_MODE = 151,
    CMD_NEXT_STARTER = 152,
    CMD_TEAM_FOCUS = 153,
    CMD_TICKET_PRICE = 154,
    CMD_LIST_ACTIVE = 160,
    CMD_LIST_ORGANIZATION = 161,
    CMD_AI_SETUP = 168,
    CMD_LIST_FORTY_MAN = 169,
    CMD_AI_MINOR_LEAGUES = 170,
    CMD_SPOT_PERCENTAGE = 175,
    CMD_FILL_FICTIONAL = 176,
    CMD_AFFILIATE = 178,
    CMD_EXPORT = 180,
    CMD_IMPORT = 181,
    CMD_EXPORT_FTP = 182,
    CMD_IMPORT_FTP = 183,
    CMD_RATINGS_SOURCE = 184,
    CMD_CHART_FROM_LINEUP = 191,
    CMD_CHARTS_FROM_LINEUPS = 192,
    CMD_MINOR_EXTENSIONS = 193,
    CMD_COPY_LINEUP = 194,
    CMD_PASTE_LINEUP = 195,
    CMD_MINOR_SYSTEM_REPORT = 196,
    CMD_SALARY_REPORT = 197,
    CMD_COPY_CHART = 198,
    CMD_PASTE_CHART = 199,
    CMD_MANAGER_ALL_LINEUPS = 410,
    CMD_SCOUTING_BUDGET = 420,
    CMD_SCOUTING_SHARE_FIRST = 421, // 421..424: major, minor, international, amateur
    CMD_SCOUTING_SHARE_LAST = 424,
    CMD_OPPONENT_REPORTS = 425,
    CMD_EDIT_FINANCIALS = 530,
    // The team editor (tab 3): the identity entries report on Enter, the numbers and
    // money on every change.
    // Scouting requests of the Scouting view (base + the scout's id) and the OK of
    // their question.
    CMD_SCOUT_TEAM_BASE = 3000000,
    CMD_QUICK_SCOUT_TEAM_BASE = 4000000,
    CMD_SCOUT_ORGANIZATION_BASE = 5000000,
    CMD_QUICK_SCOUT_ORGANIZATION_BASE = 6000000,
    CMD_SCOUT_TEAM_OK = 20,
    CMD_SCOUT_ORGANIZATION_OK = 21,
    CMD_QUICK_SCOUT_TEAM_OK = 22,
    CMD_QUICK_SCOUT_ORGANIZATION_OK = 23,
    CMD_EDIT_NAME = 500,
    CMD_EDIT_NATION = 501,
    CMD_EDIT_HISTORICAL_ID = 502,
    CMD_EDIT_CITY_SEARCH = 503,
    CMD_EDIT_CITY = 504,
    CMD_EDIT_NICKNAME = 505,
    CMD_EDIT_ABBR = 506,
    CMD_EDIT_HISTORICAL_FRANCHISE_ID = 533,
    CMD_EDIT_PARK = 514,
    CMD_EDIT_FAN_INTEREST = 515,
    CMD_EDIT_FAN_MODIFIER = 516,
    CMD_EDIT_ROSTER_AI = 517,
    CMD_EDIT_FAN_LOYALTY = 518,
    CMD_EDIT_MARKET = 519,
    CMD_EDIT_MEDIA_REVENUE = 520,
    CMD_EDIT_CASH = 521,
    CMD_EDIT_BUDGET = 522,
    CMD_EDIT_MERCHANDISING = 523,
    CMD_EDIT_MEDIA_CONTRACT = 525,
    CMD_EDIT_MEDIA_YEARS = 526,
    CMD_EDIT_PARK_NAME = 528,
    CMD_EDIT_BALLPARK = 529,
    CMD_EDIT_PLAYER_EXPENSES = 531,
    CMD_EDIT_STAFF_EXPENSES = 532,
    CMD_SCOUT_FIRST = 200001,
    CMD_SCOUT_LAST = 1199999,
};

// The team reports of the Reports tab.
constexpr int32_t REPORT_MINOR_LEAGUE_SYSTEM = 47;
constexpr int32_t REPORT_PLAYER_SALARIES = 39;
constexpr int32_t HELP_INCOMPLETE_CHARTS = 30000036;
} // namespace team_page
