/*
 * Composes the commissioner's letters on waiver claims and waiver trades. Each posting function
 * checks the clubs and player it cannot do without, starts a personal letter through start_notice,
 * words it with the naming helpers, and posts it without asking for an answer. The sender is a
 * club of the affair and not the office, although the text speaks for the office. Two ways of
 * finding the addressee are in use, one of which can fall back on the current manager, so a new
 * notice has to choose between them.
 */
#include "season/news/waiver_notices.h"

#include <string>

#include "model/database/database.h"
#include "model/mail/mail_message.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "platform/kwel_string.h"
#include "season/news/letter_support.h"
#include "season/news/player_summaries.h"

namespace waiver_notices_impl
{
// A missing sender becomes team id 0 instead of stopping the letter. The revoked and accepted
// notices depend on this, as they do not require the other club.
MAIL_MESSAGE* start_notice(const TEAM* sender, int32_t manager_id)
{
    return start_letter(MAIL_DISTRIBUTION_PERSONAL, NEWS_CATEGORY_TRANSACTIONS, SENDER_TYPE_TEAM,
                        sender != nullptr ? sender->team_id : 0, manager_id);
}

// The name the office gives a club: name and nickname, as the exports write it.
std::string office_team_name(const TEAM* team)
{
    // Asks the database for the name by id; without a database, or without a club, team_name words
    // it instead.
    if (db == nullptr || team == nullptr)
        return team_name(team, true);
    return name_for_tags(db->get_team_name(team->team_id, true));
}

// The bare name without nickname, used in subject lines. A missing club gives an empty string.
std::string plain_team_name(const TEAM* team)
{
    return team != nullptr ? name_for_tags(KWEL_STRING(team->name.c_str())) : "";
}

// Climbs one step from the player's club to its parent, so a claim on a minor leaguer names the
// organisation he is claimed from. If the parent cannot be found his own club is returned, and
// null if he has none.
TEAM* organization_of(PLAYER* player)
{
    if (db == nullptr)
        return nullptr;
    TEAM* team = db->get_team(player->team_id);
    if (team != nullptr && team->parent_team_id > 0)
        if (TEAM* parent = db->get_team(team->parent_team_id))
            return parent;
    return team;
}

std::string waiver_sentence(const PLAYER* player)
{
    // Irrevocable waivers come first because the days left no longer matter once he cannot be
    // withdrawn.
    if (player->irrevocable_waivers)
        return "You cannot take the player off waivers anymore because he is on irrevocable waivers. ";
    // Exactly one day has its own wording; other counts are written as a number, so 3 reads "3
    // days left".
    if (player->days_on_waivers_left == 1)
        return "Today is the last chance to remove him from waivers and avoid losing him.";
    return " You have " + std::to_string(player->days_on_waivers_left) +
           " days left to remove him from waivers and avoid losing him.";
}
} // namespace waiver_notices_impl

// Goes to the club about to lose the player, and is the one claim notice that tells how long he
// can still be withdrawn. It names itself as sender too, so the claimer appears only in the text.
void post_waiver_claim_message(TEAM* organization, TEAM* claimer, PLAYER* player)
{
    using namespace waiver_notices_impl;
    if (organization == nullptr || claimer == nullptr || player == nullptr)
        return;
    MAIL_MESSAGE* m = start_notice(organization, get_club_manager_id(organization));
    const std::string subject = plain_team_name(claimer) + " has claimed " + full_name(player);
    std::string body = "The Office of the Commissioner has informed you that the " +
                       office_team_name(claimer) + " have claimed " + full_link(player) + ". " +
                       waiver_sentence(player) + "(nl)(nl)";
    // The summary is taken for the claimer's league, not for that of the organisation receiving
    // the letter.
    body += text_of(get_player_season_summary(player, get_summary_league(claimer), false));
    post_letter(m, subject, body, false);
}

// The displaced club is both sender and addressee. The club with the better claim is not named;
// the letter says only that one exists.
void post_waiver_claim_invalid_message(TEAM* displaced, PLAYER* player)
{
    using namespace waiver_notices_impl;
    if (displaced == nullptr || player == nullptr)
        return;
    MAIL_MESSAGE* m = start_notice(displaced, get_club_manager_id_or_current(displaced));
    // The waiving club is not passed in but worked out from the player, so this has to be posted
    // while he still belongs to it. After a move his new organisation would be named instead.
    const std::string body =
        "The Office of the Commissioner has informed you that your claim of " + full_link(player) +
        " from the " + office_team_name(organization_of(player)) +
        " is no longer valid. A different team with a higher priority has claimed the player.";
    post_letter(m, full_name(player) + " waiver claim invalid", body, false);
}

