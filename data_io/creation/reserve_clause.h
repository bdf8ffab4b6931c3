#pragma once
// How a new world's clubs get their players in the year it starts. Until free agency a
// club held its players for as long as it wanted them (the reserve clause): the clubs of
// such a season were what their own scouting, farms and trades had made of them over
// the years, and a league of those years was less even than one a draft deals out.
//
// era_reserve_clause.txt in $MYCUSTDATA/database: one line per real season, the year,
// then 1 when the clubs held their players by the reserve clause that season, 0 when
// players with the service could leave as free agents.

#include <cstdint>

constexpr const char* ERA_RESERVE_CLAUSE_FILE = "era_reserve_clause.txt";

class WORLD;

// Whether the clubs of the year held their players: the year's line, else the nearest
// year's (the earlier of two as near); false when the file has no usable line.
bool season_binds_players_to_clubs(int32_t year);

// The new world's top leagues of made-up players that would open with an inaugural
// draft in a season whose clubs held their players keep the players made for their
// clubs instead: no inaugural draft, the rosters signed as they are made (and, by the
// roster step, each club's reserves with them, so that a club's best players are the
// best of what was made for it, as a draft's are the best of the whole pool).
void keep_players_with_their_clubs_by_era(WORLD& world);
