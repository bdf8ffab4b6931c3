/*
 * These tests write a league's standings page and check its HTML, both against golden files and
 * cell by cell. SetUp builds one league of eight teams whose records, runs and four played games
 * are chosen so that each expected cell can be worked out by hand. Teams must exist before
 * divisions and games, since both refer to them by the ids read from by_name. write_page then
 * makes and reads back the page, and line_of cuts one team's row out of it.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/teams/team.h"
#include "model/world/division.h"
#include "model/world/league.h"
#include "model/world/sub_league.h"
#include "reports/standings/standings_page.h"
#include "tests/reports/report_page_fixture.h"

namespace standings_page_test
{
class StandingsPageTest : public report_page_fixture::ReportPageTest
{
  protected:
    LEAGUE* standings_league = nullptr;
    // In the order of the records table, 0 for Albany to 7 for Helena; divisions, games and tests
    // pick teams by these indexes.
    TEAM* by_name[8] = {};

    void SetUp() override
    {
        ReportPageTest::SetUp();
        standings_league = new LEAGUE();
        // The teams, the games and write_page repeat this id, so they have to change together.
        standings_league->league_id = 2;
        standings_league->name = "Standings League";
        standings_league->abbr = "STL";
        standings_league->season_year = 2011;
        standings_league->rules_schedule_games_per_team = 162;
        database->world->leagues.add(standings_league);
        database->clear_league_cache();

        // Eastern: North has a clear leader who has clinched; South has two leaders
        // level and a team that has not played. Western: one division of two teams.
        const struct
        {
            // Some runs are zero to reach the edges of the expected record: Boston scored none,
            // Camden allowed none and Fresno has neither, which would make a plain ratio 0/0.
            const char* name;
            int16_t w, l;
            int32_t scored, allowed;
            int16_t streak;
        } records[] = {
            {"Albany", 100, 40, 700, 500, 4},  {"Boston", 70, 70, 0, 560, -2},  {"Camden", 60, 80, 550, 0, 0},
            {"Dayton", 80, 60, 640, 600, 1},   {"Easton", 80, 60, 600, 640, -1}, {"Fresno", 0, 0, 0, 0, 0},
            {"Gilroy", 10, 5, 70, 50, 3},      {"Helena", 5, 10, 50, 70, -3},
        };
        for (int32_t i = 0; i < 8; ++i)
        {
            TEAM* team = new TEAM(records[i].name, "ABR", "Birds");
            database->add_team(team, false);
            team->league_id = 2;
            team->record.w = records[i].w;
            team->record.l = records[i].l;
            team->record.g = static_cast<int16_t>(records[i].w + records[i].l);
            // Fresno has no games, so the division is skipped and its percentage is 0. Albany's is
            // 100 / 140, shown as .714.
            team->record.pct = team->record.g ? static_cast<double>(team->record.w) / team->record.g : 0.0;
            team->record.streak = records[i].streak;
            team->batting_stats.r = records[i].scored;
            team->pitching_stats[0].r = records[i].allowed;
            by_name[i] = team;
        }
        // Easton is listed before Dayton, so the order by name expected on the page can't come
        // from the order of adding.
        add_sub_league("Eastern", "EL", {{"North", {0, 1, 2}}, {"South", {4, 3, 5}}});
        add_sub_league("Western", "WL", {{"Only", {6, 7}}});

        // Four played games of Albany: home and away, one in ten innings, two by one run.
        const struct
        {
            // For Albany these give 2-0 at home, 1-1 away, 1-0 in extra innings, 2-1 in one-run
            // games and 3-1 in all. They are independent of the season records above, which are
            // set directly.
            int32_t home, away;
            uint8_t home_runs, away_runs, innings;
        } games[] = {{0, 1, 5, 4, 10}, {2, 0, 3, 2, 9}, {0, 2, 6, 1, 9}, {1, 0, 2, 3, 9}};
        for (const auto& g : games)
        {
            auto* scheduled_game = new SCHEDULED_GAME();
            scheduled_game->league_id = 2;
            scheduled_game->home_team = by_name[g.home]->team_id;
            scheduled_game->away_team = by_name[g.away]->team_id;
            // runs1 holds the home team's runs and runs0 the away team's.
            scheduled_game->runs1 = g.home_runs;
            scheduled_game->runs0 = g.away_runs;
            scheduled_game->innings = g.innings;
            scheduled_game->played = 1;
            database->world->scheduled_games.add(scheduled_game);
            // Read after the add, so the count includes this game and each game gets its own
            // number.
            scheduled_game->game_id = database->world->scheduled_games.count;
        }
    }

    // The numbers in divisions are indexes into by_name, not team ids, so by_name must be filled
    // before the call.
    void add_sub_league(const char* name, const char* abbr,
                        std::initializer_list<std::pair<const char*, std::initializer_list<int32_t>>> divisions)
    {
        auto* sub_league = new SUB_LEAGUE();
        sub_league->name = name;
        sub_league->abbr = abbr;
        for (const auto& [division_name, members] : divisions)
        {
            auto* division = new DIVISION();
            division->name = division_name;
            for (int32_t index : members)
                division->add_team_id(by_name[index]->team_id);
            sub_league->divisions.add(division);
        }
        standings_league->sub_leagues.add(sub_league);
    }

    // A wrong file name is reported with EXPECT because an ASSERT can't be used in a function that
    // returns a value.
    std::string write_page()
    {
        EXPECT_STREQ(make_league_standings_page(2).c_str(), "league_2_standings.html");
        return read_page(OPEN_GAME_FOLDER_HTML_LEAGUES, "league_2_standings.html");
    }

    // Returns the text from the team's name to the end of its row, or an empty string when there
    // is none. A team can stand in both a division table and a wild card table, so from tells
    // where to start looking.
    static std::string line_of(const std::string& page, const char* team, size_t from = 0)
    {
        const size_t at = page.find(std::string(team) + " Birds</a>", from);
        if (at == std::string::npos)
            return std::string();
        return page.substr(at, page.find("</tr>", at) - at);
    }
};

TEST_F(StandingsPageTest, WithWildCardsMatchesItsGoldenPage)
{
    // One wild card is enough to bring in the race tables; the next test leaves the number alone
    // and expects none.
    standings_league->playoffs.num_wild_cards = 1;
    const std::string page = write_page();
    report_page_fixture::expect_golden(page, "standings_wild_cards.html");

    EXPECT_NE(page.find("<h2>Eastern  Standings</h2>"), std::string::npos);
    EXPECT_NE(page.find("<h3>EL  Wild Card</h3>"), std::string::npos);
    EXPECT_NE(page.find("<h3>WL  Wild Card</h3>"), std::string::npos);
    // The expected record of 91-49 comes from 700 runs scored and 500 allowed over 140 games, and
    // the 9 after it is 100 real wins less 91. The four cells after that are the home, away,
    // extra-inning and one-run records.
    EXPECT_EQ(line_of(page, "Albany"),
              "Albany Birds</a></td><td>100</td><td>40</td><td>.714</td><td>-</td><td>91-49</td><td>9</td>"
              "<td>2-0</td><td>1-1</td><td>1-0</td><td>2-1</td><td>Clinched</td><td>W4</td><td>3-1</td>");
    // Games behind is the mean of the gaps in wins and losses: (100 - 70 + 70 - 40) / 2 = 30. With
    // no runs scored all 140 expected results are losses, so the difference is 70 - 0.
    EXPECT_EQ(line_of(page, "Boston"),
              "Boston Birds</a></td><td>70</td><td>70</td><td>.500</td><td>30.0</td><td>0-140</td><td>70</td>"
              "<td>0-1</td><td>0-1</td><td>0-1</td><td>0-2</td><td> </td><td>L2</td><td>0-2</td>");
    // No runs allowed makes all 140 expected results wins, and 60 - 140 gives -80.
    EXPECT_NE(line_of(page, "Camden").find("<td>140-0</td><td>-80</td>"), std::string::npos);
    // A team without games or runs must still get plain zeros in its row.
    EXPECT_NE(line_of(page, "Fresno").find("<td>.000</td>"), std::string::npos);
    EXPECT_NE(line_of(page, "Fresno").find("<td>0-0</td><td>0</td>"), std::string::npos);
    // The two leaders level in the South both show "-", ordered by name, and both race
    // for the wild card; the sole leader of the North does not.
    const size_t south = page.find("<h3>South</h3>");
    // The searches below start here, so rows in the division tables further up are not counted as
    // part of the race.
    const size_t wild_card = page.find("<h3>EL  Wild Card</h3>");
    EXPECT_LT(page.find("Dayton Birds", south), page.find("Easton Birds", south));
    EXPECT_NE(line_of(page, "Dayton", south).find("<td>-</td>"), std::string::npos);
    EXPECT_NE(line_of(page, "Easton", south).find("<td>-</td>"), std::string::npos);
    // An empty string means that Albany has no row from this heading to the end of the page.
    EXPECT_EQ(line_of(page, "Albany", wild_card), "");
    EXPECT_NE(line_of(page, "Dayton", wild_card), "");
    EXPECT_NE(line_of(page, "Easton", wild_card), "");
    // The lines alternate from "1" in every table.
    EXPECT_NE(page.find("<tr class=\"line1\"><td class=\"l\"><a href=\"../teams/team_" +
                        std::to_string(by_name[3]->team_id) + ".html\">Dayton"),
              std::string::npos);
    // The race's values were the page's to show only: the clubs keep their division
    // standings, which the manager's home boxes show as they stand.
    EXPECT_DOUBLE_EQ(by_name[1]->record.gb, 30.0);
    EXPECT_EQ(by_name[0]->record.pos, 1);
}

TEST_F(StandingsPageTest, WithoutWildCardsMatchesItsGoldenPage)
{
    const std::string page = write_page();
    report_page_fixture::expect_golden(page, "standings_no_wild_cards.html");
    EXPECT_EQ(page.find("Wild Card"), std::string::npos);
    // The same values as with wild cards, so the stored standings don't depend on whether a race
    // is shown.
    EXPECT_DOUBLE_EQ(by_name[1]->record.gb, 30.0);
    EXPECT_EQ(by_name[0]->record.pos, 1);
}

TEST_F(StandingsPageTest, UnknownLeagueWritesNothing)
{
    // The file name is returned even for an unknown league, so it doesn't prove that a page was
    // written; the empty read below shows that none was.
    EXPECT_STREQ(make_league_standings_page(99).c_str(), "league_99_standings.html");
    EXPECT_EQ(read_page(OPEN_GAME_FOLDER_HTML_LEAGUES, "league_99_standings.html"), "");
    // Starts with text in it, so the empty result shows that the tables are cleared and not merely
    // left alone.
    KWEL_STRING tables("old");
    make_league_standings_tables(99, tables);
    EXPECT_STREQ(tables.c_str(), "");
}

TEST_F(StandingsPageTest, HostileTeamAndLeagueNamesAreEscaped)
{
    // Both names are changed after SetUp, so the page has to take them from the objects when it is
    // written.
    by_name[0]->name = "<img src=x>";
    standings_league->name = "A & B \"League\"";
    const std::string page = write_page();
    EXPECT_EQ(page.find("<img src=x>"), std::string::npos);
    // Angle brackets become the numeric forms of codes 60 and 62, while the ampersand and the
    // quotes below get named ones.
    EXPECT_NE(page.find("&#060;img src=x&#062; Birds</a>"), std::string::npos);
    EXPECT_NE(page.find("A &amp; B &quot;League&quot;"), std::string::npos);
}
} // namespace standings_page_test
