/*
 * Tears a world down list by list. The lists hold untyped pointers, so each element is cast back
 * to its type for its destructor to run.
 */
#include "model/world.h"

#include "model/league.h"
#include "model/league_event.h"
#include "model/nation.h"
#include "model/scheduled_game.h"

WORLD::~WORLD()
{
    for (int32_t i = 0; i < nations.count; ++i)
        delete static_cast<NATION*>(nations.items[i]);
    nations.free_all();
    for (int32_t i = 0; i < leagues.count; ++i)
        delete static_cast<LEAGUE*>(leagues.items[i]);
    leagues.free_all();
    for (int32_t i = 0; i < scheduled_games.count; ++i)
        delete static_cast<SCHEDULED_GAME*>(scheduled_games.items[i]);
    scheduled_games.free_all();
    for (int32_t i = 0; i < events.count; ++i)
        delete static_cast<LEAGUE_EVENT*>(events.items[i]);
    events.free_all();
    // Borrowed players: the list goes, no PLAYER is deleted.
    coach_candidates.free_all();
}
