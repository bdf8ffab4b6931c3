// Hitting-streak and career-milestone news items.
#include "season/news/streak_milestone_news.h"

#include <string>

#include "model/mail/mail_message.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "season/news/game_feat_news.h"
#include "season/news/game_news_message.h"
#include "season/news/news_text_categories.h"
#include "season/news/player_summaries.h"

namespace streak_milestone_news_impl
{
// Ties one milestone kind to its subject and body texts. pitching decides which of the player's
// working lines, pitching or batting, is loaded from the game before the texts are composed.
struct MILESTONE
{
    int32_t kind;
    int32_t subject_category;
    int32_t body_category;
    bool pitching;
};

// A new milestone needs a row here; a kind without one posts nothing.
constexpr MILESTONE MILESTONES[] = {
    {MILESTONE_CAREER_HITS, NEWS_TEXT_MILESTONE_HITS_SUBJECT, NEWS_TEXT_MILESTONE_HITS_BODY, false},
    {MILESTONE_CAREER_HOME_RUNS, NEWS_TEXT_MILESTONE_HOME_RUNS_SUBJECT, NEWS_TEXT_MILESTONE_HOME_RUNS_BODY,
     false},
    {MILESTONE_CAREER_WINS, NEWS_TEXT_MILESTONE_WINS_SUBJECT, NEWS_TEXT_MILESTONE_WINS_BODY, true},
};

// Slots 3 and 4 hold the game and the number in an order that depends on the texts. The streak
// texts take the game in 3 and the number in 4, the milestone texts the reverse; 7 - game_slot
// gives the other slot of the pair (7 - 3 = 4, 7 - 4 = 3). The number is stored as a pointer, so
// its string must outlive the composing calls.
NEWS_TEXT_OBJECTS make_objects(const PLAYER* player, const TEAM* team, const TEAM* opponent, const GAME* game,
                               const char* number, bool number_before_game)
{
    NEWS_TEXT_OBJECTS o;
    o.objects[0] = player;
    o.kinds[0] = PERSON_OBJECT;
    o.objects[1] = team;
    o.kinds[1] = TEAM_OBJECT;
    o.objects[2] = opponent;
    o.kinds[2] = TEAM_OBJECT;
    const int32_t game_slot = number_before_game ? 4 : 3;
    o.objects[game_slot] = game;
    o.kinds[game_slot] = GAME_OBJECT;
    o.objects[7 - game_slot] = number;
    o.kinds[7 - game_slot] = STRING_OBJECT;
    return o;
}

void post_streak_news(PLAYER* player, TEAM* team, TEAM* opponent, GAME* game, int32_t subject_category,
                      int32_t body_category, bool extended)
{
    if (player == nullptr || team == nullptr)
        return;
    LEAGUE* league = get_league_of_team(team);
    MAIL_MESSAGE* message = start_game_news_message(team);
    // Loads the game's batting line first, because the plate appearance sentence and the texts
    // below are composed after it.
    set_working_batting_to_game(player);
    KWEL_STRING sentence;
    // Taken straight after the load and kept until the end of the body, so the sentence describes
    // this game.
    if (extended)
        sentence = get_plate_appearances_string(player);
    // The length is read at the moment of the call, so news of an ended streak has to be posted
    // while the player still reports the finished length.
    const std::string length = std::to_string(player->get_current_streak(player->league_id));
    const NEWS_TEXT_OBJECTS objects = make_objects(player, team, opponent, game, length.c_str(), false);
    message->subject = get_news_text(subject_category, objects);
    message->body = get_news_text(body_category, objects);
    link_game_news_message(message, player, team, opponent, true);
    if (extended)
    {
        message->body.append("(nl)");
        message->body.append(sentence);
    }
    message->body.append("(nl)(nl)");
    message->body.append(get_player_season_summary(player, league, false));
    post_game_news_message(message);
}
} // namespace streak_milestone_news_impl

// Leaves out the plate appearance sentence; the body goes straight on to the season summary.
void post_hitting_streak_ended_news(PLAYER* player, TEAM* team, TEAM* opponent, GAME* game)
{
    streak_milestone_news_impl::post_streak_news(player, team, opponent, game, NEWS_TEXT_STREAK_ENDED_SUBJECT,
                                                 NEWS_TEXT_STREAK_ENDED_BODY, false);
}

void post_hitting_streak_extended_news(PLAYER* player, TEAM* team, TEAM* opponent, GAME* game)
{
    streak_milestone_news_impl::post_streak_news(player, team, opponent, game, NEWS_TEXT_STREAK_EXTENDED_SUBJECT,
                                                 NEWS_TEXT_STREAK_EXTENDED_BODY, true);
}

void post_career_milestone_news(int32_t kind, PLAYER* player, TEAM* team, TEAM* opponent, GAME* game,
                                int32_t milestone)
{
    using namespace streak_milestone_news_impl;
    if (player == nullptr || team == nullptr)
        return;
    const MILESTONE* found = nullptr;
    for (const MILESTONE& m : MILESTONES)
        if (m.kind == kind)
            found = &m;
    // Tested before a message is started, so an unknown kind leaves nothing begun.
    if (found == nullptr)
        return;
    LEAGUE* league = get_league_of_team(team);
    MAIL_MESSAGE* message = start_game_news_message(team);
    if (found->pitching)
        set_working_pitching_to_game(player);
    else
        set_working_batting_to_game(player);
    // The caller supplies the number reached and it is quoted unchanged: 3000 goes into slot 3 as
    // "3000", with the game in slot 4. It is not checked against the player's totals here.
    const std::string value = std::to_string(milestone);
    const NEWS_TEXT_OBJECTS objects = make_objects(player, team, opponent, game, value.c_str(), true);
    message->subject = get_news_text(found->subject_category, objects);
    message->body = get_news_text(found->body_category, objects);
    link_game_news_message(message, player, team, opponent, false);
    message->body.append("(nl)(nl)");
    // A milestone closes with the career summary, where streak news closes with the season's.
    message->body.append(get_player_career_summary(player, league));
    post_game_news_message(message);
}
