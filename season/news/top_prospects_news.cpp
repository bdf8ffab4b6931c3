// The Top 100 prospects news item.
#include "season/news/top_prospects_news.h"

#include <algorithm>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/mail/mail_message.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "platform/ptrarray.h"
#include "season/news/report_mail_support.h"
#include "util/baseball_code_texts.h"

namespace top_prospects_news_impl
{
// The body announces "the top 10" in its own wording, so that text has to change together with
// this number.
constexpr int32_t TOP_LINES = 10;

// His organisation's link with its nickname; a prospect without one (a free agent
// ranked before he signed) reads "free agent" so the line still stands.
std::string get_organisation_link(const PLAYER* player)
{
    // The organisation is tried first and his own club second, so a player with only a club still
    // gets a link. Without a database both lookups are skipped and he reads as a free agent.
    const TEAM* team = db != nullptr ? db->get_team(player->organization_id) : nullptr;
    if (team == nullptr && db != nullptr)
        team = db->get_team(player->team_id);
    if (team == nullptr)
        return tr("free agent");
    return team->get_link_markup(true, false).c_str();
}

// Accepts the league's own players and those of leagues directly below it. Only one step up is
// looked at, so a league whose parent is itself a child of this one does not count. The database
// is used unchecked here because collect_ranked_prospects has tested it before calling.
bool belongs_to_system(const LEAGUE& league, const PLAYER& player)
{
    if (player.league_id == league.league_id)
        return true;
    // A league_id of 0 means no league to look up, so such a player is left out.
    const LEAGUE* own = player.league_id != 0 ? db->get_league(player.league_id) : nullptr;
    return own != nullptr && own->parent_league_id == league.league_id;
}
} // namespace top_prospects_news_impl

void collect_ranked_prospects(const LEAGUE* league, PTRARRAY* prospects)
{
    using namespace top_prospects_news_impl;
    // Cleared before the checks, so a caller that reuses its list never keeps last time's
    // prospects after an early return.
    prospects->clear();
    if (db == nullptr || league == nullptr)
        return;
    std::vector<PLAYER*> ranked;
    for (int32_t i = 0; i < db->active_players.count; ++i)
    {
        auto* player = static_cast<PLAYER*>(db->active_players.items[i]);
        // A rank of 0 or less counts as unranked.
        if (player != nullptr && player->prospect_rank > 0 && belongs_to_system(*league, *player))
            ranked.push_back(player);
    }
    // Being stable, the sort keeps players of equal rank in the order of the active player list,
    // so the same data gives the same news.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const PLAYER* a, const PLAYER* b) { return a->prospect_rank < b->prospect_rank; });
    for (PLAYER* player : ranked)
        prospects->add(player);
}

void post_top_prospects_message(const PTRARRAY& prospects, LEAGUE* league)
{
    using namespace top_prospects_news_impl;
    if (prospects.count == 0 || league == nullptr)
        return;
    // Tested before the message is started, so that an unusable list leaves no half-filled message
    // behind.
    const PLAYER* first = static_cast<const PLAYER*>(prospects.items[0]);
    if (first == nullptr)
        return;
    MAIL_MESSAGE* message = start_report_message(MAIL_DISTRIBUTION_NEWS, NEWS_CATEGORY_NETWORK,
                                                 SENDER_TYPE_NEWS_ITEM, league->league_id, 0);
    const std::string publication = PROSPECT_LIST_PUBLICATION;
    message->subject = (publication + tr(" Top 100 Prospects List Published")).c_str();
    std::string body = std::string(tr("The season is about to start, so it's time for ")) + publication +
                       tr(" to publish the annual Top 100 Prospects list. This year ");
    body += std::to_string(first->age) + tr("-year old ") +
            get_position_name_string(static_cast<uint32_t>(get_player_position_class(first)), false, false)
                .c_str() +
            " " + first->get_link_markup(false).c_str() + tr(" of the ") + get_organisation_link(first) +
            tr(" is the #1 prospect overall.\n\nHere is the top 10:\n");
    // The number printed is the place in the list, not prospect_rank. A list of 7 gives 7 lines,
    // and a null entry in second place is skipped but still counted, so the lines run 1), 3), 4).
    for (int32_t i = 0; i < prospects.count && i < TOP_LINES; ++i)
    {
        const PLAYER* player = static_cast<const PLAYER*>(prospects.items[i]);
        if (player == nullptr)
            continue;
        body += std::to_string(i + 1) + ") " + get_player_position_abbreviation(player).c_str() + " " +
                player->get_link_markup(false).c_str() + ", " + std::to_string(player->age) + ", " +
                get_organisation_link(player) + "\n";
    }
    body += tr(
        "\nYou can view the full list in the Top Prospects Report from the reports menu (inside the league "
        "menu). The Top Minor League Systems Report has been updated as well.");
    message->body = body.c_str();
    // Only the number one and the league are linked to the message; the other nine appear just as
    // markup in the body.
    message->add_player_link(first->id);
    message->add_league_link(league->league_id);
    post_report_message(message, false);
}
