/*
 * Connects the league's and staff's news hooks to the free functions that write the messages. Two
 * stateless hook objects receive the calls; most methods only reorder arguments or turn an id into
 * a pointer before handing over. A few prepare data first, because the composer reads it from the
 * player, club or league: career totals, a club's player list, the draft pool. The installer at
 * the end registers both objects and the scouting text function, and takes all three out again
 * with null pointers.
 */
#include "season/news/report_and_award_composers.h"

#include "model/database/database.h"
#include "model/people/scouting_report_text.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "platform/ptrarray.h"
#include "season/news/award_news.h"
#include "season/news/compensation_option_letters.h"
#include "season/news/league_event_news.h"
#include "season/news/manager_career_news.h"
#include "season/news/opponent_report.h"
#include "season/news/owner_letters.h"
#include "season/news/player_scouting_reports.h"
#include "season/news/player_summaries.h"
#include "season/news/season_award_news.h"
#include "season/news/staff_letters.h"
#include "season/news/staff_scouting_reports.h"
#include "season/news/top_prospects_news.h"
#include "text/text_engine.h"

namespace report_and_award_composers_impl
{
// The award types the league's award routines pass.
enum : int32_t
{
    // These values arrive as a plain int32_t in post_award_message, so they must agree with the
    // numbers the callers pass; renumbering one sends that award to another composer.
    AWARD_PLAYER_OF_THE_WEEK = 0,
    AWARD_PITCHER_OF_THE_MONTH = 1,
    AWARD_BATTER_OF_THE_MONTH = 2,
    AWARD_ROOKIE_OF_THE_MONTH = 3,
    AWARD_PITCHER = 4,
    AWARD_HITTER = 5,
    AWARD_ROOKIE = 6,
};
constexpr int32_t OVERALL_SPLIT = 1;

// The scouting report's paragraphs, from the text file.
KWEL_STRING get_scouting_text(int32_t category, const PLAYER* player, const COACH* director, int32_t variant)
{
    // Without a text engine the caller still gets a string, the fixed not-found text, so it needs
    // no null check of its own.
    if (g_text_engine == nullptr)
        return KWEL_STRING(TEXT_CATEGORY_NOT_FOUND);
    // The text sees the player as its first object and the director as its second; the three
    // remaining slots are empty strings. The sign of the variant is dropped, so -3 and 3 ask for
    // the same one.
    return g_text_engine->get_text(category, player, PERSON_OBJECT, director, PERSON_OBJECT, nullptr,
                                   STRING_OBJECT, nullptr, STRING_OBJECT, nullptr, STRING_OBJECT,
                                   variant < 0 ? -variant : variant);
}

// Ids of 0 or less stand for no league and give null without a lookup, as does a missing database.
LEAGUE* find_league(int32_t id)
{
    return db != nullptr && id > 0 ? db->get_league(id) : nullptr;
}
} // namespace report_and_award_composers_impl

// The leading :: is needed in this and the other methods that share their composer's name: inside
// the class the plain name finds the method first, and here the call would then run itself without
// end.
void LEAGUE_NEWS_COMPOSERS::post_league_event_message(int32_t event_type, LEAGUE* league)
{
    ::post_league_event_message(event_type, league);
}

void LEAGUE_NEWS_COMPOSERS::post_top_prospects_message(LEAGUE* league)
{
    // The list is local to this call. It is filled with the league's ranked prospects first,
    // because the composer takes the finished list and does no collecting through this method.
    PTRARRAY prospects(1000);
    collect_ranked_prospects(league, &prospects);
    ::post_top_prospects_message(prospects, league);
}

void LEAGUE_NEWS_COMPOSERS::post_hall_of_fame_message(LEAGUE* league, PLAYER* player)
{
    using namespace report_and_award_composers_impl;
    if (league == nullptr || player == nullptr)
        return;
    // The texts quote his career in the league.
    player->total_career_batting_stats(league->league_id, OVERALL_SPLIT, 0, 0);
    // Both totals must be run before the news is posted: post_hall_of_fame_news compares starts
    // with games in pitching_stats to choose between the starter and the reliever text. With a
    // season's figures left there, a career starter could be described as a reliever.
    player->total_career_pitching_stats(league->league_id, OVERALL_SPLIT, 0);
    post_hall_of_fame_news(player, league);
}

