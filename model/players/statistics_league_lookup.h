#pragma once
// What the statistics totals need to know about a league, asked through a seam because
// the leagues live in the open game, above these records. The game installs the real
// look-up when it opens; the default knows no league.
#include <cstdint>

struct STATISTICS_LEAGUE_LOOKUP
{
    // The league's scheduled games per team (its rules_schedule_games_per_team); 0 when
    // the league is unknown.
    int32_t (*get_games_per_team)(int32_t league_id) = nullptr;
};

void install_statistics_league_lookup(const STATISTICS_LEAGUE_LOOKUP& lookup);
void reset_statistics_league_lookup();
// Games per team through the installed look-up; 0 without one.
int32_t get_statistics_games_per_team(int32_t league_id);
