/*
 * Checks the page that shows, in one box per team, the team's record against each opponent it has
 * met. The tests put finished games into the world's schedule with add_result, or play real ones,
 * and then call make_league_team_vs_team. One result must appear twice, as a win in one box and a
 * loss in the other. Order of the boxes, choice of games and row shading are read from the
 * positions and classes in the page text.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "model/world/world.h"
#include "reports/league/league_team_vs_team_page.h"
#include "tests/reports/league/league_pages_fixture.h"

namespace league_team_vs_team_page_test
{
class LeagueTeamVsTeamPageTest : public league_pages_fixture::LeaguePagesTest
{
  protected:
    // Adds a finished game to the schedule of league 1. All games share one date and differ only
    // in teams, runs and type; the default type 0 is a regular-season game.
    void add_result(const TEAM* away, const TEAM* home, int away_runs, int home_runs, int16_t type = 0)
    {
        auto* game = new SCHEDULED_GAME();
        game->league_id = 1;
        game->away_team = away->team_id;
        game->home_team = home->team_id;
        game->day = 1;
        game->month = 6;
        game->year = 2011;
        game->game_type = type;
        game->played = 1;
        game->innings = 9;
        // runs0 belongs to the away team and runs1 to the home team. Both are stored in eight
        // bits, so a test should stay within 0 to 255.
        game->runs0 = static_cast<uint8_t>(away_runs);
        game->runs1 = static_cast<uint8_t>(home_runs);
        database->world->scheduled_games.add(game);
        // The id is the count after adding, so ids follow the position in the list and start at 1.
        game->game_id = database->world->scheduled_games.count;
        // Comes last, when the game has its teams, result and id.
        database->world->note_schedule_changed();
    }
    static int32_t count_of(const std::string& text, const std::string& part)
    {
        int32_t n = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
            ++n;
        return n;
    }
};

// Seven teams in boxes of three a line, by name (two of one name by id); only
// regular-season games count; the shading runs on across the boxes.
TEST_F(LeagueTeamVsTeamPageTest, BoxesRecordsAndShading)
{
    TEAM* more[5];
    // Camden is added before the two Bostons, so the order of adding differs from the order by
    // name that the page must show.
    const char* names[] = {"Camden", "Boston", "Boston", "Dayton", "Erie"};
    for (int32_t i = 0; i < 5; ++i)
    {
        more[i] = new TEAM(names[i], "ABR", "Birds");
        database->add_team(more[i], false);
        more[i]->league_id = 1;
        division->add_team_id(more[i]->team_id);
    }
    // Away wins 5-3 and loses 1-3 and 2-3: 1-2 in its own box, and the reverse for Home.
    add_result(teams[0], teams[1], 5, 3);
    add_result(teams[0], teams[1], 1, 3);
    add_result(teams[0], teams[1], 2, 3);
    add_result(teams[0], more[0], 7, 3);
    // If it counted, Away would stand 2-0 against Camden instead of 1-0.
    add_result(teams[0], more[0], 7, 3, 3); // a playoff game does not count
    // If it counted, Away's box would gain a line for Dayton, which is checked for below.
    add_result(teams[0], more[3], 1, 2, 1); // nor an exhibition
    EXPECT_STREQ(make_league_team_vs_team(1).c_str(), "league_1_team_vs_team.html");
    const std::string page = league_page("league_1_team_vs_team.html");
    expect_clean_page(page);
    EXPECT_NE(page.find("<h1>Team vs Team Standings</h1>"), std::string::npos);
    EXPECT_EQ(count_of(page, "<tr><td width=\"33%\">"), 3) << "3, 3 and 1 boxes";
    EXPECT_NE(page.find("<td width=\"33%\"></td><td width=\"33%\"></td></tr>"), std::string::npos);
    // Away, Boston (lower id), Boston, Camden, Dayton, Erie, Home
    const size_t away =
        page.find("<td class=\"boxtitle\" colspan=\"2\"><a href=\"../teams/team_1.html\">Away Away");
    // In a box title the cell and the row close right after the link, while an opponent's line
    // goes on with the record cell. The ending therefore picks the title.
    const size_t boston1 =
        page.find("team_" + std::to_string(more[1]->team_id) + ".html\">Boston Birds</a></td></tr>");
    const size_t boston2 =
        page.find("team_" + std::to_string(more[2]->team_id) + ".html\">Boston Birds</a></td></tr>");
    const size_t home_box =
        page.find("<td class=\"boxtitle\" colspan=\"2\"><a href=\"../teams/team_2.html\">Home Home");
    // Must hold before the box is cut out: substr throws when its start lies beyond the text.
    ASSERT_NE(away, std::string::npos);
    EXPECT_LT(away, boston1);
    EXPECT_LT(boston1, boston2);
    EXPECT_LT(boston2, home_box);
    const std::string away_box = page.substr(away, page.find("</table>", away) - away);
    EXPECT_NE(away_box.find("<tr class=\"lineg\"><td class=\"l\"><a href=\"../teams/team_" +
                            std::to_string(more[0]->team_id) +
                            ".html\">Camden Birds</a></td><td>1-0</td></tr>"),
              std::string::npos)
        << away_box;
    EXPECT_NE(
        away_box.find("<tr class=\"line\"><td class=\"l\"><a href=\"../teams/team_2.html\">Home Home</a></td>"
                      "<td>1-2</td></tr>"),
        std::string::npos)
        << away_box;
    EXPECT_EQ(away_box.find("Dayton"), std::string::npos);
    // Away has two lines, Camden one and Home one. Shading the first and third of the four gives
    // two; starting anew in each box would give three.
    EXPECT_EQ(count_of(page, "class=\"lineg\""), 2) << "four lines in all, every second shaded";
    // Starts at Camden's own title, not at its line in Away's box, and takes enough text to cover
    // the first line below it.
    const std::string camden_box = page.substr(page.find(">Camden Birds</a></td></tr>"), 400);
    EXPECT_NE(camden_box.find(
                  "<tr class=\"lineg\"><td class=\"l\"><a href=\"../teams/team_1.html\">Away Away</a></td>"
                  "<td>0-1</td>"),
              std::string::npos)
        << "the third line of the page is shaded again: " << camden_box;
    EXPECT_STREQ(make_league_team_vs_team(3).c_str(), "league_3_team_vs_team.html");
    EXPECT_FALSE(
        std::filesystem::exists(folder_path(OPEN_GAME_FOLDER_HTML_LEAGUES) + "/league_3_team_vs_team.html"));
}

TEST_F(LeagueTeamVsTeamPageTest, APlayedLeagueWithHostileNames)
{
    give_hostile_names();
    play_games(3);
    make_league_team_vs_team(1);
    const std::string page = league_page("league_1_team_vs_team.html");
    expect_clean_page(page);
    EXPECT_NE(strict_html::read(page).text.find("<script>alert(1)</script> City O\"Neil's"),
              std::string::npos);
    // The pattern leaves the class name open, so it matches both line and lineg. Three games
    // between two teams still make one line in each box.
    EXPECT_EQ(count_of(page, "<tr class=\"line"), 2) << "each team played the other";
    report_page_fixture::expect_golden(page, "league_team_vs_team_played_hostile.html");
}
} // namespace league_team_vs_team_page_test