void LEAGUE_NEWS_COMPOSERS::post_staff_retirement_message(TEAM* team, COACH* coach)
{
    post_staff_retiring_message(team, coach);
}

void LEAGUE_NEWS_COMPOSERS::post_award_message(int32_t award_type, PLAYER* player, TEAM* team, LEAGUE* league,
                                               int32_t sub_league)
{
    using namespace report_and_award_composers_impl;
    // The weekly and monthly awards go on even with a null team, while the three voted ones are
    // dropped then. A type outside the enum posts nothing.
    switch (award_type)
    {
    case AWARD_PLAYER_OF_THE_WEEK:
        post_player_of_the_week_message(player, team, league, sub_league);
        break;
    case AWARD_PITCHER_OF_THE_MONTH:
        post_pitcher_of_the_month_message(player, team, league, sub_league);
        break;
    case AWARD_BATTER_OF_THE_MONTH:
        post_batter_of_the_month_message(player, team, league, sub_league);
        break;
    case AWARD_ROOKIE_OF_THE_MONTH:
        post_rookie_of_the_month_message(player, team, league, sub_league);
        break;
    // A voted winner without a team gets the award but no news item.
    case AWARD_PITCHER:
        if (team != nullptr)
            post_pitcher_award_news(player, team, league, sub_league);
        break;
    case AWARD_HITTER:
        if (team != nullptr)
            post_hitter_award_news(player, team, league, sub_league);
        break;
    case AWARD_ROOKIE:
        if (team != nullptr)
            post_rookie_award_news(player, team, league, sub_league);
        break;
    default:
        break;
    }
}

void LEAGUE_NEWS_COMPOSERS::post_defense_awards_message(LEAGUE* league, int32_t sub_league, const char* text)
{
    post_defense_award_news(text, league, sub_league);
}

void LEAGUE_NEWS_COMPOSERS::post_season_leader_message(int32_t what, PLAYER* player, TEAM* team,
                                                       LEAGUE* league, int32_t sub_league)
{
    // The cases share one argument list and differ only in the composer called; an unlisted code
    // is ignored.
    switch (what)
    {
    case SEASON_LEADER_NEWS_400_SEASON:
        post_hitting_400_news(player, team, league, sub_league);
        break;
    case SEASON_LEADER_NEWS_PITCHING_TRIPLE_CROWN:
        post_pitching_triple_crown_news(player, team, league, sub_league);
        break;
    case SEASON_LEADER_NEWS_TRIPLE_CROWN:
        post_batting_triple_crown_news(player, team, league, sub_league);
        break;
    case SEASON_LEADER_NEWS_BATTING_TITLE:
        post_batting_title_news(player, team, league, sub_league);
        break;
    default:
        break;
    }
}

KWEL_STRING LEAGUE_NEWS_COMPOSERS::get_career_summary_text(PLAYER* player, int32_t league_id)
{
    if (player == nullptr)
        return KWEL_STRING();
    // An id of 0 or less becomes a null league, which the summary reads as the player's own
    // league.
    return get_player_career_summary(player, report_and_award_composers_impl::find_league(league_id));
}

void LEAGUE_NEWS_COMPOSERS::send_option_year_mail(TEAM* team, PLAYER* player, int32_t what)
{
    post_option_year_message(team, player, what);
}

void LEAGUE_NEWS_COMPOSERS::post_owner_expectation_message(TEAM* team)
{
    ::post_owner_expectation_message(team);
}

void LEAGUE_NEWS_COMPOSERS::post_retirements_message(TEAM* team, const char* text)
{
    post_players_retiring_message(team, text);
}

// The pool is a filter over the players (no draw), so building it for a scout leaves the
// draft as it would have been.
bool STAFF_NEWS_COMPOSERS::build_draft_pool(LEAGUE* league)
{
    if (league == nullptr)
        return false;
    // The pool is rebuilt on each call and stays in the league's draft, where get_draft_pool reads
    // it. The result tells whether it holds anyone.
    league->draft.build_pool();
    return league->draft.pool.count > 0;
}

