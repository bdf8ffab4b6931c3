#pragma once
// The power rankings page of a league: league_<id>_team_power_rankings_page.html, every
// team ordered by a power score of winning percentage, streak and last-ten balance,
// with its rank of the week before and the movement since. The weekly run stores the
// new ranks in TEAM::last_power_rank; every other caller only reads them.
#include <cstdint>

#include "platform/kwel_string.h"

// Writes the page; answers its file name in every case. With store_ranks nonzero every
// team of an existing league keeps its new rank for the next comparison, stored before
// the page is opened, so a page that cannot be written still moves the ranks on.
KWEL_STRING make_league_team_power_rankings_page(int32_t league_id, int32_t store_ranks);
// The movement mark of a team from its stored rank (0: none) to its new rank.
const char* get_power_rank_tendency(int32_t stored_rank, int32_t new_rank);
