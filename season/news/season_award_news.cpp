// Season leader, award, Hall of Fame and championship news items.
#include "season/news/season_award_news.h"

#include <cstdio>

#include "model/database/database.h"
#include "model/database/league_accomplishment.h"
#include "model/mail/mail_message.h"
#include "model/people/person.h"
#include "model/players/player.h"
#include "model/players/player_ratings.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/playoff_fixture.h"
#include "season/news/news_text_categories.h"
#include "season/news/report_mail_support.h"
#include "sim/engine/game.h"
#include "util/vocabulary_texts.h"

namespace season_award_news_impl
{
// The batting triple crown's accomplishment code.
constexpr uint8_t ACCOMPLISHMENT_TRIPLE_CROWN = 9;

// Fills the first four text slots in a fixed order: person, team, league, sub-league. The texts
// address their objects by slot, so the order must not change. Each kind tells the text engine
// what the pointer beside it refers to. Slot 4 stays free for an extra string. Team, league and
// sub-league may be null.
NEWS_TEXT_OBJECTS person_objects(const PERSON* person, const TEAM* team, const LEAGUE* league,
                                 int32_t sub_league)
{
    NEWS_TEXT_OBJECTS o;
    o.objects[0] = person;
    o.kinds[0] = PERSON_OBJECT;
    o.objects[1] = team;
    o.kinds[1] = TEAM_OBJECT;
    o.objects[2] = league;
    o.kinds[2] = LEAGUE_OBJECT;
    o.objects[3] = get_sub_league(league, sub_league);
    o.kinds[3] = SUBLEAGUE_OBJECT;
    return o;
}

// The last argument, 0, means the item is not addressed to one human manager. The sender id is a
// team's or a league's, depending on the caller.
MAIL_MESSAGE* start_news(int32_t sender_id)
{
    return start_report_message(MAIL_DISTRIBUTION_NEWS, NEWS_CATEGORY_NETWORK, SENDER_TYPE_NEWS_ITEM,
                                sender_id, 0);
}

// The common path of the player items: callers choose the subject and body categories, and this
// fills the objects, writes both texts, adds the links and posts. Without a player nothing is
// created.
void post_player_news(PLAYER* player, TEAM* team, LEAGUE* league, int32_t sub_league,
                      int32_t subject_category, int32_t body_category, const char* body_extra = nullptr)
{
    if (player == nullptr)
        return;
    // A player without a team is still reported, with sender id 0 and no team link.
    MAIL_MESSAGE* message = start_news(team != nullptr ? team->team_id : 0);
    const NEWS_TEXT_OBJECTS objects = person_objects(player, team, league, sub_league);
    message->subject = get_news_text(subject_category, objects);
    // The extra string goes into a copy of the objects, so only the body can quote it; the subject
    // was written from the four common ones.
    NEWS_TEXT_OBJECTS body = objects;
    if (body_extra != nullptr)
    {
        body.objects[4] = body_extra;
        body.kinds[4] = STRING_OBJECT;
    }
    // body_extra is held as a bare pointer, so the caller's string has to stay alive until this
    // text has been made.
    message->body = get_news_text(body_category, body);
    message->add_player_link(player->id);
    if (team != nullptr)
        message->add_team_link(team->team_id);
    if (league != nullptr)
        message->add_league_link(league->league_id);
    // The message belongs to the database from here on, so texts and links have to be complete
    // before this line.
    post_report_message(message, false);
}

// Walks the league's whole accomplishment list and counts entries of the triple crown type,
// skipping null entries. There is no filter by sub-league or year, so the result covers all that
// the list holds.
int32_t count_triple_crowns(const LEAGUE* league)
{
    int32_t count = 0;
    if (league == nullptr)
        return 0;
    for (int32_t i = 0; i < league->accomplishments.count; ++i)
    {
        const auto* entry = static_cast<const LEAGUE_ACCOMPLISHMENT*>(league->accomplishments.items[i]);
        if (entry != nullptr && entry->accomplishment_type == ACCOMPLISHMENT_TRIPLE_CROWN)
            ++count;
    }
    return count;
}

// Team ids in a playoff fixture are unsigned, with 0 for no team; that gives null without a
// lookup.
TEAM* find_team(uint32_t id)
{
    return db != nullptr && id != 0 ? db->get_team(static_cast<int32_t>(id)) : nullptr;
}

// Both public championship functions end here. A missing club or database means no item, and this
// check comes before the message is created, so nothing has to be freed.
void post_championship(TEAM* winner, TEAM* loser, GAME* game, const PLAYOFF_FIXTURE* series)
{
    if (winner == nullptr || loser == nullptr || db == nullptr)
        return;
    LEAGUE* league = db->get_league(winner->league_id);
    // Large enough for two int32_t values of up to 11 characters each, the dash and the closing
    // zero, 24 in all. The array is passed on by address as the fifth object, so it must live
    // until both texts are written.
    char result[32];
    // With a null series the result is an empty string, and the item is still posted.
    get_series_result_text(series, result, sizeof(result));
    NEWS_TEXT_OBJECTS o;
    // Winner before loser: the text tells the two teams apart only by their slots.
    o.objects[0] = winner;
    o.kinds[0] = TEAM_OBJECT;
    o.objects[1] = loser;
    o.kinds[1] = TEAM_OBJECT;
    o.objects[2] = game;
    o.kinds[2] = GAME_OBJECT;
    o.objects[3] = league;
    o.kinds[3] = LEAGUE_OBJECT;
    o.objects[4] = result;
    o.kinds[4] = STRING_OBJECT;
    MAIL_MESSAGE* message = start_news(winner->team_id);
    message->subject = get_news_text(NEWS_TEXT_CHAMPIONSHIP_SUBJECT, o);
    message->body = get_news_text(NEWS_TEXT_CHAMPIONSHIP_BODY, o);
    message->add_team_link(winner->team_id);
    message->add_team_link(loser->team_id);
    // The league object in the text is the winner's, but the links name the leagues of both clubs.
    message->add_league_link(winner->league_id);
    message->add_league_link(loser->league_id);
    post_report_message(message, false);
}
} // namespace season_award_news_impl

