/*
 * Builds small schedules by hand, has evaluate_schedule write the league's page and compares cells
 * read back from the file. Games enter the world's list through one helper, and another makes the
 * page and parses it strictly. The second fixture wraps the same call in hold_report_page_marks
 * and release_report_page_marks and moves the world's date on before an update, so the printed
 * date tells a page made again from one left alone. Marks last from run to run within a test, so a
 * full run comes before the updates.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/schedule_evaluation.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "reports/frame/report_page_frame.h"
#include "reports/league/schedule_evaluation_page.h"
#include "reports/report_sets/report_makers.h"
#include "reports/report_sets/report_page_marks.h"
#include "reports/report_sets/report_run_team_index.h"
#include "reports/report_sets/report_setting_ids.h"
#include "tests/common/test_files.h"
#include "tests/reports/league/league_pages_fixture.h"
#include "tests/reports/strict_html.h"

namespace schedule_evaluation_page_test
{
class ScheduleEvaluationPageTest : public league_pages_fixture::LeaguePagesTest
{
  protected:
    void SetUp() override
    {
        LeaguePagesTest::SetUp();
        // The base fixture has a game of its own in the schedule; left in, it would add to the
        // counts that the tests spell out.
        scheduled->deleted = 1;
        reset_report_page_errors();
    }
    // Day 0 makes a game with no date at all, since month and year become 0 with it; every other
    // day falls in June 2011. The game is returned so that a test can move, retype or delete it
    // once it is in the list.
    SCHEDULED_GAME* add(int32_t away, int32_t home, uint8_t day, int16_t type = 0)
    {
        auto* game = new SCHEDULED_GAME();
        game->league_id = league->league_id;
        game->away_team = away;
        game->home_team = home;
        game->day = day;
        game->month = day == 0 ? 0 : 6;
        game->year = day == 0 ? 0 : 2011;
        game->game_type = type;
        database->world->scheduled_games.add(game);
        game->game_id = database->world->scheduled_games.count;
        return game;
    }
    std::string write()
    {
        const std::string name = "league_" + std::to_string(league->league_id) + "_schedule_evaluation.html";
        EXPECT_STREQ(evaluate_schedule(league->league_id).c_str(), name.c_str());
        const std::string page = read_page(OPEN_GAME_FOLDER_HTML_LEAGUES, name);
        const strict_html::PAGE parsed = strict_html::read(page);
        EXPECT_TRUE(parsed.errors.empty()) << strict_html::join(parsed.errors);
        return page;
    }
    // The cells of the first opponent line of the team's block (after its title).
    static std::vector<std::string> opponent_cells(const std::string& page, const TEAM* team)
    {
        std::vector<std::string> cells;
        // The title is the cell spanning all 27 columns. When the team has no block, this find and
        // those after it give npos, the loop never starts and the result is empty, which the
        // callers' size checks catch.
        const size_t title = page.find(std::string("colspan=\"27\">") + team->get_name(false).c_str() + ", ");
        const size_t line = page.find("<tr><td class=\"l\">", title);
        const size_t end = page.find("</tr>", line);
        for (size_t at = page.find("<td", line); at < end; at = page.find("<td", at + 1))
        {
            const size_t open = page.find('>', at) + 1;
            cells.push_back(page.substr(open, page.find("</td>", open) - open));
        }
        return cells;
    }
};

TEST_F(ScheduleEvaluationPageTest, WeekdaysSidesAndTypes)
{
    const int32_t a = teams[0]->team_id, b = teams[1]->team_id;
    // June 2011: the 4th and 11th are Saturdays, the 6th a Monday.
    add(b, a, 4);
    add(b, a, 11);
    add(a, b, 6);
    add(a, b, 7, 1);  // an exhibition
    add(b, a, 8, 2);  // spring training
    add(a, b, 9, 3);  // playoffs
    add(a, b, 10, 4); // the all-star game
    // June 12 is a Sunday: were the deleted game counted, the away sum below would be 2 and the
    // total 8.
    add(a, b, 12)->deleted = 1;
    const std::string page = write();
    const std::vector<std::string> c = opponent_cells(page, teams[0]);
    // Three names, seven weekdays of three cells and three sums make 27. The check is fatal
    // because the lines below index into the vector.
    ASSERT_EQ(c.size(), 27u) << page;
    // Sub-league, division, team, then A/H/T for Sunday .. Saturday, then the sums.
    EXPECT_EQ(c[2], teams[1]->get_name(false).c_str());
    // A weekday's cells begin at 3 + 3 * weekday with Sunday as 0: Monday is at 6 and Saturday at
    // 21. June 6 is the one away game, June 4 and 11 the two at home. The games of types 1 to 4 on
    // June 7 to 10 add nothing here, so the sums stay at 1, 2 and 3.
    EXPECT_EQ((std::vector<std::string>(c.begin() + 6, c.begin() + 9)), (std::vector<std::string>{"1", "0", "1"}));
    EXPECT_EQ((std::vector<std::string>(c.begin() + 21, c.begin() + 24)), (std::vector<std::string>{"0", "2", "2"}));
    EXPECT_EQ((std::vector<std::string>(c.begin() + 24, c.end())), (std::vector<std::string>{"1", "2", "3"}));
    // The games table counts every type on its own and in the total.
    const size_t line = page.find("team_" + std::to_string(a) + ".html\">");
    const std::string row = page.substr(line, page.find("</tr>", line) - line);
    // Spring H A T, Exhibition, Regular, All-Star, Playoffs, Total.
    EXPECT_NE(row.find("<td>1</td><td>0</td><td>1</td><td>0</td><td>1</td><td>1</td><td>2</td><td>1</td><td>3</td>"
                       "<td>0</td><td>1</td><td>1</td><td>0</td><td>1</td><td>1</td><td>3</td><td>4</td><td>7</td>"),
              std::string::npos)
        << row;
    EXPECT_TRUE(hooks.errors.empty());
}

TEST_F(ScheduleEvaluationPageTest, ADatelessGameIsReportedOnceAndAnInterLeagueOpponentListed)
{
    const int32_t a = teams[0]->team_id, b = teams[1]->team_id;
    add(a, b, 0);
    // An opponent of another league whose sub-league index the league has not.
    auto* stranger = new TEAM();
    stranger->name = "Stranger";
    stranger->sub_league_id = 3;
    database->add_team(stranger, false);
    add(stranger->team_id, a, 4);
    const std::string page = write();
    // The whole list is compared, so each message has to come exactly once, although the dateless
    // game has two teams.
    EXPECT_EQ(hooks.errors,
              (std::vector<std::string>{"evaluate_schedule - invalid i_day!",
                                        "evaluate_schedule - could not load other_sub_league!",
                                        "evaluate_schedule - could not load other_division!"}));
    EXPECT_NE(page.find("<td class=\"l\">Stranger</td>"), std::string::npos);
    // The dateless game counts in the games table, in no weekday.
    const std::vector<std::string> c = opponent_cells(page, teams[1]);
    ASSERT_EQ(c.size(), 27u);
    EXPECT_EQ((std::vector<std::string>(c.begin() + 24, c.end())), (std::vector<std::string>{"0", "0", "0"}));
    EXPECT_STREQ(evaluate_schedule(77).c_str(), "");
    EXPECT_EQ(hooks.errors.back(), "evaluate_schedule - could not load league!");
    EXPECT_FALSE(std::filesystem::exists(folder_path(OPEN_GAME_FOLDER_HTML_LEAGUES) + "/league_77_schedule_evaluation.html"));
    (void)b;
}

TEST(ScheduleEvaluationOrders, SubLeagueDivisionThenId)
{
    SCHEDULE_TEAM_EVALUATION x, y;
    x.sub_league_index = 0;
    x.division_index = 1;
    x.team_id = 9;
    y.sub_league_index = 0;
    y.division_index = 1;
    y.team_id = 4;
    // The ids 9 and 4 decide only because the indexes are equal; the last argument turns the order
    // round, 1 for ascending and 0 for descending.
    EXPECT_GT(compare_schedule_evaluations(&x, &y, 1), 0);
    EXPECT_LT(compare_schedule_evaluations(&x, &y, 0), 0);
    y.division_index = 2;
    EXPECT_LT(compare_schedule_evaluations(&x, &y, 1), 0);
    SCHEDULE_OPPONENT_COUNTS p, q;
    p.sub_league_index = 1;
    q.team_id = 5;
    EXPECT_GT(compare_schedule_opponents(&p, &q, 1), 0);
    EXPECT_EQ(compare_schedule_opponents(&p, &p, 1), 0);
}

// A run of the site's set over the page: a full one, or an update a day later (a page
// made again shows the new date, one left alone the old).
class ScheduleEvaluationMarksTest : public ScheduleEvaluationPageTest
{
  protected:
    void TearDown() override
    {
        // The marks stay after a run ends, so without this the next test could meet those of this
        // one.
        forget_report_page_marks();
        ScheduleEvaluationPageTest::TearDown();
    }
    std::string name() const
    {
        return "league_" + std::to_string(league->league_id) + "_schedule_evaluation.html";
    }
    void run(bool update)
    {
        if (update)
            database->world->date.add_days(1);
        REPORT_RUN_TEAM_INDEX_SCOPE scope;
        hold_report_page_marks("site", update);
        evaluate_schedule(league->league_id);
        release_report_page_marks();
    }
    std::string stored() const { return read_page(OPEN_GAME_FOLDER_HTML_LEAGUES, name()); }
};

TEST_F(ScheduleEvaluationMarksTest, WhatThePageShowsChangingMakesItAgain)
{
    const int32_t a = teams[0]->team_id, b = teams[1]->team_id;
    add(b, a, 4);
    SCHEDULED_GAME* monday = add(a, b, 6);
    const std::string data_line = paths.custom + "/templates/league_schedule_evaluation_data_line.tpl";
    // The changes are not undone between cases: the Monday game is first moved, then made an
    // exhibition, then deleted, and each later page is built on all the earlier changes.
    const struct
    {
        const char* change;
        std::function<void()> make;
    } cases[] = {
        {"a game is added", [&] { add(a, b, 11); }},
        {"a game moves to another weekday", [&] { monday->day = 7; }},
        {"a game becomes an exhibition", [&] { monday->game_type = 1; }},
        {"a game is deleted", [&] { monday->deleted = 1; }},
        {"a club is renamed", [&] { teams[1]->name = "Renamed"; }},
        {"a division is renamed", [&] { division->name = "North"; }},
        {"a line's template is edited",
         [&] { kwel_test::write_file(data_line, kwel_test::read_file(data_line) + "<!-- edited -->"); }},
        {"the page file was deleted",
         [&] { std::filesystem::remove(folder_path(OPEN_GAME_FOLDER_HTML_LEAGUES) + "/" + name()); }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.change);
        // A full run brings page and marks up to the current state, so that the first update
        // starts with nothing to do.
        run(false);
        // Nothing changed but the date: the update leaves the page.
        const std::string before = stored();
        run(true);
        ASSERT_EQ(stored(), before);
        c.make();
        run(true);
        const std::string after = stored();
        EXPECT_NE(after.find(std::string("<td class=\"date\">") + get_world_date_text(2).c_str() + "</td>"),
                  std::string::npos);
        EXPECT_EQ(write(), after);
    }
    // The file was deleted in the last case, so this page was made after all the edits and must
    // show these three.
    EXPECT_NE(stored().find("Renamed"), std::string::npos);
    EXPECT_NE(stored().find("North"), std::string::npos);
    EXPECT_NE(stored().find("<!-- edited -->"), std::string::npos);
    EXPECT_TRUE(hooks.errors.empty());
}

TEST_F(ScheduleEvaluationPageTest, HostileNamesStayTextAndTheRunHasTheMaker)
{
    give_hostile_names();
    add(teams[0]->team_id, teams[1]->team_id, 4);
    install_built_report_makers();
    REPORT_MAKER_ARGS args;
    args.id = league->league_id;
    make_report_page(REPORT_EVALUATE_SCHEDULE, args);
    reset_report_makers();
    const std::string page =
        read_page(OPEN_GAME_FOLDER_HTML_LEAGUES, "league_" + std::to_string(league->league_id) + "_schedule_evaluation.html");
    EXPECT_EQ(page.find("stand-in"), std::string::npos);
    EXPECT_EQ(page.find(league_pages_fixture::HOSTILE_SCRIPT), std::string::npos);
    const strict_html::PAGE parsed = strict_html::read(page);
    EXPECT_TRUE(parsed.errors.empty()) << strict_html::join(parsed.errors);
    // The script must be missing from the raw page but present in the parsed text: only an escaped
    // name meets both.
    EXPECT_NE(parsed.text.find(league_pages_fixture::HOSTILE_SCRIPT), std::string::npos);
}
} // namespace schedule_evaluation_page_test
