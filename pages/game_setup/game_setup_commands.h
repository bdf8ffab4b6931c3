#pragma once
// The command numbers of the game setup page and the one table that says which of them
// the page serves and through which of its two handlers. Menu entries, buttons and
// controls that send a command exist only when the table has its row; a row that is
// not wired yet keeps its control on screen, disabled.
#include <cstdint>

enum GAME_SETUP_COMMAND : int32_t
{
    // The left column and its bottom row (handle_callback).
    GAME_SETUP_ADD_LEAGUE = 510,
    GAME_SETUP_SELECT_LEAGUE = 100000,
    // League buttons send the base plus every league id below 10000.
    GAME_SETUP_SELECT_LEAGUE_LAST = 109999,

    // "Add Minor League" (handle_callback): all levels, or one level = command - 11.
    GAME_SETUP_MINOR_ALL_LEVELS = 10,
    GAME_SETUP_MINOR_TRIPLE_A = 13,
    GAME_SETUP_MINOR_DOUBLE_A = 14,
    GAME_SETUP_MINOR_SINGLE_A = 15,
    GAME_SETUP_MINOR_SHORT_SEASON = 16,
    GAME_SETUP_MINOR_ROOKIE = 17,
    GAME_SETUP_MINOR_COLLEGE = 20,
    GAME_SETUP_MINOR_HIGH_SCHOOL = 21,

    // The Structure tab (handle_callback).
    GAME_SETUP_LEAGUE_LEVEL = 25,
    GAME_SETUP_LEAGUE_NATION = 26,
    GAME_SETUP_PARENT_LEAGUE = 1049,

    // The Names & Affiliations tab (handle_callback).
    GAME_SETUP_LEAGUE_NAME = 200,
    GAME_SETUP_SUB_LEAGUE_NAME = 201,  // + sub-league 0 or 1
    GAME_SETUP_DIVISION_NAME_1 = 250,  // + division of the first sub-league, 0 .. 49
    GAME_SETUP_DIVISION_NAME_2 = 301,  // + division of the second sub-league, 0 .. 49
    GAME_SETUP_LEAGUE_ABBR = 400,
    GAME_SETUP_SUB_LEAGUE_ABBR = 401,  // + sub-league 0 or 1
    GAME_SETUP_PITCHER_AWARD = 500,
    GAME_SETUP_HITTER_AWARD = 501,
    GAME_SETUP_ROOKIE_AWARD = 502,
    GAME_SETUP_DEFENSE_AWARD = 503,
    GAME_SETUP_CUSTOM_AWARD = 514,
    GAME_SETUP_TEAM_NAME = 10000,        // + team id
    GAME_SETUP_TEAM_NICKNAME = 20000,    // + team id
    GAME_SETUP_TEAM_ABBR = 30000,        // + team id
    GAME_SETUP_TEAM_AFFILIATION = 40000, // + team id
    // A team's nation list (handle_page; the team id rides in the second word).
    GAME_SETUP_TEAM_NATION = 50000,

    // The Rules, Options and Strategy tabs (handle_callback): each row of the league
    // panel's tables sends its own command; the date selectors send negative ones.
    GAME_SETUP_RULES_SALARY_FIRST = 460,
    GAME_SETUP_RULES_SALARY_LAST = 467,
    GAME_SETUP_RULES_FIRST = 1000,
    GAME_SETUP_RULES_LAST = 1054,
    GAME_SETUP_OPTIONS_FIRST = 2000,
    GAME_SETUP_OPTIONS_LAST = 2319,
    GAME_SETUP_STRATEGY_FIRST = 3000,
    GAME_SETUP_STRATEGY_LAST = 3071,
    GAME_SETUP_ALLSTAR_DATE = -2011,
    GAME_SETUP_TRADE_DEADLINE_DATE = -1019,
    GAME_SETUP_DRAFT_DATE = -1008,
    GAME_SETUP_EXPANSION_DATE = -1001,

