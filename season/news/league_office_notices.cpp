/*
 * Writes two personal letters to a club's manager, both in the same steps: test the two pointers,
 * get a message from start_letter with the club as sender, then give subject and body to
 * post_letter, which takes the message over.
 */
#include "season/news/league_office_notices.h"

#include <string>

#include "model/mail/mail_message.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "season/news/letter_support.h"

void post_arbitration_decision_message(PLAYER* player, TEAM* team)
{
    // Tested before start_letter allocates, so the early return leaves no message behind.
    if (player == nullptr || team == nullptr)
        return;
    // A contract with no years gives 0, so the letter then quotes the money text of 0 instead of
    // reading a year's salary.
    const int32_t salary =
        player->contract.get_years() > 0 ? player->contract.get_salary(player->contract.current_year) : 0;
    const std::string money = money_text(salary);
    MAIL_MESSAGE* m = start_letter(MAIL_DISTRIBUTION_PERSONAL, NEWS_CATEGORY_CONTRACTS, SENDER_TYPE_TEAM,
                                   team->team_id, get_club_manager_id(team));
    // The subject takes the plain name; only the body carries a link tag.
    const std::string subject = "Salary Arbitration Decision: " + full_name(player) + " to Receive " + money;
    const std::string body = "The Commissioner's Office has informed you that " + short_link(player) +
                             " has been awarded a new one-year contract worth " + money + " in salary arbitration.";
    post_letter(m, subject, body, false);
}

void post_rule5_loss_message(TEAM* team, PLAYER* player)
{
    if (player == nullptr || team == nullptr)
        return;
    MAIL_MESSAGE* m = start_letter(MAIL_DISTRIBUTION_PERSONAL, NEWS_CATEGORY_TRANSACTIONS, SENDER_TYPE_TEAM,
                                   team->team_id, get_club_manager_id(team));
    // The player named: the letter is about a player who has left his club, which only
    // informs him.
    m->add_player_link(player->id);
    const std::string body = "The Office of the Commissioner has informed you that " + full_link(player) +
                             " was selected in the Rule 5 draft and is no longer part of your organization.";
    post_letter(m, full_name(player) + " Lost In Rule 5 Draft", body, false);
}
