// The game recap news item.
#include "season/news/game_recap_news.h"

#include "model/database/database.h"
#include "model/mail/mail_message.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "season/news/report_mail_support.h"
#include "sim/engine/game.h"

MAIL_MESSAGE* post_recap_message(GAME* game)
{
    if (game == nullptr || db == nullptr || game->recap_headline.length() == 0 ||
        game->recap_text.length() == 0)
        return nullptr;
    const TEAM* away = game->teams[0];
    MAIL_MESSAGE* message =
        start_report_message(MAIL_DISTRIBUTION_NEWS, NEWS_CATEGORY_NETWORK, SENDER_TYPE_NEWS_ITEM,
                             away != nullptr ? away->team_id : 0, 0);
    // Typed text: whatever it holds stays text, never a tag.
    message->subject = get_plain_name_for_tags(game->recap_headline);
    message->body = get_plain_name_for_tags(game->recap_text);
    if (game->league != nullptr)
        message->add_league_link(game->league->league_id);
    db->post_message(message, false);
    return message;
}
