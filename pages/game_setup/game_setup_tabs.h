#pragma once
// What the League Setup tabs of the game setup page compute from the game, apart from
// their widgets.
#include <cstdint>
#include <vector>

#include "pages/game_setup/game_setup_page.h"

class DATABASE;
class KWEL_STRING;
class LEAGUE;
class NATION;
class TEAM;
class WORLD;

// Every name edit of the Names & Affiliations tab holds at most this many characters.
constexpr int16_t GAME_SETUP_NAME_LENGTH = 50;

// The world's nations by name (or short name), ascending by bytes; the world's own list
// keeps its order.
std::vector<const NATION*> sort_nations_by_name(const WORLD& world, bool by_short_name);
// The parent league's teams a team of an affiliated league may join, names Z to A.
std::vector<TEAM*> get_affiliation_candidates(DATABASE* database, const LEAGUE& league);
// The rows of the structure counts grid: 2, and per sub-league 2 plus its divisions.
int32_t count_structure_rows(const LEAGUE_STRUCTURE_COUNTS& structure);
// The league's award name an award edit's command stores into, or null.
KWEL_STRING* get_award_name_field(LEAGUE& league, int32_t command);
