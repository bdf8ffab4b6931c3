/*
 * Makes the club's financial page from finances, contracts and games set by hand, and compares
 * single value cells of the written file. write() makes and reads the page anew, so a test changes
 * the model, calls it again and looks at the difference. value_of() finds a cell by its row label
 * and, where a table has two seasons, by the column's heading. The tests cover the attendance and
 * balance figures, the highest paid players, the league's average salary inside and outside a run,
 * and wrong ids and names with markup.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "reports/frame/report_page_frame.h"
#include "reports/report_sets/report_makers.h"
#include "reports/report_sets/report_run_team_index.h"
#include "reports/report_sets/report_setting_ids.h"
#include "reports/team/team_financial_report.h"
#include "tests/reports/league/league_pages_fixture.h"
#include "tests/reports/strict_html.h"

namespace team_financial_report_test
{
class TeamFinancialReportTest : public league_pages_fixture::LeaguePagesTest
{
  protected:
    std::string name() const { return "team_" + std::to_string(teams[0]->team_id) + "_financial_report.html"; }
    // Parses the page strictly each time, so a state set up by a test also has to give well-formed
    // markup, not just the right cell.
    std::string write()
    {
        EXPECT_STREQ(make_team_financial_report(teams[0]->team_id).c_str(), name().c_str());
        const std::string page = read_page(OPEN_GAME_FOLDER_HTML_TEAMS, name());
        const strict_html::PAGE parsed = strict_html::read(page);
        EXPECT_TRUE(parsed.errors.empty()) << strict_html::join(parsed.errors);
        return page;
    }
    // The value cell after a row's label in the given season column ("This season" or
    // "Last season"; empty for the first table).
    static std::string value_of(const std::string& page, const std::string& label, const char* column = "")
    {
        // A column that isn't found gives npos, the label search from there finds nothing, and the
        // answer is "?", the same as for a missing label.
        const size_t from = *column ? page.find(column) : 0;
        const size_t at = page.find("<td class=\"l\">" + label + "</td>", from);
        if (at == std::string::npos)
            return "?";
        // Skips past the label's own opening tag; otherwise the search would find the label cell
        // again instead of the value beside it.
        const size_t cell = page.find("<td", at + 10);
        const size_t open = page.find('>', cell) + 1;
        // Keeps the opening tag and drops the closing one, giving for example "<td>45,000". That
        // way a test can check a cell's colour along with its text.
        return page.substr(cell, page.find("</td>", open) - cell);
    }
    // Adds a game with the first club at home, either played or still to come.
    void add_home_game(bool played)
    {
        auto* game = new SCHEDULED_GAME();
        game->league_id = league->league_id;
        game->home_team = teams[0]->team_id;
        game->away_team = teams[1]->team_id;
        game->day = 2;
        game->month = 5;
        game->year = 2011;
        game->played = played ? 1 : 0;
        game->runs1 = 3;
        database->world->scheduled_games.add(game);
        // Set after the add, so the id equals the new count: the first game added to an empty list
        // would get 1.
        game->game_id = database->world->scheduled_games.count;
    }
};

TEST_F(TeamFinancialReportTest, AttendancePerGameBalancesAndColours)
{
    // Takes the fixture's own game out, so only the games added further down can count as home
    // games.
    scheduled->deleted = 1;
    // Half of 162 is 81 home games, and last season's 810,000 over 81 gives the 10,000 expected
    // below.
    league->rules_schedule_games_per_team = 162;
    teams[0]->finances.attendance = 45000;
    teams[0]->last_finances.attendance = 810000;
    teams[0]->finances.cash = -1234;
    teams[0]->last_finances.cash = 0;
    // No home game yet: nothing to divide by.
    EXPECT_EQ(value_of(write(), "Attendance per game", "This season"), "<td>&#160;");
    for (int32_t i = 0; i < 3; ++i)
        add_home_game(true);
    // The unplayed fourth game must not count: 45,000 over 3 is 15,000, while over 4 it would be
    // 11,250.
    add_home_game(false);
    const std::string page = write();
    EXPECT_EQ(value_of(page, "Attendance", "This season"), "<td>45,000");
    EXPECT_EQ(value_of(page, "Attendance per game", "This season"), "<td>15,000");
    // Last season: half the schedule, whatever was played.
    EXPECT_EQ(value_of(page, "Attendance per game", "Last season"), "<td>10,000");
    // The minus sign stands behind the dollar sign, and the colour follows the sign of the
    // balance; zero has a colour of its own, black.
    EXPECT_EQ(value_of(page, "Cash", "This season"), "<td style=\"color:#FF0000\">$-1,234");
    EXPECT_EQ(value_of(page, "Cash", "Last season"), "<td style=\"color:#000000\">$0");
    EXPECT_STREQ(get_balance_colour(5), "#02CC49");
    EXPECT_STREQ(get_balance_colour(0), "#000000");
    EXPECT_STREQ(get_balance_colour(-1), "#FF0000");
    EXPECT_EQ(get_attendance_per_game_text(1000, 0.0), "&#160;");
    // A league without games: no division by zero.
    league->rules_schedule_games_per_team = 0;
    // Half of a schedule of 0 is 0, so the cell stays blank although last season's attendance is
    // still 810,000.
    EXPECT_EQ(value_of(write(), "Attendance per game", "Last season"), "<td>&#160;");
}

TEST_F(TeamFinancialReportTest, FocusLevelHighestPaidAndTheCoefficient)
{
    const struct
    {
        uint8_t focus;
        const char* text;
    } focuses[] = {{0, "Neutral"}, {1, "Win Now!"}, {2, "Rebuilding"}, {7, ""}};
    // The page is made again for each value. 7 has no text and must leave the cell empty.
    for (const auto& c : focuses)
    {
        teams[0]->team_focus = c.focus;
        EXPECT_EQ(value_of(write(), "Focus"), std::string("<td>") + c.text) << int(c.focus);
    }
    // Five players paid 100 to 500 thousand; the rest without a contract.
    std::vector<PLAYER*> paid;
    // Strips the hitters' contracts first, so that those paid below stand out by the salaries
    // given to them here.
    for (PLAYER* player : hitters[0])
    {
        player->contract.clear();
        player->contract.years = 0;
    }
    for (int32_t i = 0; i < 5; ++i)
    {
        PLAYER* player = hitters[0][static_cast<size_t>(i)];
        player->contract.years = 1;
        player->contract.current_year = i == 0 ? 200 : 0; // a stored index past the contract reads its last year
        // Pay rises with i, so the page has to list these men in reverse. The first man's salary
        // sits in slot 9, where his stored index of 200 is expected to land.
        player->contract.set_salary(i == 0 ? 9 : 0, (i + 1) * 100000);
        paid.push_back(player);
    }
    database->world->financial_coefficient = 2.0;
    const std::string page = write();
    const size_t top = page.find("Highest paid players");
    for (int32_t n = 1; n <= 5; ++n)
    {
        // Rank 1 is paid[4] with 500,000, and rank 5 is paid[0] with 100,000.
        const PLAYER* expected = paid[static_cast<size_t>(5 - n)];
        const std::string link = std::string("<a href=\"../players/") + expected->get_html_file_name() + "\">" +
                                 std::to_string(n) + ") ";
        // Searches from the heading on, so a link earlier on the page can't pass for one in this
        // list. The rank is part of the link text, which ties each man to his place.
        EXPECT_NE(page.find(link, top), std::string::npos) << n;
    }
    // The coefficient doubles every money value: 500,000 shows as $1,000,000.
    EXPECT_NE(page.find("</a></td><td>$1,000,000</td>", top), std::string::npos);
    EXPECT_EQ(page.find("player_.html"), std::string::npos);

    teams[0]->level = 3;
    // Level 3 puts "(AA)" behind the club's name.
    EXPECT_NE(write().find(std::string(teams[0]->get_name(true).c_str()) + " (AA)"), std::string::npos);
}

TEST_F(TeamFinancialReportTest, TheLeagueAverageSalaryOfARunIsTheOneOutsideAndANewRunSeesARaise)
{
    // Leaves one of these hitters with pay, so a change to his salary alone is enough to move the
    // average.
    for (PLAYER* player : hitters[0])
    {
        player->contract.clear();
        player->contract.years = 0;
    }
    PLAYER* paid = hitters[0][0];
    paid->contract.years = 1;
    paid->contract.current_year = 0;
    paid->contract.set_salary(0, 100000);
    // Made outside any run, this is the value that pages within a run must agree with.
    const std::string alone = value_of(write(), "League average salary");
    {
        // The run lasts as long as this object. The page is made twice within it, with the other
        // club's page in between, and the average must not drift.
        REPORT_RUN_TEAM_INDEX_SCOPE run;
        EXPECT_EQ(value_of(write(), "League average salary"), alone);
        // The other club's page of the run reads the same league.
        make_team_financial_report(teams[1]->team_id);
        EXPECT_EQ(value_of(write(), "League average salary"), alone);
    }
    // A raise between runs shows on the next run's pages.
    paid->contract.set_salary(0, 3000000);
    const std::string raised = value_of(write(), "League average salary");
    EXPECT_NE(raised, alone);
    {
        // A new scope has to read the salaries afresh; the average from the first run would no
        // longer match.
        REPORT_RUN_TEAM_INDEX_SCOPE run;
        EXPECT_EQ(value_of(write(), "League average salary"), raised);
    }
}

TEST_F(TeamFinancialReportTest, AWrongTeamWritesNothingHostileNamesStayTextAndTheRunHasTheMaker)
{
    reset_report_page_errors();
    EXPECT_STREQ(make_team_financial_report(999).c_str(), "team_999_financial_report.html");
    EXPECT_FALSE(
        std::filesystem::exists(folder_path(OPEN_GAME_FOLDER_HTML_TEAMS) + "/team_999_financial_report.html"));
    EXPECT_EQ(hooks.errors, (std::vector<std::string>{"Wrong Team ID in team report!"}));
    // Given only after the wrong id has been tried, and before the real page is made, so that page
    // must print these names.
    give_hostile_names();
    install_built_report_makers();
    REPORT_MAKER_ARGS args;
    args.id = teams[0]->team_id;
    make_report_page(REPORT_TEAM_FINANCIAL_REPORT, args);
    reset_report_makers();
    const std::string page = read_page(OPEN_GAME_FOLDER_HTML_TEAMS, name());
    EXPECT_EQ(page.find("stand-in"), std::string::npos);
    EXPECT_EQ(page.find(league_pages_fixture::HOSTILE_SCRIPT), std::string::npos);
    const strict_html::PAGE parsed = strict_html::read(page);
    EXPECT_TRUE(parsed.errors.empty()) << strict_html::join(parsed.errors);
    // Finding the script in the parsed text proves the name was printed; the raw search above
    // proves it was not printed as markup.
    EXPECT_NE(parsed.text.find(league_pages_fixture::HOSTILE_SCRIPT), std::string::npos);
}
} // namespace team_financial_report_test
