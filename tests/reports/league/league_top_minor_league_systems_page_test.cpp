/*
 * Checks the page that ranks a league's teams by the points of their minor league prospects. The
 * points per place are tested alone first; the page tests then give players places in the yearly
 * ranking, or turn on the dynamic ranking, and read each team's row out of the HTML. Places must
 * be set before the page is made.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "model/world/world.h"
#include "reports/league/league_top_minor_league_systems_page.h"
#include "tests/reports/league/league_pages_fixture.h"

namespace league_top_minor_league_systems_page_test
{
TEST(MinorLeagueSystemPoints, ByPlace)
{
    const struct
    {
        // The cases stand on both sides of the steps: 51 falls to 45 after place 3, 45 to 40 after
        // place 5, 39 to 34 after place 10 and 13 to 11 after place 50. Places outside 1 to 100
        // give 0.
        int32_t place, points;
    } cases[] = {{1, 51},  {3, 51},  {4, 45},  {5, 45},  {6, 40},  {10, 39},
                 {11, 34}, {50, 13}, {51, 11}, {100, 1}, {101, 0}, {0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(get_minor_league_system_points(c.place), c.points) << c.place;
    // The sum guards the places the table leaves out: a change to one of them alone moves the
    // total.
    int32_t total = 0;
    for (int32_t place = 1; place <= 100; ++place)
        total += get_minor_league_system_points(place);
    EXPECT_EQ(total, 1605);
}

class LeagueTopMinorLeagueSystemsPageTest : public league_pages_fixture::LeaguePagesTest
{
  protected:
    // Every player of the fixture a prospect of the yearly ranking, in the order given.
    void rank(const std::vector<PLAYER*>& order)
    {
        uint16_t place = 0;
        for (PLAYER* player : order)
        {
            player->age = 21;
            // Counted up before it is stored, so the first player gets place 1; 0 would earn no
            // points.
            player->prospect_rank = ++place;
        }
    }
    std::string write_page()
    {
        EXPECT_STREQ(make_league_top_minor_league_systems_page(1).c_str(),
                     "league_1_top_minor_league_systems.html");
        return league_page("league_1_top_minor_league_systems.html");
    }
    static std::string line_of(const std::string& page, const TEAM* team)
    {
        // The closing ".html" keeps team 1 from matching team 10. The team must have a link on the
        // page for the row to be found.
        const size_t at = page.find("team_" + std::to_string(team->team_id) + ".html\">");
        const size_t start = page.rfind("<tr", at);
        return page.substr(start, page.find("</tr>", at) - start);
    }
};

// Places 1, 4 and 100 give 51 + 45 + 1; place 101 nothing; five prospects shown at most.
TEST_F(LeagueTopMinorLeagueSystemsPageTest, PointsAndTheBestFive)
{
    std::vector<PLAYER*> order;
    for (int32_t i = 0; i < 101; ++i)
    {
        PLAYER* player = add_player(teams[0], 5);
        order.push_back(player);
    }
    // the home team's prospects at places 1, 4 and 100, and one at 101
    order[0] = hitter(1, 0);
    order[3] = hitter(1, 1);
    order[99] = hitter(1, 2);
    order[100] = hitter(1, 3);
    rank(order);
    PLAYER* served = hitter(1, 4);
    served->age = 20;
    // He shares place 2 with a visitor. If his service did not rule him out, the home total would
    // exceed 97 and his link would show in the row.
    served->prospect_rank = 2;
    served->mlb_service_years = 1; // left out: the visitors' players move up
    const std::string page = write_page();
    expect_clean_page(page);
    const std::string home = line_of(page, teams[1]);
    EXPECT_NE(home.find("<td>2nd</td>"), std::string::npos) << home;
    EXPECT_NE(home.find("<td>97</td>"), std::string::npos) << home;
    EXPECT_NE(home.find("(1st)"), std::string::npos);
    EXPECT_NE(home.find("(4th)"), std::string::npos);
    EXPECT_NE(home.find("(100th)"), std::string::npos);
    // Three prospects leave room for two more, so place 101 is missing for want of points and not
    // because of the limit of five.
    EXPECT_EQ(home.find("(101st)"), std::string::npos);
    EXPECT_EQ(home.find("player_" + std::to_string(served->id)), std::string::npos);
    const std::string away = line_of(page, teams[0]);
    EXPECT_NE(away.find("<tr class=\"g\"><td>1st</td>"), std::string::npos) << away;
    EXPECT_EQ(std::count(away.begin(), away.end(), ','), 4) << "five prospects, four separators";
    EXPECT_NE(away.find("(2nd)"), std::string::npos);
    // The visitors' best five are places 2, 3, 5, 6 and 7, since 4 belongs to the home team.
    EXPECT_NE(away.find("(7th)"), std::string::npos);
    EXPECT_EQ(away.find("(8th)"), std::string::npos) << "the sixth is not shown";
    EXPECT_NE(page.find("<span class=\"title\">Top Minor League Systems</span>"), std::string::npos);
    EXPECT_NE(page.find("<table class=\"block\" width=\"100%\"><tr><td></td></tr></table>"),
              std::string::npos)
        << "the standings block is empty";
}

TEST_F(LeagueTopMinorLeagueSystemsPageTest, EveryTeamHasALineAndUnknownLeagues)
{
    // Nobody has been ranked here, and still both teams get a row, with 0 points and an empty
    // prospect cell.
    const std::string page = write_page();
    EXPECT_NE(line_of(page, teams[0]).find("<td>0</td><td></td>"), std::string::npos);
    EXPECT_NE(line_of(page, teams[1]).find("<td>0</td><td></td>"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(folder_path(OPEN_GAME_FOLDER_HTML_LEAGUES) + "/" +
                                         make_league_top_minor_league_systems_page(4).c_str()));
}

TEST_F(LeagueTopMinorLeagueSystemsPageTest, DynamicRankingWithHostileNames)
{
    give_hostile_names();
    play_games(1);
    // No places are handed out by this test; the "(1st)" below has to come from the ranking this
    // flag turns on. The hitters are made 22 to be young enough for it.
    database->world->dynamic_top_prospects = 1;
    for (int32_t side = 0; side < 2; ++side)
        for (PLAYER* player : hitters[side])
            player->age = 22;
    const std::string page = write_page();
    expect_clean_page(page);
    EXPECT_NE(strict_html::read(page).text.find("(1st)"), std::string::npos);
    report_page_fixture::expect_golden(page, "league_top_minor_league_systems_played_hostile.html");
}
} // namespace league_top_minor_league_systems_page_test
