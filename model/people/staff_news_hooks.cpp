/*
 * Supplies the default hook bodies, which do nothing, and keeps the one pointer through which the
 * model reaches its hooks. The pointer starts at a silent object and returns to it when null is
 * installed, so callers of staff_news_hooks need no null check.
 */
#include "model/people/staff_news_hooks.h"

void STAFF_NEWS_HOOKS::post_offer_reaction_message(TEAM*, COACH*, int32_t) {}
void STAFF_NEWS_HOOKS::post_opponent_scouting_message(TEAM*, COACH*) {}
void STAFF_NEWS_HOOKS::post_player_scouting_message(PLAYER*, COACH*, SCOUTING_REPORT*) {}
void STAFF_NEWS_HOOKS::post_team_scouting_message(TEAM*, COACH*) {}
void STAFF_NEWS_HOOKS::post_organization_scouting_message(TEAM*, COACH*) {}
void STAFF_NEWS_HOOKS::post_league_scouting_message(LEAGUE*, COACH*) {}
void STAFF_NEWS_HOOKS::post_draft_pool_scouting_message(LEAGUE*, COACH*) {}
void STAFF_NEWS_HOOKS::post_scout_discovery_message(PLAYER*, COACH*, NATION*, SCOUTING_REPORT*) {}
bool STAFF_NEWS_HOOKS::build_draft_pool(LEAGUE*)
{
    return false;
}
void STAFF_NEWS_HOOKS::get_draft_pool(LEAGUE*, PTRARRAY*) {}
void STAFF_NEWS_HOOKS::set_remembered_scout(int32_t) {}
void STAFF_NEWS_HOOKS::post_staff_fired_message(TEAM*, COACH*, bool) {}
void STAFF_NEWS_HOOKS::post_manager_fired_message(TEAM*, HUMAN_MANAGER*) {}
void STAFF_NEWS_HOOKS::post_new_manager_message(TEAM*, HUMAN_MANAGER*, int32_t, int32_t) {}

namespace
{
STAFF_NEWS_HOOKS silent_hooks;
STAFF_NEWS_HOOKS* installed_hooks = &silent_hooks;
} // namespace

STAFF_NEWS_HOOKS& staff_news_hooks()
{
    return *installed_hooks;
}

STAFF_NEWS_HOOKS* install_staff_news_hooks(STAFF_NEWS_HOOKS* hooks)
{
    // The silent default is reported as null, so the answer can be handed back to this function
    // later to restore the earlier state. The hooks are kept by pointer and must outlive their
    // installation.
    STAFF_NEWS_HOOKS* before = installed_hooks == &silent_hooks ? nullptr : installed_hooks;
    installed_hooks = hooks != nullptr ? hooks : &silent_hooks;
    return before;
}
