// The report, letter and award composers with the shipped text file (each family reads
// whole: no "#Error", no token left, a subject) and with names that look like markup.
#include <string>

#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/people/scouting_report.h"
#include "model/teams/team.h"
#include "model/world/division.h"
#include "model/world/nation.h"
#include "model/world/playoff_fixture.h"
#include "model/world/sub_league.h"
#include "report_news_fixture.h"
#include "season/engine/organisation_routines.h"
#include "season/news/award_news.h"
#include "season/news/league_event_news.h"
#include "season/news/manager_career_news.h"
#include "season/news/opponent_report.h"
#include "season/news/player_scouting_reports.h"
#include "season/news/season_award_news.h"
#include "season/news/staff_letters.h"
#include "season/news/staff_scouting_reports.h"
#include "season/news/top_prospects_news.h"

namespace report_news_shipped_test
{
using news_fixture::ATLANTIC;
using news_fixture::SEASON;
using report_news_fixture::expect_readable;

// Starts every test from one league state rich enough for each composer to have something to say.
// The tests then differ only in the texts they load, the names they set and whether they call the
// composers directly or through the season's routines.
class ReportNewsShipped : public report_news_fixture::ReportNewsTest
{
  protected:
    void SetUp() override
    {
        // Must come first: the player, clubs, league, scout and manager changed below are set up
        // by the base fixture.
        ReportNewsTest::SetUp();
        add_batting_year(player, SEASON, 30);
        add_pitching_year(opposing_pitcher, SEASON, 30, 100);
        alpha->record.g = 40;
        add_report(player, 55, 60);
        player->age = 24;
        // The direct post of the top prospects message runs without a ranking pass before it, so
        // the rank is set by hand here.
        player->prospect_rank = 1;
        // The manager starts without a club. The markup test later gives him the affiliate, while
        // the routines test leaves him free and expects him to get an offer.
        hank->team_id = 0;
        // A finished series that agrees with itself: team 1 is the first side and the winner, by 4
        // to 1. It is read back as item 0 of the league's list for the championship news, so
        // nothing may be added ahead of it.
        auto* series = new PLAYOFF_FIXTURE();
        series->team_id0 = 1;
        series->team_id1 = 2;
        series->winner = 1;
        series->finished = true;
        series->result0 = 4;
        series->result1 = 1;
        atlantic->playoff_fixtures.add(series);
        atlantic->playoffs.round_names[0] = "Division Series";
        scout->league_id = ATLANTIC;
    }

