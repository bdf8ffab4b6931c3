#pragma once
// The standings report of a league: league_<id>_standings.html, every sub-league with
// its division tables and, with wild cards, its wild-card table. Building the tables
// recomputes the teams' standings fields and leaves them as the last computation set
// them (with wild cards: the wild-card race's values for every non-leader).
#include <cstdint>

#include "platform/kwel_string.h"

// Writes the page; answers its file name in every case.
KWEL_STRING make_league_standings_page(int32_t league_id);
// Empties output and appends the league's whole standings text (nothing for an
// unknown league).
void make_league_standings_tables(int32_t league_id, KWEL_STRING& output);
