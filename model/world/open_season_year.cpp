/*
 * Takes the smallest season_year among the open game's leagues and answers 0 when there is none.
 */
#include "model/world/open_season_year.h"

#include <algorithm>
#include <climits>

#include "model/database/database.h"
#include "model/world/league.h"
#include "model/world/world.h"

int32_t get_first_open_season_year()
{
    if (db == nullptr || db->world == nullptr || db->world->leagues.count == 0)
        return 0;
    int32_t year = INT32_MAX;
    const PTRARRAY& leagues = db->world->leagues;
    for (int32_t i = 0; i < leagues.count; ++i)
        if (const auto* league = static_cast<const LEAGUE*>(leagues.items[i]))
            year = std::min(year, league->season_year);
    // INT32_MAX remains when each slot was null, which counts as no leagues.
    return year == INT32_MAX ? 0 : year;
}
