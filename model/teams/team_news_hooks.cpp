/*
 * Every hook defaults to doing nothing, and one pointer selects the object that team_news_hooks()
 * hands out.
 */
#include "model/teams/team_news_hooks.h"

// Empty bodies, not pure virtuals, let silent_hooks be a plain instance and let a subclass
// override only some messages.
void TEAM_NEWS_HOOKS::send_waiver_claim_message(TEAM*, TEAM*, PLAYER*) {}
void TEAM_NEWS_HOOKS::send_waiver_claim_invalid_message(TEAM*, PLAYER*) {}
void TEAM_NEWS_HOOKS::send_fan_reaction_message(TEAM*, PLAYER*, int32_t, bool, int32_t) {}
void TEAM_NEWS_HOOKS::send_waiver_claim_revoked_message(TEAM*, TEAM*, PLAYER*) {}
void TEAM_NEWS_HOOKS::send_waiver_player_lost_message(TEAM*, TEAM*, PLAYER*) {}
void TEAM_NEWS_HOOKS::send_waiver_claim_executed_message(TEAM*, TEAM*, PLAYER*) {}
void TEAM_NEWS_HOOKS::send_compensation_pick_lost_message(TEAM*, TEAM*, PLAYER*, int32_t) {}
void TEAM_NEWS_HOOKS::send_compensation_pick_received_message(TEAM*, TEAM*, PLAYER*, int32_t) {}
void TEAM_NEWS_HOOKS::post_promotion_message(HUMAN_MANAGER*, TEAM*) {}
void TEAM_NEWS_HOOKS::post_personnel_leaving_message(TEAM*, const char*) {}
void TEAM_NEWS_HOOKS::post_championship_message(LEAGUE*, PLAYOFF_FIXTURE*) {}
void TEAM_NEWS_HOOKS::post_market_size_message(TEAM*, bool) {}
void TEAM_NEWS_HOOKS::post_fan_loyalty_message(TEAM*, bool) {}
void TEAM_NEWS_HOOKS::post_budget_message(TEAM*) {}

namespace
{
TEAM_NEWS_HOOKS silent_hooks;
// Not owned: nothing here deletes the installed object, so it must outlive its installation.
TEAM_NEWS_HOOKS* installed_hooks = &silent_hooks;
} // namespace

TEAM_NEWS_HOOKS& team_news_hooks()
{
    return *installed_hooks;
}

TEAM_NEWS_HOOKS* install_team_news_hooks(TEAM_NEWS_HOOKS* hooks)
{
    // The silent default is reported as null, so the answer can be passed back to undo an install:
    // installing A first returns null, and installing null brings the default back.
    TEAM_NEWS_HOOKS* before = installed_hooks == &silent_hooks ? nullptr : installed_hooks;
    installed_hooks = hooks != nullptr ? hooks : &silent_hooks;
    return before;
}