    // One message of each family; answers how many were posted.
    int32_t post_one_of_each()
    {
        // Counting from here keeps messages that were already in the database out of the answer.
        const int32_t before = database->messages.count;
        NATION* nation = static_cast<NATION*>(database->world->nations.items[0]);
        // One report serves both the player scouting message and the discovery message below; it
        // is looked up by the pair of player and scout.
        SCOUTING_REPORT* report = database->find_scouting_report(player->id, scout->id);
        post_batter_of_the_month_message(player, alpha, atlantic, 0);
        league_news_hooks().post_top_prospects_message(atlantic);
        post_league_event_message(10, atlantic);
        post_staff_retiring_message(alpha, database->get_coach(1));
        post_staff_fired_news(alpha, database->get_coach(1), true);
        post_job_offer_message(hank, beta);
        post_manager_appointed_news(beta, hank, atlantic, 0);
        post_team_report_message(alpha, scout);
        post_player_scouting_message(player, scout, report);
        post_scout_discovery_message(player, scout, nation, report);
        post_opponent_report_message(scout, SERIES_START{2, 1, 2});
        post_hitter_award_news(player, alpha, atlantic, 0);
        post_batting_title_news(player, alpha, atlantic, 0);
        // The families whose composers insert club names themselves, the other scout
        // reports and the season's last news.
        post_league_event_message(13, atlantic);
        post_league_event_message(15, atlantic);
        post_player_of_the_week_message(player, alpha, atlantic, 0);
        post_organization_report_message(alpha, scout);
        post_league_report_message(atlantic, scout);
        // This composer takes text that is already tagged. A link is written as <shown
        // text:kind#id>, so this line carries one link to player 1 and one to team 1.
        post_defense_award_news("\nCatcher: <Joe Abel:player#1> (<Alpha Ants:team#1>)\n", atlantic, 0);
        post_hall_of_fame_news(player, atlantic);
        post_championship_news(atlantic, static_cast<PLAYOFF_FIXTURE*>(atlantic->playoff_fixtures.items[0]),
                               nullptr);
        post_manager_fired_news(beta, hank);
        return database->messages.count - before;
    }
};

TEST_F(ReportNewsShipped, EveryFamilyReadsWholeWithTheShippedTexts)
{
    load_shipped_texts();
    alpha->build_roster_player_list();
    const int32_t before = database->messages.count;
    // 22 is the number of post calls in the helper, one message each. A call added there must
    // raise this number and the bound in the markup test.
    EXPECT_EQ(post_one_of_each(), 22);
    // The index in the label finds the family: i - before is the position of the post call in the
    // helper, so before + 1 is the top prospects message.
    for (int32_t i = before; i < database->messages.count; ++i)
        expect_readable(*message_at(i), "message " + std::to_string(i));
}

// Names that look like markup, inserted by the composers themselves and by the texts'
// link tokens: the tagged text holds no link marker from a name, the HTML shows every
// name escaped, and a "%n" in a name is never filled.
TEST_F(ReportNewsShipped, NamesThatLookLikeMarkupStayNames)
{
    load_test_texts(true);
    // Holds a tag and all five characters that HTML must escape: <, >, &, " and '.
    const char* hostile = "A<b>&\"'";
    // Has the shape of a link's tail, so a name inserted unchanged between link brackets could
    // redirect the link to player 7.
    const char* marker = "X:player#7";
    player->set_first_name(hostile, database);
    player->set_last_name(marker, database);
    alpha->name = hostile;
    alpha->nickname = "%n %l";
    beta->name = marker;
    atlantic->name = hostile;
    atlantic->abbr = marker;
    hank->set_first_name(hostile, database);
    hank->set_last_name(marker, database);
    static_cast<SUB_LEAGUE*>(atlantic->sub_leagues.items[0])->name = marker;
    // The id returned by add_team leads straight to the stored club. Its nickname is a text token,
    // which the promotion check at the end looks for.
    auto* affiliate = database->get_team(database->add_team(new TEAM("Aff", "AFF", "%n"), false));
    affiliate->league_id = ATLANTIC;
    affiliate->parent_team_id = 1;
    affiliate->level = 2;
    // Has to precede the posts, since the promotion message is given only the manager and its body
    // is expected to name this club.
    hank->team_id = affiliate->team_id;
    hank->league_id = ATLANTIC;

    const int32_t before = database->messages.count;
    post_one_of_each();
    post_job_offer_message(hank, affiliate);
    post_promotion_message(hank);
    post_players_retiring_message(affiliate, "list");
    post_staff_offer_reaction_message(database->get_coach(1), alpha, 0);
    // Stops the test here if too little was posted, because the checks below reach messages by
    // position.
    ASSERT_GT(database->messages.count - before, 22);
    for (int32_t i = before; i < database->messages.count; ++i)
    {
        const MAIL_MESSAGE& m = *message_at(i);
        for (const std::string& tagged : {std::string(m.subject.c_str()), std::string(m.body.c_str())})
        {
            SCOPED_TRACE(tagged);
            // The tagged text must not hold the marker as it stands, although the page must still
            // show it to the reader, as the check on the top prospects page proves.
            EXPECT_EQ(tagged.find(marker), std::string::npos);
            EXPECT_EQ(tagged.find("<b>"), std::string::npos);
        }
        for (const std::string& html :
             {std::string(m.get_subject_html().c_str()), std::string(m.get_body_html().c_str())})
        {
            SCOPED_TRACE(html);
            EXPECT_EQ(html.find("<b>"), std::string::npos);
            // The page may rightly show "player#7" as plain text, so the search is for the
            // underscore form, which would mean that the name had become a link.
            EXPECT_EQ(html.find("player_7"), std::string::npos);
        }
    }
    // The page shows the player's name once escaped, as he is called.
    const MAIL_MESSAGE& top = *message_at(before + 1);
    // The first name is cut to its initial, so "A<b>&..." leaves only "A." here. The club's name
    // below covers the escaped characters.
    EXPECT_NE(std::string(top.get_body_html().c_str()).find("A. X:player#7</a>"), std::string::npos)
        << top.get_body_html().c_str();
    EXPECT_NE(std::string(top.get_body_html().c_str()).find(">A&#060;b&#062;&amp;&quot;&#039; %n %l</a>"),
              std::string::npos)
        << top.get_body_html().c_str();
    // The affiliate's "%n" nickname is inserted once and never filled again.
    const MAIL_MESSAGE& promotion = *message_at(database->messages.count - 3);
    EXPECT_NE(std::string(promotion.body.c_str()).find("Aff %n:team#"), std::string::npos)
        << promotion.body.c_str();
}
// The routines of the running program reach the composers through the hooks start-up
// installs: a scout's finished team task, the yearly prospect list and the day's job
// offers, each read with the shipped texts.
TEST_F(ReportNewsShipped, RoutinesPostThroughTheInstalledHooks)
{
    load_shipped_texts();
    // With one day left, a single daily update finishes the task. The data field carries the id of
    // the club to report on, here beta's.
    scout->current_task.busy = 1;
    scout->current_task.type = 1;
    scout->current_task.data = beta->team_id;
    scout->current_task.days_left = 1;
    scout->current_task.send_report = 1;
    int32_t before = database->messages.count;
    scout->do_daily_update();
    ASSERT_EQ(database->messages.count, before + 1);
    const MAIL_MESSAGE& report = *message_at(before);
    expect_readable(report, "team report");
    EXPECT_EQ(report.human_manager_id, hank->id);
    EXPECT_EQ(report.sender_type, SENDER_TYPE_STAFF);
    EXPECT_NE(std::string(report.body.c_str()).find("<Joe Baker:player#2>"), std::string::npos)
        << report.body.c_str();

    before = database->messages.count;
    atlantic->rank_prospects();
    ASSERT_EQ(database->messages.count, before + 1);
    expect_readable(*message_at(before), "top prospects");
    EXPECT_NE(message_at(before)->player_ids[0], 0);

    auto* division = new DIVISION();
    // The list stores pointers, so each id gets its own allocation; the loop variable's address
    // would not outlive the loop.
    for (int32_t id : {1, 2})
        division->teams.add(new int32_t(id));
    static_cast<SUB_LEAGUE*>(atlantic->sub_leagues.items[0])->divisions.add(division);
    before = database->messages.count;
    // Both clubs are in the division but the predicate accepts only team 2, so exactly one offer
    // is expected, from beta.
    offer_manager_jobs(*database->world, [](TEAM* team, HUMAN_MANAGER*) { return team->team_id == 2; });
    ASSERT_EQ(database->messages.count, before + 1);
    const MAIL_MESSAGE& offer = *message_at(before);
    expect_readable(offer, "job offer");
    EXPECT_STREQ(offer.subject.c_str(), "Job Offer From The Beta Bees");
    EXPECT_EQ(offer.action_id, MAIL_ACTION_JOB_OFFER);
    // The offer names the club in its subject but leaves the first team and league ids at 0. It is
    // told apart by its action id and still waits for an answer.
    EXPECT_EQ(offer.team_ids[0], 0);
    EXPECT_EQ(offer.league_ids[0], 0);
    EXPECT_EQ(response_needed(offer), 1);
}
} // namespace report_news_shipped_test
