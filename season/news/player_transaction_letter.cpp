/*
 * Builds one letter from an affiliate's two text logs, empties the logs and posts the letter to
 * the human manager found through human_id.
 */
#include "season/news/player_transaction_letter.h"

#include <string>

#include "model/database/database.h"
#include "model/mail/mail_message.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "platform/kwel_string.h"
#include "season/news/letter_support.h"
#include "season/news/news_placeholders.h"

void post_player_transaction_message(TEAM* affiliate)
{
    if (affiliate == nullptr || db == nullptr)
        return;
    // A human_id of 0 is not looked up. A missing manager ends the call here, before the logs are
    // touched, so their text is kept for a later call.
    HUMAN_MANAGER* manager = affiliate->human_id != 0 ? db->get_human_manager(affiliate->human_id) : nullptr;
    if (manager == nullptr)
        return;
    // Either lookup may yield null: a parent id of 0 or less gives no club, and without a club
    // there is no general manager to name in the signature.
    const TEAM* parent = affiliate->parent_team_id > 0 ? db->get_team(affiliate->parent_team_id) : nullptr;
    const COACH* gm =
        parent != nullptr && parent->general_manager > 0 ? db->get_coach(parent->general_manager) : nullptr;
    std::string body =
        text_of(fill_news_placeholders(translated("Good morning, %n,\nI'd like to inform you that we have "
                                                  "made some roster moves that involve players from "
                                                  "your team. Here is a breakdown:\n\n")
                                           .c_str(),
                                       {{"%n", name_for_tags(KWEL_STRING(manager->get_first_name()))}}));
    // A heading appears only above a log that has text; with both logs empty the greeting and the
    // closing still go out.
    if (affiliate->players_received_text.length() != 0)
        body += translated("Players received:\n") + text_of(affiliate->players_received_text) + "\n";
    if (affiliate->players_lost_text.length() != 0)
        body += translated("Players lost:\n") + text_of(affiliate->players_lost_text) + "\n";
    body += translated("Sincerely,\n");
    if (gm != nullptr)
        body += text_of(gm->get_link_markup(false)) + ", ";
    body += "the general manager of the " + team_link(parent, true);
    // The body holds its own copy of both logs by now; clearing them any earlier would lose the
    // lists.
    affiliate->players_received_text.clear();
    affiliate->players_lost_text.clear();
    MAIL_MESSAGE* m = start_letter(MAIL_DISTRIBUTION_PERSONAL, NEWS_CATEGORY_GENERAL, SENDER_TYPE_TEAM,
                                   affiliate->team_id, affiliate->human_id);
    post_letter(m, translated("Player Transaction News"), body, false);
}
