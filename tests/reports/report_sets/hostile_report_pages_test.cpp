// Names that look like markup, placeholders, format marks or the program's own link tags
// reach the pages of the report run's own families as text: the stand-ins of pages still
// to come, the history text pages and the missing-file page. A golden page per family.
#include <gtest/gtest.h>

#include <string>

#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "reports/frame/error_pages.h"
#include "reports/news/txt_news_pages.h"
#include "reports/report_sets/report_makers.h"
#include "reports/report_sets/report_setting_ids.h"
#include "tests/reports/report_page_fixture.h"
#include "tests/reports/strict_html.h"

namespace hostile_report_pages_test
{
constexpr const char* HOSTILE_LINE = "<script>alert(1)</script> &amp; <a href=\"javascript:alert(2)\">x</a> "
                                     "<a href=\"../players/player_7.html\">Own &amp; Link</a> %s %n [%TITLE] "
                                     ":player#1 <name:player#7>";

class HostileReportPagesTest : public report_page_fixture::ReportPageTest
{
  protected:
    void SetUp() override
    {
        ReportPageTest::SetUp();
        league->name = "<script>alert(1)</script> \"League\" & 'Co'";
        league->abbr = "%s%n";
        teams[0]->name = "[%TITLE] :player#1";
        teams[0]->nickname = "<b>Bold</b>";
        teams[0]->logo_file = "logo with \"quote\".png";
        database_persistence_hooks().set_current_league_id(database, league->league_id);
    }

    void expect_clean(const std::string& page, const std::string& golden)
    {
        EXPECT_EQ(page.find("<script>alert"), std::string::npos) << golden;
        EXPECT_EQ(page.find("<b>Bold"), std::string::npos) << golden;
        const strict_html::PAGE read = strict_html::read(page);
        for (const strict_html::LINK& link : read.links)
            EXPECT_EQ(link.href.find("javascript:"), std::string::npos) << golden;
        EXPECT_TRUE(read.errors.empty())
            << golden << ": " << (read.errors.empty() ? "" : read.errors.front());
        EXPECT_NE(read.text.find("<script>alert(1)</script>"), std::string::npos) << golden;
        report_page_fixture::expect_golden(page, golden);
    }
};

TEST_F(HostileReportPagesTest, EveryFamilyOfTheRunShowsNamesAsText)
{
    REPORT_MAKER_ARGS args;
    args.id = league->league_id;
    make_report_stand_in_page(REPORT_LEAGUE_FINANCIAL_PAGE, args);
    expect_clean(read_page(OPEN_GAME_FOLDER_HTML_LEAGUES, "league_1_financial_report.html"),
                 "hostile_league_stand_in.html");

    args.id = teams[0]->team_id;
    const std::string team_page = make_report_stand_in_page(REPORT_TEAM_FINANCIAL_REPORT, args).c_str();
    expect_clean(read_page(OPEN_GAME_FOLDER_HTML_TEAMS, team_page), "hostile_team_stand_in.html");

    kwel_test::write_file(folder_path(OPEN_GAME_FOLDER_TXT_LEAGUES) + "/league_1_news.txt",
                          std::string("20110601\t") + HOSTILE_LINE + "\n");
    expect_clean(
        read_page(OPEN_GAME_FOLDER_HTML_LEAGUES, convert_txt_news_file_to_html(6, 1, 0, 0, 2).c_str()),
        "hostile_league_news.html");

    const std::string team_text = "/team_" + std::to_string(teams[0]->team_id) + "_news.txt";
    kwel_test::write_file(folder_path(OPEN_GAME_FOLDER_TXT_TEAMS) + team_text,
                          std::string("20110601\t") + HOSTILE_LINE + "\n");
    const std::string team_news = convert_txt_news_file_to_html(11, teams[0]->team_id, 0, 0, 2).c_str();
    const std::string news = read_page(OPEN_GAME_FOLDER_HTML_TEAMS, team_news);
    EXPECT_NE(news.find("../images/pixel.gif"), std::string::npos) << "a logo not in the site is no picture";
    expect_clean(news, "hostile_team_news.html");

    FOLDER temp = kwel_test::folder_at(folder_path(OPEN_GAME_FOLDER_HTML) + "/temp");
    make_file_not_found_page("/games/<script>alert(1)</script>", "\"quoted\".html", temp, false);
    expect_clean(kwel_test::read_file(temp.get_path("file_not_found.html")), "hostile_file_not_found.html");
}
} // namespace hostile_report_pages_test
