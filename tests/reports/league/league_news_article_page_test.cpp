#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/mail/mail_message.h"
#include "reports/league/league_news_article_page.h"
#include "reports/report_sets/report_makers.h"
#include "reports/report_sets/report_setting_ids.h"
#include "tests/reports/league/league_pages_fixture.h"
#include "tests/reports/strict_html.h"

namespace league_news_article_page_test
{
class LeagueNewsArticlePageTest : public league_pages_fixture::LeaguePagesTest
{
  protected:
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
    std::string path(int32_t message_id) const
    {
        return folder_path(OPEN_GAME_FOLDER_HTML_LEAGUES) + "/league_" + std::to_string(league->league_id) + "_news_" +
               std::to_string(message_id) + ".html";
    }
    // Whether the page of the message was written, after a clean folder.
    bool written(int32_t message_id)
    {
        std::filesystem::remove(path(message_id));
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
    gone->deleted = 1;
    MAIL_MESSAGE* personal = add(0, league->league_id, "Job offer", "Private.");
    personal->distribution = MAIL_DISTRIBUTION_PERSONAL;
    const struct
    {
        int32_t id;
        bool page;
    } cases[] = {{first_field->message_id, true}, {second_field->message_id, true}, {foreign->message_id, false},
                 {gone->message_id, false},       {personal->message_id, false},    {0, false},
                 {database->messages.count + 1, false}, {-3, false}};
    for (const auto& c : cases)
        EXPECT_EQ(written(c.id), c.page) << c.id;
    EXPECT_TRUE(hooks.errors.empty());
}

TEST_F(LeagueNewsArticlePageTest, ThePageShowsDatePictureSubjectAndBody)
{
    const MAIL_MESSAGE* message = add(0, league->league_id, "Big news", "First line\nSecond line");
    ASSERT_TRUE(written(message->message_id));
    const std::string page = kwel_test::read_file(path(message->message_id));
    const strict_html::PAGE parsed = strict_html::read(page);
    EXPECT_TRUE(parsed.errors.empty()) << strict_html::join(parsed.errors);
    EXPECT_NE(page.find("<span class=\"date\">Tuesday, April 3rd, 2007</span>"), std::string::npos);
    EXPECT_NE(page.find("<h1>Big news</h1>"), std::string::npos);
    EXPECT_NE(page.find("First line<br>Second line"), std::string::npos);
    // No person and no logo: the blank picture.
    EXPECT_NE(page.find("src=\"../images/pixel.gif\""), std::string::npos);
    EXPECT_NE(page.find("News Article"), std::string::npos);
}

TEST_F(LeagueNewsArticlePageTest, ForgedLinksAndScriptsStayTextWhileTheProgramsTagsLink)
{
    give_hostile_names();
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
    for (const strict_html::LINK& link : parsed.links)
    {
        EXPECT_EQ(link.href.find("evil"), std::string::npos) << link.href;
        EXPECT_EQ(link.href.find("javascript"), std::string::npos) << link.href;
    }
    EXPECT_NE(page.find("<a href=\"../players/player_7.html\">Joe Smith</a>"), std::string::npos);
}

TEST_F(LeagueNewsArticlePageTest, TheRunsMakerWritesTheRealPage)
{
    const MAIL_MESSAGE* message = add(0, league->league_id, "Story", "Body");
    install_built_report_makers();
    REPORT_MAKER_ARGS args;
    args.id = league->league_id;
    args.a = message->message_id;
    make_report_page(REPORT_LEAGUE_NEWS_ARTICLE_PAGE, args);
    EXPECT_EQ(kwel_test::read_file(path(message->message_id)).find("stand-in"), std::string::npos);
    reset_report_makers();
}
} // namespace league_news_article_page_test
