// The yearly rebuild of a historical league's ratings, reached through the importer for
// its callers that hold one.
#include <vector>

#include "data_io/history/historical_importer.h"
#include "data_io/history/ratings_recalculation.h"
#include "model/database/database.h"
#include "model/world/league.h"

bool HISTORICAL_IMPORTER::recalculate_league_ratings(int32_t target_league_id, int32_t coming_year,
                                                     const std::vector<PLAYER*>* only)
{
    LEAGUE* league = database != nullptr ? database->get_league(target_league_id) : nullptr;
    if (league == nullptr || database->world == nullptr)
        return false;
    // The passes rate the season after the league's year, with the window at the coming
    // season's level: a pool drawn before the league's first season is rated as its men
    // were, and a later one is rated again at the next turn with the league's men.
    const int16_t kept = league->historical_year;
    league->historical_year = static_cast<int16_t>(coming_year - 1);
    const bool done = recalculate_ratings_from_stats(database, *league, RECALCULATION_OCCASION::creation, only);
    league->historical_year = kept;
    return done;
}
