// The yearly rebuild of a historical league's ratings from the real statistics of the
// season it is about to play.
#include <vector>

#include "data_io/history/historical_importer.h"
#include "model/database/database.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/sub_league.h"
#include "model/world/world.h"
#include "platform/app_hooks.h"

namespace historical_recalculation_impl
{
bool has_line_of(const PTRARRAY& lines, int32_t year)
{
    for (int32_t i = 0; i < lines.count; ++i)
        if (const auto* line = static_cast<const BASIC_BATTING_STATS*>(lines.items[i]); line != nullptr && line->year == year)
            return true;
    return false;
}

bool has_pitching_line_of(const PTRARRAY& lines, int32_t year)
{
    for (int32_t i = 0; i < lines.count; ++i)
        if (const auto* line = static_cast<const BASIC_PITCHING_STATS*>(lines.items[i]); line != nullptr && line->year == year)
            return true;
    return false;
}
} // namespace historical_recalculation_impl

namespace hrci = historical_recalculation_impl;

bool HISTORICAL_IMPORTER::recalculate_league_ratings(int32_t target_league_id, int32_t coming_year,
                                                     const std::vector<PLAYER*>* only)
{
    LEAGUE* league = database != nullptr ? database->get_league(target_league_id) : nullptr;
    if (league == nullptr || database->world == nullptr)
        return false;
    APP_BATCH_SCOPE batch;
    std::vector<PLAYER*> players;
    for (int32_t i = 0; i < database->players.count; ++i)
    {
        auto* p = static_cast<PLAYER*>(database->players.items[i]);
        if (p == nullptr || p->is_deleted())
            continue;
        bool of_league = p->league_id == target_league_id || p->last_league_id == target_league_id;
        if (!of_league && p->organization_id != 0)
            if (const TEAM* organization = database->get_team(p->organization_id))
                of_league = organization->league_id == target_league_id;
        if (of_league)
            players.push_back(p);
    }
    use_neutralized_stats = league->rules_ratings_on_neutralized_stats;
    bool any = false;
    for (const PLAYER* p : players)
        if (use_neutralized_stats ? hrci::has_line_of(p->neutral_batting_records, coming_year) ||
                                        hrci::has_pitching_line_of(p->neutral_pitching_records, coming_year)
                                  : hrci::has_line_of(p->real_batting_records, coming_year) ||
                                        hrci::has_pitching_line_of(p->real_pitching_records, coming_year))
        {
            any = true;
            break;
        }
    if (!any)
        return false;

    // The import's rating stages read the import options: the league and the limits it
    // was imported with, which the world keeps.
    HISTORICAL_IMPORT_OPTIONS& o = database->historical_import_options;
    const int32_t kept_league = o.league_id;
    const int32_t kept_limits[4] = {o.hitters_adjust_limit, o.hitters_weaken_limit, o.pitchers_adjust_limit,
                                    o.pitchers_weaken_limit};
    o.league_id = target_league_id;
    o.hitters_adjust_limit = database->world->adjust_hitters_at_bats;
    o.hitters_weaken_limit = database->world->weaken_hitters_at_bats;
    o.pitchers_adjust_limit = database->world->adjust_pitchers_innings;
    o.pitchers_weaken_limit = database->world->weaken_pitchers_innings;
    year = coming_year;
    league_id = target_league_id;
    designated_hitter = false;
    for (int32_t s = 0; s < league->sub_leagues.count; ++s)
        if (static_cast<const SUB_LEAGUE*>(league->sub_leagues.items[s])->designated_hitter)
            designated_hitter = true;
    import_league_averages(false);
    for (PLAYER* p : only != nullptr ? *only : players)
    {
        // A player the game made has no real seasons to be rated on: his ratings are his.
        if (use_neutralized_stats ? p->neutral_batting_records.count == 0 && p->neutral_pitching_records.count == 0
                                  : p->real_batting_records.count == 0 && p->real_pitching_records.count == 0)
            continue;
        calculate_potential_ratings(p);
        calculate_current_ratings(p);
        p->calculate_values(nullptr, nullptr, false, false);
    }
    o.league_id = kept_league;
    o.hitters_adjust_limit = kept_limits[0];
    o.hitters_weaken_limit = kept_limits[1];
    o.pitchers_adjust_limit = kept_limits[2];
    o.pitchers_weaken_limit = kept_limits[3];
    return true;
}