const char* get_series_result_text(const PLAYOFF_FIXTURE* series, char* buffer, int32_t size)
{
    // With no room at all the buffer is left untouched, not even terminated. Any larger size
    // yields a terminated string, cut short if the result does not fit.
    if (size <= 0)
        return buffer;
    buffer[0] = 0;
    if (series == nullptr)
        return buffer;
    const int32_t a = series->result0;
    const int32_t b = series->result1;
    // The larger number comes first whichever side it belongs to, so results 3 and 4 read "4-3".
    // The text does not say who won.
    std::snprintf(buffer, static_cast<size_t>(size), "%d-%d", a > b ? a : b, a > b ? b : a);
    return buffer;
}

void post_batting_title_news(PLAYER* player, TEAM* team, LEAGUE* league, int32_t sub_league)
{
    season_award_news_impl::post_player_news(player, team, league, sub_league,
                                             NEWS_TEXT_BATTING_TITLE_SUBJECT, NEWS_TEXT_BATTING_TITLE_BODY);
}

void post_hitting_400_news(PLAYER* player, TEAM* team, LEAGUE* league, int32_t sub_league)
{
    season_award_news_impl::post_player_news(player, team, league, sub_league, NEWS_TEXT_HITTING_400_SUBJECT,
                                             NEWS_TEXT_HITTING_400_BODY);
}

