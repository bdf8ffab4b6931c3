#pragma once
// Orders of games, league events, leagues, schedule slots, nations, cities and playoff
// places for PTRARRAY::sort, each (a, b, ascending): `ascending` nonzero puts the
// earliest or smallest first.
#include <cstdint>

// SCHEDULED_GAME: date, then start time; 0 when either game lacks a day, month or year.
int32_t compare_games_by_date(const void* a, const void* b, int32_t ascending);
// SCHEDULED_GAME: the games of human-run organisations (home or away club human-run, or
// its parent club) first with `ascending` 0, last otherwise; within each group by date
// and time, earliest first whatever the argument.
int32_t compare_games_for_schedule_page(const void* a, const void* b, int32_t ascending);
// SCHEDULED_GAME: year, month, day, always the earliest first; the time is not read.
int32_t compare_games_by_day(const void* a, const void* b, int32_t ascending);
// LEAGUE_EVENT by start_date: events of one calendar day compare equal.
int32_t compare_events_by_date(const void* a, const void* b, int32_t ascending);
// LEAGUE by league_level, no tie-break.
int32_t compare_leagues_by_level(const void* a, const void* b, int32_t ascending);
// LEAGUE by league_id, no tie-break.
int32_t compare_leagues_by_id(const void* a, const void* b, int32_t ascending);
// LEAGUE_HISTORY seasons by year, no tie-break.
int32_t compare_league_history_by_year(const void* a, const void* b, int32_t ascending);

// One club of a league in a schedule file or grid. A club's number in a schedule file
// is its 1-based place in the compare_team_slots order, and both the writer and the
// reader of a file number the clubs that way, so a file always reads back with the
// same clubs in the same games.
struct TEAM_SLOT
{
    int16_t sub_league_index = 0;
    int16_t division_index = 0;
    int32_t team_id = 0;
};
// Sub-league, division, team id, always ascending.
int32_t compare_team_slots(const void* a, const void* b, int32_t ascending);
// Sub-league, division, then the club names without regard to case (a listing in name
// order; schedule files never number clubs this way).
int32_t compare_team_slots_by_name(const void* a, const void* b, int32_t ascending);

// The keys a schedule evaluation sorts by: each opponent entry of a club and each club's
// own block start with them (their records derive from this one).
struct SCHEDULE_EVALUATION_KEY
{
    int32_t sub_league_id = 0;
    int32_t division_index = 0;
    int32_t team_id = 0;
};
// Sub-league id, division, team id, always ascending.
int32_t compare_schedule_evaluation_keys(const void* a, const void* b, int32_t ascending);

// NATION by nation_id, no tie-break. The nation list of a world being built keeps this
// order with `ascending` 0 (the largest id first) so DATABASE::search_nation can bisect.
int32_t compare_nations_by_id(const void* a, const void* b, int32_t ascending);
// NATION by short_name or by name_nationality, byte by byte: A to Z with `ascending`
// 0, Z to A with it set; a nation without the text compares equal.
int32_t compare_nations_by_short_name(const void* a, const void* b, int32_t ascending);
int32_t compare_nations_by_nationality(const void* a, const void* b, int32_t ascending);
// NATION by name, the same way (the nationality lists a manager picks from).
int32_t compare_nations_by_name(const void* a, const void* b, int32_t ascending);
// CITY by population, or by city_id, no tie-break.
int32_t compare_cities_by_population(const void* a, const void* b, int32_t ascending);
int32_t compare_cities_by_id(const void* a, const void* b, int32_t ascending);
// CITY by name with accented letters spelled plainly (A to Z with `ascending` 0), then
// city id.
int32_t compare_cities_by_name(const void* a, const void* b, int32_t ascending);

// A qualifying place of the playoff grid: a division's finishing position, or a
// wildcard.
constexpr uint8_t PLAYOFF_PLACE_WILDCARD_POSITION = 255;
struct PLAYOFF_PLACE
{
    int16_t seed = 0;
    uint8_t sub_league_index = 0;
    uint8_t division_index = 0;
    uint8_t position = 0;        // PLAYOFF_PLACE_WILDCARD_POSITION for a wildcard place
    uint8_t wildcard_number = 0; // 0 for a position place
};
// Sub-league, then seed.
int32_t compare_playoff_seeds(const void* a, const void* b, int32_t ascending);
// Sub-league; position places before wildcards with `ascending` nonzero (after them
// with 0); then position, or wildcard number. Division winners of one sub-league
// compare equal.
int32_t compare_playoff_places(const void* a, const void* b, int32_t ascending);
