#pragma once
// The accomplishment pages of a league's history section: one page per category (1 to
// 11; any other number is 1) listing the league's recorded feats, great seasons,
// milestones or streaks in the order they happened, each with a sub-menu to the other
// categories. Writes only the body into the page the dispatcher opened; 1 when written.
#include <cstdint>
#include <map>
#include <string>

class DATA_FILE;
class LEAGUE_ACCOMPLISHMENT;

int make_history_league_accomplishments(DATA_FILE* file, int32_t league_id, int32_t accomplishment_type);

// Whether the page of the category lists a record of that kind: 1 to 9 their own kind,
// 10 the career milestones (kinds 10 to 16), 11 the hitting streaks (kind 17).
bool is_accomplishment_on_page(int32_t kind, int32_t accomplishment_type);

// The pattern with each code ("%hr", "%t", ...) replaced by its value in one pass from
// left to right, the longest code that matches first: a value never has a code of its
// own replaced. A code without a value stays as written.
std::string fill_accomplishment_pattern(const std::string& pattern, const std::map<std::string, std::string>& values);

// The value column of a record of the league: its pattern filled with the record's
// numbers, the clubs' names of its year and, for the season kinds, the season's totals.
std::string get_accomplishment_value_text(const LEAGUE_ACCOMPLISHMENT& record, int32_t league_id);
