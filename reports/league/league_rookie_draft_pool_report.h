#pragma once
// The league's amateur draft pool: league_<id>_rookie_draft_pool_report.html, batters and
// pitchers with their potential ratings as one scout sees them.
#include <cstdint>

#include "platform/kwel_string.h"

class LEAGUE;
class PLAYER;

// Writes the page and answers its file name in every case.
KWEL_STRING make_league_rookie_draft_pool_report(int32_t league_id, int32_t scout_id);

// Whether the player belongs to the league's draft pool: declared for its draft (or for
// any), or of a league that feeds its draft and too old for that league on the draft
// date. Deleted, retired and hidden players never do.
bool is_in_rookie_draft_pool(const PLAYER* player, const LEAGUE* league);