void post_batting_triple_crown_news(PLAYER* player, TEAM* team, LEAGUE* league, int32_t sub_league)
{
    // The ordinal reflects the list as it stands at this call: with three crowns recorded it is
    // made from 3, so this one counts only if it has been entered already. The string is a local
    // variable because post_player_news keeps just its pointer while it writes the body.
    const KWEL_STRING ordinal =
        get_ordinal_number_string(season_award_news_impl::count_triple_crowns(league));
    season_award_news_impl::post_player_news(player, team, league, sub_league,
                                             NEWS_TEXT_BATTING_TRIPLE_CROWN_SUBJECT,
                                             NEWS_TEXT_BATTING_TRIPLE_CROWN_BODY, ordinal.c_str());
}

void post_pitching_triple_crown_news(PLAYER* player, TEAM* team, LEAGUE* league, int32_t sub_league)
{
    season_award_news_impl::post_player_news(player, team, league, sub_league,
                                             NEWS_TEXT_PITCHING_TRIPLE_CROWN_SUBJECT,
                                             NEWS_TEXT_PITCHING_TRIPLE_CROWN_BODY);
}

void post_hitter_award_news(PLAYER* player, TEAM* team, LEAGUE* league, int32_t sub_league)
{
    season_award_news_impl::post_player_news(player, team, league, sub_league, NEWS_TEXT_HITTER_AWARD_SUBJECT,
                                             NEWS_TEXT_HITTER_AWARD_BODY);
}

void post_pitcher_award_news(PLAYER* player, TEAM* team, LEAGUE* league, int32_t sub_league)
{
    // The test for null only protects the read of the role; post_player_news then drops the item.
    // Any role other than starter gets the reliever texts.
    const bool starter = player != nullptr && player->role == ROLE_STARTER;
    season_award_news_impl::post_player_news(
        player, team, league, sub_league,
        starter ? NEWS_TEXT_PITCHER_AWARD_STARTER_SUBJECT : NEWS_TEXT_PITCHER_AWARD_RELIEVER_SUBJECT,
        starter ? NEWS_TEXT_PITCHER_AWARD_STARTER_BODY : NEWS_TEXT_PITCHER_AWARD_RELIEVER_BODY);
}

void post_rookie_award_news(PLAYER* player, TEAM* team, LEAGUE* league, int32_t sub_league)
{
    // The batter texts are the default, and only position 1 replaces them. Subject and body are
    // chosen together so that both speak of the same kind of player.
    int32_t subject = NEWS_TEXT_ROOKIE_AWARD_BATTER_SUBJECT;
    int32_t body = NEWS_TEXT_ROOKIE_AWARD_BATTER_BODY;
    if (player != nullptr && player->position == 1)
    {
        const bool starter = player->role == ROLE_STARTER;
        subject = starter ? NEWS_TEXT_ROOKIE_AWARD_STARTER_SUBJECT : NEWS_TEXT_ROOKIE_AWARD_RELIEVER_SUBJECT;
        body = starter ? NEWS_TEXT_ROOKIE_AWARD_STARTER_BODY : NEWS_TEXT_ROOKIE_AWARD_RELIEVER_BODY;
    }
    season_award_news_impl::post_player_news(player, team, league, sub_league, subject, body);
}

void post_defense_award_news(const char* winners, LEAGUE* league, int32_t sub_league)
{
    if (league == nullptr)
        return;
    // The slots differ from those of the player items: the winners' text comes first, then league
    // and sub-league. Null winners become an empty string, so the slot always holds text.
    NEWS_TEXT_OBJECTS o;
    o.objects[0] = winners != nullptr ? winners : "";
    o.kinds[0] = STRING_OBJECT;
    o.objects[1] = league;
    o.kinds[1] = LEAGUE_OBJECT;
    o.objects[2] = get_sub_league(league, sub_league);
    o.kinds[2] = SUBLEAGUE_OBJECT;
    MAIL_MESSAGE* message = season_award_news_impl::start_news(league->league_id);
    message->subject = get_news_text(NEWS_TEXT_DEFENSE_AWARD_SUBJECT, o);
    message->body = get_news_text(NEWS_TEXT_DEFENSE_AWARD_BODY, o);
    message->add_league_link(league->league_id);
    post_report_message(message, false);
}

