#pragma once
// Orders of games, league events and leagues for PTRARRAY::sort, each
// (a, b, ascending): `ascending` nonzero puts the earliest or smallest first.
#include <cstdint>

// SCHEDULED_GAME: date, then start time; 0 when either game lacks a day, month or year.
int32_t compare_games_by_date(const void* a, const void* b, int32_t ascending);
// SCHEDULED_GAME: year, month, day, always the earliest first; the time is not read.
int32_t compare_games_by_day(const void* a, const void* b, int32_t ascending);
// LEAGUE_EVENT by start_date: events of one calendar day compare equal.
int32_t compare_events_by_date(const void* a, const void* b, int32_t ascending);
// LEAGUE by league_level, no tie-break.
int32_t compare_leagues_by_level(const void* a, const void* b, int32_t ascending);
