#pragma once
// What the schedule evaluation counts of one team of a league: its opponents in the
// regular season and, per weekday, how often it meets each of them away and at home.
#include <cstdint>
#include <vector>

class TEAM;

// The games of one team against one opponent, per weekday 1 (Sunday) to 7 (Saturday).
struct SCHEDULE_OPPONENT_COUNTS
{
    int32_t sub_league_index = 0; // the opponent's own sub-league
    int32_t division_index = 0;   // its division in the evaluated league (0 in none)
    int32_t team_id = 0;
    int32_t games[8] = {}; // [weekday], 0 unused
    int32_t away[8] = {};  // the evaluated team was the away team
    int32_t home[8] = {};
};

struct SCHEDULE_TEAM_EVALUATION
{
    int32_t sub_league_index = 0;
    int32_t division_index = 0;
    int32_t team_id = 0;
    TEAM* team = nullptr; // borrowed
    std::vector<SCHEDULE_OPPONENT_COUNTS> opponents;
};

// Sub-league index, then division index, then team id, all ascending: a strict order.
int32_t compare_schedule_evaluations(const void* a, const void* b, int32_t ascending);
int32_t compare_schedule_opponents(const void* a, const void* b, int32_t ascending);
