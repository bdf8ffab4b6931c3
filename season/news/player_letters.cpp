/*
 * Writes the letters a player sends to a human manager, and the news items about a trade demand or
 * a veteran's announcement. The letters all pass through one helper that checks player and
 * manager, opens the message, sets its notice flag and fills a text category. The news functions
 * open their own message instead, attach links to the player, club and league, and take subject
 * and body from a pair of categories. In both paths the message is started first, completed next
 * and posted last.
 */
#include "season/news/player_letters.h"

#include <string>

#include "model/database/database.h"
#include "model/mail/mail_message.h"
#include "model/people/human_manager.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "season/news/letter_support.h"
#include "season/news/news_text_categories.h"
#include "season/news/player_summaries.h"

namespace player_letters_impl
{
// The role he expects, by his expectation 2..8; any other value the first entry.
constexpr const char* ROLE_TEXTS[] = {
    "a regular major league player",
    "a part of the starting lineup",
    "a member of the starting rotation",
    "a bullpen member",
    "the closer",
    "a bench player",
    "a hitter at the top of the lineup",
    "a hitter in the middle of the lineup",
};

const char* get_role_text(uint8_t expectation)
{
    // The table is shifted by one against the expectation: 2 reads entry 1, "a part of the
    // starting lineup", and 8 reads entry 7. The values 0, 1 and 9 or more get "a regular major
    // league player".
    return expectation >= 2 && expectation <= 8 ? ROLE_TEXTS[expectation - 1] : ROLE_TEXTS[0];
}

// told: whether the letter tells him with a notice, which stops his auto-play. A
// player's word on his contract year, his veteran's view or the club's losing asks
// nothing of him and waits in his mailbox; a complaint about his role or a trade demand
// is his roster's business.
void post_personal_letter(PLAYER* player, HUMAN_MANAGER* manager, int32_t category, const char* role, bool told)
{
    // The contract year, veteran and losing team letters pass their arguments straight on and rely
    // on this check.
    if (player == nullptr || manager == nullptr)
        return;
    // The club is the manager's own, not looked up through the player. It stays null without a
    // database.
    const TEAM* club = db != nullptr ? db->get_team(manager->team_id) : nullptr;
    MAIL_MESSAGE* m = start_letter(MAIL_DISTRIBUTION_PERSONAL, NEWS_CATEGORY_GENERAL, SENDER_TYPE_PLAYER, player->id,
                                   manager->id);
    m->notify = told ? 1 : 0;
    const std::string subject = "Personal Message from " + get_short_position_text(player) + " " + full_name(player);
    // A role adds a fourth object to the text, and letters without one use the shorter call. Each
    // pointer is followed by the kind that describes it, so the casts to PERSON must stay paired
    // with PERSON_OBJECT.
    const std::string body =
        role != nullptr
            ? get_category_text(category, club, TEAM_OBJECT, static_cast<const PERSON*>(player), PERSON_OBJECT,
                                static_cast<const PERSON*>(manager), PERSON_OBJECT, role, STRING_OBJECT)
            : get_category_text(category, club, TEAM_OBJECT, static_cast<const PERSON*>(player), PERSON_OBJECT,
                                static_cast<const PERSON*>(manager), PERSON_OBJECT);
    post_letter(m, subject, body, false);
}
} // namespace player_letters_impl

void post_contract_year_message(PLAYER* player, HUMAN_MANAGER* manager)
{
    player_letters_impl::post_personal_letter(player, manager, NEWS_TEXT_LETTER_CONTRACT_YEAR, nullptr, false);
}

void post_veteran_personal_message(PLAYER* player, HUMAN_MANAGER* manager)
{
    player_letters_impl::post_personal_letter(player, manager, NEWS_TEXT_LETTER_VETERAN, nullptr, false);
}

void post_losing_team_complaint_message(PLAYER* player, HUMAN_MANAGER* manager)
{
    player_letters_impl::post_personal_letter(player, manager, NEWS_TEXT_LETTER_LOSING_TEAM, nullptr, false);
}

void post_role_complaint_message(PLAYER* player, HUMAN_MANAGER* manager, bool trade_demand)
{
    using namespace player_letters_impl;
    // The expectation is read before the helper runs, so the player needs his own check here. A
    // null manager is still caught by the helper.
    if (player == nullptr)
        return;
    // Held in a local string so that the pointer passed on below stays valid until the letter has
    // been posted.
    const std::string role = translated(get_role_text(player->expectation));
    post_personal_letter(player, manager, trade_demand ? NEWS_TEXT_LETTER_TRADE_DEMAND : NEWS_TEXT_LETTER_ROLE_COMPLAINT,
                         role.c_str(), true);
}

void post_trade_demand_news(PLAYER* player, TEAM* team)
{
    if (player == nullptr || team == nullptr)
        return;
    // The league is the club's, for the texts and for the link alike.
    const LEAGUE* league = get_team_league(team);
    MAIL_MESSAGE* m =
        start_letter(MAIL_DISTRIBUTION_NEWS, NEWS_CATEGORY_NETWORK, SENDER_TYPE_NEWS_ITEM, team->team_id, 0);
    m->add_player_link(player->id);
    m->add_team_link(team->team_id);
    m->add_league_link(team->league_id);
    const auto* person = static_cast<const PERSON*>(player);
    post_letter(m,
                get_category_text(NEWS_TEXT_TRADE_DEMAND_SUBJECT, person, PERSON_OBJECT, team, TEAM_OBJECT, league,
                                  LEAGUE_OBJECT),
                get_category_text(NEWS_TEXT_TRADE_DEMAND_BODY, person, PERSON_OBJECT, team, TEAM_OBJECT, league,
                                  LEAGUE_OBJECT),
                false);
}

void post_veteran_announcement_news(PLAYER* player, TEAM* team, LEAGUE* league)
{
    if (player == nullptr || team == nullptr)
        return;
    // Unlike the trade demand, this item names no club as its sender: the sender id is 0, and the
    // club appears only as a link and in the text.
    MAIL_MESSAGE* m = start_letter(MAIL_DISTRIBUTION_NEWS, NEWS_CATEGORY_GENERAL, SENDER_TYPE_NEWS_ITEM, 0, 0);
    m->add_player_link(player->id);
    m->add_team_link(team->team_id);
    // The league is optional here, and without one only its link is left out.
    if (league != nullptr)
        m->add_league_link(league->league_id);
    const auto* person = static_cast<const PERSON*>(player);
    const std::string subject = get_category_text(NEWS_TEXT_VETERAN_NEWS_SUBJECT, person, PERSON_OBJECT, team,
                                                  TEAM_OBJECT, league, LEAGUE_OBJECT);
    std::string body = get_category_text(NEWS_TEXT_VETERAN_NEWS_BODY, person, PERSON_OBJECT, team, TEAM_OBJECT, league,
                                         LEAGUE_OBJECT) +
                       "(nl)(nl)";
    // The career sentence is counted in the league chosen for the club, not in the league
    // argument. It can be empty, for instance for a batter with fewer than 100 games, and the body
    // then ends with the two line marks.
    body += text_of(get_player_career_summary(player, get_summary_league(team)));
    post_letter(m, subject, body, false);
}
