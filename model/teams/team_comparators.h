#pragma once
// Orders of clubs for PTRARRAY::sort, each (a, b, ascending) over TEAM items.
#include <cstdint>

// Team name byte by byte, then team id. `ascending` nonzero: A to Z (a club without a
// name first), equal names by ascending id; 0 the exact reverse.
int32_t compare_teams_by_name(const void* a, const void* b, int32_t ascending);
// A key of each club (a standing read from wherever the caller keeps it), then
// compare_teams_by_name: the shape of every standings order.
int32_t compare_team_keys(double key_a, double key_b, const class TEAM* a, const class TEAM* b,
                          int32_t ascending);
// Winning percentage, then games behind, each then compare_teams_by_name.
int32_t compare_teams_by_pct(const void* a, const void* b, int32_t ascending);
int32_t compare_teams_by_games_behind(const void* a, const void* b, int32_t ascending);
// TEAM_HISTORY entries of one past season: winning percentage or games behind, then
// the entry's own season name and its team id in the manner of compare_teams_by_name.
int32_t compare_team_history_by_pct(const void* a, const void* b, int32_t ascending);
int32_t compare_team_history_by_games_behind(const void* a, const void* b, int32_t ascending);
// TEAM_HISTORY entries by year, no tie-break.
int32_t compare_team_history_by_year(const void* a, const void* b, int32_t ascending);
// Scratch keys a caller stores on every club just before it sorts, no tie-break.
int32_t compare_teams_by_sort_key(const void* a, const void* b, int32_t ascending);
int32_t compare_teams_by_sort_key2(const void* a, const void* b, int32_t ascending);
int32_t compare_teams_by_sort_value(const void* a, const void* b, int32_t ascending);
int32_t compare_teams_by_sort_value2(const void* a, const void* b, int32_t ascending);
// One field of the season record, then compare_teams_by_name.
int32_t compare_teams_by_games(const void* a, const void* b, int32_t ascending);
int32_t compare_teams_by_wins(const void* a, const void* b, int32_t ascending);
int32_t compare_teams_by_losses(const void* a, const void* b, int32_t ascending);
int32_t compare_teams_by_position(const void* a, const void* b, int32_t ascending);
int32_t compare_teams_by_streak(const void* a, const void* b, int32_t ascending);
int32_t compare_teams_by_magic_number(const void* a, const void* b, int32_t ascending);
// Team ids, no tie-break.
int32_t compare_teams_by_id(const void* a, const void* b, int32_t ascending);
// League level (1 the majors), no tie-break: `ascending` 1 runs an organisation from
// its top club down.
int32_t compare_teams_by_level(const void* a, const void* b, int32_t ascending);

// The ranking comparator of a statistic code: the club's season value, then
// compare_teams_by_name with the same argument; compare_teams_by_sort_value for a
// code without a club ordering.
using TEAM_STAT_COMPARATOR = int32_t (*)(const void* a, const void* b, int32_t ascending);
TEAM_STAT_COMPARATOR get_team_stat_comparator(int32_t code);
// The argument a ranking of the code passes: 1 where the smallest value is best.
int32_t get_team_ranking_argument(int32_t code);