void post_hall_of_fame_news(PLAYER* player, LEAGUE* league)
{
    if (player == nullptr || league == nullptr)
        return;
    int32_t body = NEWS_TEXT_HALL_OF_FAME_BATTER;
    // Reads pitching_stats as it stands, so the career totals must be in place before the call, as
    // the league hook arranges. The halving drops the remainder: 51 starts in 101 games exceed 50
    // and make a starter, while 50 in 100 do not and make a reliever. With no games he counts as a
    // reliever.
    if (player->position == 1)
        body = player->pitching_stats.gs > player->pitching_stats.g / 2 ? NEWS_TEXT_HALL_OF_FAME_STARTER
                                                                        : NEWS_TEXT_HALL_OF_FAME_RELIEVER;
    NEWS_TEXT_OBJECTS o;
    o.objects[0] = player;
    o.kinds[0] = PERSON_OBJECT;
    o.objects[1] = league;
    o.kinds[1] = LEAGUE_OBJECT;
    MAIL_MESSAGE* message = season_award_news_impl::start_news(league->league_id);
    message->subject = get_news_text(NEWS_TEXT_HALL_OF_FAME_SUBJECT, o);
    message->body = get_news_text(body, o);
    message->add_player_link(player->id);
    message->add_league_link(league->league_id);
    post_report_message(message, false);
}

void post_championship_news(GAME* game)
{
    using namespace season_award_news_impl;
    // This form takes the winner from the score, so it is meant for the game that decides the
    // series.
    if (game == nullptr || game->teams[0] == nullptr || game->teams[1] == nullptr)
        return;
    // The result is an index into teams, and 1 - winner is the other side: with runs 3 and 5 the
    // winner is 1 and the loser 0. Equal runs would fall to side 0.
    const int32_t winner = game->get_runs(1) > game->get_runs(0) ? 1 : 0;
    // The series is looked up by its two teams and serves only for the result text; without a
    // league or a match the news goes out without that result.
    const PLAYOFF_FIXTURE* series =
        game->league != nullptr
            ? game->league->find_team_relation(game->teams[0]->team_id, game->teams[1]->team_id)
            : nullptr;
    post_championship(game->teams[winner], game->teams[1 - winner], game, series);
}

void post_championship_news(LEAGUE* league, const PLAYOFF_FIXTURE* series, GAME* game)
{
    using namespace season_award_news_impl;
    if (league == nullptr || series == nullptr)
        return;
    // Here the fixture names the winner, whatever the score of the game. The loser is the other
    // id: for teams 7 and 9 with winner 9 it is 7. While winner is still 0, find_team returns null
    // and nothing is posted.
    const uint32_t loser = series->winner == series->team_id0 ? series->team_id1 : series->team_id0;
    post_championship(find_team(series->winner), find_team(loser), game, series);
}

// For people who need not be players: it uses the same objects as the player items, but adds no
// player link, because a PERSON may be someone else. Team and league are optional here too.
void post_person_award_news(PERSON* person, TEAM* team, LEAGUE* league, int32_t sub_league)
{
    if (person == nullptr)
        return;
    MAIL_MESSAGE* message = season_award_news_impl::start_news(team != nullptr ? team->team_id : 0);
    const NEWS_TEXT_OBJECTS objects =
        season_award_news_impl::person_objects(person, team, league, sub_league);
    message->subject = get_news_text(NEWS_TEXT_PERSON_AWARD_SUBJECT, objects);
    message->body = get_news_text(NEWS_TEXT_PERSON_AWARD_BODY, objects);
    if (team != nullptr)
        message->add_team_link(team->team_id);
    if (league != nullptr)
        message->add_league_link(league->league_id);
    post_report_message(message, false);
}
