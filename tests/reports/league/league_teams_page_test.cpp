/*
 * Checks the league's teams page, which lists the teams of a division in standings order, and its
 * history page. The tests give the teams win and loss records, write the pages and compare where
 * the names stand in the text. File names, the choice of schedule month and names full of markup
 * are covered as well.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "model/world/world.h"
#include "reports/league/league_teams_page.h"
#include "tests/reports/league/league_pages_fixture.h"

namespace league_teams_page_test
{
class LeagueTeamsPageTest : public league_pages_fixture::LeaguePagesTest
{
  protected:
    // Creates a team with the given record and enters it in the database and then in the fixture's
    // division. Percentage and games behind are not set here.
    TEAM* add_team_to_division(const char* name, const char* nickname, int16_t w, int16_t l)
    {
        TEAM* team = new TEAM(name, "ABR", nickname);
        database->add_team(team, false);
        team->league_id = 1;
        team->record.w = w;
        team->record.l = l;
        // The sum of two int16_t values is an int, so it is cast back explicitly.
        team->record.g = static_cast<int16_t>(w + l);
        division->add_team_id(team->team_id);
        return team;
    }
    static int32_t count_of(const std::string& text, const std::string& part)
    {
        int32_t n = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
            ++n;
        return n;
    }
};

// Five teams make a line of three and one of two; the leader first, equal games behind
// by name; games behind are recomputed, whatever the stored values hold.
TEST_F(LeagueTeamsPageTest, DivisionsInStandingsOrderThreeALine)
{
    // The stored games behind, 9.0 here and 7.0 for Home, are misleading on purpose. Computed from
    // wins and losses, Home at 14-6 leads, Camden at 12-8 is ((14 - 12) + (8 - 6)) / 2 = 2 behind,
    // and the two teams at 10-10 are 4 behind.
    teams[0]->record = TEAM_RECORD{20, 10, 10, 0, 0.5, 9.0, 0, 0};
    teams[1]->record = TEAM_RECORD{20, 14, 6, 0, 0.7, 7.0, 0, 0};
    add_team_to_division("Camden", "", 12, 8);
    add_team_to_division("Albany", "Owls", 10, 10);
    // An id without a team in the database. It must leave no link on the page and not disturb the
    // other teams.
    division->add_team_id(999);
    EXPECT_STREQ(make_league_teams_page(1, 0).c_str(), "league_1_teams.html");
    const std::string page = league_page("league_1_teams.html");
    expect_clean_page(page);
    EXPECT_EQ(count_of(page, "<tr><td width=\"33%\">"), 2);
    EXPECT_NE(page.find("<td width=\"33%\"></td></tr>"), std::string::npos)
        << "the second line's third place";
    const size_t home = page.find(">Home Home</a>");
    const size_t camden = page.find(">Camden </a>");
    const size_t albany = page.find(">Albany Owls</a>");
    const size_t away = page.find(">Away Away</a>");
    ASSERT_NE(camden, std::string::npos) << "a blank after a name without nickname";
    EXPECT_LT(home, camden);
    EXPECT_LT(camden, albany);
    EXPECT_LT(albany, away) << "Albany and Away stand four games behind: by name";
    EXPECT_EQ(page.find("team_999"), std::string::npos);
    EXPECT_NE(page.find("_schedule_6.html"), std::string::npos) << "month 0 is the world's June";
    // One such image for each of the four teams that exist; the unknown id adds none.
    EXPECT_EQ(count_of(page, "<img src=\"../images/pixel.gif\""), 4);
    // A month other than 0 is used as given. The call writes the same file again, so the page is
    // read anew.
    make_league_teams_page(1, 9);
    EXPECT_NE(league_page("league_1_teams.html").find("_schedule_9.html"), std::string::npos);
}

TEST_F(LeagueTeamsPageTest, TheHistoryPageAndUnknownLeagues)
{
    EXPECT_STREQ(make_league_history_page(1).c_str(), "league_1_history.html");
    const std::string page = league_page("league_1_history.html");
    expect_clean_page(page);
    EXPECT_NE(page.find("<h1>League History Page for Fixture League</h1>"), std::string::npos);
    // Both makers run while the list is built, before the first check. They return the names the
    // files would have, and neither file may exist.
    for (auto name : {make_league_history_page(4), make_league_teams_page(4, 0)})
        EXPECT_FALSE(
            std::filesystem::exists(folder_path(OPEN_GAME_FOLDER_HTML_LEAGUES) + "/" + name.c_str()));
    EXPECT_STREQ(make_league_history_page(4).c_str(), "league_4_history.html");
}

TEST_F(LeagueTeamsPageTest, APlayedLeagueWithHostileNames)
{
    give_hostile_names();
    play_games(2);
    make_league_teams_page(1, 0);
    make_league_history_page(1);
    const std::string page = league_page("league_1_teams.html");
    expect_clean_page(page);
    // The history page has only this check and no stored copy to compare with.
    expect_clean_page(league_page("league_1_history.html"));
    EXPECT_NE(strict_html::read(page).text.find("[%TITLE] <b>"), std::string::npos);
    report_page_fixture::expect_golden(page, "league_teams_played_hostile.html");
}
} // namespace league_teams_page_test
