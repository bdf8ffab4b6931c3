/*
 * Turns contract events into letters. Each entry point tests its pointers, opens a letter through
 * start_letter or start_player_mail, builds subject and body as strings, and hands both to
 * post_letter as its last step. Every early return stands before the letter is opened, so a
 * refused call has started nothing. Texts about an offer go through offer_text, which passes the
 * same four objects for each category; a few fixed sentences are written here instead.
 */
#include "season/news/contract_messages.h"

#include <string>

#include "model/database/database.h"
#include "model/mail/mail_message.h"
#include "model/players/contract_offer.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "season/news/letter_support.h"
#include "season/news/news_text_categories.h"
#include "season/news/player_summaries.h"

namespace contract_messages_impl
{
// One row per reply code. A body category of 0 sends the reader to the fixed text, so such a row
// must have one: assigning a null pointer to a std::string is undefined. Code 1 fills both,
// because the choice there depends on the contract being a major league one.
struct ANSWER_TEXT
{
    int16_t code;
    int32_t subject;
    int32_t body; // 0: the fixed text
    // Null where the body category is used in every case.
    const char* fixed;
};

// The player's answers by reply code; code 1 and code 2 have their own additions.
constexpr ANSWER_TEXT ANSWERS[] = {
    {1, NEWS_TEXT_OFFER_ANSWER_ACCEPTABLE_SUBJECT, NEWS_TEXT_OFFER_ANSWER_ACCEPTABLE,
     "Thanks for the offer. It is fair, and unless someone else offers me a better deal I'll sign with you.\n\n"
     "Cheers!"},
    {2, NEWS_TEXT_OFFER_ANSWER_SUBJECT, NEWS_TEXT_OFFER_ANSWER_WANTS_MORE, nullptr},
    {3, NEWS_TEXT_OFFER_ANSWER_SUBJECT, NEWS_TEXT_OFFER_ANSWER_REFUSED, nullptr},
    {6, NEWS_TEXT_OFFER_ANSWER_SUBJECT, NEWS_TEXT_OFFER_ANSWER_DECLINED, nullptr},
    {7, NEWS_TEXT_OFFER_ANSWER_SUBJECT, NEWS_TEXT_OFFER_ANSWER_NO_TRADE_CLAUSE, nullptr},
    {8, NEWS_TEXT_OFFER_ANSWER_SUBJECT, NEWS_TEXT_OFFER_ANSWER_BROKEN_OFF, nullptr},
    {10, NEWS_TEXT_OFFER_ANSWER_SUBJECT, 0, "I'm sorry, but I have made up my mind. I will test free agency after the season."},
    {11, NEWS_TEXT_OFFER_ANSWER_SUBJECT, 0,
     "This offer is less than your last offer! Please reconsider, or I will break up negotiations."},
};

// Returns a pointer into the constant table, so it stays valid for the whole run. A code without a
// row, such as 4, gives null, which the caller takes as "send nothing".
const ANSWER_TEXT* find_answer(int16_t code)
{
    for (const ANSWER_TEXT& a : ANSWERS)
        if (a.code == code)
            return &a;
    return nullptr;
}

// A text of the category about the player, the club, the league and the offer.
std::string offer_text(int32_t category, const PLAYER* player, const TEAM* team, const LEAGUE* league,
                       const CONTRACT_OFFER* offer)
{
    // Each object stands directly before the kind that describes it; the player is passed as his
    // PERSON part to match PERSON_OBJECT.
    return get_category_text(category, static_cast<const PERSON*>(player), PERSON_OBJECT, team, TEAM_OBJECT, league,
                             LEAGUE_OBJECT, offer, CONTRACT_OFFER_OBJECT);
}

// The player himself is the sender. He is read without a test, so callers must have ruled out null
// first.
MAIL_MESSAGE* start_player_mail(const PLAYER* player, int32_t manager_id)
{
    return start_letter(MAIL_DISTRIBUTION_PERSONAL, NEWS_CATEGORY_CONTRACTS, SENDER_TYPE_PLAYER, player->id,
                        manager_id);
}
} // namespace contract_messages_impl

