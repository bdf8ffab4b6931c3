#pragma once
// A season's era line (the columns of era_stats.txt) computed from the historical
// database's own rows of that season, and the lines a game keeps of them: an import
// computes the line of its year, which the era readers then take before the shipped
// file's. The game keeps them in era_stats_imported.txt in its folder.
#include <cstdint>
#include <string>
#include <vector>

class DATABASE;
class HISTORICAL_RECORD;

constexpr const char* ERA_STATS_IMPORTED_FILE = "era_stats_imported.txt";

// The season's rows: its club rows (Teams) and its players' batting, pitching and
// fielding lines.
struct HISTORICAL_SEASON_ROWS
{
    std::vector<const HISTORICAL_RECORD*> teams, batting, pitching, fielding;
};

// The era line of the year, without a closing comma: the counts the club rows give
// summed, the sacrifice bunts, double plays grounded into, wild pitches, balks, passed
// balls and games started summed from the players' lines, the rates derived from them.
// What the data cannot give (the ground-out share, the starters' share of the outs, and
// hit batsmen or sacrifice flies when the club rows leave them empty) is taken from the
// nearest shipped line, and *note names that year and those columns. False when the
// rows hold no at-bat.
bool compute_era_line(int32_t year, const HISTORICAL_SEASON_ROWS& rows, std::string* line, std::string* note);

// The lines the game (the database) keeps, one per year; setting a year's line
// replaces the one it had.
void set_imported_era_line(const DATABASE* database, const std::string& line);
bool find_imported_era_line(const DATABASE* database, int32_t year, std::string* line);
// All the game's lines as its file holds them, and back.
std::string get_imported_era_text(const DATABASE* database);
void set_imported_era_text(const DATABASE* database, const std::string& text);

// Registers era_stats_imported.txt with the game's save and load (false: removes it and
// forgets every game's lines).
void register_imported_era_lines(bool on);
