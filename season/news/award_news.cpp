// Weekly and monthly award news items.
#include "season/news/award_news.h"

#include "model/mail/mail_message.h"
#include "model/players/player.h"
#include "model/players/player_ratings.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "season/news/news_text_categories.h"
#include "season/news/player_summaries.h"
#include "season/news/report_mail_support.h"

namespace award_news_impl
{
// Shared by the award posters below: they differ in the two text categories and the games
// threshold they pass in. The steps run in a fixed order, with the message started first, then
// filled with texts and links, and posted last.
void post_award_news(PLAYER* player, TEAM* team, LEAGUE* league, int32_t sub_league, int32_t subject_category,
                     int32_t body_category, int16_t summary_games)
{
    // Tested before the message is started, so a missing player or team leaves no half-filled item
    // behind. The posters below rely on this test and pass their pointers on as they got them.
    if (player == nullptr || team == nullptr)
        return;
    MAIL_MESSAGE* message = start_report_message(MAIL_DISTRIBUTION_NEWS, NEWS_CATEGORY_NETWORK,
                                                 SENDER_TYPE_NEWS_ITEM, team->team_id, 0);
    // Each index pairs an object with its kind, so the two arrays must be changed together. The
    // subject and the body are both filled from this one set.
    NEWS_TEXT_OBJECTS objects;
    objects.objects[0] = player;
    objects.kinds[0] = PERSON_OBJECT;
    objects.objects[1] = team;
    objects.kinds[1] = TEAM_OBJECT;
    objects.objects[2] = league;
    objects.kinds[2] = LEAGUE_OBJECT;
    objects.objects[3] = get_sub_league(league, sub_league);
    objects.kinds[3] = SUBLEAGUE_OBJECT;
    message->subject = get_news_text(subject_category, objects);
    message->body = get_news_text(body_category, objects);
    message->body.append("(nl)(nl)");
    // The comparison is strict: with the weekly limit of 14, a team with 14 games gets no season
    // sentence and one with 15 does.
    if (team->record.g > summary_games)
        message->body.append(get_player_season_summary(player, league, false));
    message->add_player_link(player->id);
    message->add_team_link(team->team_id);
    if (league != nullptr)
        message->add_league_link(league->league_id);
    post_report_message(message, false);
}
} // namespace award_news_impl

void post_player_of_the_week_message(PLAYER* player, TEAM* team, LEAGUE* league, int32_t sub_league)
{
    // A null player counts as a batter here, which does no harm because the composer then posts
    // nothing.
    const bool pitcher = player != nullptr && player->position == 1;
    award_news_impl::post_award_news(
        player, team, league, sub_league,
        pitcher ? NEWS_TEXT_PLAYER_OF_WEEK_PITCHER_SUBJECT : NEWS_TEXT_PLAYER_OF_WEEK_BATTER_SUBJECT,
        pitcher ? NEWS_TEXT_PLAYER_OF_WEEK_PITCHER_BODY : NEWS_TEXT_PLAYER_OF_WEEK_BATTER_BODY,
        WEEKLY_AWARD_SUMMARY_GAMES);
}

void post_pitcher_of_the_month_message(PLAYER* player, TEAM* team, LEAGUE* league, int32_t sub_league)
{
    // The split is by role, not position: any pitcher who is not ROLE_STARTER gets the reliever
    // texts.
    const bool starter = player != nullptr && player->role == ROLE_STARTER;
    award_news_impl::post_award_news(
        player, team, league, sub_league,
        starter ? NEWS_TEXT_PITCHER_OF_MONTH_STARTER_SUBJECT : NEWS_TEXT_PITCHER_OF_MONTH_RELIEVER_SUBJECT,
        starter ? NEWS_TEXT_PITCHER_OF_MONTH_STARTER_BODY : NEWS_TEXT_PITCHER_OF_MONTH_RELIEVER_BODY,
        MONTHLY_AWARD_SUMMARY_GAMES);
}

void post_batter_of_the_month_message(PLAYER* player, TEAM* team, LEAGUE* league, int32_t sub_league)
{
    award_news_impl::post_award_news(player, team, league, sub_league, NEWS_TEXT_BATTER_OF_MONTH_SUBJECT,
                                     NEWS_TEXT_BATTER_OF_MONTH_BODY, MONTHLY_AWARD_SUMMARY_GAMES);
}

void post_rookie_of_the_month_message(PLAYER* player, TEAM* team, LEAGUE* league, int32_t sub_league)
{
    // Split by position, as for the weekly award, so rookie starters and relievers share one text.
    const bool pitcher = player != nullptr && player->position == 1;
    award_news_impl::post_award_news(
        player, team, league, sub_league,
        pitcher ? NEWS_TEXT_ROOKIE_OF_MONTH_PITCHER_SUBJECT : NEWS_TEXT_ROOKIE_OF_MONTH_BATTER_SUBJECT,
        pitcher ? NEWS_TEXT_ROOKIE_OF_MONTH_PITCHER_BODY : NEWS_TEXT_ROOKIE_OF_MONTH_BATTER_BODY,
        MONTHLY_AWARD_SUMMARY_GAMES);
}
