/*
 * Sets money and contract values on the fixture's teams and players, has the league's financial
 * page written to disk, and checks the text that is read back. Values must be set before the page
 * is made, since the tests look only at the finished file. The helpers cut rows out of the page so
 * that rank, shading, team and amount can be compared as plain strings. Pages made through write()
 * also pass a strict HTML parser. The last test reaches the page through the report maker table,
 * which it installs first and resets afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "reports/league/league_financial_page.h"
#include "reports/report_sets/report_makers.h"
#include "reports/report_sets/report_setting_ids.h"
#include "tests/reports/league/league_pages_fixture.h"
#include "tests/reports/strict_html.h"

namespace league_financial_page_test
{
class LeagueFinancialPageTest : public league_pages_fixture::LeaguePagesTest
{
  protected:
    // The checks here are EXPECT ones because gtest's ASSERT macros return without a value and so
    // cannot stand in a function that returns a string. The page comes back even when the parser
    // reports errors, so the caller's own checks still run.
    std::string write(int32_t league_id)
    {
        const std::string name = "league_" + std::to_string(league_id) + "_financial_report.html";
        EXPECT_STREQ(make_league_financial_page(league_id).c_str(), name.c_str());
        const std::string page = read_page(OPEN_GAME_FOLDER_HTML_LEAGUES, name);
        const strict_html::PAGE parsed = strict_html::read(page);
        EXPECT_TRUE(parsed.errors.empty()) << strict_html::join(parsed.errors);
        return page;
    }
    // The search goes on one character after each hit, so overlapping hits count too: "aa" is
    // found twice in "aaa".
    static int32_t count(const std::string& text, const std::string& what)
    {
        int32_t n = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
            ++n;
        return n;
    }
    // The rows of the box of a title: "class|rank|team id|value".
    static std::vector<std::string> box_of(const std::string& page, const std::string& title)
    {
        std::vector<std::string> rows;
        // A title that is not on the page gives npos here. The two searches that start from it
        // then give npos as well, the loop does not run, and the result is an empty list.
        const size_t start = page.find("colspan=\"3\">" + title + "</td>");
        const size_t end = page.find("</table>", start);
        for (size_t at = page.find("<tr class=\"", start); at < end; at = page.find("<tr class=\"", at + 1))
        {
            const std::string row = page.substr(at, page.find("</tr>", at) - at);
            // rfind with position 0 can match only at the start of the row, which makes this a
            // test for a prefix. It leaves the head line out of the result.
            if (row.rfind("<tr class=\"hd\"", 0) == 0)
                continue;
            // The added numbers are the lengths of the texts searched for: 4 for the cell tag, 5
            // for "team_", and 11 below for the row tag up to its class name. A shaded row of rank
            // 1 for team 7 with $200 becomes "g|1|7|$200"; an unshaded row begins with the bar.
            const size_t rank = row.find("<td>") + 4;
            const size_t team = row.find("team_") + 5;
            // Searched from the end, because the value is in the row's last plain cell while the
            // rank is in its first.
            const size_t value = row.rfind("<td>") + 4;
            rows.push_back(row.substr(11, row.find('"', 11) - 11) + "|" + row.substr(rank, row.find('<', rank) - rank) +
                           "|" + row.substr(team, row.find('.', team) - team) + "|" +
                           row.substr(value, row.find('<', value) - value));
        }
        return rows;
    }
};

TEST_F(LeagueFinancialPageTest, BoxesRankTheTeamsAndTheListTakesTheBestPaid25)
{
    const std::string a = std::to_string(teams[0]->team_id), b = std::to_string(teams[1]->team_id);
    // Equal attendance: the lower id first.
    teams[0]->finances.attendance = teams[1]->finances.attendance = 12000;
    // The second team earns more, so this box must put b before a whichever of them has the lower
    // id.
    teams[0]->finances.gate_revenue = 100;
    teams[1]->finances.gate_revenue = 200;
    // A negative amount must rank last and keep its sign, which the page writes behind the dollar
    // sign.
    teams[0]->finances.budget = -5;
    // Raised before each use, so the first player gets 101000, the next 102000 and so on. No two
    // salaries are equal, which leaves no ties in the order of the list.
    int32_t salary = 100000;
    for (int32_t i = 0; i < db->active_players.count; ++i)
    {
        auto* player = static_cast<PLAYER*>(db->active_players.items[i]);
        player->contract.years = 1;
        player->contract.current_year = 0;
        player->contract.set_salary(0, salary += 1000);
    }
    // A player of the league without a team and without a contract.
    PLAYER* free_agent = hitters[1][0];
    // This has to follow the loop above, which gives each active player a contract of one year and
    // would undo the zero set below.
    free_agent->team_id = 0;
    free_agent->contract.years = 0;
    const std::string page = write(league->league_id);
    // Which team has the lower id is worked out here, so the expected order does not rest on the
    // order in which the fixture made the teams.
    const std::string first = teams[0]->team_id < teams[1]->team_id ? a : b;
    const std::string second = first == a ? b : a;
    EXPECT_EQ(box_of(page, "Attendance"),
              (std::vector<std::string>{"g|1|" + first + "|12,000", "|2|" + second + "|12,000"}));
    EXPECT_EQ(box_of(page, "Gate Revenue"), (std::vector<std::string>{"g|1|" + b + "|$200", "|2|" + a + "|$100"}));
    EXPECT_EQ(box_of(page, "Current Budget").back(), "|2|" + a + "|$-5");
    // Every box and the player list start their shading again.
    EXPECT_EQ(count(page, "<tr class=\"g\"><td>1</td>"), 7);
    // Exactly 25 of the league's players, the best paid first.
    const size_t players = page.find("Highest Paid Players");
    // Cut at the first table end after the title, so that rows of the team blocks further down are
    // not counted as players.
    const std::string list = page.substr(players, page.find("</table>", players) - players);
    EXPECT_EQ(count(list, "<tr class=\""), 26); // the head and 25 lines
    EXPECT_NE(list.find("<td>25</td>"), std::string::npos);
    EXPECT_EQ(list.find("<td>26</td>"), std::string::npos);
    // Each team's block, in order of team name.
    const size_t block_a = page.find("Team Financial Report", players);
    ASSERT_NE(block_a, std::string::npos);
    EXPECT_EQ(count(page, "Team Financial Report"), 2);
    // The name must be the text of a link and stand directly before the heading, so the same name
    // in one of the boxes above does not match.
    const auto block_of = [&](const TEAM* team)
    {
        return page.find(std::string("html\">") + team->get_name(true).c_str() + "</a> - Team Financial Report");
    };
    // Compares the names character by character, as the page is expected to order them. The test
    // therefore holds for whatever names the fixture gives the two teams.
    const bool a_first = std::string(teams[0]->get_name(true).c_str()) < teams[1]->get_name(true).c_str();
    EXPECT_EQ(block_of(teams[0]) < block_of(teams[1]), a_first);
}

TEST_F(LeagueFinancialPageTest, APlayerWithoutTeamOrContractShowsNoLinkAndNothingPaid)
{
    // Three players of the league, fewer than the list could hold.
    for (int32_t i = 0; i < db->active_players.count; ++i)
    {
        auto* player = static_cast<PLAYER*>(db->active_players.items[i]);
        // Without contract years nobody in the list is paid anything. Their order among each other
        // is then open, so the row below is found by name and not by rank.
        player->contract.years = 0;
        // Taking all active players out of the league first lets the test decide exactly who is in
        // it.
        player->league_id = 0;
    }
    hitters[0][0]->league_id = hitters[0][1]->league_id = league->league_id;
    PLAYER* free_agent = hitters[1][0];
    free_agent->league_id = league->league_id;
    free_agent->team_id = 0;
    free_agent->set_first_name("Aaron", db);
    free_agent->set_last_name("Aardvark", db);
    const std::string page = write(league->league_id);
    const size_t players = page.find("Highest Paid Players");
    const std::string list = page.substr(players, page.find("</table>", players) - players);
    // The head line and the three players put back into the league.
    EXPECT_EQ(count(list, "<tr class=\""), 4);
    const size_t at = page.find("Aaron Aardvark</a></td>");
    ASSERT_NE(at, std::string::npos);
    // Compares all that follows the name up to the row's end: the team cell stays but is empty,
    // and the salary is a plain zero.
    EXPECT_EQ(page.substr(at, page.find("</tr>", at) - at), "Aaron Aardvark</a></td><td class=\"l\"></td><td>$0</td>");
}

TEST_F(LeagueFinancialPageTest, ALeagueWithoutTeamsAndAnUnknownLeague)
{
    auto* empty = new LEAGUE();
    empty->league_id = 42;
    empty->name = "Empty";
    // Added to the world's leagues so that the page maker can find it by its id; it has neither
    // teams nor players.
    database->world->leagues.add(empty);
    const std::string page = write(42);
    // With no teams and no players, neither the boxes nor the list may have a line of rank 1,
    // though the list's title and the end of the page are still written.
    EXPECT_EQ(count(page, "<tr class=\"g\"><td>1</td>"), 0);
    EXPECT_EQ(count(page, "Team Financial Report"), 0);
    EXPECT_NE(page.find("Highest Paid Players"), std::string::npos);
    EXPECT_NE(page.find("</html>"), std::string::npos);
    // An id that belongs to no league still gives back the file name, but no file is written and
    // no error is reported.
    EXPECT_STREQ(make_league_financial_page(77).c_str(), "league_77_financial_report.html");
    EXPECT_FALSE(std::filesystem::exists(folder_path(OPEN_GAME_FOLDER_HTML_LEAGUES) + "/league_77_financial_report.html"));
    EXPECT_TRUE(hooks.errors.empty());
}

TEST_F(LeagueFinancialPageTest, HostileNamesStayTextAndTheRunHasTheMaker)
{
    give_hostile_names();
    // The makers are shared by the whole program, so they are reset after the call; otherwise
    // later tests would run with them as well.
    install_built_report_makers();
    REPORT_MAKER_ARGS args;
    args.id = league->league_id;
    make_report_page(REPORT_LEAGUE_FINANCIAL_PAGE, args);
    reset_report_makers();
    const std::string page =
        read_page(OPEN_GAME_FOLDER_HTML_LEAGUES, "league_" + std::to_string(league->league_id) + "_financial_report.html");
    EXPECT_EQ(page.find("stand-in"), std::string::npos);
    // The two searches for the script belong together: the page's source must not hold it as
    // markup, while the text decoded by the parser must still show it in full.
    EXPECT_EQ(page.find(league_pages_fixture::HOSTILE_SCRIPT), std::string::npos);
    const strict_html::PAGE parsed = strict_html::read(page);
    EXPECT_TRUE(parsed.errors.empty()) << strict_html::join(parsed.errors);
    EXPECT_NE(parsed.text.find(league_pages_fixture::HOSTILE_SCRIPT), std::string::npos);
    // Names must not leak into link targets either, where an angle bracket would show it.
    for (const strict_html::LINK& link : parsed.links)
        EXPECT_EQ(link.href.find('<'), std::string::npos) << link.href;
}
} // namespace league_financial_page_test