void post_waiver_claim_revoked_message(TEAM* claimer, TEAM* taker, PLAYER* player)
{
    using namespace waiver_notices_impl;
    // The club that withdrew him is not required here: without it the letter still goes out, with
    // sender id 0.
    if (claimer == nullptr || player == nullptr)
        return;
    MAIL_MESSAGE* m = start_notice(taker, get_club_manager_id_or_current(claimer));
    const std::string body = "The Office of the Commissioner has informed you that your claim of " +
                             full_link(player) + " from the " + office_team_name(taker) +
                             " is no longer valid. The team has removed the player from waivers.";
    post_letter(m, full_name(player) + " waiver claim revoked", body, false);
}

// Tells the claimer where to find his new man. The text states that he is already in the
// designated for assignment area but nothing here moves him, so the caller has to have placed him
// there.
void post_waiver_claim_accepted_message(TEAM* claimer, TEAM* waiver, PLAYER* player)
{
    using namespace waiver_notices_impl;
    if (claimer == nullptr || player == nullptr)
        return;
    MAIL_MESSAGE* m = start_notice(waiver, get_club_manager_id_or_current(claimer));
    const std::string body = "The Office of the Commissioner has informed you that your claim of " +
                             full_link(player) + " from the " + office_team_name(waiver) +
                             " went through and got approved. The player is now a member of your "
                             "organization, he has been placed in the "
                             "designated for assignment area of your roster.";
    post_letter(m, full_name(player) + " waiver claim accepted and executed", body, false);
}

// The counterpart of the accepted notice, for the club that loses the player. It needs both clubs,
// since the claimer is named in the subject as well as in the body.
void post_waiver_claim_executed_message(TEAM* waiver, TEAM* claimer, PLAYER* player)
{
    using namespace waiver_notices_impl;
    if (waiver == nullptr || claimer == nullptr || player == nullptr)
        return;
    MAIL_MESSAGE* m = start_notice(waiver, get_club_manager_id_or_current(waiver));
    const std::string subject = plain_team_name(claimer) + " claim of " + full_name(player) + " executed";
    // The office's wording keeps its two blanks after "you".
    const std::string body =
        "The Office of the Commissioner has informed you  that the " + office_team_name(claimer) +
        " claim of " + full_link(player) +
        " went through and got approved. The player is no longer a member of your organization.";
    post_letter(m, subject, body, false);
}

// Told from one side's view, with the other club as sender, so informing both clubs takes two
// calls with the arguments swapped.
void post_waiver_trade_cancelled_message(TEAM* side, TEAM* other)
{
    using namespace waiver_notices_impl;
    if (side == nullptr || other == nullptr)
        return;
    MAIL_MESSAGE* m = start_notice(other, get_club_manager_id(side));
    // The subject has the short club name and the body the longer form with link or nickname left
    // to team_name.
    const std::string subject =
        translated("Waiver Trade with ") + plain_team_name(other) + translated(" Cancelled!");
    const std::string body =
        translated("The Office of the Commissioner has informed you that the waiver-trade with the ") +
        team_name(other, true) +
        translated(" got cancelled because at least one player did not clear waivers.");
    post_letter(m, subject, body, false);
}

// Differs from the cancelled notice only in its wording. It reports the trade as done and changes
// no roster itself.
void post_waiver_trade_completed_message(TEAM* side, TEAM* other)
{
    using namespace waiver_notices_impl;
    if (side == nullptr || other == nullptr)
        return;
    MAIL_MESSAGE* m = start_notice(other, get_club_manager_id(side));
    const std::string subject =
        translated("Waiver Trade with ") + plain_team_name(other) + translated(" COMPLETED!");
    const std::string body =
        translated("The Office of the Commissioner has informed you that the waiver-trade with the ") +
        team_name(other, true) + translated(" went through! The trade has just been completed.");
    post_letter(m, subject, body, false);
}