// Two flags choose one of four pairs of categories, with the signed new contract as the default.
// For example, offer_made with an offer_kind of CONTRACT_OFFER_NEW_CONTRACT skips the first branch
// and takes the new-offer pair. Subject and body must be changed together.
void post_contract_message(PLAYER* player, TEAM* team, LEAGUE* league, const CONTRACT_OFFER* offer, bool offer_made)
{
    using namespace contract_messages_impl;
    if (player == nullptr || team == nullptr || offer == nullptr)
        return;
    // Any kind other than a new contract counts as an extension.
    const bool extension = offer->offer_kind != CONTRACT_OFFER_NEW_CONTRACT;
    int32_t subject_category = NEWS_TEXT_CONTRACT_SIGNED_NEW_SUBJECT;
    int32_t body_category = NEWS_TEXT_CONTRACT_SIGNED_NEW_BODY;
    if (offer_made && extension)
    {
        subject_category = NEWS_TEXT_CONTRACT_OFFER_EXTENSION_SUBJECT;
        body_category = NEWS_TEXT_CONTRACT_OFFER_EXTENSION_BODY;
    }
    else if (offer_made)
    {
        subject_category = NEWS_TEXT_CONTRACT_OFFER_NEW_SUBJECT;
        body_category = NEWS_TEXT_CONTRACT_OFFER_NEW_BODY;
    }
    else if (extension)
    {
        subject_category = NEWS_TEXT_CONTRACT_SIGNED_EXTENSION_SUBJECT;
        body_category = NEWS_TEXT_CONTRACT_SIGNED_EXTENSION_BODY;
    }
    // League news passes 0 in both places where a player's letter gives his id and the manager's
    // id.
    MAIL_MESSAGE* m = start_letter(MAIL_DISTRIBUTION_NEWS, NEWS_CATEGORY_CONTRACTS, SENDER_TYPE_NEWS_ITEM, 0, 0);
    m->add_player_link(player->id);
    m->add_team_link(team->team_id);
    if (league != nullptr)
        m->add_league_link(league->league_id);
    const std::string subject = offer_text(subject_category, player, team, league, offer);
    std::string body = offer_text(body_category, player, team, league, offer) + "(nl)(nl)";
    LEAGUE* summary_league = get_summary_league(team);
    // A null league counts as out of season, so the career summary is used. This test looks at the
    // league passed in, while the summaries get the league derived from the team.
    const bool in_season = league != nullptr && (league->league_state == 2 || league->league_state == 3);
    body += text_of(in_season ? get_player_season_summary(player, summary_league, false)
                              : get_player_career_summary(player, summary_league));
    post_letter(m, subject, body, false);
}

// The impatience line is added only for code 2 and only on one offer: with a patience of 4 it
// appears when times_offered is 3, and not at 2 or 4.
void post_offer_answer_message(PLAYER* player, TEAM* team, LEAGUE* league, const CONTRACT_OFFER* offer)
{
    using namespace contract_messages_impl;
    if (player == nullptr || team == nullptr || offer == nullptr)
        return;
    const ANSWER_TEXT* answer = find_answer(offer->reply_code);
    if (answer == nullptr)
        return;
    MAIL_MESSAGE* m = start_player_mail(player, get_club_manager_id_or_current(team));
    const std::string subject = offer_text(answer->subject, player, team, league, offer);
    std::string body;
    // Code 1 is tested first because its row has both texts: a minor league offer takes the fixed
    // one and a major league offer the category. Code 10 has body 0 and falls through to its fixed
    // text.
    if (answer->code == 1 && !offer->is_major)
        body = answer->fixed;
    else if (answer->body != 0)
        body = offer_text(answer->body, player, team, league, offer);
    else
        body = answer->fixed;
    // The warning comes exactly one offer before he stops listening.
    if (answer->code == 2 && player->get_offer_patience(team->team_id) - 1 == offer->times_offered)
        body += "(nl)(nl)PS: I am getting impatient. The next offer could be the last I'm listening to!";
    post_letter(m, subject, body, false);
}

// The old offer serves only to find the club that receives the letter; the text itself is filled
// with the new club and the new offer.
void post_offer_superseded_message(PLAYER* player, TEAM* new_team, LEAGUE* league, const CONTRACT_OFFER* new_offer,
                                   const CONTRACT_OFFER* old_offer)
{
    using namespace contract_messages_impl;
    if (player == nullptr || new_offer == nullptr || old_offer == nullptr || db == nullptr)
        return;
    const TEAM* old_team = db->get_team(old_offer->contract_team_id);
    MAIL_MESSAGE* m = start_player_mail(player, get_club_manager_id_or_current(old_team));
    post_letter(m, offer_text(NEWS_TEXT_OFFER_ANSWER_SUBJECT, player, new_team, league, new_offer),
                offer_text(NEWS_TEXT_OFFER_SUPERSEDED, player, new_team, league, new_offer), false);
}

// The club stands as sender of its own letter. is_watched_club is asked last, after the null tests
// have passed.
void post_signed_elsewhere_message(PLAYER* player, TEAM* team, TEAM* signer)
{
    if (player == nullptr || team == nullptr || signer == nullptr || !is_watched_club(team))
        return;
    MAIL_MESSAGE* m = start_letter(MAIL_DISTRIBUTION_PERSONAL, NEWS_CATEGORY_CONTRACTS, SENDER_TYPE_TEAM,
                                   team->team_id, get_club_manager_id_or_current(team));
    const std::string subject = full_name(player) + " signs with " + team_name(signer, false);
    const std::string body = "You have just been informed by " + short_link(player) +
                             " that he has signed a contract with the " + team_name(signer, true) + ".";
    post_letter(m, subject, body, false);
}

void post_signing_thanks_message(PLAYER* player, TEAM* team, LEAGUE* league, const CONTRACT_OFFER* contract)
{
    using namespace contract_messages_impl;
    if (player == nullptr || team == nullptr || contract == nullptr)
        return;
    MAIL_MESSAGE* m = start_player_mail(player, get_club_manager_id_or_current(team));
    const std::string subject = offer_text(NEWS_TEXT_SIGNING_THANKS_SUBJECT, player, team, league, contract);
    std::string body;
    // The minor league thanks are translated without the link, which is appended afterwards, so
    // the lookup text is the same for every player.
    if (contract->is_major)
        body = offer_text(NEWS_TEXT_SIGNING_THANKS, player, team, league, contract);
    else
        body = translated("Thank you for letting me play in your minor league system. I hope I will be able to help in the "
                  "big leagues soon! \n\n") +
               full_link(player);
    post_letter(m, subject, body, false);
}
