/*
 * Provides the default behaviour of two sets of hooks, one for player news and one for player
 * development, and holds the pointer to the installed object of each. Callers reach that object
 * through an accessor, and installing another redirects later calls. The news defaults send
 * nothing, while the development defaults do real work on the player. The pointers start at
 * built-in defaults and return to them on null, so the accessors can hand out references.
 */
#include "model/players/player_news_hooks.h"

#include "model/generation/player_development.h"
#include "model/players/player.h"

void PLAYER_NEWS_HOOKS::post_offer_reply_message(TEAM*, LEAGUE*, CONTRACT_OFFER*) {}
void PLAYER_NEWS_HOOKS::post_outbid_message(TEAM*, LEAGUE*, CONTRACT_OFFER*, CONTRACT_OFFER*) {}
void PLAYER_NEWS_HOOKS::post_signed_elsewhere_message(TEAM*, TEAM*, PLAYER*) {}
void PLAYER_NEWS_HOOKS::post_signing_thanks_message(TEAM*, LEAGUE*, CONTRACT_OFFER*) {}
void PLAYER_NEWS_HOOKS::post_contract_message(PLAYER*, TEAM*, LEAGUE*, const PLAYER_CONTRACT*, int32_t) {}
void PLAYER_NEWS_HOOKS::post_injury_message(PLAYER*, TEAM*, bool, const char*) {}
void PLAYER_NEWS_HOOKS::post_drug_suspension_news(PLAYER*, TEAM*) {}
void PLAYER_NEWS_HOOKS::send_trade_demand_message(PLAYER*, HUMAN_MANAGER*) {}
void PLAYER_NEWS_HOOKS::post_manager_notice(PLAYER*, int32_t, int32_t, const char*) {}
void PLAYER_NEWS_HOOKS::post_arguing_suspension_mail(PLAYER*, TEAM*) {}
void PLAYER_NEWS_HOOKS::post_brawl_suspension_mail(PLAYER*, TEAM*, PLAYER*, TEAM*) {}
void PLAYER_NEWS_HOOKS::post_suspension_mail(PLAYER*, TEAM*, const char*) {}
// The forwarding call is virtual, so hooks that override only post_injury_message still hear of
// injuries in games.
void PLAYER_NEWS_HOOKS::post_game_injury_message(PLAYER* player, TEAM* team, TEAM*, GAME*)
{
    post_injury_message(player, team, false, "");
}
void PLAYER_NEWS_HOOKS::post_arguing_suspension_news(PLAYER* batter, TEAM* batting_team, TEAM*, GAME*)
{
    post_arguing_suspension_mail(batter, batting_team);
}

namespace
{
PLAYER_NEWS_HOOKS silent_player_hooks;
PLAYER_NEWS_HOOKS* installed_player_hooks = &silent_player_hooks;
} // namespace

PLAYER_NEWS_HOOKS& player_news_hooks()
{
    return *installed_player_hooks;
}

// The caller keeps ownership, so the hooks must outlive their installation. Passing the returned
// pointer back in restores the earlier state.
PLAYER_NEWS_HOOKS* install_player_news_hooks(PLAYER_NEWS_HOOKS* hooks)
{
    PLAYER_NEWS_HOOKS* before = installed_player_hooks;
    installed_player_hooks = hooks ? hooks : &silent_player_hooks;
    return before;
}

#include "model/generation/player_development.h"
#include "model/players/player_development_hooks.h"

// Injuries and suspensions never cost a batter his eye, and their running-rating
// steps are forced.
void PLAYER_DEVELOPMENT_HOOKS::apply_sudden_decline(PLAYER* player, bool strong)
{
    if (player == nullptr)
        return;
    // The free function is given no player, so develop() has to come first. The leading :: is
    // needed because the member of the same name would otherwise hide it.
    player->develop();
    ::apply_sudden_decline(strong, true);
}

void PLAYER_DEVELOPMENT_HOOKS::age_running_ratings(PLAYER* player)
{
    if (player == nullptr)
        return;
    player->develop();
    ::age_running_ratings(true);
}

namespace
{
PLAYER_DEVELOPMENT_HOOKS unchanged_development;
PLAYER_DEVELOPMENT_HOOKS* installed_development = &unchanged_development;
} // namespace

PLAYER_DEVELOPMENT_HOOKS& player_development_hooks()
{
    return *installed_development;
}

PLAYER_DEVELOPMENT_HOOKS* install_player_development_hooks(PLAYER_DEVELOPMENT_HOOKS* hooks)
{
    PLAYER_DEVELOPMENT_HOOKS* before = installed_development;
    installed_development = hooks ? hooks : &unchanged_development;
    return before;
}
