/*
 * Keeps one process-wide pointer to the hooks in force, which starts at a do-nothing object and
 * goes back to it on null, so a caller needs no null check.
 */
#include "model/trades/draft_season_hooks.h"

void DRAFT_SEASON_HOOKS::compute_league_values(WORLD*) {}
void DRAFT_SEASON_HOOKS::start_league_finances(LEAGUE*) {}
void DRAFT_SEASON_HOOKS::set_scouting_budgets(LEAGUE*) {}
void DRAFT_SEASON_HOOKS::rescout_human_teams(LEAGUE*) {}

namespace draft_season_hooks_impl
{
DRAFT_SEASON_HOOKS silent_hooks;
DRAFT_SEASON_HOOKS* installed_hooks = &silent_hooks;
} // namespace draft_season_hooks_impl

DRAFT_SEASON_HOOKS& draft_season_hooks() { return *draft_season_hooks_impl::installed_hooks; }

DRAFT_SEASON_HOOKS* install_draft_season_hooks(DRAFT_SEASON_HOOKS* hooks)
{
    using namespace draft_season_hooks_impl;
    // The silent default is answered as null, so passing the answer to a later install brings back
    // the same state.
    DRAFT_SEASON_HOOKS* before = installed_hooks == &silent_hooks ? nullptr : installed_hooks;
    installed_hooks = hooks != nullptr ? hooks : &silent_hooks;
    return before;
}
