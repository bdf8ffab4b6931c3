/*
 * Writes letters to a club's manager about draft pick compensation for a signed player and about
 * the option year of a player's contract. Each poster checks its pointers, builds a subject and a
 * body, and hands them to post_letter. The two compensation letters mirror each other, with the
 * clubs swapped as sender and receiver. The option letters share post_option_note, where the
 * action id decides whether the letter waits for an answer. post_option_year_message picks the
 * option letter that fits an outcome code.
 */
#include "season/news/compensation_option_letters.h"

#include <cstdint>
#include <string>

#include "model/mail/mail_message.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league_news_hooks.h"
#include "season/news/letter_support.h"
#include "util/vocabulary_texts.h"

namespace compensation_option_letters_impl
{
// The sender is a club and the addressee is the manager of the receiving club, so swapping the
// arguments sends the letter to the other side. A null sender is written as team id 0.
MAIL_MESSAGE* start_transaction_letter(const TEAM* sender, const TEAM* receiver)
{
    return start_letter(MAIL_DISTRIBUTION_PERSONAL, NEWS_CATEGORY_TRANSACTIONS, SENDER_TYPE_TEAM,
                        sender != nullptr ? sender->team_id : 0, get_club_manager_id(receiver));
}

std::string ordinal(int32_t round)
{
    return get_ordinal_number_string(round).c_str();
}

// A note about the player's option, filed with the player first among its ids. Only a
// note that carries an action waits for the manager's answer: the player's own option
// is decided, and a note the inbox could not answer would wait for ever.
void post_option_note(TEAM* team, PLAYER* player, const std::string& subject, const std::string& body,
                      int32_t action)
{
    // The club is both sender and receiver: its own manager hears from his own organization.
    MAIL_MESSAGE* m = start_transaction_letter(team, team);
    m->add_player_link(player->id);
    // An action of 0 means there is nothing to answer, and the same value turns off the waiting
    // flag passed to post_letter below.
    m->action_id = action;
    post_letter(m, subject, body, action != 0);
}
} // namespace compensation_option_letters_impl

void post_compensation_received_message(PLAYER* player, TEAM* signer, TEAM* former, int32_t round)
{
    using namespace compensation_option_letters_impl;
    // The text names the player and the signing club, and the former club's manager is the
    // addressee, so all three are needed before a letter is started.
    if (player == nullptr || signer == nullptr || former == nullptr)
        return;
    // Goes from the signing club to the former club, which gains the pick.
    MAIL_MESSAGE* m = start_transaction_letter(signer, former);
    const std::string subject =
        translated("Compensation For Signing of ") + full_name(player) + translated(" Received!");
    std::string body =
        translated("You have just been informed by the Office of the Commissioner that your former player ") +
        short_link(player) + translated(" has signed with the ") + team_link(signer, true) +
        translated(". You are eligible to get a compensation, which in this case is a ") + ordinal(round) +
        translated("-round draft pick from the other team in the next first-year player draft.");
    // Added for a first-round pick alone: with round 2 the letter ends after the sentence about
    // the draft.
    if (round == 1)
        body += " This does not apply to first round picks when the other team drafts in the lower half of "
                "the order.";
    post_letter(m, subject, body, false);
}

void post_compensation_given_message(PLAYER* player, TEAM* signer, TEAM* former, int32_t round)
{
    using namespace compensation_option_letters_impl;
    if (player == nullptr || signer == nullptr || former == nullptr)
        return;
    // The reverse direction of the letter above: the former club is the sender, and the manager
    // who loses the pick reads it.
    MAIL_MESSAGE* m = start_transaction_letter(former, signer);
    const std::string subject = translated("Compensation For Signing of ") + full_name(player);
    std::string body =
        translated("You have just been informed by the Office of the Commissioner that the signing of ") +
        short_link(player) + translated(" results in a compensation for his former team, the ") +
        team_link(former, true) + translated(". They received a ") + ordinal(round) +
        translated("-round draft pick from your team.");
    if (round == 1)
        body +=
            " This does not apply to first round picks when your team drafts in the lower half of the order.";
    post_letter(m, subject, body, false);
}

void post_player_option_executed_message(TEAM* team, PLAYER* player)
{
    using namespace compensation_option_letters_impl;
    if (team == nullptr || player == nullptr)
        return;
    // The player has already decided, so the action is 0 and the manager is merely informed.
    post_option_note(
        team, player, full_name(player) + translated(" executes contract option year"),
        translated("You have just been informed by ") + short_link(player) +
            translated(
                " that he has decided to execute his player option of the last contract year. He will be "
                "a member of your organization for another year and hopes to be part of a winning team."),
        0);
}

void post_player_option_voided_message(TEAM* team, PLAYER* player)
{
    using namespace compensation_option_letters_impl;
    if (team == nullptr || player == nullptr)
        return;
    post_option_note(
        team, player, full_name(player) + translated(" voids last contract year"),
        translated("You have just been informed by ") + short_link(player) +
            translated(" that he has decided not to execute his player option of the last contract year. He "
                       "will test free agency."),
        0);
}

void post_team_option_decision_message(TEAM* team, PLAYER* player)
{
    using namespace compensation_option_letters_impl;
    if (team == nullptr || player == nullptr)
        return;
    std::string body =
        translated("The next year in the contract of ") + short_link(player) +
        translated(" is a team option year. Please use 'respond' controls below to either execute the option "
                   "or void to last year of the contract. ");
    // This sentence states the player's choice as already made. Nothing here checks that, so the
    // caller must have settled his side before asking the club.
    if (player->contract.last_year_player_option)
        body += translated(
            " The player has the option as well, but has already announced that he would like to remain a "
            "part of your organization.");
    // The one option letter with an action: MAIL_ACTION_OPTION_YEAR gives the manager the respond
    // controls the body mentions and makes the letter wait for him.
    post_option_note(team, player, full_name(player) + translated(" option year decision needed!"), body,
                     MAIL_ACTION_OPTION_YEAR);
}

// Turns an outcome code into its letter. Null pointers are left to the chosen poster, which
// returns without posting.
void post_option_year_message(TEAM* team, PLAYER* player, int32_t what)
{
    switch (what)
    {
    case OPTION_YEAR_VOIDED_BY_PLAYER:
        post_player_option_voided_message(team, player);
        break;
    case OPTION_YEAR_EXERCISED_BY_PLAYER:
        post_player_option_executed_message(team, player);
        break;
    case OPTION_YEAR_DECISION_NEEDED:
        post_team_option_decision_message(team, player);
        break;
    // Other codes post nothing, so a new outcome needs its own case here before it is reported.
    default:
        break;
    }
}