void STAFF_NEWS_COMPOSERS::get_draft_pool(LEAGUE* league, PTRARRAY* players)
{
    if (league == nullptr || players == nullptr)
        return;
    // Appends to what the caller's list already holds and copies only pointers, so the players
    // stay the league's. Nothing is built here: call build_draft_pool first, or the list reflects
    // whatever the pool last held.
    for (int32_t i = 0; i < league->draft.pool.count; ++i)
        players->add(league->draft.pool.items[i]);
}

void STAFF_NEWS_COMPOSERS::post_offer_reaction_message(TEAM* club, COACH* coach, int32_t reaction)
{
    post_staff_offer_reaction_message(coach, club, reaction);
}

void STAFF_NEWS_COMPOSERS::post_opponent_scouting_message(TEAM* club, COACH* coach)
{
    if (club == nullptr)
        return;
    SERIES_START series;
    // The search reports through the struct, and a home_team_id of 0 afterwards is taken as no
    // series starting today, so no report is sent.
    find_series_starting_today(club->team_id, &series);
    if (series.home_team_id != 0)
        post_opponent_report_message(coach, series);
}

void STAFF_NEWS_COMPOSERS::post_player_scouting_message(PLAYER* player, COACH* coach, SCOUTING_REPORT* report)
{
    ::post_player_scouting_message(player, coach, report);
}

void STAFF_NEWS_COMPOSERS::post_team_scouting_message(TEAM* club, COACH* coach)
{
    if (club == nullptr)
        return;
    // The composer is given only the club and the coach, not the players, so the club's roster
    // list is brought up to date before the call.
    club->build_roster_player_list();
    post_team_report_message(club, coach);
}

void STAFF_NEWS_COMPOSERS::post_organization_scouting_message(TEAM* club, COACH* coach)
{
    if (club == nullptr)
        return;
    // Same order as for the team report, but with the list that covers the whole organization.
    club->build_organization_player_list();
    post_organization_report_message(club, coach);
}

void STAFF_NEWS_COMPOSERS::post_league_scouting_message(LEAGUE* league, COACH* coach)
{
    post_league_report_message(league, coach);
}

void STAFF_NEWS_COMPOSERS::post_draft_pool_scouting_message(LEAGUE* league, COACH* coach)
{
    post_draft_pool_report_message(league, coach);
}

void STAFF_NEWS_COMPOSERS::post_scout_discovery_message(PLAYER* player, COACH* coach, NATION* nation,
                                                        SCOUTING_REPORT* report)
{
    ::post_scout_discovery_message(player, coach, nation, report);
}

void STAFF_NEWS_COMPOSERS::post_staff_fired_message(TEAM* club, COACH* coach, bool general_manager)
{
    post_staff_fired_news(club, coach, general_manager);
}

void STAFF_NEWS_COMPOSERS::post_manager_fired_message(TEAM* club, HUMAN_MANAGER* manager)
{
    post_manager_fired_news(club, manager);
}

void STAFF_NEWS_COMPOSERS::post_new_manager_message(TEAM* club, HUMAN_MANAGER* manager, int32_t league_id,
                                                    int32_t sub_league_id)
{
    // The hook carries a league id while the composer wants the league itself; an id of 0 or less
    // reaches it as null.
    post_manager_appointed_news(club, manager, report_and_award_composers_impl::find_league(league_id),
                                sub_league_id);
}

void install_report_and_award_composers(bool install)
{
    // Static, because the hooks keep the addresses after this function returns. Installing twice
    // registers the same two objects again, and a later call with false leaves them alive but
    // unregistered.
    static LEAGUE_NEWS_COMPOSERS league_composers;
    static STAFF_NEWS_COMPOSERS staff_composers;
    install_league_news_hooks(install ? &league_composers : nullptr);
    install_staff_news_hooks(install ? &staff_composers : nullptr);
    // The text source is a plain function rather than an object, so its parameters must keep
    // matching the type the installer takes.
    install_scouting_text_source(install ? report_and_award_composers_impl::get_scouting_text : nullptr);
}
