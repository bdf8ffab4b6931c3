#pragma once
// The league's mail, news and notices of the season's turns: the event mails, the
// notice when a custom bracket cannot be used, and the managers' mails about contract
// options. Writing them is the news and mail code's work, which lives above the model;
// it installs its hooks at start-up. Until then (and in tests without a recording
// fake) nothing is sent.
#include <cstdint>

#include "platform/kwel_string.h"

class COACH;
class LEAGUE;
class PLAYER;
class TEAM;

// What a mail about a last-year contract option says.
enum OPTION_YEAR_MAIL : int32_t
{
    OPTION_YEAR_VOIDED_BY_PLAYER = 0,    // "voids last contract year"
    OPTION_YEAR_EXERCISED_BY_PLAYER = 1, // "executes contract option year"
    OPTION_YEAR_DECISION_NEEDED = 2,     // "option year decision needed!"
};

// The news of the season's leader boards.
enum SEASON_LEADER_NEWS : int32_t
{
    SEASON_LEADER_NEWS_400_SEASON = 0,            // a .400 season in a league hitting below .300
    SEASON_LEADER_NEWS_PITCHING_TRIPLE_CROWN = 1, // wins, strikeouts and earned run average
    SEASON_LEADER_NEWS_TRIPLE_CROWN = 2,          // average, home runs and runs batted in
    SEASON_LEADER_NEWS_BATTING_TITLE = 3,
};

class LEAGUE_NEWS_HOOKS
{
  public:
    virtual ~LEAGUE_NEWS_HOOKS() = default;
    // The league's mail and news of a calendar event of the type (1..29).
    virtual void post_league_event_message(int32_t event_type, LEAGUE* league);
    // The custom bracket named no team it could use: the automatic bracket is played.
    virtual void post_custom_playoffs_dropped_notice(LEAGUE* league);
    // A human-run team's manager hears about a player's last-year option.
    virtual void send_option_year_mail(TEAM* team, PLAYER* player, int32_t what);
    // The league's published list of its top hundred prospects.
    virtual void post_top_prospects_message(LEAGUE* league);
    // The owner of a human-run club says what he expects of the season.
    virtual void post_owner_expectation_message(TEAM* team);
    // A retiring player entered the league's Hall of Fame.
    virtual void post_hall_of_fame_message(LEAGUE* league, PLAYER* player);
    // The year's retirements of a human-run club (or of its parent's), as one text.
    virtual void post_retirements_message(TEAM* team, const char* text);
    virtual void post_staff_retirement_message(TEAM* team, COACH* coach);
    // The award of the type (0 to 6: the week's, the month's and the season's awards)
    // went to the player of the team in the sub-league.
    virtual void post_award_message(int32_t award_type, PLAYER* player, TEAM* team, LEAGUE* league,
                                    int32_t sub_league);
    // The sub-league's defense awards, one line a position ("Catcher: <player> (<team>)").
    virtual void post_defense_awards_message(LEAGUE* league, int32_t sub_league, const char* text);
    // A leader-board feat of the season (SEASON_LEADER_NEWS).
    virtual void post_season_leader_message(int32_t what, PLAYER* player, TEAM* team, LEAGUE* league,
                                            int32_t sub_league);
    // A short summary of the player's career in the league (empty: none).
    virtual KWEL_STRING get_career_summary_text(PLAYER* player, int32_t league_id);
};

// The installed hooks (never null).
LEAGUE_NEWS_HOOKS& league_news_hooks();
// Installs hooks (null restores the silent default); answers the ones installed before.
LEAGUE_NEWS_HOOKS* install_league_news_hooks(LEAGUE_NEWS_HOOKS* hooks);
