/*
 * Checks the batting, pitching and fielding reports that three makers with the same signature
 * write for a league. The tests set team records and statistics or play games, call the makers,
 * and read the pages back by file name. Single table rows are cut out with line_of, so an expected
 * run of cells must belong to the named team or to the totals. Values must be set before a maker
 * is called, since the finished page is plain text.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "reports/league/league_team_stats_reports.h"
#include "tests/reports/league/league_pages_fixture.h"

namespace league_team_stats_reports_test
{
class LeagueTeamStatsReportsTest : public league_pages_fixture::LeaguePagesTest
{
  protected:
    static int32_t count_of(const std::string& text, const std::string& part)
    {
        int32_t n = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
            ++n;
        return n;
    }
    // Returns the table row that holds the name, from its opening tag up to but without the
    // closing one, or an empty text if the name is absent. Only the first match on the page is
    // used.
    std::string line_of(const std::string& page, const std::string& name) const
    {
        size_t at = page.find(">" + name + "</a>");
        // Team names are links, while a label such as TOTALS stands directly in its cell, so that
        // form is tried second.
        if (at == std::string::npos)
            at = page.find(">" + name + "</td>");
        if (at == std::string::npos)
            return std::string();
        // Searches backwards from the name for the start of its row, since the name sits in the
        // middle of it.
        const size_t start = page.rfind("<tr", at);
        return page.substr(start, page.find("</tr>", at) - start);
    }
};

TEST_F(LeagueTeamStatsReportsTest, EachMemberWritesItsPageUnderItsName)
{
    const struct
    {
        // A pointer to the maker lets the same checks run over the three reports.
        KWEL_STRING (*maker)(int32_t);
        const char* file;
        const char* title;
        // Compared with the raw page, so the two blanks after the sub-league's name matter.
        const char* sub_league_title;
    } cases[] = {
        {make_league_batting_report, "league_1_batting_report.html", "Batting Report", "East  Batting"},
        {make_league_pitching_report, "league_1_pitching_report.html", "Pitching Report", "East  Pitching"},
        {make_league_fielding_report, "league_1_fielding_report.html", "Fielding Report", "East  Fielding"},
    };
    for (const auto& c : cases)
    {
        EXPECT_STREQ(c.maker(1).c_str(), c.file);
        const std::string page = league_page(c.file);
        EXPECT_NE(page.find(std::string("<h1>") + c.title + "</h1>"), std::string::npos) << c.file;
        EXPECT_NE(page.find(c.sub_league_title), std::string::npos) << c.file;
        EXPECT_NE(page.find("East Totals"), std::string::npos) << c.file;
        expect_clean_page(page);
        // "league_" fills positions 0 to 6, so position 7 holds the league number:
        // league_1_batting_report.html becomes league_42_batting_report.html. An unknown league
        // still gets its file name returned.
        EXPECT_STREQ(c.maker(42).c_str(), std::string(c.file).replace(7, 1, "42").c_str());
    }
    EXPECT_FALSE(std::filesystem::exists(folder_path(OPEN_GAME_FOLDER_HTML_LEAGUES) +
                                         "/league_42_batting_report.html"));
}

TEST_F(LeagueTeamStatsReportsTest, LinesTotalsAndGamesBehind)
{
    // Home leads by two games; the visitors are level with nobody.
    teams[1]->record.w = 12;
    teams[1]->record.l = 8;
    teams[1]->record.g = 20;
    teams[1]->record.pct = 0.6;
    // Games behind are ((12 - 10) + (10 - 8)) / 2 = 2.0 for Away. The leader shows a dash instead
    // of a number.
    teams[0]->record.w = 10;
    teams[0]->record.l = 10;
    teams[0]->record.g = 20;
    teams[0]->record.pct = 0.5;
    // Without at-bats the averages in the totals have nothing to divide by, and .000 is expected
    // for them.
    teams[0]->batting_stats.ab = 0;
    teams[0]->pitching_stats[0].ip = 100;
    teams[0]->pitching_stats[0].ipf = 2;
    // The total ERA is taken over the summed innings: 9 * (40 + 11) / 151 1/3 = 3.03.
    teams[0]->pitching_stats[0].er = 40;
    teams[1]->pitching_stats[0].ip = 50;
    teams[1]->pitching_stats[0].ipf = 2;
    teams[1]->pitching_stats[0].er = 11;
    // Total fielding average: 400 chances with 10 errors give 390 / 400 = .975. The mean of the
    // two team averages, .980 and .960, would be .970.
    teams[0]->fielding_stats.tc = 300;
    teams[0]->fielding_stats.e = 6;
    teams[1]->fielding_stats.tc = 100;
    teams[1]->fielding_stats.e = 4;
    make_league_batting_report(1);
    make_league_pitching_report(1);
    make_league_fielding_report(1);
    const std::string batting = league_page("league_1_batting_report.html");
    const std::string pitching = league_page("league_1_pitching_report.html");
    const std::string fielding = league_page("league_1_fielding_report.html");
    // The row classes alternate line1 and line2 and run on into the totals, so with two teams the
    // totals are the third row and have line1 again.
    const struct
    {
        // Points to one of the three page texts above, which live until the end of the test.
        const std::string* page;
        const char* name;
        const char* expected;
    } cases[] = {
        {&batting, "Home Home",
         "<tr class=\"line1\"><td class=\"l\"><a href=\"../teams/team_2.html\">Home Home</a></td>"
         "<td>12</td><td>8</td><td>.600</td><td>-</td>"},
        {&batting, "Away Away",
         "<tr class=\"line2\"><td class=\"l\"><a href=\"../teams/team_1.html\">Away Away</a></td>"
         "<td>10</td><td>10</td><td>.500</td><td>2.0</td>"},
        {&batting, "TOTALS",
         "<tr class=\"line1\"><td class=\"l\">TOTALS</td><td></td><td></td>"
         "<td></td><td></td><td>.000</td>"},
        {&batting, "TOTALS", "<td>0</td><td>.000</td><td>.000</td><td>.000</td><td>0</td>"},
        {&pitching, "TOTALS", "<td></td><td>3.03</td><td>0</td><td>151.1</td>"},
        {&fielding, "TOTALS", "<td>400</td><td>0</td><td>0</td><td>10</td><td>.975</td>"},
    };
    for (const auto& c : cases)
        EXPECT_NE(line_of(*c.page, c.name).find(c.expected), std::string::npos)
            << c.name << ": " << c.expected << "\n"
            << line_of(*c.page, c.name);
    EXPECT_LT(batting.find("Home Home"), batting.find("Away Away")) << "fewest games behind first";
}

// Three divisions of a sub-league: three division tables and the totals table.
TEST_F(LeagueTeamStatsReportsTest, ThreeDivisionsMakeFourTables)
{
    for (const char* name : {"North", "South"})
    {
        auto* more = new DIVISION();
        more->name = name;
        TEAM* team = new TEAM(name, "ABR", "Birds");
        // The division holds team ids rather than pointers, so the team is put into the database
        // before its id is handed on.
        database->add_team(team, false);
        team->league_id = 1;
        more->add_team_id(team->team_id);
        sub_league->divisions.add(more);
    }
    // An empty division slot must be passed over: it adds no table and does not stop the report.
    sub_league->divisions.add(nullptr);
    make_league_batting_report(1);
    const std::string page = league_page("league_1_batting_report.html");
    // Each table has one heading row of this class, so counting them counts the tables: three
    // divisions and the totals.
    EXPECT_EQ(count_of(page, "<tr class=\"hd\">"), 4);
    EXPECT_NE(page.find(">North Birds</a>"), std::string::npos);
}

TEST_F(LeagueTeamStatsReportsTest, APlayedLeagueWithHostileNames)
{
    give_hostile_names();
    play_games(2);
    for (auto maker : {make_league_batting_report, make_league_pitching_report, make_league_fielding_report})
    {
        // Copies the characters into a std::string at once, because the string returned by the
        // maker is a temporary that is gone after this statement.
        const std::string name = maker(1).c_str();
        const std::string page = league_page(name);
        expect_clean_page(page);
        const strict_html::PAGE read = strict_html::read(page);
        // This name mixes a tag, a double quote and an apostrophe, so it would break both cell
        // text and attribute values if written as it is.
        EXPECT_NE(read.text.find("<script>alert(1)</script> City O\"Neil's"), std::string::npos) << name;
        EXPECT_NE(read.text.find("[%TITLE] <b>"), std::string::npos) << name;
        // Only the batting report is compared with a stored page. The other two are held to the
        // strict reading and the name checks.
        if (name == "league_1_batting_report.html")
            report_page_fixture::expect_golden(page, "league_batting_report_played_hostile.html");
    }
}
} // namespace league_team_stats_reports_test
