/*
 * Turns injuries, illnesses and suspensions into network news and sends a personal notice to a
 * human manager. Each news function checks its players, starts a message, builds subject and body
 * from a pair of text categories, adds links, appends the season sentence and posts. The
 * suspension texts read games_suspended from the player when they are composed, so that field has
 * to be set beforehand. Only the drug suspension sends the notice itself; the brawl and ejection
 * functions leave it to their caller.
 */
#include "season/news/injury_suspension_news.h"

#include <string>

#include "model/database/database.h"
#include "model/mail/mail_message.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "season/news/letter_support.h"
#include "season/news/news_placeholders.h"
#include "season/news/news_text_categories.h"
#include "season/news/player_summaries.h"

namespace injury_suspension_news_impl
{
// Without a team the item is filed under id 0.
MAIL_MESSAGE* start_network_item(const TEAM* team)
{
    return start_letter(MAIL_DISTRIBUTION_NEWS, NEWS_CATEGORY_NETWORK, SENDER_TYPE_NEWS_ITEM,
                        team != nullptr ? team->team_id : 0, 0);
}

// The player must not be null, which every caller here has checked; a null team just leaves out
// the team and league links.
void link_player(MAIL_MESSAGE* m, const PLAYER* player, const TEAM* team)
{
    m->add_player_link(player->id);
    if (team != nullptr)
    {
        m->add_team_link(team->team_id);
        m->add_league_link(team->league_id);
    }
}

// Goes at the end of a finished body; the leading (nl) tags set it apart from the category's text.
// The league is looked up from the team passed in, not from the player.
std::string season_sentence(PLAYER* player, const TEAM* team)
{
    return "(nl)(nl)" + text_of(get_player_season_summary(player, get_team_league(team), false));
}

// "broken wrist while skiing" -> "Broken Wrist While Skiing".
std::string title_case(const std::string& text)
{
    // Only a to z change, and only at the start or after a space: "x-ray room" becomes "X-ray
    // Room", while accented letters and letters after a hyphen stay as they are.
    std::string out = text;
    for (size_t i = 0; i < out.size(); ++i)
        if ((i == 0 || out[i - 1] == ' ') && out[i] >= 'a' && out[i] <= 'z')
            out[i] = static_cast<char>(out[i] - 'a' + 'A');
    return out;
}

// The return type converts the pointer to the player's PERSON part, to match the PERSON_OBJECT
// kind it is passed with. Handing over the PLAYER pointer untyped would skip that conversion.
const PERSON* person(const PLAYER* player)
{
    return player;
}
} // namespace injury_suspension_news_impl

// The cases are tried in order: a game or an opponent selects the in-game texts, whatever illness
// and description say; then illness; then an injury away from games, the one case that uses the
// description.
void post_injury_message(PLAYER* player, TEAM* team, TEAM* opponent, GAME* game, bool illness, const char* description)
{
    using namespace injury_suspension_news_impl;
    if (player == nullptr)
        return;
    MAIL_MESSAGE* m = start_network_item(team);
    std::string subject;
    std::string body;
    // A game's injury names the opposing club (every game caller passes it).
    if (game != nullptr || opponent != nullptr)
    {
        // The plain in-game pair is the default. A career-ending injury is tested before a
        // day-to-day one, so a player with both flags set gets the career-ending texts.
        int32_t subject_category = NEWS_TEXT_INJURY_IN_GAME_SUBJECT;
        int32_t body_category = NEWS_TEXT_INJURY_IN_GAME_BODY;
        if (player->injury_career_ending)
        {
            subject_category = NEWS_TEXT_INJURY_CAREER_ENDING_SUBJECT;
            body_category = NEWS_TEXT_INJURY_CAREER_ENDING_BODY;
        }
        else if (player->injury_dtd_injury)
        {
            subject_category = NEWS_TEXT_INJURY_DAY_TO_DAY_SUBJECT;
            body_category = NEWS_TEXT_INJURY_DAY_TO_DAY_BODY;
        }
        const LEAGUE* league = get_team_league(team);
        subject = get_category_text(subject_category, person(player), PERSON_OBJECT, team, TEAM_OBJECT, opponent,
                                    TEAM_OBJECT, game, GAME_OBJECT, league, LEAGUE_OBJECT);
        body = get_category_text(body_category, person(player), PERSON_OBJECT, team, TEAM_OBJECT, opponent,
                                 TEAM_OBJECT, game, GAME_OBJECT, league, LEAGUE_OBJECT);
    }
    else if (illness)
    {
        subject = get_category_text(NEWS_TEXT_ILLNESS_SUBJECT, person(player), PERSON_OBJECT, team, TEAM_OBJECT);
        body = get_category_text(NEWS_TEXT_ILLNESS_BODY, person(player), PERSON_OBJECT, team, TEAM_OBJECT);
    }
    else
    {
        // A null description becomes an empty string. Both how and title are named variables
        // because the text calls take raw pointers into them, which must stay valid until each
        // call returns.
        const std::string how = description != nullptr ? description : "";
        const std::string title = title_case(how);
        subject = get_category_text(NEWS_TEXT_INJURY_AWAY_SUBJECT, person(player), PERSON_OBJECT, team, TEAM_OBJECT,
                                    title.c_str(), STRING_OBJECT);
        body = get_category_text(NEWS_TEXT_INJURY_AWAY_BODY, person(player), PERSON_OBJECT, team, TEAM_OBJECT,
                                 how.c_str(), STRING_OBJECT);
    }
    link_player(m, player, team);
    body += season_sentence(player, team);
    post_letter(m, subject, body, false);
}

