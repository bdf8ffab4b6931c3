/*
 * Tests a league's power rankings page with four teams of known scores, and the ranks that the
 * page maker can store in the teams. The fixture builds the league, its records and a row of
 * played games; a test then writes the page, picks out one team's table row and compares its text.
 * Ranks stored by one call are what the next call prints as the old rank, with a mark for the
 * movement, so the order of the calls matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "model/teams/team.h"
#include "model/world/division.h"
#include "model/world/league.h"
#include "model/world/scheduled_game.h"
#include "model/world/sub_league.h"
#include "reports/league/league_report_hooks_impl.h"
#include "reports/league/team_power_rankings_page.h"
#include "tests/reports/report_page_fixture.h"

namespace team_power_rankings_page_test
{
constexpr const char* PAGE_NAME = "league_2_team_power_rankings_page.html";

class TeamPowerRankingsPageTest : public report_page_fixture::ReportPageTest
{
  protected:
    LEAGUE* power_league = nullptr;
    TEAM* teams[4] = {};

    void SetUp() override
    {
        ReportPageTest::SetUp();
        power_league = new LEAGUE();
        power_league->league_id = 2;
        power_league->name = "Power League";
        power_league->abbr = "PWL";
        power_league->season_year = 2011;
        database->world->leagues.add(power_league);
        database->clear_league_cache();

        // Scores: Albany 180 x .600 + 3 + (7 - 3) = 115; Boston 90 - 2 + (3 - 7) = 84;
        // Camden has not played (0); Dayton won all ten without allowing a run (180).
        const struct
        {
            const char* name;
            int16_t w, l;
            int32_t scored, allowed;
            int16_t streak;
        } records[] = {
            {"Albany", 60, 40, 700, 500, 3},
            {"Boston", 50, 50, 450, 450, -2},
            {"Camden", 0, 0, 0, 0, 0},
            {"Dayton", 10, 0, 50, 0, 0},
        };
        auto* sub_league = new SUB_LEAGUE();
        sub_league->name = "Only";
        auto* division = new DIVISION();
        division->name = "Only";
        for (int32_t i = 0; i < 4; ++i)
        {
            TEAM* team = new TEAM(records[i].name, "ABR", "Birds");
            database->add_team(team, false);
            team->league_id = 2;
            team->record.w = records[i].w;
            team->record.l = records[i].l;
            team->record.g = static_cast<int16_t>(records[i].w + records[i].l);
            // A team without a game gets 0.0 and not a division by zero; Camden goes this way,
            // while Albany gets 60 / 100 = 0.6.
            team->record.pct = team->record.g ? static_cast<double>(team->record.w) / team->record.g : 0.0;
            team->record.streak = records[i].streak;
            team->batting_stats.r = records[i].scored;
            // One digit more than the page shows, so rounding is tested too: 0.2654 gives .265
            // and, below, 3.456 gives 3.46.
            team->batting_stats.avg = 0.2654;
            team->pitching_stats[0].r = records[i].allowed;
            team->pitching_stats[0].era = 3.456;
            division->add_team_id(team->team_id);
            teams[i] = team;
        }
        sub_league->divisions.add(division);
        power_league->sub_leagues.add(sub_league);

        // Albany against Boston: two old losses, then 7 wins and 3 losses, the last ten.
        const bool albany_wins[] = {false, false, true, true, false, true,
                                    true,  false, true, true, false, true};
        for (bool win : albany_wins)
        {
            auto* game = new SCHEDULED_GAME();
            game->league_id = 2;
            // Albany is at home in each game, so runs1, the home side's runs, is 5 when it wins.
            // The same games count the other way for Boston, whose last ten are 3-7.
            game->home_team = teams[0]->team_id;
            game->away_team = teams[1]->team_id;
            game->runs1 = win ? 5 : 2;
            game->runs0 = win ? 2 : 5;
            game->innings = 9;
            game->played = 1;
            database->world->scheduled_games.add(game);
            game->game_id = database->world->scheduled_games.count;
        }
    }

    std::string write_page(int32_t store_ranks)
    {
        EXPECT_STREQ(make_league_team_power_rankings_page(2, store_ranks).c_str(), PAGE_NAME);
        return read_page(OPEN_GAME_FOLDER_HTML_LEAGUES, PAGE_NAME);
    }

    // Finds the row by the name at the end of its link, goes back to the row's start and returns
    // it without the closing tag. A name that is not on the page gives an empty string.
    static std::string line_of(const std::string& page, const TEAM* team)
    {
        const size_t at = page.find(std::string(team->name.c_str()) + "</a>");
        if (at == std::string::npos)
            return std::string();
        const size_t start = page.rfind("<tr", at);
        return page.substr(start, page.find("</tr>", at) - start);
    }
};

TEST_F(TeamPowerRankingsPageTest, OrdersByPowerScoreAndShowsEachValue)
{
    const std::string page = write_page(0);
    EXPECT_NE(page.find("Team Power Rankings"), std::string::npos);
    const std::string dayton = line_of(page, teams[3]);
    const std::string albany = line_of(page, teams[0]);
    const std::string boston = line_of(page, teams[1]);
    const std::string camden = line_of(page, teams[2]);
    ASSERT_FALSE(albany.empty());
    // The scores are 180, 115, 84 and 0: Dayton's ten wins outrank Albany's sixty because the
    // score goes by percentage.
    EXPECT_LT(page.find(dayton), page.find(albany));
    EXPECT_LT(page.find(albany), page.find(boston));
    EXPECT_LT(page.find(boston), page.find(camden));
    // The last two cells come from the runs: 700 scored and 500 allowed stand for a 65-35 record,
    // and 60 wins less 65 gives -5. The dash in the brackets means that no rank is stored yet.
    EXPECT_EQ(albany, "<tr class=\"\"><td>2nd  (-)</td><td> </td><td class=\"l\"><a href=\"../teams/team_" +
                          std::to_string(teams[0]->team_id) +
                          ".html\">Albany</a></td><td>115</td><td>60-40</td><td>.600</td><td>.265</td>"
                          "<td>3.46</td><td>65-35</td><td>-5</td>");
    EXPECT_NE(dayton.find("<tr class=\"g\"><td>1st  (-)</td>"), std::string::npos) << dayton;
    EXPECT_NE(dayton.find("<td>180</td><td>10-0</td><td>1.000</td>"), std::string::npos) << dayton;
    EXPECT_NE(dayton.find("<td>10-0</td><td>0</td>"), std::string::npos) << dayton;
    EXPECT_NE(boston.find("<td>84</td>"), std::string::npos) << boston;
    EXPECT_NE(camden.find("<td>4th  (-)</td>"), std::string::npos) << camden;
    EXPECT_NE(camden.find("<td>0</td><td>0-0</td><td>.000</td>"), std::string::npos) << camden;
    EXPECT_NE(camden.find("<td>0-0</td><td>0</td>"), std::string::npos) << camden;
    // the whole page, also read by the in-game browser's reference check
    report_page_fixture::expect_golden(page, "team_power_rankings.html");
}

TEST_F(TeamPowerRankingsPageTest, ShowsTheStoredRankAndItsMovement)
{
    // Boston climbs from 5 to 3, Albany stays at 2 and Camden falls from 1 to 4, three places and
    // so a double mark. Dayton's stored rank is left at 0, which shows as a dash with no mark.
    teams[1]->last_power_rank = 5;
    teams[0]->last_power_rank = 2;
    teams[2]->last_power_rank = 1;
    const std::string page = write_page(0);
    EXPECT_NE(line_of(page, teams[1]).find("<td>3rd  (5th)</td><td>+</td>"), std::string::npos);
    EXPECT_NE(line_of(page, teams[0]).find("<td>2nd  (2nd)</td><td>o</td>"), std::string::npos);
    EXPECT_NE(line_of(page, teams[2]).find("<td>4th  (1st)</td><td>--</td>"), std::string::npos);
    EXPECT_NE(line_of(page, teams[3]).find("<td>1st  (-)</td><td> </td>"), std::string::npos);
}

TEST(TeamPowerRankingsTendency, MarksTheMovementFromTheStoredRank)
{
    // One or two places give a single sign and three or more a double one: 6 to 4 is +, 7 to 4 is
    // ++. A smaller rank is better, so plus means that the number went down. A stored 0 means no
    // rank yet and gives a blank.
    const struct
    {
        int32_t stored, now;
        const char* mark;
    } cases[] = {{0, 4, " "},  {4, 4, "o"}, {5, 4, "+"}, {6, 4, "+"},  {7, 4, "++"},
                 {9, 1, "++"}, {3, 4, "-"}, {2, 4, "-"}, {1, 4, "--"}, {1, 9, "--"}};
    for (const auto& c : cases)
        EXPECT_STREQ(get_power_rank_tendency(c.stored, c.now), c.mark) << c.stored << " -> " << c.now;
}

TEST_F(TeamPowerRankingsPageTest, StoresRanksOnlyWhenAsked)
{
    teams[1]->last_power_rank = 7;
    write_page(0);
    EXPECT_EQ(teams[0]->last_power_rank, 0);
    EXPECT_EQ(teams[1]->last_power_rank, 7);
    EXPECT_EQ(teams[3]->last_power_rank, 0);

    write_page(1);
    EXPECT_EQ(teams[3]->last_power_rank, 1);
    EXPECT_EQ(teams[0]->last_power_rank, 2);
    EXPECT_EQ(teams[1]->last_power_rank, 3);
    EXPECT_EQ(teams[2]->last_power_rank, 4);

    // The stored run showed last week's ranks; a second run right after shows no movement.
    const std::string page = write_page(1);
    // The call before had stored the same order, so every team now meets its own rank.
    for (const TEAM* team : teams)
        EXPECT_NE(line_of(page, team).find("</td><td>o</td>"), std::string::npos) << team->name.c_str();
}

TEST_F(TeamPowerRankingsPageTest, UnknownLeagueWritesNothingAndKeepsRanks)
{
    teams[0]->last_power_rank = 3;
    // The file name is returned even for a league that does not exist; the missing file and the
    // untouched rank are what show that nothing was done, although storing was asked for.
    EXPECT_STREQ(make_league_team_power_rankings_page(99, 1).c_str(),
                 "league_99_team_power_rankings_page.html");
    EXPECT_FALSE(std::filesystem::exists(folder_path(OPEN_GAME_FOLDER_HTML_LEAGUES) +
                                         "/league_99_team_power_rankings_page.html"));
    EXPECT_EQ(teams[0]->last_power_rank, 3);
}
TEST_F(TeamPowerRankingsPageTest, StoresRanksEvenWhenThePageCannotBeWritten)
{
    // A folder where the page file should go: the open fails whoever runs the test.
    const std::string target = folder_path(OPEN_GAME_FOLDER_HTML_LEAGUES) + "/" + PAGE_NAME;
    // With an entry inside, the folder cannot be taken away by a plain file removal either, so the
    // name stays blocked.
    std::filesystem::create_directories(target + "/blocked");
    teams[1]->last_power_rank = 7;
    make_league_team_power_rankings_page(2, 0);
    EXPECT_EQ(teams[0]->last_power_rank, 0);
    EXPECT_EQ(teams[1]->last_power_rank, 7);
    // Storing does not depend on the page: the ranks are set though the file cannot be opened.
    make_league_team_power_rankings_page(2, 1);
    EXPECT_TRUE(std::filesystem::is_directory(target));
    EXPECT_EQ(teams[3]->last_power_rank, 1);
    EXPECT_EQ(teams[0]->last_power_rank, 2);
    EXPECT_EQ(teams[1]->last_power_rank, 3);
    EXPECT_EQ(teams[2]->last_power_rank, 4);
}

TEST_F(TeamPowerRankingsPageTest, EqualScoresRankByTeamIdWhateverTheLeagueOrder)
{
    // Dayton made level with Camden: neither has a game, a streak or a last ten.
    teams[3]->record = teams[2]->record;
    auto* division = static_cast<DIVISION*>(
        static_cast<SUB_LEAGUE*>(power_league->sub_leagues.items[0])->divisions.items[0]);
    // Two passes, as a tie broken by list order would give 3 and 4 on the first and swapped ranks
    // on the second.
    for (int pass = 0; pass < 2; ++pass)
    {
        write_page(1);
        // The ranks expected below rest on Camden having the lower id.
        ASSERT_LT(teams[2]->team_id, teams[3]->team_id);
        EXPECT_EQ(teams[2]->last_power_rank, 3) << "pass " << pass;
        EXPECT_EQ(teams[3]->last_power_rank, 4) << "pass " << pass;
        // the league's own order reversed for the second pass
        std::reverse(division->teams.items, division->teams.items + division->teams.count);
        database->clear_league_cache();
    }
}

TEST_F(TeamPowerRankingsPageTest, TheSeasonHookWritesThePageAndStoresRanks)
{
    // The hooks are shared state outside the fixture, so they are taken out again right after the
    // call and do not reach other tests.
    install_report_league_page_hooks(true);
    league_report_hooks().make_league_team_power_rankings_page(2, true);
    install_report_league_page_hooks(false);
    EXPECT_TRUE(std::filesystem::exists(folder_path(OPEN_GAME_FOLDER_HTML_LEAGUES) + "/" + PAGE_NAME));
    EXPECT_EQ(teams[0]->last_power_rank, 2);
}
} // namespace team_power_rankings_page_test