    // League functions (handle_page): the Functions menu and tab. A question's OK
    // sends the second command of each pair.
    GAME_SETUP_DELETE_LEAGUE = 5,
    GAME_SETUP_DELETE_LEAGUE_OK = 30,
    GAME_SETUP_RANDOM_CITIES = 505,
    GAME_SETUP_RANDOM_NICKNAMES = 506,
    GAME_SETUP_RELEASE_ALL = 5001,
    GAME_SETUP_RELEASE_ALL_OK = 5002,
    GAME_SETUP_FICTIONAL_FINANCES = 5003,
    GAME_SETUP_FICTIONAL_FINANCES_OK = 5004,
    GAME_SETUP_FICTIONAL_CONTRACTS = 5005,
    GAME_SETUP_FICTIONAL_CONTRACTS_OK = 5006,
    GAME_SETUP_FICTIONAL_STAFF_CONTRACTS = 5007,
    GAME_SETUP_FICTIONAL_STAFF_CONTRACTS_OK = 5008,
    GAME_SETUP_RESCOUT = 5009,
    GAME_SETUP_RANDOM_PLAYER_NAMES = 5015,
    GAME_SETUP_FILL_ROSTERS = 5016,
    GAME_SETUP_FILL_ROSTERS_OK = 5017,
    GAME_SETUP_RUN_MANAGERS = 5021,
    GAME_SETUP_PREVENT_AI_MOVES = 5022,
    GAME_SETUP_ALLOW_AI_MOVES = 5023,
    GAME_SETUP_INAUGURAL_DRAFT = 5028,
    GAME_SETUP_INAUGURAL_DRAFT_OK = 5029,
    GAME_SETUP_TAKE_ALL_TEAMS = 5030,
    GAME_SETUP_TAKE_ALL_TEAMS_OK = 5031,
    GAME_SETUP_RELEASE_ALL_TEAMS = 5032,
    // The erasers: each asks first, its OK sends the command after it.
    GAME_SETUP_ERASE_SERVICE_TIME = 5018,
    GAME_SETUP_ERASE_SERVICE_TIME_OK = 5019,
    GAME_SETUP_ERASE_LEAGUE_STATS = 5033,
    GAME_SETUP_ERASE_LEAGUE_STATS_OK = 5034,
    GAME_SETUP_ERASE_ALL_STATS = 5035,
    GAME_SETUP_ERASE_ALL_STATS_OK = 5036,
    GAME_SETUP_ERASE_HISTORY = 5037,
    GAME_SETUP_ERASE_HISTORY_OK = 5038,
    // The re-imports of the name and injury tables.
    GAME_SETUP_REIMPORT_NAMES = 5092,
    GAME_SETUP_REIMPORT_NAMES_OK = 5093,
    GAME_SETUP_REIMPORT_INJURIES = 5094,
    GAME_SETUP_REIMPORT_INJURIES_OK = 5095,
    // The face generator's picture jobs, each a question and its action, for every league
    // (Player & Picture Options) or the page's league (the pictures menu, Functions tab).
    GAME_SETUP_PICTURES_FIRST = 5054,
    GAME_SETUP_PICTURES_LAST = 5091,
    // "Reset all team logos" .. "Reset all jersey textures" (5096..5100) and their actions.
    GAME_SETUP_RESET_TEAM_LOGOS = 5096,
    GAME_SETUP_RESET_JERSEY_TEXTURES = 5100,
    GAME_SETUP_DELETE_TEAM_LOGOS = 5101,
    GAME_SETUP_DELETE_CAP_LOGOS = 5102,
    GAME_SETUP_DELETE_JERSEY_LOGOS = 5103,
    GAME_SETUP_DELETE_CAP_TEXTURES = 5104,
    GAME_SETUP_DELETE_JERSEY_TEXTURES = 5105,
    GAME_SETUP_NO_BEARD = 999,
    // The frequency of beard style i of the face generator's first list: 1000 + i.
    GAME_SETUP_BEARD_FREQUENCY = 1000,
    GAME_SETUP_BEARD_FREQUENCY_LAST = 1999,

    // The world's sections (handle_callback): their rows' own commands.
    GAME_SETUP_WORLD_FIRST = 4000,
    GAME_SETUP_WORLD_LAST_BEFORE_EXCHANGE = 4015,
    GAME_SETUP_WORLD_SECOND = 4055,
    GAME_SETUP_WORLD_PICTURES_LAST = 4082,
    GAME_SETUP_WORLD_LOGS = 4084,
    GAME_SETUP_WORLD_TOP_PROSPECTS = 4089,
    GAME_SETUP_APPLY_WEIGHTS = 4090,
    GAME_SETUP_SCOUTING_ACCURACY = 4091,

