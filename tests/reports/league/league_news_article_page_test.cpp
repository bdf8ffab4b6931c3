/*
 * Adds messages to the database and checks which of them get an article page, what that page
 * shows, and that headlines on the league's and the club's home pages lead to pages that exist. A
 * message counts as a league's news by its league fields, its distribution and its deleted mark,
 * so the tests vary these one at a time. File names are built from league id and message id, and
 * the same name must come out of the maker and of the links. The article is read back from disk,
 * since the maker returns only the name.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/mail/mail_message.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "reports/league/league_home_page.h"
#include "reports/league/league_news_article_page.h"
#include "reports/team/team_report_page.h"
#include "common/test_files.h"
#include <regex>
#include "reports/report_sets/report_makers.h"
#include "reports/report_sets/report_setting_ids.h"
#include "tests/reports/league/league_pages_fixture.h"
#include "tests/reports/strict_html.h"

namespace league_news_article_page_test
{
class LeagueNewsArticlePageTest : public league_pages_fixture::LeaguePagesTest
{
  protected:
    // league_field picks which of the message's league fields names the league. The message is
    // returned so that a test can delete it, make it personal or date it anew; such changes count
    // because pages are made later.
    MAIL_MESSAGE* add(int32_t league_field, int32_t league_id, const char* subject, const char* body)
    {
        auto* message = new MAIL_MESSAGE();
        message->league_ids[league_field] = league_id;
        message->subject = subject;
        message->body = body;
        message->distribution = MAIL_DISTRIBUTION_NEWS;
        message->date.set_date(3, 4, 2007);
        database->add_message(message);
        return message;
    }
    // Always the path under the fixture's own league, so articles of another league need their
    // path built by the test.
    std::string path(int32_t message_id) const
    {
        return folder_path(OPEN_GAME_FOLDER_HTML_LEAGUES) + "/league_" + std::to_string(league->league_id) + "_news_" +
               std::to_string(message_id) + ".html";
    }
    // Whether the page of the message was written, after a clean folder.
    bool written(int32_t message_id)
    {
        // A page left by an earlier call would otherwise pass for a new one. Removing a file that
        // does not exist is no error.
        std::filesystem::remove(path(message_id));
        // The name is returned whether or not a page is written, so only the file itself tells the
        // two apart.
        EXPECT_EQ(make_league_news_article_page(league->league_id, message_id).c_str(),
                  "league_" + std::to_string(league->league_id) + "_news_" + std::to_string(message_id) + ".html");
        return std::filesystem::exists(path(message_id));
    }
};

TEST_F(LeagueNewsArticlePageTest, OnlyAMessageOfThisLeaguesNewsGetsAPage)
{
    MAIL_MESSAGE* first_field = add(0, league->league_id, "Signed", "A deal.");
    MAIL_MESSAGE* second_field = add(1, league->league_id, "Traded", "A trade.");
    MAIL_MESSAGE* foreign = add(0, 77, "Elsewhere", "Not ours.");
    MAIL_MESSAGE* gone = add(0, league->league_id, "Gone", "Deleted.");
    // Changed after the message was added: the mark is read when the page is asked for.
    gone->deleted = 1;
    MAIL_MESSAGE* personal = add(0, league->league_id, "Job offer", "Private.");
    personal->distribution = MAIL_DISTRIBUTION_PERSONAL;
    // Besides the messages above, the table tries ids that belong to none: zero, one past the
    // number of messages, and a negative one. Each must be refused without a page.
    const struct
    {
        int32_t id;
        bool page;
    } cases[] = {{first_field->message_id, true}, {second_field->message_id, true}, {foreign->message_id, false},
                 {gone->message_id, false},       {personal->message_id, false},    {0, false},
                 {database->messages.count + 1, false}, {-3, false}};
    for (const auto& c : cases)
        EXPECT_EQ(written(c.id), c.page) << c.id;
    // Refusing a page is a normal result and must not be reported as an error.
    EXPECT_TRUE(hooks.errors.empty());
}

// The league's home page shows and links only messages that have their article page: a
// manager's personal mail (the newest message here), a deleted one and one of another
// league never reach it, and every headline's link is written. A club's home page shows
// neither the personal nor the deleted message.
TEST_F(LeagueNewsArticlePageTest, TheHomePagesShowAndLinkOnlyMessagesWithAnArticlePage)
{
    TEAM* club = teams[0];
    // The stories are dated April 1st to 9th, so Story 8 is the newest. Each one names the league
    // and the club and so may appear on both home pages.
    for (int32_t i = 0; i < 9; ++i)
    {
        MAIL_MESSAGE* m = add(0, league->league_id, ("Story " + std::to_string(i)).c_str(), "Public.");
        m->team_ids[0] = club->team_id;
        m->date.set_date(static_cast<int8_t>(1 + i), 4, 2007);
    }
    MAIL_MESSAGE* personal = add(0, league->league_id, "Job offer", "Private words.");
    personal->distribution = MAIL_DISTRIBUTION_PERSONAL;
    MAIL_MESSAGE* gone = add(0, league->league_id, "Withdrawn", "Deleted words.");
    gone->deleted = 1;
    MAIL_MESSAGE* foreign = add(0, 77, "Elsewhere", "Foreign words.");
    // April 20th is later than all stories, so these three would stand at the top of the page if
    // they were not filtered out. They name the club as well, to test its page too.
    for (MAIL_MESSAGE* m : {personal, gone, foreign})
    {
        m->team_ids[0] = club->team_id;
        m->date.set_date(20, 4, 2007);
    }
    // The maker is called while the path is built, so the file exists once this line is done.
    const std::string league_page = folder_path(OPEN_GAME_FOLDER_HTML_LEAGUES) + "/" +
                                     make_league_home_page(league->league_id).c_str();
    const std::string team_page =
        folder_path(OPEN_GAME_FOLDER_HTML_TEAMS) + "/" + make_team_report(club->team_id).c_str();
    for (const std::string& file : {league_page, team_page})
    {
        SCOPED_TRACE(file);
        const std::string html = kwel_test::read_file(file);
        ASSERT_FALSE(html.empty());
        // Subjects and bodies are both searched for, because an article shows its body and a
        // headline only its subject.
        for (const char* hidden : {"Job offer", "Private words", "Withdrawn", "Deleted words"})
            EXPECT_EQ(html.find(hidden), std::string::npos) << hidden;
        // Checked for the league only: a club's page may show news of another league that names
        // the club.
        if (file == league_page)
        {
            EXPECT_EQ(html.find("Foreign words"), std::string::npos);
        }
        EXPECT_NE(html.find("Story 8"), std::string::npos);
        // The group in brackets is the message id, taken from each headline link.
        const std::regex link("_news_([0-9]+)\\.html");
        int32_t links = 0;
        // Each linked article is really made by the call, not just looked for, so a link to a
        // refused message fails here.
        for (std::sregex_iterator m(html.begin(), html.end(), link), end; m != end; ++m, ++links)
            EXPECT_TRUE(written(std::stoi((*m)[1].str()))) << "headline " << (*m)[1].str() << " has no page";
        // Without this a page with no links at all would pass the loop above.
        EXPECT_GT(links, 0) << "no headline links";
    }
}

// A club's list holds every message naming the club, among them one of another league
// (an award of a league the player has left): its headline links the article under the
// league that names it, the only league whose folder holds it.
TEST_F(LeagueNewsArticlePageTest, AClubsHeadlineOfAnotherLeaguesMessageLinksWhereTheArticleIsWritten)
{
    auto* other = new LEAGUE();
    other->league_id = league->league_id + 1;
    other->name = "Other";
    database->world->leagues.add(other);
    // Clears what league lookups have kept, so that the new league is found by its id.
    database->clear_league_cache();
    TEAM* club = teams[0];
    std::vector<MAIL_MESSAGE*> stories;
    // Six messages give three articles, stories 0 to 2, and three headlines, stories 3 to 5. The
    // other league's message is the first of the headlines.
    for (int32_t i = 0; i < 6; ++i)
    {
        // Newest first: three articles, then the other league's message among the headlines.
        const bool foreign = i == 3;
        MAIL_MESSAGE* m = add(0, foreign ? other->league_id : league->league_id,
                              ("Story " + std::to_string(i)).c_str(), "Public.");
        m->team_ids[0] = club->team_id;
        // Counts the days down from the 20th, so a story's number is also its place on the page.
        m->date.set_date(static_cast<int8_t>(20 - i), 4, 2007);
        stories.push_back(m);
    }
    const std::string html = kwel_test::read_file(folder_path(OPEN_GAME_FOLDER_HTML_TEAMS) + "/" +
                                                  make_team_report(club->team_id).c_str());
    // Only the headlines are listed, each with the league whose id its link must carry: story 3
    // with the other league, 4 and 5 with the club's own.
    const struct
    {
        int32_t story;
        int32_t league_id;
    } cases[] = {{3, other->league_id}, {4, league->league_id}, {5, league->league_id}};
    for (const auto& c : cases)
    {
        const std::string name = "league_" + std::to_string(c.league_id) + "_news_" +
                                 std::to_string(stories[static_cast<size_t>(c.story)]->message_id) + ".html";
        // The link is checked first and the article is then made under the same name, so the two
        // cannot drift apart.
        EXPECT_NE(html.find("../leagues/" + name), std::string::npos) << name;
        make_league_news_article_page(c.league_id, stories[static_cast<size_t>(c.story)]->message_id);
        EXPECT_TRUE(std::filesystem::exists(folder_path(OPEN_GAME_FOLDER_HTML_LEAGUES) + "/" + name)) << name;
    }
}

TEST_F(LeagueNewsArticlePageTest, ThePageShowsDatePictureSubjectAndBody)
{
    const MAIL_MESSAGE* message = add(0, league->league_id, "Big news", "First line\nSecond line");
    ASSERT_TRUE(written(message->message_id));
    const std::string page = kwel_test::read_file(path(message->message_id));
    const strict_html::PAGE parsed = strict_html::read(page);
    EXPECT_TRUE(parsed.errors.empty()) << strict_html::join(parsed.errors);
    // The date set by the helper, 3, 4, 2007, is written out with weekday and ordinal ending.
    EXPECT_NE(page.find("<span class=\"date\">Tuesday, April 3rd, 2007</span>"), std::string::npos);
    EXPECT_NE(page.find("<h1>Big news</h1>"), std::string::npos);
    // A line break in the body becomes a tag, since HTML would otherwise show it as a space.
    EXPECT_NE(page.find("First line<br>Second line"), std::string::npos);
    // No person and no logo: the blank picture.
    EXPECT_NE(page.find("src=\"../images/pixel.gif\""), std::string::npos);
    EXPECT_NE(page.find("News Article"), std::string::npos);
}

TEST_F(LeagueNewsArticlePageTest, ForgedLinksAndScriptsStayTextWhileTheProgramsTagsLink)
{
    give_hostile_names();
    // The body mixes two kinds of angle brackets: the program's own tag for player 7, which must
    // become a link, and plain HTML, which must stay text. Escaping therefore has to spare the
    // first and catch the second.
    const MAIL_MESSAGE* message =
        add(0, league->league_id, "<script>alert(1)</script> <a href=\"http://evil\">win</a>",
            "Signed <Joe Smith:player#7>. <a href=\"javascript:alert(1)\">x</a> <img src=x onerror=alert(1)>");
    ASSERT_TRUE(written(message->message_id));
    const std::string page = kwel_test::read_file(path(message->message_id));
    const strict_html::PAGE parsed = strict_html::read(page);
    EXPECT_TRUE(parsed.errors.empty()) << strict_html::join(parsed.errors);
    EXPECT_EQ(page.find("<script>alert"), std::string::npos);
    EXPECT_EQ(page.find("<img src=x"), std::string::npos);
    EXPECT_NE(parsed.text.find("<script>alert(1)</script>"), std::string::npos);
    // The words may stand in the visible text, so they are looked for only in the targets of real
    // links.
    for (const strict_html::LINK& link : parsed.links)
    {
        EXPECT_EQ(link.href.find("evil"), std::string::npos) << link.href;
        EXPECT_EQ(link.href.find("javascript"), std::string::npos) << link.href;
    }
    // The tag's name becomes the link text and the number behind the hash sign the id in the file
    // name.
    EXPECT_NE(page.find("<a href=\"../players/player_7.html\">Joe Smith</a>"), std::string::npos);
}

TEST_F(LeagueNewsArticlePageTest, TheRunsMakerWritesTheRealPage)
{
    const MAIL_MESSAGE* message = add(0, league->league_id, "Story", "Body");
    // Installed before the page is asked for, because make_report_page goes through these makers.
    install_built_report_makers();
    REPORT_MAKER_ARGS args;
    args.id = league->league_id;
    // The article needs two ids: the league goes into id and the message into a.
    args.a = message->message_id;
    make_report_page(REPORT_LEAGUE_NEWS_ARTICLE_PAGE, args);
    EXPECT_EQ(kwel_test::read_file(path(message->message_id)).find("stand-in"), std::string::npos);
    // Puts the shared makers back, so that this test leaves nothing behind for the next one.
    reset_report_makers();
}
} // namespace league_news_article_page_test
