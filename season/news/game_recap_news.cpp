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
    if (game == nullptr)
        return nullptr;
    const TEAM* away = game->teams[0];
    // A missing league or team becomes id 0, and with league id 0 the item is still posted but
    // gets no league link.
    return post_recap_message(game->recap_headline, game->recap_text,
                              game->league != nullptr ? game->league->league_id : 0,
                              away != nullptr ? away->team_id : 0);
}

MAIL_MESSAGE* post_recap_message(const KWEL_STRING& headline, const KWEL_STRING& text, int32_t league_id,
                                 int32_t team_id)
{
    // Checked before the message is created, so an early return leaves nothing to free.
    if (db == nullptr || headline.length() == 0 || text.length() == 0)
        return nullptr;
    MAIL_MESSAGE* message =
        start_report_message(MAIL_DISTRIBUTION_NEWS, NEWS_CATEGORY_NETWORK, SENDER_TYPE_NEWS_ITEM, team_id, 0);
    // Typed text: whatever it holds stays text, never a tag.
    message->subject = get_plain_name_for_tags(headline);
    // The typed text is neutralised before posting; links the screen adds to the body later are
    // then its only tags.
    message->body = get_plain_name_for_tags(text);
    if (league_id > 0)
        message->add_league_link(league_id);
    db->post_message(message, false);
    // The pointer stays usable for adding those links, but the database owns it and the caller
    // must not delete it.
    return message;
}