    // Online Options: the league server's settings, stored as typed (handle_page), the
    // connection test, and online league mode (handle_callback).
    GAME_SETUP_FTP_HOST = 520,
    GAME_SETUP_FTP_REPORTS_DIRECTORY = 521,
    GAME_SETUP_FTP_USER = 522,
    GAME_SETUP_FTP_PASSWORD = 523,
    GAME_SETUP_FTP_TEST_CONNECTION = 524,
    GAME_SETUP_FTP_PORT = 525,
    GAME_SETUP_FTP_TEAM_EXPORTS_DIRECTORY = 526,
    GAME_SETUP_ONLINE_LEAGUE_MODE = 4054,
    GAME_SETUP_LEAGUE_FILE_NAME = 4083,
    // A manager's key of his club, which signs his team files (his private file only).
    GAME_SETUP_TEAM_KEY = 4092,
    // The commissioner password: "Set Commish Password", then the old one asked first when
    // there is one (5012), the new one (5010), and the prompts' Cancel (5011).
    GAME_SETUP_NEW_COMMISH_PASSWORD = 5010,
    GAME_SETUP_COMMISH_PASSWORD_CANCEL = 5011,
    GAME_SETUP_OLD_COMMISH_PASSWORD = 5012,
    GAME_SETUP_SET_COMMISH_PASSWORD = 5013,
    // Online League Functions (handle_callback): the report upload, the import of every
    // club from the server, the league files' dialog with its two buttons, and the
    // import of every club from the game's own team-file folder.
    GAME_SETUP_CREATE_UPLOAD_REPORTS = 530,
    // The report dialog's buttons: "Close" and the page switch.
    GAME_SETUP_REPORTS_CLOSE = 541,
    GAME_SETUP_REPORTS_TOGGLE_PAGE = 542,
    GAME_SETUP_IMPORT_TEAMS_FROM_SERVER = 533,
    GAME_SETUP_IMPORT_TEAMS_FROM_FOLDER = 534,
    GAME_SETUP_UPLOAD_LEAGUE_FILES = 537,
    GAME_SETUP_LEAGUE_FILES_CREATE = 538,
    GAME_SETUP_LEAGUE_FILES_CANCEL = 539,
    // The buttons of the "FTP Download" dialog that import from the server opens.
    GAME_SETUP_START_DOWNLOAD = 535,
    GAME_SETUP_CANCEL_DOWNLOAD = 536,
    GAME_SETUP_DOWNLOAD_HELP = 543,

    // Editors (handle_page).
    GAME_SETUP_EDIT_SCHEDULE = 5000,
    GAME_SETUP_EDIT_PARK = 5014,
    GAME_SETUP_EDIT_LEAGUE_STRUCTURE = 5020,
    GAME_SETUP_EXPAND_LEAGUE = 5039,

    // Templates (handle_page).
    GAME_SETUP_ADD_TEMPLATE = 5024,
    GAME_SETUP_SAVE_TEMPLATE = 5026,
    GAME_SETUP_SAVE_TEMPLATE_OK = 5027,

    // Almanac Options: the archive switch, the six automatic dumps' switches, each
    // followed by its profile's editor and that editor's password answer (handle_page);
    // the almanac's report set and its two standard profiles.
    GAME_SETUP_EDIT_ALMANAC_PROFILE = 546,
    // The almanac settings dialog's "Save settings" and "Cancel".
    GAME_SETUP_ALMANAC_SETTINGS_SAVE = 544,
    GAME_SETUP_ALMANAC_SETTINGS_CANCEL = 545,
    GAME_SETUP_LOAD_SMALL_ALMANAC = 547,
    GAME_SETUP_LOAD_COMPLETE_ALMANAC = 548,
    GAME_SETUP_MONTHLY_DUMP_CSV = 4025,
    GAME_SETUP_MONTHLY_DUMP_ACCESS = 4028,
    GAME_SETUP_MONTHLY_DUMP_MYSQL = 4031,
    GAME_SETUP_YEARLY_DUMP_CSV = 4034,
    GAME_SETUP_YEARLY_DUMP_ACCESS = 4037,
    GAME_SETUP_YEARLY_DUMP_MYSQL = 4040,
    GAME_SETUP_ARCHIVE_REPORTS = 4043,

