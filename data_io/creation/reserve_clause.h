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

class LEAGUE;

// Whether the clubs of the year held their players: the year's line, else the nearest
// year's (the earlier of two as near); false when the file has no usable line.
bool season_binds_players_to_clubs(int32_t year);

// Whether the league's year decides its inaugural draft: a top league of made-up
// players. A historical league brings its own clubs, and an imported or supplied league
// its own players.
bool era_decides_inaugural_draft(const LEAGUE& league);

// The "Hold Draft" tick the league's year gives it, `binds` being that year's answer of
// season_binds_players_to_clubs (read once by a caller that ticks many leagues): none in
// a season whose clubs held their players, so they keep the players made for them (and,
// by the roster step, their reserves with them, so that a club's best players are the
// best of what was made for it, as a draft's are the best of the whole pool); else
// `drafts_otherwise`, the league's own way of starting. A league the year does not
// decide keeps its tick. It only gives the default: the new game page applies it when a
// league comes in and when the typed year crosses the rule's line, and the user's tick
// after that stands.
void give_inaugural_draft_tick(LEAGUE& league, bool binds, bool drafts_otherwise);
