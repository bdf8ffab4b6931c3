/*
 * Passes the computer manager's run and the transaction news to one installed object, at first a
 * default that runs the team's own manager and drops the news.
 */
#include "model/teams/team_gm_hooks.h"

#include "model/teams/team.h"

void TEAM_GM_HOOKS::run_computer_manager(TEAM* team, bool respect_settings, bool light)
{
    if (team != nullptr)
        team->run_computer_manager(respect_settings, light);
}
void TEAM_GM_HOOKS::post_player_transaction_news(TEAM*) {}

namespace
{
TEAM_GM_HOOKS silent_gm_hooks;
TEAM_GM_HOOKS* installed_gm_hooks = &silent_gm_hooks;
} // namespace

TEAM_GM_HOOKS& team_gm_hooks()
{
    return *installed_gm_hooks;
}

TEAM_GM_HOOKS* install_team_gm_hooks(TEAM_GM_HOOKS* hooks)
{
    // The default is answered as null, so handing the answer back later restores it.
    TEAM_GM_HOOKS* before = installed_gm_hooks == &silent_gm_hooks ? nullptr : installed_gm_hooks;
    installed_gm_hooks = hooks != nullptr ? hooks : &silent_gm_hooks;
    return before;
}