    // Dumps and their profiles (handle_page). The answer of a password prompt is the
    // asking command plus 3 for the dumps and plus 1 for the profiles.
    GAME_SETUP_DUMP_ACCESS = 5040,
    GAME_SETUP_DUMP_MYSQL = 5041,
    GAME_SETUP_DUMP_CSV = 5042,
    GAME_SETUP_DUMP_ACCESS_PASSWORD = 5043,
    GAME_SETUP_DUMP_MYSQL_PASSWORD = 5044,
    GAME_SETUP_DUMP_CSV_PASSWORD = 5045,
    GAME_SETUP_PROFILE_ACCESS = 5046,
    GAME_SETUP_PROFILE_ACCESS_PASSWORD = 5047,
    GAME_SETUP_PROFILE_MYSQL = 5048,
    GAME_SETUP_PROFILE_MYSQL_PASSWORD = 5049,
    GAME_SETUP_PROFILE_CSV = 5050,
    GAME_SETUP_PROFILE_CSV_PASSWORD = 5051,
    GAME_SETUP_PASSWORD_CANCEL = 5052,
    GAME_SETUP_PROFILE_SAVE = -1102,
    GAME_SETUP_PROFILE_CANCEL = -1103,

    // Rosters and statistics as CSV files, historical settings and league totals
    // (handle_page).
    GAME_SETUP_IMPORT_ROSTERS = 4016,
    GAME_SETUP_IMPORT_ROSTERS_OK = 4017,
    GAME_SETUP_IMPORT_ROSTERS_HELP = 4018,
    GAME_SETUP_EXPORT_ROSTERS = 4019,
    GAME_SETUP_EXPORT_ROSTERS_OK = 4020,
    GAME_SETUP_IMPORT_STATS = 4021,
    GAME_SETUP_IMPORT_STATS_OK = 4022,
    GAME_SETUP_EXPORT_STATS = 4023,
    GAME_SETUP_EXPORT_STATS_OK = 4024,
    GAME_SETUP_DEFAULT_TOTALS = 3066,
    GAME_SETUP_DEFAULT_TOTALS_OK = 3067,
    GAME_SETUP_HISTORICAL_SETTINGS = 5106,
    GAME_SETUP_HISTORICAL_SETTINGS_OK = 5107,
    // A converted history of a league of the previous generation.
    GAME_SETUP_IMPORT_RUSK_HISTORY = 5108,
    GAME_SETUP_IMPORT_RUSK_HISTORY_OK = 5109,

    // The Options tab's "Customize Playoffs" (handle_callback): the playoff dialog for
    // the page's league, offered while its custom playoffs are switched on.
    GAME_SETUP_CUSTOMIZE_PLAYOFFS = 5110,

    // Dialog buttons the page base serves itself.
    GAME_SETUP_CLOSE = -5,
};

// The sections (section tabs) and the League Setup tabs.
enum GAME_SETUP_SECTION : int32_t
{
    GAME_SETUP_SECTION_LEAGUE_SETUP = 7,
    GAME_SETUP_SECTION_GLOBAL_SETUP = 8,
    GAME_SETUP_SECTION_PLAYER_PICTURE = 9,
    GAME_SETUP_SECTION_AI = 10,
    GAME_SETUP_SECTION_ALMANAC = 11,
    GAME_SETUP_SECTION_ONLINE = 12,
};
enum LEAGUE_SETUP_TAB : int32_t
{
    LEAGUE_SETUP_TAB_STRUCTURE = 1,
    LEAGUE_SETUP_TAB_NAMES = 2,
    LEAGUE_SETUP_TAB_RULES = 3,
    LEAGUE_SETUP_TAB_OPTIONS = 4,
    LEAGUE_SETUP_TAB_STRATEGY = 5,
    LEAGUE_SETUP_TAB_FUNCTIONS = 6,
};

constexpr int32_t GAME_SETUP_PAGE_ID = 21;
// The help of "Add Minor League"'s result box.
constexpr int32_t GAME_SETUP_MINOR_LEAGUE_HELP = 30000008;

// Which handler serves a command.
enum GAME_SETUP_HANDLER : uint8_t
{
    GAME_SETUP_HANDLE_PAGE = 1,
    GAME_SETUP_HANDLE_CALLBACK = 2,
};

