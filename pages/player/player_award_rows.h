#pragma once
// The awards list of the player page as plain lines: "Awards" across the grid, one
// line per award in the order of his list (date, league and award text), and from two
// awards on "Totals" with how often he won each counted kind.
#include "pages/player/player_stat_lines.h"

class PTRARRAY;

STAT_LINES build_award_lines(const PTRARRAY& awards);
