/*
 * Makes the two ratings pages of a club, current and potential, and compares single table cells
 * with ratings set on the players beforehand. ratings() and potential() write a page for a given
 * scout and read it back; tables_of() splits it into tables and cells_of() picks one player's row,
 * so the tests address cells by table and column number. Those numbers follow the column order of
 * the pages and have to move with it. The display scales and the scouting switch decide what a
 * cell shows, so SetUp fixes them before each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/people/coach.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/world.h"
#include "reports/frame/report_page_frame.h"
#include "reports/report_sets/report_makers.h"
#include "reports/report_sets/report_setting_ids.h"
#include "reports/team/team_ratings_reports.h"
#include "tests/reports/league/league_pages_fixture.h"
#include "tests/reports/strict_html.h"
#include "util/rating_scales.h"

namespace team_ratings_reports_test
{
// Adds fixed rating scales and switched-off scouting to the league fixture; a test that needs
// scouting turns it on itself.
class TeamRatingsReportsTest : public league_pages_fixture::LeaguePagesTest
{
  protected:
    void SetUp() override
    {
        // The base fixture has to run first, because the world changed below is reached through
        // its database.
        LeaguePagesTest::SetUp();
        rating_display_settings.player_actual_scale = RATING_SCALE_1_TO_100;
        rating_display_settings.player_potential_scale = RATING_SCALE_1_TO_100;
        rating_display_settings.other_player_scale = RATING_SCALE_1_TO_100;
        database->world->complete_scouting_system = 0;
    }
    void TearDown() override
    {
        // The display settings are shared by the whole program, so they are put back or the 1 to
        // 100 scales would carry over into other tests.
        reset_rating_display_settings();
        LeaguePagesTest::TearDown();
    }
    std::string id() const { return std::to_string(teams[0]->team_id); }
    // The scout is a coach's id; -1 asks for the league-wide scouts, whom the title calls VSA.
    std::string ratings(int32_t scout)
    {
        EXPECT_STREQ(make_team_ratings_report(teams[0]->team_id, scout).c_str(),
                     ("team_" + id() + "_ratings_report.html").c_str());
        return read_page(OPEN_GAME_FOLDER_HTML_TEAMS, "team_" + id() + "_ratings_report.html");
    }
    std::string potential(int32_t scout)
    {
        EXPECT_STREQ(make_team_potential_ratings_report(teams[0]->team_id, scout).c_str(),
                     ("team_" + id() + "_potential_ratings_report.html").c_str());
        return read_page(OPEN_GAME_FOLDER_HTML_TEAMS, "team_" + id() + "_potential_ratings_report.html");
    }
    // The page's tables in order, each as its text.
    static std::vector<std::string> tables_of(const std::string& page)
    {
        std::vector<std::string> tables;
        // The class is matched only by its beginning, so tables with further classes after "data"
        // are found too.
        for (size_t at = page.find("<table class=\"data"); at != std::string::npos;
             at = page.find("<table class=\"data", at + 1))
            tables.push_back(page.substr(at, page.find("</table>", at) - at));
        return tables;
    }
    // The cells of the player's row in a table, after his name; empty without a row.
    static std::vector<std::string> cells_of(const std::string& table, const PLAYER* player)
    {
        std::vector<std::string> cells;
        // The player is found by the link to his page. The closing quote is part of the search, so
        // the match ends where the file name ends.
        const size_t at = table.find(std::string("../players/") + player->get_html_file_name() + "\"");
        if (at == std::string::npos)
            return cells;
        const size_t end = table.find("</tr>", at);
        // Only cells with a bare <td> are collected; a cell with a class is passed over and takes
        // no number. The loop ends at the row's end, also when no further cell exists, since npos
        // is not below it.
        for (size_t cell = table.find("<td>", at); cell < end; cell = table.find("<td>", cell + 1))
            cells.push_back(table.substr(cell + 4, table.find("</td>", cell) - cell - 4));
        return cells;
    }
    COACH* add_scout(const char* first, const char* last)
    {
        auto* coach = new COACH();
        coach->set_first_name(first, database);
        coach->set_last_name(last, database);
        database->add_coach(coach);
        return coach;
    }
};

TEST_F(TeamRatingsReportsTest, TheTitleNamesTheScoutOrTheLeagueWideScouts)
{
    // Both scouts' titles are checked on the same roster, so the id passed in is the only
    // difference between the pages.
    const COACH* scout = add_scout("Ann", "Ortiz");
    EXPECT_NE(ratings(-1).find("<h1>Player Ratings Report - Scouted by: VSA</h1>"), std::string::npos);
    EXPECT_NE(ratings(scout->id).find("<h1>Player Ratings Report - Scouted by: Ann Ortiz</h1>"),
              std::string::npos);
    // an id that names no coach is read as the league-wide scouts
    EXPECT_NE(ratings(scout->id + 1000).find("Scouted by: VSA</h1>"), std::string::npos);
    EXPECT_NE(potential(scout->id).find("<h1>Player Potential Ratings Report - Scouted by: Ann Ortiz</h1>"),
              std::string::npos);
}

TEST_F(TeamRatingsReportsTest, PitchersAndBattersGoToTheirTables)
{
    PLAYER* starter = pitcher(0, 0);
    PLAYER* batter = hitter(0, 0);
    // Role 0 is shown as a dash in the pitching and fielding tables, which the checks below rely
    // on.
    starter->role = 0;
    const std::vector<std::string> now = tables_of(ratings(-1));
    // The tables are batting, pitching, fielding and positions, in this order. The count is
    // asserted because they are indexed from here on.
    ASSERT_EQ(now.size(), 4u);
    EXPECT_TRUE(cells_of(now[0], starter).empty());
    EXPECT_FALSE(cells_of(now[0], batter).empty());
    // at() throws when the row has too few cells, so a starter missing from the table fails the
    // test instead of reading past the end.
    EXPECT_EQ(cells_of(now[1], starter).at(1), "-") << "role 0";
    EXPECT_TRUE(cells_of(now[1], batter).empty());
    EXPECT_EQ(cells_of(now[2], starter).at(0), "-") << "the fielding table shows a pitcher's role";
    EXPECT_FALSE(cells_of(now[3], starter).empty());
    EXPECT_FALSE(cells_of(now[3], batter).empty());
    const std::vector<std::string> talent = tables_of(potential(-1));
    // The potential page has two tables. The pitcher stands in both, with the position P in the
    // first; the batter must be missing from the second.
    ASSERT_EQ(talent.size(), 2u);
    EXPECT_EQ(cells_of(talent[0], starter).at(1), "P");
    EXPECT_FALSE(cells_of(talent[1], starter).empty());
    EXPECT_TRUE(cells_of(talent[1], batter).empty());
}

TEST_F(TeamRatingsReportsTest, RowsGoByNameAndTheLinesAlternate)
{
    // The first hitter gets the later name, so roster order and name order are opposite and an
    // unsorted table would fail.
    hitter(0, 0)->set_last_name("Young", database);
    hitter(0, 1)->set_last_name("Abbott", database);
    const std::string batters = tables_of(ratings(-1)).at(0);
    const size_t abbott = batters.find(hitter(0, 1)->get_html_file_name());
    const size_t young = batters.find(hitter(0, 0)->get_html_file_name());
    ASSERT_NE(abbott, std::string::npos);
    EXPECT_LT(abbott, young);
    // Both searches give the same spot only if the first data row has the class line1.
    EXPECT_EQ(batters.find("<tr class=\"line"), batters.find("<tr class=\"line1\""));
    EXPECT_NE(batters.find("<tr class=\"line2\""), std::string::npos);
}

TEST_F(TeamRatingsReportsTest, ScoutingOffShowsTheTrueRatingsAndLeavesTheShownOnesAsTheyWere)
{
    PLAYER* batter = hitter(0, 0);
    // The true and the shown contact rating are far apart, so the cell tells which of the two the
    // page used.
    batter->batting_ratings_overall.contact = 150;
    batter->shown_batting_overall.contact = 20;
    const COACH* scout = add_scout("Ann", "Ortiz");
    // With scouting off the choice of scout must not matter: the league-wide scouts and a named
    // one both show the true 150.
    for (int32_t who : {-1, scout->id})
    {
        const std::vector<std::string> cells = cells_of(tables_of(ratings(who)).at(0), batter);
        ASSERT_GE(cells.size(), 3u);
        EXPECT_EQ(cells[2], get_actual_rating_text(150));
        EXPECT_EQ(batter->shown_batting_overall.contact, 20) << "a page changes no stored rating";
    }
}

TEST_F(TeamRatingsReportsTest, ScoutingOnWithoutAReportShowsDashesButVelocityAndEndurance)
{
    database->world->complete_scouting_system = 1;
    PLAYER* starter = pitcher(0, 0);
    PLAYER* batter = hitter(0, 0);
    // A velocity of 0 still gives a text, the lowest speed step, instead of a dash.
    starter->shown_pitching_misc.velocity = 0;
    starter->shown_pitching_misc.endurance = 120;
    // A high catching ability with no experience at position 2 must still show a dash, so ability
    // alone does not fill the cell.
    batter->fielding_ratings.catcher_ability = 150;
    batter->fielding_experience[2] = 0;
    const std::vector<std::string> tables = tables_of(ratings(-1));
    const std::vector<std::string> hitting = cells_of(tables[0], batter);
    ASSERT_EQ(hitting.size(), 15u);
    // The first two cells hold no ratings, so the dashes are expected from index 2 to 14.
    for (size_t i = 2; i < hitting.size(); ++i)
        EXPECT_EQ(hitting[i], "-") << i;
    const std::vector<std::string> pitching = cells_of(tables[1], starter);
    ASSERT_EQ(pitching.size(), 13u);
    EXPECT_EQ(pitching[2], "-");
    // The less-than sign has to appear as a character reference, since a bare one would open a
    // tag.
    EXPECT_EQ(pitching[11], "&#060; 75 Mph");
    EXPECT_EQ(pitching[12], get_rating_display_text(120));
    const std::vector<std::string> positions = cells_of(tables[3], batter);
    ASSERT_EQ(positions.size(), 9u);
    EXPECT_EQ(positions[1], "-") << "never a catcher";
}

TEST_F(TeamRatingsReportsTest, AnEmptyRosterGivesHeaderAndFooterOnly)
{
    // A slot of 0 is an empty place on the roster, so this leaves the club without players while
    // the team itself stays valid.
    for (int32_t& slot : teams[0]->active_roster)
        slot = 0;
    const std::vector<std::string> tables = tables_of(potential(-1));
    ASSERT_EQ(tables.size(), 2u);
    for (const std::string& table : tables)
        EXPECT_EQ(table.find("<tr class=\"line"), std::string::npos);
}

TEST_F(TeamRatingsReportsTest, AWrongTeamReportsAndWritesNothing)
{
    // Starts from an empty error list, so the comparison below also proves that the wrong id is
    // reported exactly once.
    reset_report_page_errors();
    EXPECT_STREQ(make_team_ratings_report(999, -1).c_str(), "team_999_ratings_report.html");
    EXPECT_FALSE(
        std::filesystem::exists(folder_path(OPEN_GAME_FOLDER_HTML_TEAMS) + "/team_999_ratings_report.html"));
    EXPECT_EQ(hooks.errors, (std::vector<std::string>{"Wrong Team ID in team report!"}));
}

TEST_F(TeamRatingsReportsTest, HostileNamesStayPlainTextAndTheRegistryWritesBothPages)
{
    give_hostile_names();
    // The scout's name carries a script, a double quote, an apostrophe, an ampersand and a
    // template mark, each of which could break the page in its own way.
    const COACH* scout = add_scout("<script>alert(1)</script>", "O\"Neil's & [%TITLE]");
    for (const std::string& page : {ratings(scout->id), potential(scout->id)})
    {
        EXPECT_EQ(page.find(league_pages_fixture::HOSTILE_SCRIPT), std::string::npos);
        const strict_html::PAGE read = strict_html::read(page);
        EXPECT_TRUE(read.errors.empty()) << strict_html::join(read.errors);
        for (const std::string& name : league_pages_fixture::hostile_names())
            EXPECT_NE(read.text.find(name), std::string::npos) << name;
        // The parsed title must give the name back letter by letter. [%TITLE] must survive as
        // well, so a name is not searched for template marks once it is filled in.
        EXPECT_NE(read.text.find("Scouted by: <script>alert(1)</script> O\"Neil's & [%TITLE]"), std::string::npos);
    }
    install_built_report_makers();
    REPORT_MAKER_ARGS args;
    args.id = teams[0]->team_id;
    // Through the registry the scout travels in args.a; -1 again means the league-wide scouts and
    // gives VSA in the title.
    args.a = -1;
    for (int32_t key : {REPORT_TEAM_RATINGS_REPORT, REPORT_TEAM_POTENTIAL_RATINGS_REPORT})
    {
        const std::string name = make_report_page(key, args).c_str();
        const std::string page = read_page(OPEN_GAME_FOLDER_HTML_TEAMS, name);
        EXPECT_EQ(page.find("stand-in"), std::string::npos) << name;
        EXPECT_NE(page.find("Scouted by: VSA"), std::string::npos) << name;
    }
    reset_report_makers();
}
} // namespace team_ratings_reports_test