// What a command's case does, for the dispatch of the handlers.
enum GAME_SETUP_CASE : uint8_t
{
    GAME_SETUP_CASE_UNWIRED = 0,
    GAME_SETUP_CASE_SELECT_LEAGUE,
    GAME_SETUP_CASE_ADD_MINOR_LEAGUES,
    GAME_SETUP_CASE_LEAGUE_LEVEL,
    GAME_SETUP_CASE_LEAGUE_NATION,
    GAME_SETUP_CASE_PARENT_LEAGUE,
    GAME_SETUP_CASE_LEAGUE_NAME,
    GAME_SETUP_CASE_LEAGUE_ABBR,
    GAME_SETUP_CASE_SUB_LEAGUE_NAME,
    GAME_SETUP_CASE_SUB_LEAGUE_ABBR,
    GAME_SETUP_CASE_DIVISION_NAME,
    GAME_SETUP_CASE_AWARD_NAME,
    GAME_SETUP_CASE_TEAM_NAME,
    GAME_SETUP_CASE_TEAM_NICKNAME,
    GAME_SETUP_CASE_TEAM_ABBR,
    GAME_SETUP_CASE_TEAM_AFFILIATION,
    GAME_SETUP_CASE_TEAM_NATION,
    GAME_SETUP_CASE_EDIT_SCHEDULE,
    GAME_SETUP_CASE_EDIT_PARK,
    GAME_SETUP_CASE_ADD_TEMPLATE,
    GAME_SETUP_CASE_SAVE_TEMPLATE,
    GAME_SETUP_CASE_SAVE_TEMPLATE_OK,
    GAME_SETUP_CASE_DUMP,
    GAME_SETUP_CASE_DUMP_PASSWORD,
    GAME_SETUP_CASE_PASSWORD_CANCEL,
    GAME_SETUP_CASE_PROFILE,
    GAME_SETUP_CASE_PROFILE_PASSWORD,
    GAME_SETUP_CASE_PROFILE_SAVE,
    GAME_SETUP_CASE_PROFILE_CANCEL,
    GAME_SETUP_CASE_EXCHANGE,
    GAME_SETUP_CASE_EXPAND_LEAGUE,
    GAME_SETUP_CASE_ADD_LEAGUE,
    GAME_SETUP_CASE_DUMP_SWITCH,
    GAME_SETUP_CASE_CUSTOMIZE_PLAYOFFS,
    GAME_SETUP_CASE_EDIT_LEAGUE_STRUCTURE,
    // A row of the Rules, Options or Strategy tab, stored through the tab's rows.
    GAME_SETUP_CASE_LEAGUE_SETTING,
    // A league function of the Functions menu and tab.
    GAME_SETUP_CASE_LEAGUE_FUNCTION,
    GAME_SETUP_CASE_ERASER,
    GAME_SETUP_CASE_REIMPORT,
    // A picture job's question or action.
    GAME_SETUP_CASE_PICTURE_JOB,
    // A team image reset's question or action.
    GAME_SETUP_CASE_TEAM_TEXTURES,
    // A beard style's frequency edit of Player & Picture Options.
    GAME_SETUP_CASE_BEARD_FREQUENCY,
    // A row of Global Setup, Player & Picture Options or AI Options.
    GAME_SETUP_CASE_WORLD_SETTING,
    // "Apply Changes Now" of the AI Options.
    GAME_SETUP_CASE_APPLY_WEIGHTS,
    // "Load Profile" of the two standard almanac profiles.
    GAME_SETUP_CASE_ALMANAC_PROFILE,
    // An edit of Online Options, or its "Test connection".
    GAME_SETUP_CASE_ONLINE_SETTING,
    // "Enable Online League Mode".
    GAME_SETUP_CASE_ONLINE_MODE,
    // "Set Commish Password" and its prompts.
    GAME_SETUP_CASE_COMMISH_PASSWORD,
    // A button of Online League Functions or of a dialog it opened.
    GAME_SETUP_CASE_ONLINE_FUNCTION,
    // "Create/upload reports", the almanac's "Edit Profile" and their dialogs' buttons.
    GAME_SETUP_CASE_REPORT_DIALOG,
};

struct GAME_SETUP_COMMAND_ROW
{
    int32_t first;
    int32_t last;
    GAME_SETUP_HANDLER handler;
    GAME_SETUP_CASE what;
};

// The row of the command for that handler, or null: a command the other handler owns
// (the ranges overlap, 1049 of the Structure tab against the page's beard range, which
// the rules share too) finds nothing here.
const GAME_SETUP_COMMAND_ROW* find_game_setup_command(int32_t command, GAME_SETUP_HANDLER handler);
// Whether a control sending the command is built at all, and whether it is enabled.
bool has_game_setup_command(int32_t command, GAME_SETUP_HANDLER handler);
bool is_game_setup_command_wired(int32_t command, GAME_SETUP_HANDLER handler);
// The whole table (tests walk it).
const GAME_SETUP_COMMAND_ROW* get_game_setup_commands(int32_t* count);
