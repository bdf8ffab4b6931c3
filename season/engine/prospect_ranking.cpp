// The yearly prospect list of a top-level league: every young player of its whole
// organisation system without major-league service is scored, ranked, and the best
// hundred are named in their histories.
#include <string>

#include "model/database/database.h"
#include "model/players/player.h"
#include "model/teams/team_ranking_hooks.h"
#include "model/world/league.h"
#include "model/world/league_news_hooks.h"
#include "platform/ptrarray.h"
#include "season/news/top_prospects_news.h"

namespace prospect_ranking_impl
{
// The outside publication the list is credited to, the same for every league.
constexpr const char* PUBLICATION_NAME = PROSPECT_LIST_PUBLICATION;
constexpr int16_t OLDEST_PROSPECT_AGE = 25;
constexpr int32_t NAMED_PROSPECTS = 100;
constexpr int32_t GENERAL_KIND = 0;

bool belongs_to_system(const LEAGUE& league, const PLAYER& player)
{
    if (player.league_id == league.league_id)
        return true;
    const LEAGUE* own = player.league_id != 0 ? db->get_league(player.league_id) : nullptr;
    return own != nullptr && own->parent_league_id == league.league_id;
}
} // namespace prospect_ranking_impl

void LEAGUE::rank_prospects()
{
    using namespace prospect_ranking_impl;
    if (db == nullptr)
        return;
    PTRARRAY candidates(1000);
    for (int32_t i = 0; i < db->active_players.count; ++i)
    {
        PLAYER* player = static_cast<PLAYER*>(db->active_players.items[i]);
        if (player == nullptr || !belongs_to_system(*this, *player))
            continue;
        player->prospect_rank = 0;
        if (player->age <= OLDEST_PROSPECT_AGE && player->mlb_service_years == 0)
            candidates.add(player);
    }
    get_team_ranking_hooks()->sort_prospect_list(candidates, season_year - 1, GENERAL_KIND);
    for (int32_t i = 0; i < candidates.count; ++i)
    {
        PLAYER* player = static_cast<PLAYER*>(candidates.items[i]);
        player->prospect_rank = static_cast<uint16_t>(i + 1);
        if (i < NAMED_PROSPECTS)
            player->add_history_line((std::string("Named the #") + std::to_string(i + 1) + " prospect in the " +
                                      abbr.c_str() + " by " + PUBLICATION_NAME + ".")
                                         .c_str());
    }
    league_news_hooks().post_top_prospects_message(this);
}
