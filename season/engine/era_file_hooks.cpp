#include "season/engine/era_file_hooks.h"

namespace era_file_hooks_impl
{
ERA_FILE_HOOKS default_hooks;
ERA_FILE_HOOKS* installed = &default_hooks;
} // namespace era_file_hooks_impl

void ERA_FILE_HOOKS::import_historical_creation_modifiers(LEAGUE&, bool) {}
void ERA_FILE_HOOKS::import_historical_totals(LEAGUE&) {}
void ERA_FILE_HOOKS::adjust_total_modifiers(LEAGUE&) {}
void ERA_FILE_HOOKS::import_ballparks(LEAGUE&, int32_t) {}
void ERA_FILE_HOOKS::import_historical_financials(LEAGUE&, bool) {}
void ERA_FILE_HOOKS::import_historical_rookies(LEAGUE&) {}
void ERA_FILE_HOOKS::apply_historical_season_changes(LEAGUE&) {}
void ERA_FILE_HOOKS::recalculate_ratings_from_stats(LEAGUE&, bool) {}

void install_era_file_hooks(ERA_FILE_HOOKS* hooks)
{
    era_file_hooks_impl::installed = hooks != nullptr ? hooks : &era_file_hooks_impl::default_hooks;
}

void reset_era_file_hooks()
{
    install_era_file_hooks(nullptr);
}

ERA_FILE_HOOKS& era_file_hooks()
{
    return *era_file_hooks_impl::installed;
}
