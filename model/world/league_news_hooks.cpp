/*
 * Gives the hooks do-nothing bodies and keeps one pointer to the installed object, through which
 * callers reach it. The pointer starts at the silent object and a null install puts it back there,
 * so callers need no null check. Nothing here deletes an installed object: its owner must keep it
 * alive until another is installed.
 */
#include "model/world/league_news_hooks.h"

void LEAGUE_NEWS_HOOKS::post_league_event_message(int32_t, LEAGUE*) {}
void LEAGUE_NEWS_HOOKS::post_custom_playoffs_dropped_notice(LEAGUE*) {}
void LEAGUE_NEWS_HOOKS::send_option_year_mail(TEAM*, PLAYER*, int32_t) {}
void LEAGUE_NEWS_HOOKS::post_top_prospects_message(LEAGUE*) {}
void LEAGUE_NEWS_HOOKS::post_owner_expectation_message(TEAM*) {}
void LEAGUE_NEWS_HOOKS::post_hall_of_fame_message(LEAGUE*, PLAYER*) {}
void LEAGUE_NEWS_HOOKS::post_retirements_message(TEAM*, const char*) {}
void LEAGUE_NEWS_HOOKS::post_staff_retirement_message(TEAM*, COACH*) {}
void LEAGUE_NEWS_HOOKS::post_award_message(int32_t, PLAYER*, TEAM*, LEAGUE*, int32_t) {}
void LEAGUE_NEWS_HOOKS::post_defense_awards_message(LEAGUE*, int32_t, const char*) {}
void LEAGUE_NEWS_HOOKS::post_season_leader_message(int32_t, PLAYER*, TEAM*, LEAGUE*, int32_t) {}
KWEL_STRING LEAGUE_NEWS_HOOKS::get_career_summary_text(PLAYER*, int32_t)
{
    return KWEL_STRING();
}

namespace league_news_hooks_impl
{
LEAGUE_NEWS_HOOKS silent_hooks;
LEAGUE_NEWS_HOOKS* installed_hooks = &silent_hooks;
} // namespace league_news_hooks_impl

LEAGUE_NEWS_HOOKS& league_news_hooks()
{
    return *league_news_hooks_impl::installed_hooks;
}

LEAGUE_NEWS_HOOKS* install_league_news_hooks(LEAGUE_NEWS_HOOKS* hooks)
{
    using namespace league_news_hooks_impl;
    // The silent default is answered as null, so handing the answer back to this function restores
    // the earlier state in either case.
    LEAGUE_NEWS_HOOKS* before = installed_hooks == &silent_hooks ? nullptr : installed_hooks;
    installed_hooks = hooks != nullptr ? hooks : &silent_hooks;
    return before;
}
