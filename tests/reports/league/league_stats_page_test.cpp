/*
 * Checks the HTML page that make_league_stats_page writes for a league: leader boxes for batting
 * and pitching, then team tables with totals and averages. A test first shapes the fixture's
 * league, by setting statistics, changing its sub-leagues or playing games, and then calls
 * write_page, since the maker reads the model at that moment. The returned text is searched for
 * exact fragments of markup, often within one box cut out by box_of. The last tests cover a league
 * that cannot be written and names full of markup.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "reports/league/league_stats_page.h"
#include "tests/reports/league/league_pages_fixture.h"

namespace league_stats_page_test
{
constexpr const char* PAGE = "league_1_stats.html";

class LeagueStatsPageTest : public league_pages_fixture::LeaguePagesTest
{
  protected:
    // Writes the page of league 1 and reads it back. A wrong file name is a non-fatal failure, so
    // the page is still read from PAGE and the test's other checks are reported too.
    std::string write_page()
    {
        EXPECT_STREQ(make_league_stats_page(1).c_str(), PAGE);
        return league_page(PAGE);
    }
    // The box of the category: from its title to the end of its table.
    static std::string box_of(const std::string& page, const std::string& title)
    {
        // The title is matched with its whole cell, so the same words in a column heading, or a
        // longer title containing them, do not count as the box.
        const size_t at = page.find("<td class=\"boxtitle\" colspan=\"3\">" + title + "</td>");
        // A missing box gives an empty text. A search for a required line in it then fails as it
        // should.
        if (at == std::string::npos)
            return std::string();
        // The second argument of substr is a length, hence the subtraction. Should no end tag
        // follow, the length becomes huge and substr stops at the end of the page.
        return page.substr(at, page.find("</table>", at) - at);
    }
    static int32_t count_of(const std::string& text, const std::string& part)
    {
        int32_t n = 0;
        // Moves on by one character after a match, so overlapping matches count as well: "aa" is
        // found twice in "aaa".
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
            ++n;
        return n;
    }
};

// Leaders are those whose printed value equals the first one's: .3124 and .3116 both
// print .312; the batter at .300 is not bold.
TEST_F(LeagueStatsPageTest, MarksTheLeadersByTheirPrintedValue)
{
    // 312 hits in 1000 at-bats give .3120 and 1558 in 5000 give .3116. The stored averages differ
    // but the printed ones agree, which is the tie under test.
    give_batting(hitter(0, 0), 10, 1000, 312, 5);
    give_batting(hitter(1, 0), 10, 5000, 1558, 9);
    give_batting(hitter(0, 1), 10, 1000, 300, 9);
    // The earned run averages are 9 * 3 / 31 = 0.87 and 9 * 12 / 30 = 3.60, so the first pitcher
    // leads both in ERA and in innings.
    give_pitching(pitcher(0, 0), 5, 31, 3);
    give_pitching(pitcher(1, 0), 5, 30, 12);
    const std::string page = write_page();
    const std::string avg = box_of(page, "Batting AVG");
    ASSERT_FALSE(avg.empty());
    const struct
    {
        // Names the box to cut out, so that a value which also occurs in another category cannot
        // satisfy the case.
        const char* box;
        const char* line;
    } cases[] = {
        {"Batting AVG", "<td class=\"b\"><a class=\"bold\" href=\"../players/player_"},
        {"Batting AVG", "</a></td><td>AWY</td><td class=\"b\">.312</td>"},
        {"Batting AVG", "</a></td><td>HOM</td><td class=\"b\">.312</td>"},
        {"Batting AVG", "<td class=\"\"><a class=\"a1\" href=\"../players/player_"},
        {"Batting AVG", "</a></td><td>AWY</td><td class=\"\">.300</td>"},
        // home runs: 9 and 9 lead together, 5 does not
        {"Home Runs", "<td class=\"b\">9</td>"},
        {"Home Runs", "<td class=\"\">5</td>"},
        // ERA lowest first, two places with the leading zero
        {"ERA", "<td class=\"b\">0.87</td>"},
        {"ERA", "<td class=\"\">3.60</td>"},
        {"Innings Pitched", "<td class=\"b\">31.0</td>"},
    };
    for (const auto& c : cases)
        EXPECT_NE(box_of(page, c.box).find(c.line), std::string::npos) << c.box << ": " << c.line << "\n"
                                                                       << box_of(page, c.box);
    // Exactly two links are bold: a third would mean that the .300 batter was marked, a single one
    // that the raw averages were compared.
    EXPECT_EQ(count_of(avg, "class=\"bold\""), 2);
    EXPECT_EQ(count_of(box_of(page, "Home Runs"), "class=\"bold\""), 2);
    // The cases above already require both values, so this adds only their order: for ERA the
    // smaller value leads.
    EXPECT_LT(box_of(page, "ERA").find("0.87"), box_of(page, "ERA").find("3.60"));
    EXPECT_NE(page.find("<h1>League Stats Page for Fixture League</h1>"), std::string::npos);
    EXPECT_NE(page.find("League Batting Leaderboards"), std::string::npos);
    EXPECT_NE(page.find("League Pitching Leaderboards"), std::string::npos);
}

// Four boxes a line: six full lines and a seventh holding the 25th box alone.
TEST_F(LeagueStatsPageTest, TheTwentyFifthBoxStandsAlone)
{
    // No statistics are given here: the boxes and their layout must be there even when nobody has
    // played.
    const std::string page = write_page();
    const std::string line_start = "<tr><td width=\"25%\">";
    // 25 boxes at four a line need 25 / 4 = 6 full lines and one more, so batting and pitching
    // together open 14.
    EXPECT_EQ(count_of(page, line_start), 14) << "seven lines each for batting and pitching";
    // Looks for the first line that opens after the 24th box. The search takes the first
    // "Sacrifice Hits" on the page, so it depends on batting coming before pitching.
    const size_t last = page.find(line_start, page.find("Sacrifice Hits"));
    ASSERT_NE(last, std::string::npos);
    const size_t flies = page.find("Sacrifice Flies", last);
    ASSERT_NE(flies, std::string::npos) << "the 25th box opens the last line";
    // Both searches reach the same next line start, so no further line opens between this one and
    // the Sacrifice Flies box.
    EXPECT_EQ(page.find(line_start, last + 1), page.find(line_start, flies)) << "no box between";
    EXPECT_NE(
        page.find("</td><td width=\"25%\"></td><td width=\"25%\"></td><td width=\"25%\"></td></tr>", flies),
        std::string::npos)
        << "three empty places after it";
}

TEST_F(LeagueStatsPageTest, TeamTablesWithTotalsAndAverages)
{
    // Runs per game come to 40 / 10 = 4.0 and 55 / 11 = 5.0. The total is computed from the sums,
    // 95 / 21 = 4.5, and is not a mean of the two.
    teams[0]->batting_stats.r = 40;
    teams[0]->batting_stats.g = 10;
    teams[0]->batting_stats.ab = 300;
    teams[0]->batting_stats.h = 90;
    teams[1]->batting_stats.r = 55;
    teams[1]->batting_stats.g = 11;
    teams[1]->batting_stats.ab = 301;
    teams[1]->batting_stats.h = 81;
    teams[0]->pitching_stats[0].ip = 100;
    // ipf counts thirds of an inning. Added up, 302 and 152 thirds make 454, which is 151 innings
    // and one third, printed as 151.1. Adding the printed numbers as decimals would give 151.4.
    teams[0]->pitching_stats[0].ipf = 2;
    teams[0]->pitching_stats[0].r = 30;
    teams[1]->pitching_stats[0].ip = 50;
    teams[1]->pitching_stats[0].ipf = 2;
    teams[1]->pitching_stats[0].r = 20;
    const std::string page = write_page();
    const std::string home_line = "<tr class=\"g\"><td class=\"l\"><a href=\"../teams/team_" +
                                  std::to_string(teams[1]->team_id) +
                                  ".html\">Home</a></td><td>5.0</td><td>55</td>";
    EXPECT_NE(page.find(home_line), std::string::npos) << "most runs first, shaded";
    EXPECT_NE(page.find("<tr class=\"\"><td class=\"l\"><a href=\"../teams/team_" +
                        std::to_string(teams[0]->team_id) + ".html\">Away</a></td><td>4.0</td><td>40</td>"),
              std::string::npos);
    EXPECT_NE(
        page.find("<td class=\"l\">Total</td><td>4.5</td><td>95</td><td>21</td><td>601</td><td>171</td>"),
        std::string::npos);
    EXPECT_NE(page.find("<td>.285</td>"), std::string::npos) << "171 / 601";
    // Each sum is divided by the two teams and halves round up: 95 gives 47.5 and prints 48, 21
    // gives 11, 601 gives 301 and 171 gives 86.
    EXPECT_NE(page.find("<td class=\"l\">Average</td><td></td><td>48</td><td>11</td><td>301</td><td>86</td>"),
              std::string::npos);
    EXPECT_NE(page.find("<td>151.1</td>"), std::string::npos) << "100.2 and 50.2 innings";
    // fewest runs allowed first in the pitching table
    const size_t pitching = page.find("<td>100.2</td>");
    ASSERT_NE(pitching, std::string::npos);
    // The 50.2 innings belong to Home, which allowed 20 runs against 30. If that cell were
    // missing, find would return the largest size_t and the comparison would fail as well.
    EXPECT_LT(page.find("<td>50.2</td>"), pitching);
}

TEST_F(LeagueStatsPageTest, ASubLeagueWithoutTeamsWritesZeros)
{
    // With no teams, the sums, the games and the number of teams to average over are all zero. The
    // lines must still be written, with 0.0 and .000 for the quotients.
    division->free_teams();
    const std::string page = write_page();
    EXPECT_NE(page.find("<td class=\"l\">Total</td><td>0.0</td><td>0</td><td>0</td>"), std::string::npos);
    EXPECT_NE(page.find("<td class=\"l\">Average</td><td></td><td>0</td><td>0</td>"), std::string::npos);
    EXPECT_NE(page.find("<td>.000</td>"), std::string::npos);
    expect_clean_page(page);
}

TEST_F(LeagueStatsPageTest, AnEmptySubLeagueSlotKeepsTheOldPage)
{
    const std::string before = write_page();
    ASSERT_FALSE(before.empty());
    league->sub_leagues.add(nullptr);
    // The name is shown in the team tables, so a page written again would differ from the old one.
    // Without the change, the comparison below could not tell the two apart.
    teams[0]->name = "Renamed";
    // An empty name reports that nothing was written, unlike an unknown league, which still gets
    // its file name back.
    EXPECT_STREQ(make_league_stats_page(1).c_str(), "");
    EXPECT_EQ(league_page(PAGE), before);
    // Takes out the empty slot, which stands behind the fixture's one sub-league. The checks above
    // do not end the test on failure, so this line is reached either way.
    league->sub_leagues.remove_at(1);
}

TEST_F(LeagueStatsPageTest, AnUnknownLeagueWritesNothing)
{
    EXPECT_STREQ(make_league_stats_page(77).c_str(), "league_77_stats.html");
    EXPECT_FALSE(
        std::filesystem::exists(folder_path(OPEN_GAME_FOLDER_HTML_LEAGUES) + "/league_77_stats.html"));
}

// Three played games of a league whose every name is hostile: the page shows them as
// text, reads strictly and stays as it was.
TEST_F(LeagueStatsPageTest, APlayedLeagueWithHostileNames)
{
    give_hostile_names();
    play_games(3);
    const std::string page = write_page();
    expect_clean_page(page);
    // The names are looked up in the text the reader gives back, not in the raw page, where
    // characters such as < and & must be escaped.
    const strict_html::PAGE read = strict_html::read(page);
    EXPECT_NE(read.text.find("League <script>alert(1)</script>"), std::string::npos);
    EXPECT_NE(read.text.find("East & \"West\""), std::string::npos);
    EXPECT_NE(read.text.find("<script>alert(1)</script> City"), std::string::npos);
    // A name that looks like a template placeholder must come out as typed and not be filled in.
    EXPECT_NE(read.text.find("[%TITLE]"), std::string::npos);
    // A lower bound rather than an exact number, because tied leaders add one bold link each.
    EXPECT_EQ(count_of(page, "class=\"bold\"") > 40, true) << "every box of a played league has a leader";
    report_page_fixture::expect_golden(page, "league_stats_played_hostile.html");
}
} // namespace league_stats_page_test
