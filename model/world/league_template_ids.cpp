// A league of a world template given the ids of the game it is loaded into. The
// template was saved from another game: every id the league holds names an object of
// that game until it is rewritten here through the load's maps.
#include <cstdint>

#include "model/database/league_accomplishment.h"
#include "model/world/division.h"
#include "model/world/league.h"
#include "model/world/league_history.h"
#include "model/world/playoff_fixture.h"
#include "model/world/sub_league.h"
#include "model/world/template_id_map.h"

namespace league_template_ids_impl
{
void remap(const TEMPLATE_ID_MAP* map, int32_t* id)
{
    *id = TEMPLATE_ID_MAPS::map_id(map, *id);
}

// Playoff fixtures keep their teams unsigned; the ids are compared as stored.
void remap(const TEMPLATE_ID_MAP* map, uint32_t* id)
{
    *id = static_cast<uint32_t>(TEMPLATE_ID_MAPS::map_id(map, static_cast<int32_t>(*id)));
}

void remap_structure(const TEMPLATE_ID_MAP* teams, PTRARRAY& sub_leagues)
{
    for (int32_t s = 0; s < sub_leagues.count; ++s)
    {
        auto* sub_league = static_cast<SUB_LEAGUE*>(sub_leagues.items[s]);
        if (sub_league == nullptr)
            continue;
        for (int32_t d = 0; d < sub_league->divisions.count; ++d)
        {
            auto* division = static_cast<DIVISION*>(sub_league->divisions.items[d]);
            if (division == nullptr)
                continue;
            for (int32_t t = 0; t < division->teams.count; ++t)
                if (auto* cell = static_cast<int32_t*>(division->teams.items[t]))
                    remap(teams, cell);
        }
    }
}

void remap_fixtures(const TEMPLATE_ID_MAP* teams, PTRARRAY& fixtures)
{
    for (int32_t i = 0; i < fixtures.count; ++i)
        if (auto* fixture = static_cast<PLAYOFF_FIXTURE*>(fixtures.items[i]))
        {
            remap(teams, &fixture->team_id0);
            remap(teams, &fixture->team_id1);
            remap(teams, &fixture->winner);
        }
}
} // namespace league_template_ids_impl

void LEAGUE::remap_template_ids(const TEMPLATE_ID_MAPS& maps)
{
    using namespace league_template_ids_impl;
    remap(maps.leagues, &parent_league_id);
    // The feeder league is kept in 16 bits: looked up as the signed number it is.
    feeder_league_id = static_cast<int16_t>(TEMPLATE_ID_MAPS::map_id(maps.leagues, feeder_league_id));
    remap(maps.nations, &nation_id);
    remap(maps.teams, &allstar_team_id0);
    remap(maps.teams, &allstar_team_id1);
    remap_structure(maps.teams, sub_leagues);
    // A template saved during the playoffs holds the series under way and their winner.
    remap_fixtures(maps.teams, playoff_fixtures);
    remap(maps.teams, &playoffs.winner);

    for (int32_t i = 0; i < history.count; ++i)
    {
        auto* entry = static_cast<LEAGUE_HISTORY*>(history.items[i]);
        if (entry == nullptr)
            continue;
        remap(maps.leagues, &entry->league_id);
        for (int32_t s = 0; s < LEAGUE_HISTORY_SUB_LEAGUES; ++s)
        {
            remap(maps.players, &entry->best_hitter_id[s]);
            remap(maps.players, &entry->custom_award_id[s]);
            remap(maps.players, &entry->best_pitcher_id[s]);
            remap(maps.players, &entry->best_rookie_id[s]);
            for (int32_t& fielder : entry->best_fielder_id[s])
                remap(maps.players, &fielder);
            for (int32_t& star : entry->all_stars[s])
                remap(maps.players, &star);
        }
        remap(maps.teams, &entry->playoffs.winner);
        remap_fixtures(maps.teams, entry->playoff_fixtures);
        remap_structure(maps.teams, entry->sub_leagues);
    }

    for (int32_t i = 0; i < accomplishments.count; ++i)
        if (auto* accomplishment = static_cast<LEAGUE_ACCOMPLISHMENT*>(accomplishments.items[i]))
        {
            remap(maps.players, &accomplishment->player_id);
            remap(maps.teams, &accomplishment->team_id);
        }
}
