// The prospects of a league's first-year draft, made up where no feeding league's
// players fill it.
#include <cstdint>

#include "model/database/database.h"
#include "model/people/scouting_tasks.h"
#include "model/players/player.h"
#include "model/world/league.h"
#include "model/world/league_draft_pool_hook.h"
#include "model/world/world.h"
#include "platform/app_hooks.h"
#include "platform/ptrarray.h"
#include "platform/translation.h"

namespace league_draft_pool_impl
{
LEAGUE_HISTORICAL_POOL_HOOK historical_pool = nullptr;

// The league-wide scouting body: every prospect gets its report without taking a scout.
constexpr int32_t LEAGUE_WIDE_SCOUT = -1;

class PROGRESS_BAR
{
  public:
    explicit PROGRESS_BAR(int32_t steps)
    {
        app_hooks().show_progress_bar(translate("Please wait..."), translate("Creating Draft Pool"), steps, false);
    }
    ~PROGRESS_BAR() { app_hooks().close_progress_bar(); }
    PROGRESS_BAR(const PROGRESS_BAR&) = delete;
    PROGRESS_BAR& operator=(const PROGRESS_BAR&) = delete;
};

void create_prospect(LEAGUE* league)
{
    PLAYER* player = db->generate_player(0, 0, league, nullptr, 0, 0);
    if (player == nullptr)
        return;
    if (db->add_player(player) <= 0)
    {
        delete player;
        return;
    }
    // What he expects of the club that drafts him, as a reopened game would work it out.
    player->calculate_expectation();
    scout_player(player->id, LEAGUE_WIDE_SCOUT, false, false);
}

bool is_fed_by_another_league(const LEAGUE& league)
{
    const WORLD* world = db->world;
    for (int32_t i = 0; world != nullptr && i < world->leagues.count; ++i)
    {
        const LEAGUE* other = static_cast<const LEAGUE*>(world->leagues.items[i]);
        if (other != nullptr && other->feeder_league_id == league.league_id)
            return true;
    }
    return false;
}

// The prospects a made-up class holds for each club: the league's pool rounds and one
// round more, so that a draft whose pool has a round more than it takes leaves two of
// each class to the market. The players nobody drafts become free agents, the market's
// young players: with a single round left over, the clubs' releases alone could not keep
// the world's free agents as many as a new world makes them (a league with one
// affiliate level kept some 370 of its first 660 after ten years, and the world lost a
// tenth of its players). A league set to no pool makes none.
int32_t draft_class_per_team(const LEAGUE& league)
{
    return league.rules_draft_pool_rounds > 0 ? league.rules_draft_pool_rounds + 1 : 0;
}
} // namespace league_draft_pool_impl

void LEAGUE::create_draft_pool()
{
    using namespace league_draft_pool_impl;
    if (db == nullptr)
        return;
    // A league that takes its rookies from the historical database gets them there;
    // when that brings nobody it makes fictional ones like every other league.
    if (rules_historical_import_rookies && historical_pool != nullptr && historical_pool(*this))
        return;
    if (is_fed_by_another_league(*this))
    {
        if (rules_draft_feeding_mode == 0)
            return;
        draft.build_pool();
        const int32_t wanted = static_cast<int32_t>(rules_draft_pool_rounds) * count_teams(-1);
        const int32_t missing = wanted - draft.pool.count;
        if (missing <= 0)
            return;
        PROGRESS_BAR bar(missing / 5);
        for (int32_t made = 0; made < missing; ++made)
        {
            create_prospect(this);
            if (made % 5 == 1)
                app_hooks().step_progress_bar();
        }
        return;
    }
    PTRARRAY teams;
    get_teams(&teams);
    PROGRESS_BAR bar(teams.count);
    const int32_t per_team = draft_class_per_team(*this);
    for (int32_t t = 0; t < teams.count; ++t)
    {
        for (int32_t k = 0; k < per_team; ++k)
            create_prospect(this);
        app_hooks().step_progress_bar();
    }
}

LEAGUE_HISTORICAL_POOL_HOOK install_league_historical_pool_hook(LEAGUE_HISTORICAL_POOL_HOOK hook)
{
    const LEAGUE_HISTORICAL_POOL_HOOK before = league_draft_pool_impl::historical_pool;
    league_draft_pool_impl::historical_pool = hook;
    return before;
}
