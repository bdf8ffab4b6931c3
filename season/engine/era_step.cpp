#include "season/engine/era_step.h"

#include "model/world/league.h"
#include "model/world/world.h"
#include "season/engine/era_file_hooks.h"

namespace era_step_impl
{
// A minor league plays in the era of its parent.
void copy_era_rules_to_children(const WORLD& world, const LEAGUE& parent)
{
    for (int32_t i = 0; i < world.leagues.count; ++i)
    {
        LEAGUE* child = static_cast<LEAGUE*>(world.leagues.items[i]);
        if (child == nullptr || child->deleted || child == &parent || child->parent_league_id != parent.league_id)
            continue;
        child->strategy_rotation_size = parent.strategy_rotation_size;
        child->strategy_relievers = parent.strategy_relievers;
        child->strategy_closers = parent.strategy_closers;
        child->strategy_pitcher_endurance = parent.strategy_pitcher_endurance;
        child->strategy_pinch_hit_pitchers = parent.strategy_pinch_hit_pitchers;
        child->strategy_pinch_hit_position_players = parent.strategy_pinch_hit_position_players;
        child->strategy_stealing = parent.strategy_stealing;
        child->strategy_hit_and_run = parent.strategy_hit_and_run;
        child->strategy_bunting = parent.strategy_bunting;
    }
}
} // namespace era_step_impl

void run_league_era_step(const WORLD& world, LEAGUE& league)
{
    ERA_FILE_HOOKS& era = era_file_hooks();
    // A minor league takes its totals as they are; a top league moves its modifiers
    // towards the year, or takes the year's totals when its ratings follow the real
    // statistics.
    if (league.parent_league_id != 0)
    {
        if (league.rules_adjust_totals_modifiers)
            era.import_historical_totals(league);
    }
    else if (league.rules_adjust_totals_modifiers)
        era.adjust_total_modifiers(league);
    else if (league.rules_recalc_ratings || league.historical_league)
        era.import_historical_totals(league);
    if (league.rules_auto_adjust_strategy)
        league.set_era_rules();
    if (league.rules_import_creation_modifiers)
        era.import_historical_creation_modifiers(league, false);
    era_step_impl::copy_era_rules_to_children(world, league);
}
