#pragma once
// The history section of the report site: every page of news/html/history is written
// through make_history_report, which names the page, opens it, writes the shared head,
// lets the type's generator write the body and writes the shared foot. Main thread only.
#include <cstdint>

#include "platform/kwel_string.h"

class DATA_FILE;

// The kinds of history page, one number each.
enum HISTORY_REPORT_TYPE : int32_t
{
    HISTORY_INDEX = 52,
    HISTORY_LEAGUE_INDEX = 53,
    HISTORY_LEADERBOARDS = 54,
    HISTORY_LEADERBOARD_SEASON = 55,
    HISTORY_LEADERBOARD_CAREER = 56,
    HISTORY_LEAGUE_AWARDS = 57,
    HISTORY_LEAGUE_ACCOMPLISHMENTS = 58,
    HISTORY_HALL_OF_FAME_INDUCTEES = 59,
    HISTORY_ALL_PLAYERS_INDEX = 60,
    HISTORY_PLAYERS_BY_LETTER = 61,
    HISTORY_PLAYERS_BATTING_REG_BY_LETTER = 62,
    HISTORY_PLAYERS_PITCHING_REG_BY_LETTER = 63,
    HISTORY_SUB_LEAGUE_STATS = 64,
    HISTORY_SUB_LEAGUE_BATTERS = 65,
    HISTORY_SUB_LEAGUE_PITCHERS = 66,
    HISTORY_SUB_LEAGUE_FIELDERS = 67,
    HISTORY_SUB_LEAGUE_POSLEADERS = 68,
    HISTORY_SUB_LEAGUE_ROOKIES = 69,
    HISTORY_SUB_LEAGUE_DRAFT = 70,
    HISTORY_SUB_LEAGUE_DIVISION = 71,
    HISTORY_SUB_LEAGUE_AWARD_WINNERS = 72,
    HISTORY_SUB_LEAGUE_GOLDEN_GLOVE_AWARD_WINNERS = 73,
    HISTORY_SUB_LEAGUE_CUSTOM_AWARD_WINNERS = 74,
    HISTORY_ALL_TEAMS_INDEX = 75,
    HISTORY_TEAM_INDEX = 76,
    HISTORY_TEAM_YEAR = 77,
    HISTORY_TEAM_DRAFT_HISTORY = 78,
    HISTORY_TEAM_STARTERS_POSITIONAL = 79,
    HISTORY_TEAM_STARTERS_PITCHERS = 80,
    HISTORY_TEAM_BATTING_REGISTER = 81,
    HISTORY_TEAM_PITCHING_REGISTER = 82,
    HISTORY_TEAM_BATTING_LEADERS = 83,
    HISTORY_TEAM_PITCHING_LEADERS = 84,
    HISTORY_ALL_MANAGERS_INDEX = 85,
    HISTORY_ALL_MANAGERS_LEADERS = 86,
};

constexpr int32_t HISTORY_REPORT_FIRST = HISTORY_INDEX;
constexpr int32_t HISTORY_REPORT_LAST = HISTORY_ALL_MANAGERS_LEADERS;

// What a history page is asked for with. Callers leave at -1 every number the type
// does not read (0 for stat_id and accomplishment_type), and the letter empty.
struct HISTORY_REPORT_ARGS
{
    int32_t league_id = -1;
    int32_t sub_league = -1; // a place in the league's list of sub-leagues, from 0
    int32_t division = -1;   // a place in that sub-league's list of divisions
    int32_t team_id = -1;
    int32_t year = -1;
    KWEL_STRING letter;
    int32_t group = -1; // 0 the whole league, 1 team leaderboards, 2..9 a position
    int32_t stat_id = 0;
    int32_t accomplishment_type = 0;
};

// Writes the page of the type and answers its file name (no folder). Empty for an
// unknown type (with an error box), for a number the name needs that is negative, a
// letter other than a to z, and when the file could not be created: nothing is then
// written and nothing is to be listed.
KWEL_STRING make_history_report(int32_t report_type, const HISTORY_REPORT_ARGS& args);

// The page's file name by the same rules, nothing written; empty when refused.
KWEL_STRING get_history_report_file_name(int32_t report_type, const HISTORY_REPORT_ARGS& args);
// The title of the page head; empty outside 52 to 86.
const char* get_history_report_title(int32_t report_type);
// Whether the type has its own generator; the others are written as a stand-in page
// of their type under their real name, so every link of the section resolves.
bool has_history_report_generator(int32_t report_type);

// The pages the section wrote of one type since the last reset and the time they took
// (head, body and foot), so that a run can say where its time went.
struct HISTORY_REPORT_TALLY
{
    int64_t pages = 0;
    double seconds = 0.0;
};
// Zero for a type outside 52 to 86.
HISTORY_REPORT_TALLY get_history_report_tally(int32_t report_type);
void reset_history_report_tallies();

// The league whose menu the page head shows: the given one above 0, else the team's
// league, else the league the interface shows.
int32_t get_history_header_league_id(int32_t league_id, int32_t team_id);

// Whether the league's history section is on the site: the report run writes it (the
// run marks the leagues it writes the section of while it lasts) or its index exists.
bool is_history_section_on_site(int32_t league_id);
void mark_history_section_written(int32_t league_id);
void forget_history_sections_written();
// A run whose pages leave the live site (the season almanac) takes with it only the
// sections it writes itself: while this is on, a section already in the live folder
// does not count. Cleared with the run's marks.
void count_only_history_sections_written(bool only);
