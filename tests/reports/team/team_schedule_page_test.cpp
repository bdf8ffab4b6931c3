/*
 * Checks a club's monthly schedule page by adding games to a test world, having the page written
 * to disk and reading the HTML back. The first fixture adds and plays games, writes pages and cuts
 * them into day cells and week rows. The second builds on it to perform site runs, full or as an
 * update, and to tell a page made again from one left alone. A run lasts as long as its
 * REPORT_RUN_TEAM_INDEX_SCOPE and may reuse what it has gathered, so the tests change the world
 * between scopes and expect the next one to show it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/teams/team.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "reports/frame/report_page_frame.h"
#include "reports/games/box_score_page.h"
#include "reports/report_sets/report_makers.h"
#include "reports/report_sets/report_page_marks.h"
#include "reports/report_sets/report_run_team_index.h"
#include "reports/report_sets/report_setting_ids.h"
#include "reports/report_sets/report_site_changes.h"
#include "reports/team/team_schedule_page.h"
#include "tests/common/test_files.h"
#include "tests/reports/league/league_pages_fixture.h"
#include "tests/reports/strict_html.h"

namespace team_schedule_page_test
{
// Pages are written for the base fixture's first team, with the second as its opponent. A test may
// go on editing a game through the pointer it got from add_game.
class TeamSchedulePageTest : public league_pages_fixture::LeaguePagesTest
{
  protected:
    void SetUp() override
    {
        LeaguePagesTest::SetUp();
        // Only the games each test adds: the fixture's own game is put aside.
        scheduled->deleted = 1;
        teams[0]->abbr = "OWN";
        teams[1]->abbr = "OPP";
    }
    int32_t own() const { return teams[0]->team_id; }
    int32_t opp() const { return teams[1]->team_id; }
    // The visiting club comes first, as in the score given to play. The time is a 24-hour clock
    // written as one number: 1905 is shown as 7:05 pm and 1310 as 1:10 pm.
    SCHEDULED_GAME* add_game(int32_t away, int32_t home, uint8_t day, uint8_t month, int16_t year, int16_t time)
    {
        auto* game = new SCHEDULED_GAME();
        game->league_id = league->league_id;
        game->away_team = away;
        game->home_team = home;
        game->day = day;
        game->month = month;
        game->year = year;
        game->time = time;
        database->world->scheduled_games.add(game);
        // The id is the list's count with this game already in it, so it has to be read after the
        // add. Box score file names are built on it.
        game->game_id = database->world->scheduled_games.count;
        return game;
    }
    // Scores are stored by side, not by club: runs0 is the visitors' and runs1 the home club's.
    // With the club at home, play(game, 3, 5) is therefore its win, and the page reads WIN, 5-3,
    // its own runs first.
    static void play(SCHEDULED_GAME* game, uint8_t away_runs, uint8_t home_runs)
    {
        game->played = 1;
        game->runs0 = away_runs;
        game->runs1 = home_runs;
    }
    // Makes the page and returns its stored text, after checking the returned file name and the
    // strictness of the HTML. The name is passed in rather than derived from the month, because
    // month 13 must give the file of month 6.
    std::string write(int32_t month, const std::string& expected_name)
    {
        EXPECT_STREQ(make_team_schedule_page(own(), month).c_str(), expected_name.c_str());
        const std::string page = read_page(OPEN_GAME_FOLDER_HTML_TEAMS, expected_name);
        const strict_html::PAGE parsed = strict_html::read(page);
        EXPECT_TRUE(parsed.errors.empty()) << strict_html::join(parsed.errors);
        return page;
    }
    std::string name(int32_t month) const
    {
        return "team_" + std::to_string(own()) + "_schedule_" + std::to_string(month) + ".html";
    }
    // The cell of one day.
    static std::string cell_of(const std::string& page, int32_t day)
    {
        const size_t mark = page.find("<span class=\"day\">" + std::to_string(day) + "</span>");
        if (mark == std::string::npos)
            return "";
        // From the day's number the search goes back to the opening of its cell and forward to its
        // end; the 5 takes in the closing tag itself.
        const size_t start = page.rfind("<td", mark);
        return page.substr(start, page.find("</td>", mark) + 5 - start);
    }
    // The week rows of the calendar, each as its cells' day numbers ("-" for an empty cell).
    static std::vector<std::string> weeks_of(const std::string& page)
    {
        std::vector<std::string> weeks;
        const size_t table = page.find("<table class=\"calendar\"");
        const size_t end = page.find("</table>", table);
        // A row counts as a week when a cell follows its opening tag directly. A failed search
        // ends the loop too, because npos is not below any end.
        for (size_t at = page.find("<tr><td", table); at < end; at = page.find("<tr><td", at + 1))
        {
            std::string week;
            const size_t row_end = page.find("</tr>", at);
            for (size_t c = page.find("<td", at); c < row_end; c = page.find("<td", c + 1))
            {
                // In an empty cell this search runs on past the cell, so a position beyond the
                // cell's end means that it has no day.
                const size_t day = page.find("<span class=\"day\">", c);
                const size_t cell_end = page.find("</td>", c);
                week += week.empty() ? "" : " ";
                // The 18 is the length of the span's opening tag; the number is what stands
                // between it and the next tag.
                week += day < cell_end ? page.substr(day + 18, page.find('<', day + 18) - day - 18) : "-";
            }
            weeks.push_back(week);
        }
        return weeks;
    }
};

TEST_F(TeamSchedulePageTest, TheGridStartsOnTheMonthsWeekdayAndHoldsItsWeeksOnly)
{
    // The number of rows is the empty cells before day 1 plus the days, divided by seven and
    // rounded up: January 2011 has 6 + 31 = 37 cells and needs six rows, May 2011 has 0 + 31 and
    // needs five.
    const struct
    {
        int16_t year;
        int32_t month;
        std::vector<std::string> weeks;
    } cases[] = {
        // May 2011 begins on a Sunday.
        {2011, 5,
         {"1 2 3 4 5 6 7", "8 9 10 11 12 13 14", "15 16 17 18 19 20 21", "22 23 24 25 26 27 28",
          "29 30 31 - - - -"}},
        // January 2011 begins on a Saturday: 31 days reach a sixth week.
        {2011, 1,
         {"- - - - - - 1", "2 3 4 5 6 7 8", "9 10 11 12 13 14 15", "16 17 18 19 20 21 22", "23 24 25 26 27 28 29",
          "30 31 - - - - -"}},
        // February 2026: 28 days from a Sunday fill exactly four weeks.
        {2026, 2, {"1 2 3 4 5 6 7", "8 9 10 11 12 13 14", "15 16 17 18 19 20 21", "22 23 24 25 26 27 28"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month));
        // The page takes its year from the world's date and its month from the argument: the date
        // stays on 15 June while the pages are for May, January and February.
        database->world->date.set_date_and_time(15, 6, c.year, 12, 0, 0);
        const std::string page = write(c.month, name(c.month));
        EXPECT_EQ(weeks_of(page), c.weeks);
        EXPECT_EQ(page.find("[%LINE_"), std::string::npos);
    }
}

TEST_F(TeamSchedulePageTest, AMonthOutsideTheYearMeansTheCurrentOne)
{
    // The values lie just outside 1 to 12 and far above it. The world's date is in June 2011, so
    // each must give June's file.
    for (const int32_t month : {0, -1, 13, 200})
    {
        SCOPED_TRACE(month);
        const std::string page = write(month, name(6));
        EXPECT_NE(page.find("Schedule June 2011"), std::string::npos);
        EXPECT_NE(page.find("<span class=\"b\">Jun</span>"), std::string::npos);
        // Every other month is a link to its page.
        EXPECT_NE(page.find("_schedule_5.html\">May</a> | <span class=\"b\">Jun</span> | <a href=\"../teams/team_" +
                            std::to_string(own()) + "_schedule_7.html\">Jul</a>"),
                  std::string::npos);
    }
}

TEST_F(TeamSchedulePageTest, DaysShowGamesResultsAndTheAllStarGame)
{
    const std::string o = std::to_string(opp());
    // Day 3: a home game to come; day 4: away.
    add_game(opp(), own(), 3, 6, 2011, 1905);
    add_game(own(), opp(), 4, 6, 2011, 1310);
    // Day 10: a doubleheader, a home win then an away loss.
    play(add_game(opp(), own(), 10, 6, 2011, 1305), 3, 5);
    // Kept in a variable because the cell's title must carry this game's id: of two games on a
    // day, the second gives the cell its opponent, place, time and title, while the results of
    // both are listed.
    SCHEDULED_GAME* second = add_game(own(), opp(), 10, 6, 2011, 1835);
    play(second, 2, 4);
    // Day 11: a tie counts as a loss.
    play(add_game(own(), opp(), 11, 6, 2011, 1905), 3, 3);
    // Day 12: the all-star game of the league, two clubs not ours, home runs first.
    SCHEDULED_GAME* all_star = add_game(901, 900, 12, 6, 2011, 2000);
    all_star->game_type = 4;
    play(all_star, 7, 2);
    // Day 13: an all-star game where we already play is not shown.
    add_game(opp(), own(), 13, 6, 2011, 1905);
    add_game(901, 900, 13, 6, 2011, 2000)->game_type = 4;
    // Day 14: deleted; day 16: another year; day 17: another league's all-star game.
    add_game(opp(), own(), 14, 6, 2011, 1905)->deleted = 1;
    add_game(opp(), own(), 16, 6, 2010, 1905);
    SCHEDULED_GAME* other = add_game(901, 900, 17, 6, 2011, 2000);
    other->game_type = 4;
    other->league_id = 77;

    const std::string page = write(6, name(6));
    // Each part is looked for on its own, so the order of the parts is not checked. On day 10, 3
    // visitors' runs against 5 at home give WIN, 5-3, and 2 scored away against 4 give LOSS, 2-4;
    // the cell has the class won although the later game was lost.
    const struct
    {
        int32_t day;
        std::vector<std::string> parts;
    } cases[] = {
        {3, {"class=\"home\"", "vs <a href=\"../teams/team_" + o + ".html\">OPP</a>", "7:05 pm"}},
        {4, {"class=\"away\"", "@ <a href=\"../teams/team_" + o + ".html\">OPP</a>", "1:10 pm"}},
        {10, {"class=\"won\"", "@ <a href=\"../teams/team_" + o + ".html\">OPP (2)</a>", "6:35 pm",
              ">WIN, 5-3<br>LOSS, 2-4<", "title=\"game " + std::to_string(second->game_id) + "\""}},
        {11, {"class=\"lost\"", ">LOSS, 3-3<"}},
        {12, {"class=\"asg\"", "team_901.html\"></a> @ <a href=\"../teams/team_900.html\">", "8:00 pm", ">2-7<"}},
        {13, {"class=\"home\"", "vs <a"}},
        {14, {"class=\"off\""}},
        {16, {"class=\"off\""}},
        {17, {"class=\"off\""}},
    };
    for (const auto& c : cases)
    {
        const std::string cell = cell_of(page, c.day);
        SCOPED_TRACE(cell);
        for (const std::string& part : c.parts)
            EXPECT_NE(cell.find(part), std::string::npos) << part;
    }
    // No box score was kept: the results link nowhere.
    EXPECT_EQ(page.find("box_scores"), std::string::npos);
}

TEST_F(TeamSchedulePageTest, AResultLinksItsOwnBoxScoreWhenTheSiteKeepsIt)
{
    SCHEDULED_GAME* first = add_game(opp(), own(), 10, 6, 2011, 1305);
    play(first, 3, 5);
    play(add_game(own(), opp(), 10, 6, 2011, 1835), 2, 4);
    // The file must exist before the page is written, since that is what turns a result into a
    // link. The second game gets none, so its LOSS, 2-4 stands outside the link.
    kwel_test::write_file(folder_path(OPEN_GAME_FOLDER_HTML_BOX_SCORES) + "/" +
                              get_box_score_file_name(first->game_id).c_str(),
                          "box");
    const std::string cell = cell_of(write(6, name(6)), 10);
    EXPECT_NE(cell.find("<a href=\"../box_scores/" + std::string(get_box_score_file_name(first->game_id).c_str()) +
                        "\">WIN, 5-3</a><br>LOSS, 2-4"),
              std::string::npos)
        << cell;
}

TEST_F(TeamSchedulePageTest, OneScanOfTheScheduleServesAWholeRun)
{
    // The month day % 12 + 1 runs through 2 to 12 and then 1, so all twelve months get games, and
    // the club is away on odd days. Stopping at 28 keeps each date valid in February too.
    for (uint8_t day = 1; day <= 28; ++day)
        add_game(day % 2 ? own() : opp(), day % 2 ? opp() : own(), day, static_cast<uint8_t>(day % 12 + 1), 2011,
                 1905);
    std::vector<std::string> alone;
    for (int32_t month = 1; month <= 12; ++month)
        alone.push_back(write(month, name(month)));
    const int64_t scans = get_report_run_team_index_counts().schedule_scans;
    {
        REPORT_RUN_TEAM_INDEX_SCOPE run;
        for (int32_t month = 1; month <= 12; ++month)
        {
            EXPECT_EQ(write(month, name(month)), alone[static_cast<size_t>(month - 1)]) << month;
            // The opponent's pages are made in the same run, so one scan has to serve both clubs:
            // 24 pages, and a count that is one higher.
            make_team_schedule_page(opp(), month);
        }
    }
    EXPECT_EQ(get_report_run_team_index_counts().schedule_scans, scans + 1);
}

TEST_F(TeamSchedulePageTest, ANextRunShowsTheResultAndTheLogoThatCameSinceTheLastOne)
{
    SCHEDULED_GAME* game = add_game(opp(), own(), 10, 6, 2011, 1305);
    // The logo's name is set before its file exists, so the first run shows pixel.gif and the
    // second, after the file was written, the logo.
    teams[1]->logo_file = "opp_logo.png";
    {
        REPORT_RUN_TEAM_INDEX_SCOPE run;
        const std::string before = cell_of(write(6, name(6)), 10);
        EXPECT_NE(before.find("class=\"home\""), std::string::npos) << before;
        EXPECT_NE(before.find("pixel.gif"), std::string::npos) << before;
    }
    play(game, 3, 5);
    kwel_test::write_file(folder_path(OPEN_GAME_FOLDER_HTML_IMAGES) + "/opp_logo.png", "png");
    REPORT_RUN_TEAM_INDEX_SCOPE run;
    const std::string after = cell_of(write(6, name(6)), 10);
    EXPECT_NE(after.find(">WIN, 5-3<"), std::string::npos) << after;
    EXPECT_NE(after.find("../images/opp_logo.png"), std::string::npos) << after;
    EXPECT_EQ(after.find("pixel.gif"), std::string::npos) << after;
}

// The page's title (the browser's caption, the team page's heading) names the club once,
// with the month the page shows and the world's year.
TEST_F(TeamSchedulePageTest, TheTitleNamesTheClubOnceWithThePagesMonth)
{
    const std::string club = teams[0]->get_name(true).c_str();
    for (const auto& [month, month_name] : {std::pair{1, "January"}, {6, "June"}, {12, "December"}})
    {
        const std::string page = write(month, name(month));
        const size_t open = page.find("<title>");
        ASSERT_NE(open, std::string::npos) << month;
        const std::string title = page.substr(open + 7, page.find("</title>", open) - open - 7);
        EXPECT_EQ(title, club + " Schedule " + month_name + " 2011");
    }
}

// The head, the month links and the days off are kept for a run's other pages: a page of
// the next run shows what the club is now.
TEST_F(TeamSchedulePageTest, ANextRunShowsTheClubsNewNameColoursAndDate)
{
    teams[0]->name = "Old Town";
    teams[0]->background_color = 0x123456;
    std::string first;
    {
        REPORT_RUN_TEAM_INDEX_SCOPE run;
        first = write(6, name(6));
        // July is the second page of the run, so it shows that the kept parts carry the colour
        // too.
        EXPECT_NE(write(7, name(7)).find("bgcolor=\"#123456\""), std::string::npos);
    }
    EXPECT_NE(first.find("Old Town"), std::string::npos);
    EXPECT_NE(first.find("bgcolor=\"#123456\""), std::string::npos);

    teams[0]->name = "New Town";
    teams[0]->background_color = 0xABCDEF;
    const std::string old_date = get_world_date_text(2).c_str();
    database->world->date.add_days(1);
    const std::string new_date = get_world_date_text(2).c_str();
    // Without two different texts the checks on the date further down would prove nothing.
    ASSERT_NE(old_date, new_date);
    REPORT_RUN_TEAM_INDEX_SCOPE run;
    const std::string after = write(6, name(6));
    EXPECT_EQ(after.find("Old Town"), std::string::npos);
    EXPECT_NE(after.find("New Town"), std::string::npos);
    EXPECT_NE(after.find("bgcolor=\"#ABCDEF\""), std::string::npos);
    EXPECT_EQ(after.find(old_date), std::string::npos);
    EXPECT_NE(after.find(new_date), std::string::npos);
    EXPECT_EQ(cell_of(after, 10), cell_of(first, 10));
}

TEST_F(TeamSchedulePageTest, AWrongTeamWritesNothingAndHostileAbbreviationsStayText)
{
    reset_report_page_errors();
    // An unknown team still gets a file name back, but no file is written and one error is
    // reported.
    EXPECT_STREQ(make_team_schedule_page(999, 4).c_str(), "team_999_schedule_4.html");
    EXPECT_FALSE(std::filesystem::exists(folder_path(OPEN_GAME_FOLDER_HTML_TEAMS) + "/team_999_schedule_4.html"));
    EXPECT_EQ(hooks.errors, (std::vector<std::string>{"Wrong Team ID in team scheduler page"}));

    give_hostile_names();
    teams[1]->abbr = league_pages_fixture::HOSTILE_SCRIPT;
    teams[1]->logo_file = "x\" onerror=\"alert(1).png";
    add_game(opp(), own(), 3, 6, 2011, 1905);
    const std::string page = write(6, name(6));
    // The raw page does not hold the abbreviation while the parsed text does, which means it was
    // escaped. The quote in the logo's name would end an attribute early, so onerror may not
    // appear in the page at all.
    EXPECT_EQ(page.find(league_pages_fixture::HOSTILE_SCRIPT), std::string::npos);
    EXPECT_EQ(page.find("onerror"), std::string::npos);
    EXPECT_NE(strict_html::read(page).text.find(league_pages_fixture::HOSTILE_SCRIPT), std::string::npos);

    // The registered maker takes the team from id and the month from a; month 13 again gives
    // June's file. The makers are reset afterwards so that they do not stay installed for other
    // tests.
    install_built_report_makers();
    REPORT_MAKER_ARGS args;
    args.id = own();
    args.a = 13;
    EXPECT_STREQ(make_report_page(REPORT_TEAM_SCHEDULE_PAGE, args).c_str(), name(6).c_str());
    reset_report_makers();
}
// A run of a site's set over the club's June and July pages: a full one, or an update a
// day later (so a page written again shows the new date, one left as it stood the old).
class TeamScheduleMarksTest : public TeamSchedulePageTest
{
  protected:
    void TearDown() override
    {
        // The marks live outside the fixture and would pass to the next test, so they are dropped
        // here.
        forget_report_page_marks();
        TeamSchedulePageTest::TearDown();
    }
    void run(bool update)
    {
        // The date moves before the scope opens, so that everything the run gathers is of the new
        // day.
        if (update)
            database->world->date.add_days(1);
        REPORT_RUN_TEAM_INDEX_SCOPE scope;
        // Each run uses the same name, so an update is measured against the marks of the run
        // before it. Both pages have to be made between hold and release.
        hold_report_page_marks("site", update);
        for (const int32_t month : {6, 7})
            make_team_schedule_page(own(), month);
        release_report_page_marks();
    }
    std::string stored(int32_t month) const { return read_page(OPEN_GAME_FOLDER_HTML_TEAMS, name(month)); }
    // Whether the stored page is the one a page made now, outside any run, is.
    bool is_current(int32_t month)
    {
        // The stored text must be read first, because write replaces the file. After this call the
        // disk holds the page just made, so a check on the page the run itself left has to come
        // before it.
        const std::string before = stored(month);
        return write(month, name(month)) == before;
    }
    static bool shows_date(const std::string& page, const std::string& date)
    {
        return page.find("<td class=\"date\">" + date + "</td>") != std::string::npos;
    }
    struct CHANGE
    {
        const char* change;
        std::function<void()> make;
    };
    // Each change, made after an update that left June's page as it stood, must make the
    // page again at the next update, as a page made outside any run shows it.
    void expect_each_change_makes_june_again(const std::vector<CHANGE>& changes)
    {
        // The changes add up: nothing is undone between rounds, so the order of the list matters
        // and a test can check their sum afterwards. The full run that opens each round makes the
        // world as it then stands the new starting point.
        for (const CHANGE& c : changes)
        {
            SCOPED_TRACE(c.change);
            run(false);
            // Nothing changed: the update leaves the page.
            const std::string before = stored(6);
            run(true);
            // The date has moved by a day, so an equal text proves that the page was not written
            // anew. Without this, the check after the change could pass for a page made at each
            // update.
            ASSERT_EQ(stored(6), before);
            c.make();
            run(true);
            EXPECT_TRUE(shows_date(stored(6), get_world_date_text(2).c_str()));
            EXPECT_TRUE(is_current(6));
        }
    }
};

TEST_F(TeamScheduleMarksTest, AnUpdateRemakesTheMonthWhoseGameWasPlayedAndLeavesTheOther)
{
    SCHEDULED_GAME* june = add_game(opp(), own(), 10, 6, 2011, 1305);
    add_game(own(), opp(), 12, 7, 2011, 1305);
    run(false);
    const std::string old_date = get_world_date_text(2).c_str();
    const std::string july = stored(7);
    play(june, 3, 5);
    run(true);
    const std::string new_date = get_world_date_text(2).c_str();
    ASSERT_NE(old_date, new_date);
    EXPECT_NE(cell_of(stored(6), 10).find(">WIN, 5-3<"), std::string::npos);
    EXPECT_TRUE(shows_date(stored(6), new_date));
    EXPECT_TRUE(is_current(6));
    // July stands as it was, and differs from a page made now only by the date.
    EXPECT_EQ(stored(7), july);
    // This overwrites July's file, which is why the stored page was compared first.
    std::string made_now = write(7, name(7));
    const size_t at = made_now.find(new_date);
    ASSERT_NE(at, std::string::npos);
    made_now.replace(at, new_date.size(), old_date);
    EXPECT_EQ(made_now, july);
}

TEST_F(TeamScheduleMarksTest, WhatThePageShowsChangingMakesItAgain)
{
    // The game on the 10th carries the box score link; the one on the 12th is away, so it uses the
    // away template that is edited below.
    SCHEDULED_GAME* game = add_game(opp(), own(), 10, 6, 2011, 1305);
    play(game, 3, 5);
    add_game(own(), opp(), 12, 6, 2011, 1835);
    const std::string box =
        folder_path(OPEN_GAME_FOLDER_HTML_BOX_SCORES) + "/" + get_box_score_file_name(game->game_id).c_str();
    kwel_test::write_file(box, "box");
    const std::string away_template = paths.custom + "/templates/team_scheduler_page_day_table_away.tpl";
    expect_each_change_makes_june_again({
        {"the box score is no longer kept", [&] { std::filesystem::remove(box); }},
        {"the opponent is renamed", [&] { teams[1]->abbr = "NEW"; }},
        // What a run folds once per club or logo comes from the world as the next run finds it.
        {"the opponent's logo arrives",
         [&]
         {
             teams[1]->logo_file = "opp_logo.png";
             kwel_test::write_file(folder_path(OPEN_GAME_FOLDER_HTML_IMAGES) + "/opp_logo.png", "png");
         }},
        {"the club's own logo arrives",
         [&]
         {
             teams[0]->logo_file = "own_logo.png";
             kwel_test::write_file(folder_path(OPEN_GAME_FOLDER_HTML_IMAGES) + "/own_logo.png", "png");
         }},
        {"the club is renamed", [&] { teams[0]->name = "Renamed Club"; }},
        {"the league's abbreviation changes", [&] { league->abbr = "NEWL"; }},
        {"a day's template is edited", [&]
         { kwel_test::write_file(away_template, kwel_test::read_file(away_template) + "<!-- edited -->"); }},
        {"the page file was deleted",
         [&] { std::filesystem::remove(folder_path(OPEN_GAME_FOLDER_HTML_TEAMS) + "/" + name(6)); }},
        {"something else wrote the page",
         [&] { kwel_test::write_file(folder_path(OPEN_GAME_FOLDER_HTML_TEAMS) + "/" + name(6), "other"); }},
        {"the sites' snapshots were reset", [&] { reset_report_site_snapshots(); }},
    });
    EXPECT_NE(stored(6).find("<!-- edited -->"), std::string::npos);
    EXPECT_NE(cell_of(stored(6), 12).find("NEW"), std::string::npos);
    EXPECT_NE(cell_of(stored(6), 12).find("../images/opp_logo.png"), std::string::npos);
    EXPECT_NE(stored(6).find("../images/own_logo.png"), std::string::npos);
    EXPECT_NE(stored(6).find("Renamed Club"), std::string::npos);
    EXPECT_NE(stored(6).find("NEWL"), std::string::npos);
    EXPECT_EQ(cell_of(stored(6), 10).find("box_scores"), std::string::npos);
}
} // namespace team_schedule_page_test

namespace team_schedule_page_test
{
// What the month's games show: each change must make the page again, though nothing else
// of the club, its opponent or the templates moved.
TEST_F(TeamScheduleMarksTest, AChangeOfTheMonthsGamesMakesItAgain)
{
    SCHEDULED_GAME* won = add_game(opp(), own(), 10, 6, 2011, 1305);
    play(won, 3, 5);
    SCHEDULED_GAME* next = add_game(own(), opp(), 12, 6, 2011, 1835);
    // The entries about next build on each other: it must be played before its result can be
    // cleared, then it moves from the 12th to the 14th, changes sides there and is dropped. The
    // games added later fall on the 20th, a free day.
    expect_each_change_makes_june_again({
        {"a score is corrected", [&] { play(won, 3, 6); }},
        {"a game is played", [&] { play(next, 7, 2); }},
        {"a played game is cleared", [&] { next->clear_result(); }},
        {"a game moves to another day", [&] { next->day = 14; }},
        {"a start time changes", [&] { next->time = 1235; }},
        {"the club is home instead of away",
         [&]
         {
             next->home_team = own();
             next->away_team = opp();
         }},
        {"a game's opponent is no club of the game", [&] { next->away_team = 999; }},
        {"a game is dropped", [&] { next->deleted = 1; }},
        {"a game is added", [&] { add_game(own(), opp(), 20, 6, 2011, 1905); }},
        {"a second game of the day is added", [&] { add_game(opp(), own(), 20, 6, 2011, 1305); }},
    });
    EXPECT_NE(cell_of(stored(6), 10).find("WIN, 6-3"), std::string::npos);
    // The dropped game had last stood on the 14th, so that day shows no opponent.
    EXPECT_EQ(cell_of(stored(6), 14).find("OPP"), std::string::npos);
    // Two games on the 20th give the (2), though the one added second starts earlier, at 1305
    // against 1905.
    EXPECT_NE(cell_of(stored(6), 20).find("(2)"), std::string::npos);
}
} // namespace team_schedule_page_test
