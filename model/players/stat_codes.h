#pragma once
// The statistic codes by which leader lists, team rankings and the player list sort:
// 501 to 536 batting, 601 to 668 pitching, 701 to 717 fielding (523 and 621 unused;
// 635 and 636, the bullpen's and the starters' ERA, exist for clubs only). One table
// row per code says which field of the working totals it reads, for a player and for
// a club, which way leader lists and rankings run and what a leader must have played.
#include <cstdint>

class PLAYER;
class TEAM;

enum STAT_RECORD : uint8_t
{
    STAT_RECORD_BATTING = 1,
    STAT_RECORD_PITCHING,
    STAT_RECORD_FIELDING,
};

// Which club block a code reads: the season totals, or one of the three pitching ones.
enum STAT_TEAM_BLOCK : uint8_t
{
    STAT_TEAM_NONE = 0, // no club ordering: rankings fall back to sort_value
    STAT_TEAM_MAIN,     // batting, all pitchers, fielding
    STAT_TEAM_BULLPEN,
    STAT_TEAM_STARTERS,
};

// What a leader of a rate must have played (the amount depends on the list).
enum STAT_QUALIFICATION : uint8_t
{
    STAT_QUALIFY_NONE = 0,
    STAT_QUALIFY_PLATE_APPEARANCES, // batting rates
    STAT_QUALIFY_INNINGS,           // pitching rates of every list
    STAT_QUALIFY_SEASON_INNINGS,    // pitching rates qualified only in season lists
    STAT_QUALIFY_FIELDING_GAMES,    // fielding rates
};

struct STAT_CODE
{
    int16_t code = 0;
    STAT_RECORD record = STAT_RECORD_BATTING;
    bool for_players = true;
    STAT_TEAM_BLOCK team_block = STAT_TEAM_MAIN;
    // The field, read from a working total of the record's kind.
    double (*read)(const void* total) = nullptr;
    // Innings: the thirds that order equal whole innings; null for every other code.
    int32_t (*read_thirds)(const void* total) = nullptr;
    bool leaders_lowest_first = false; // leader lists: the smallest value leads
    bool team_lowest_first = false;    // rankings: the smallest value is best
    STAT_QUALIFICATION qualification = STAT_QUALIFY_NONE;
};

// Rows of the table: the 117 player codes and the clubs' two pitching-staff ERAs.
constexpr int32_t STAT_CODE_ROWS = 119;

// The row of a code; null for a code without one (523, 621, outside the ranges).
const STAT_CODE* find_stat_code(int32_t code);
// Every row, in code order.
const STAT_CODE* get_stat_codes(int32_t* count);

bool is_batting_stat_code(int32_t code);
bool is_pitching_stat_code(int32_t code);
bool is_fielding_stat_code(int32_t code);
bool is_streak_stat_code(int32_t code);

// The value of the code in the player's working totals, or in the club's season
// blocks; 0 for a code the player or the club has no field for.
double get_player_stat_value(const PLAYER* player, int32_t code);
// The thirds that order equal whole innings (612 and 714); 0 for every other code.
int32_t get_player_stat_thirds(const PLAYER* player, int32_t code);
// The working total a record's codes read: the player's batting_stats, pitching_stats
// or fielding_stats (a STAT_CODE's read and read_thirds take it).
const void* get_player_stat_total(const PLAYER* player, STAT_RECORD record);
// `known` (when given) tells whether the club has the field.
double get_team_stat_value(const TEAM* team, int32_t code, bool* known = nullptr);

// The argument leader lists pass: 1 where the smallest value leads, else 0.
int32_t get_leader_sort_argument(int32_t code);

// The comparator of a code over PLAYER items (null for a code without one): the
// field, innings then thirds for 612 and 714, then compare_players_by_name.
using STAT_COMPARATOR = int32_t (*)(const void* a, const void* b, int32_t ascending);
STAT_COMPARATOR get_player_stat_comparator(int32_t code);
