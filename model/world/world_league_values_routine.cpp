/*
 * Keeps one process-wide routine for league values; installing returns the previous one so a
 * caller can restore it, and running does nothing without a routine or league.
 */
#include "model/world/world.h"

namespace
{
WORLD::LEAGUE_VALUES_ROUTINE league_values_routine = nullptr;
}

WORLD::LEAGUE_VALUES_ROUTINE WORLD::install_league_values_routine(LEAGUE_VALUES_ROUTINE routine)
{
    const LEAGUE_VALUES_ROUTINE previous = league_values_routine;
    league_values_routine = routine;
    return previous;
}

bool WORLD::has_league_values_routine()
{
    return league_values_routine != nullptr;
}

void WORLD::run_league_values_routine(LEAGUE* league)
{
    if (league_values_routine != nullptr && league != nullptr)
        league_values_routine(league);
}
