#pragma once
// The era files of $MYCUSTDATA/database, read by the LEAGUE members declared in
// model/world/league.h (defined in era_files.cpp) and by the historical importers.
//
// era_modifiers.txt: year, then the ten player-creation modifiers (contact, gap,
//   power, eye, strikeouts, stuff, movement, control, speed, fielding; 1.000 = modern).
// era_stats.txt: year, AB, H, 2B, 3B, HR, BB, HBP, K, then counts and rates of the
//   season (column 11 sacrifice bunts, 15 steal attempts and 16 steal success per time
//   on first, 18 fielding percentage, 21 x 22 double plays per time on first, 29 outs
//   per start, 32 groundball share, 37 wild pitches, 38 balks and 39 passed balls per
//   out, 40 sacrifice flies per out that is not a strikeout).
// era_ballparks.txt: year, franchise id (column 2), park name (5), factors (7 to 10),
//   capacity (14), type o/d/r (15), surface g/t (16), fences (17 to 23), walls (24 to 30).
// financials.txt: year, cash maximum (2), coach salary (3), minimum salary (4), the
//   eight salary tiers highest first (5 to 12), media contract (13), attendance (14),
//   ticket price (15); money may be quoted with thousands separators.

#include <cstdint>
#include <string>

constexpr const char* ERA_MODIFIERS_FILE = "era_modifiers.txt";
constexpr const char* ERA_STATS_FILE = "era_stats.txt";
constexpr const char* ERA_BALLPARKS_FILE = "era_ballparks.txt";
constexpr const char* FINANCIALS_FILE = "financials.txt";

// The shipped era_stats.txt line of the year, else of the nearest year (logged), without
// its closing comma; false when the file has no usable line. *used_year: the line's year.
bool find_shipped_era_stats_line(int32_t year, std::string* line, int32_t* used_year);

// The year whose line the creation modifiers' and the financial settings' readers take
// for the year: the year itself, else the nearest year with a usable line (logged); 0
// when the file has none.
int32_t find_era_modifiers_year(int32_t year);
int32_t find_financials_year(int32_t year);

// The database whose world holds the league (the game under creation, else the open
// game); null for a league of neither.
class DATABASE;
class LEAGUE;
DATABASE* database_of_league(const LEAGUE* league);

// The modern reference season the league averages fall back on when era_stats.txt has
// no line for the import year.
constexpr const char* ERA_STATS_BUILT_IN_LINE = "2005,166335,43991,8863,888,5160,15207,1802,30644,";
