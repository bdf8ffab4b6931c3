/*
 * Writes a league's home page from a growing stock of news messages and checks how they are shared
 * out between articles and headlines, and which links the page offers. Messages are numbered and
 * dated in step, so a story's number tells its age and the tests can name the story that should be
 * first or gone. The links are checked twice, as the list handed to the page and as rows of the
 * written box. A last test gives the teams and messages names full of markup and checks the home
 * page and the schedule grid.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "model/mail/mail_message.h"
#include "model/world/world.h"
#include "reports/league/league_home_page.h"
#include "reports/league/schedule_grid_page.h"
#include "tests/reports/league/league_pages_fixture.h"

namespace league_home_page_test
{
class LeagueHomePageTest : public league_pages_fixture::LeaguePagesTest
{
  protected:
    // The number of messages made so far in this test; the next batch continues the numbering from
    // here.
    int32_t added = 0;
    // After two messages, a call with 2 makes stories 3 and 4. The number is also the day of the
    // month, so a test must stay within the 31 days of May.
    void add_messages(int32_t count)
    {
        for (int32_t i = added + 1; i <= added + count; ++i)
        {
            auto* message = new MAIL_MESSAGE();
            message->league_ids[i % 2] = league->league_id; // either league field counts
            // The space after the number matters to the searches: "Story 1 " does not match "Story
            // 10 ". The tags and the ampersand show whether subjects are escaped.
            message->subject = ("Story " + std::to_string(i) + " <b>&</b>").c_str();
            message->body = "Body";
            message->category = 0;
            // League news: the home page shows no personal mail.
            message->distribution = MAIL_DISTRIBUTION_NEWS;
            message->date.set_date(static_cast<int8_t>(i), 5, 2011);
            database->add_message(message);
        }
        added += count;
    }
    // The file name is fixed, so this works only while the fixture's league has the id 1.
    std::string write_page()
    {
        EXPECT_STREQ(make_league_home_page(league->league_id).c_str(), "league_1_home.html");
        return read_page(OPEN_GAME_FOLDER_HTML_LEAGUES, "league_1_home.html");
    }
    static int32_t count(const std::string& page, const std::string& what)
    {
        // Continues behind each hit, so hits never overlap.
        int32_t n = 0;
        for (size_t at = page.find(what); at != std::string::npos; at = page.find(what, at + what.size()))
            ++n;
        return n;
    }
};

TEST_F(LeagueHomePageTest, AnUnknownLeagueWritesNothing)
{
    // The name is returned even for a league that does not exist; only the file is left out.
    EXPECT_STREQ(make_league_home_page(77).c_str(), "league_77_home.html");
    EXPECT_FALSE(
        std::filesystem::exists(folder_path(OPEN_GAME_FOLDER_HTML_LEAGUES) + "/league_77_home.html"));
}

TEST_F(LeagueHomePageTest, MessagesGiveArticlesHeadlinesAndBoxNumbers)
{
    // The message numbers must rise from row to row, because messages are added and never removed.
    // The first three become articles and the next five headlines: 4 messages give 3 and 1, and 9
    // or 10 give 3 and 5.
    const struct
    {
        int32_t messages, articles, headlines;
        bool headlines_box;
    } cases[] = {{0, 0, 0, false}, {2, 2, 0, false}, {4, 3, 1, true}, {9, 3, 5, true}, {10, 3, 5, true}};
    for (const auto& c : cases)
    {
        // Adds only the difference to the row before: 0, 2, 2, 5 and then 1.
        add_messages(c.messages - added);
        const std::string page = write_page();
        const strict_html::PAGE read = strict_html::read(page);
        // The streamed text is evaluated only when the check fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(read.errors.empty()) << read.errors.front();
        EXPECT_EQ(count(page, "<span class=\"date\">"), c.articles) << c.messages;
        // Only the headlines' links carry this part of a file name, so the count leaves the
        // articles out.
        EXPECT_EQ(count(page, "_news_"), c.headlines) << c.messages;
        EXPECT_EQ(page.find("No news yet!") != std::string::npos, c.messages == 0);
        // The links box follows the headlines box; the standings box the links.
        const size_t links = page.find("<td class=\"boxtitle\" colspan=\"2\">Links</td>");
        const size_t news = page.find("<td class=\"boxtitle\" colspan=\"2\">News</td>");
        ASSERT_NE(links, std::string::npos);
        EXPECT_EQ(news != std::string::npos, c.headlines_box) << c.messages;
        if (c.headlines_box)
        {
            EXPECT_LT(news, links);
        }
        EXPECT_NE(page.find("Central", links), std::string::npos);
        // Newest first: the newest message is the first article.
        if (c.messages > 0)
        {
            const size_t newest = page.find("Story " + std::to_string(c.messages) + " ");
            ASSERT_NE(newest, std::string::npos) << c.messages;
            // From nine messages on, Story 1 has dropped off the page and has no place to compare.
            if (c.messages < 9)
            {
                EXPECT_LT(newest, page.find("Story 1 ")) << c.messages;
            }
        }
        // The ninth newest is the total less 8: Story 1 of 9, and Story 2 of 10, where 3 to 10 are
        // shown.
        if (c.messages >= 9)
        {
            // Only the newest eight: the ninth newest and older appear nowhere.
            EXPECT_EQ(count(page, "Story " + std::to_string(c.messages - 8) + " "), 0) << c.messages;
        }
    }
}

TEST_F(LeagueHomePageTest, LinksFollowParentAffiliatesAndWaivers)
{
    auto* child = new LEAGUE();
    child->league_id = 9;
    child->name = "Child";
    // A parent league shortens the list by one link, from 23 to 22, and the financial report is
    // then no longer the last. An affiliate and a waiver period together bring it from 23 to 25.
    const struct
    {
        int32_t parent;
        bool affiliate;
        int32_t waivers;
        size_t links;
        const char* last;
    } cases[] = {{0, true, 3, 25, "Waiver Wire"},
                 {5, false, 0, 22, "Pos. Strength/Pos."},
                 {0, false, 0, 23, "Financial Report"}};
    // Added once, before the loop; each case then only changes which parent the child names.
    database->world->leagues.add(child);
    for (const auto& c : cases)
    {
        league->parent_league_id = c.parent;
        child->parent_league_id = c.affiliate ? league->league_id : 0;
        league->rules_waiver_period_length = static_cast<uint16_t>(c.waivers);
        const std::vector<LINK_PAIR> links = get_league_home_page_links(league);
        ASSERT_EQ(links.size(), c.links);
        EXPECT_STREQ(links.back().title.c_str(), c.last);
        const std::string page = write_page();
        const size_t at = page.find(">Links</td>");
        const std::string box = page.substr(at, page.find("</table>", at) - at);
        // Two links share a line and the two line classes take turns, starting with line1. So 25
        // links fill 13 lines, 7 of line1 and 6 of line2, while 22 links fill 11 lines, 6 and 5.
        EXPECT_EQ(count(box, "<tr class=\"line1\">"), static_cast<int32_t>((c.links + 3) / 4));
        EXPECT_EQ(count(box, "<tr class=\"line2\">"), static_cast<int32_t>((c.links + 1) / 2 / 2));
        // An odd count leaves the last line's second column pointing at the page's top.
        EXPECT_EQ(page.find("href=\"\""), std::string::npos);
        EXPECT_NE(page.find("href=\"../leagues/league_1_schedule_grid.html\">Schedule Grid</a>"),
                  std::string::npos);
    }
}
} // namespace league_home_page_test

namespace league_home_page_hostile_test
{
using league_home_page_test::LeagueHomePageTest;

TEST_F(LeagueHomePageTest, HostileNamesStayTextOnTheHomePageAndTheGrid)
{
    give_hostile_names();
    // Five messages fill both places, with three articles and two headlines, so subjects are
    // checked in each of them.
    add_messages(5);
    for (const std::string& name :
         {std::string("league_1_home.html"), std::string("league_1_schedule_grid.html")})
    {
        if (name == "league_1_home.html")
            make_league_home_page(1);
        else
            create_schedule_grid(1);
        const std::string page = read_page(OPEN_GAME_FOLDER_HTML_LEAGUES, name);
        const strict_html::PAGE read = strict_html::read(page);
        EXPECT_TRUE(read.errors.empty()) << name << ": " << read.errors.front();
        // The raw tags must be missing from the source, while the parser above makes sure that the
        // escaped names leave the page well formed.
        EXPECT_EQ(page.find("<script>alert"), std::string::npos) << name;
        EXPECT_EQ(page.find("<A>"), std::string::npos) << name;
    }
}
} // namespace league_home_page_hostile_test