void post_brawl_suspension_news(PLAYER* batter, TEAM* batting_team, PLAYER* pitcher, TEAM* fielding_team)
{
    using namespace injury_suspension_news_impl;
    if (batter == nullptr || pitcher == nullptr)
        return;
    // The number quoted is the batter's suspension; the pitcher's own count is not passed to the
    // texts.
    const std::string games = std::to_string(batter->games_suspended);
    MAIL_MESSAGE* m = start_network_item(batting_team);
    const std::string subject =
        get_category_text(NEWS_TEXT_BRAWL_SUBJECT, person(batter), PERSON_OBJECT, person(pitcher), PERSON_OBJECT,
                          batting_team, TEAM_OBJECT, fielding_team, TEAM_OBJECT, games.c_str(), STRING_OBJECT);
    // Subject and body receive the same five objects in the same slots, so a change of order in
    // one call needs the same change in the other and in the texts that use them.
    std::string body =
        get_category_text(NEWS_TEXT_BRAWL_BODY, person(batter), PERSON_OBJECT, person(pitcher), PERSON_OBJECT,
                          batting_team, TEAM_OBJECT, fielding_team, TEAM_OBJECT, games.c_str(), STRING_OBJECT);
    m->add_player_link(batter->id);
    m->add_player_link(pitcher->id);
    if (batting_team != nullptr)
    {
        m->add_team_link(batting_team->team_id);
        m->add_league_link(batting_team->league_id);
    }
    // The fielding club adds a team link only; the league link comes from the batting club.
    if (fielding_team != nullptr)
        m->add_team_link(fielding_team->team_id);
    // Each player is summarised with his own club, batter first, so the body ends with two
    // separate season sentences.
    body += season_sentence(batter, batting_team);
    body += season_sentence(pitcher, fielding_team);
    post_letter(m, subject, body, false);
}

void post_ejection_suspension_news(PLAYER* batter, TEAM* batting_team, TEAM* fielding_team, GAME* game)
{
    using namespace injury_suspension_news_impl;
    // Tested before the message is started, so this return leaves no message behind.
    if (batter == nullptr)
        return;
    const std::string games = std::to_string(batter->games_suspended);
    MAIL_MESSAGE* m = start_network_item(batting_team);
    const std::string subject =
        get_category_text(NEWS_TEXT_STRIKE_CALL_SUBJECT, person(batter), PERSON_OBJECT, batting_team, TEAM_OBJECT,
                          fielding_team, TEAM_OBJECT, games.c_str(), STRING_OBJECT, game, GAME_OBJECT);
    // Here the suspension length is the fourth object and the game the fifth, unlike the brawl
    // texts, where the length comes fifth. A null game still keeps its slot.
    std::string body =
        get_category_text(NEWS_TEXT_STRIKE_CALL_BODY, person(batter), PERSON_OBJECT, batting_team, TEAM_OBJECT,
                          fielding_team, TEAM_OBJECT, games.c_str(), STRING_OBJECT, game, GAME_OBJECT);
    link_player(m, batter, batting_team);
    body += season_sentence(batter, batting_team);
    post_letter(m, subject, body, false);
}

void post_drug_suspension_news(PLAYER* player, TEAM* team)
{
    using namespace injury_suspension_news_impl;
    if (player == nullptr)
        return;
    const std::string games = std::to_string(player->games_suspended);
    MAIL_MESSAGE* m = start_network_item(team);
    const std::string subject = get_category_text(NEWS_TEXT_DRUG_SUSPENSION_SUBJECT, person(player), PERSON_OBJECT,
                                                  team, TEAM_OBJECT, games.c_str(), STRING_OBJECT);
    std::string body = get_category_text(NEWS_TEXT_DRUG_SUSPENSION_BODY, person(player), PERSON_OBJECT, team,
                                         TEAM_OBJECT, games.c_str(), STRING_OBJECT);
    link_player(m, player, team);
    body += season_sentence(player, team);
    // With games_suspended at 50 this reads "Suspended 50 games for failing a drug test. "; the
    // space at the end is part of the line.
    player->add_history_line(("Suspended " + games + " games for failing a drug test. ").c_str());
    post_letter(m, subject, body, false);
    // The notice finds the club through the player's team_id, not through the team given here, so
    // the news can go out without any notice following it.
    post_suspension_notice(player, true);
}

void post_suspension_notice(PLAYER* player, bool drug_test)
{
    if (player == nullptr || db == nullptr)
        return;
    const TEAM* team = db->get_team(player->team_id);
    // A human_id of 0 means the club has no human manager; any other id must still resolve to an
    // existing manager. All this is settled before the letter is started.
    if (team == nullptr || team->human_id == 0 || db->get_human_manager(team->human_id) == nullptr)
        return;
    // The letter is sent in the player's name, so his id accompanies SENDER_TYPE_PLAYER, and the
    // manager's id comes last.
    MAIL_MESSAGE* m = start_letter(MAIL_DISTRIBUTION_PERSONAL, NEWS_CATEGORY_GENERAL, SENDER_TYPE_PLAYER, player->id,
                                   team->human_id);
    std::string pattern =
        "You have just been informed that %n has been suspended for %g games by the Office of the Commissioner.";
    // Appended before the placeholders are filled, so the whole pattern goes through the same
    // single pass.
    if (drug_test)
        pattern += " The player failed a recent drug test.";
    // One pass: a name holding "%g" stays as it is.
    const std::string body = text_of(fill_news_placeholders(
        pattern.c_str(), {{"%n", short_link(player)}, {"%g", std::to_string(player->games_suspended)}}));
    post_letter(m, get_short_position_text(player) + " " + full_name(player) + " Suspended", body, false);
}
