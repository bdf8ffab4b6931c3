/*
 * Gives the writers of single-game news a message to fill, the league and totals their texts draw
 * on, and a way to hand the result over. A started message belongs to the caller until
 * post_game_news_message gives it to the database or deletes it. The working totals have to be set
 * before get_news_text is called, because the text is built from the player as he stands at that
 * moment.
 */
#include "season/news/game_news_message.h"

#include "model/database/database.h"
#include "model/mail/mail_message.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/batting_stats.h"
#include "model/players/pitching_stats.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "text/text_engine.h"

MAIL_MESSAGE* start_game_news_message(const TEAM* team)
{
    auto* message = new MAIL_MESSAGE();
    message->stamp_date(db != nullptr ? db->world : nullptr);
    message->distribution = MAIL_DISTRIBUTION_NEWS;
    message->category = NEWS_CATEGORY_NETWORK;
    message->sender_type = SENDER_TYPE_NEWS_ITEM;
    message->owner_id = team != nullptr ? team->team_id : 0;
    return message;
}

void link_game_news_message(MAIL_MESSAGE* message, const PLAYER* player, const TEAM* team, const TEAM* opponent,
                            bool both_leagues)
{
    message->add_player_link(player->id);
    if (team != nullptr)
    {
        message->add_team_link(team->team_id);
        message->add_league_link(team->league_id);
    }
    if (opponent != nullptr)
    {
        message->add_team_link(opponent->team_id);
        if (both_leagues)
            message->add_league_link(opponent->league_id);
    }
}

void post_game_news_message(MAIL_MESSAGE* message)
{
    if (db == nullptr)
    {
        // Nobody else owns the message yet, so it is freed here and the caller's pointer is dead
        // afterwards.
        delete message;
        return;
    }
    db->post_message(message, false);
}

LEAGUE* get_league_of_team(const TEAM* team)
{
    if (team == nullptr || db == nullptr)
        return nullptr;
    return db->get_league(team->league_id);
}

void set_working_batting_to_game(PLAYER* player)
{
    // Clearing first drops whatever total stood here; a player without a batting line is left at
    // zeros, not at older figures.
    player->batting_stats = BATTING_STATS{};
    if (player->game_batting_line != nullptr)
        player->batting_stats.add_basic(player->game_batting_line);
}

void set_working_pitching_to_game(PLAYER* player)
{
    player->pitching_stats = PITCHING_STATS{};
    if (player->game_pitching_line != nullptr)
        player->pitching_stats.add_basic(player->game_pitching_line);
}

KWEL_STRING get_news_text(int32_t category, const NEWS_TEXT_OBJECTS& o)
{
    if (g_text_engine == nullptr)
        return KWEL_STRING(TEXT_CATEGORY_NOT_FOUND);
    // All five slots are passed, so an unused one arrives as a null STRING_OBJECT.
    return g_text_engine->get_text(category, o.objects[0], o.kinds[0], o.objects[1], o.kinds[1], o.objects[2],
                                   o.kinds[2], o.objects[3], o.kinds[3], o.objects[4], o.kinds[4], -1);
}
