#pragma once
// The awards list of the player page as plain lines: "Awards" across the grid, one
// line per award in the order of his list (date, league and award text), and from two
// awards on "Totals" with how often he won each counted kind.
#include "pages/player/player_stat_lines.h"

class PTRARRAY;

// A sub-league's award is introduced by the league's abbreviation and the sub-league's
// name on the player page; the live game screen names the sub-league alone
// (`with_league_abbreviation` false).
STAT_LINES build_award_lines(const PTRARRAY& awards, bool with_league_abbreviation = true);
