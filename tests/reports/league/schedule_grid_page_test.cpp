/*
 * Checks the grid that create_schedule_grid writes, one row a day and one column a club, by
 * turning the stored HTML back into short strings. Games added through the fixture go into the
 * world's list; the row reader makes the page, parses it strictly and cuts out the cells. The last
 * test makes the page inside runs that hold and release page marks, and compares the file before
 * and after each change.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "reports/frame/report_page_frame.h"
#include "reports/league/schedule_grid_page.h"
#include "reports/report_sets/report_page_marks.h"
#include "reports/report_sets/report_run_team_index.h"
#include "tests/reports/league/league_pages_fixture.h"

namespace schedule_grid_page_test
{
class ScheduleGridPageTest : public league_pages_fixture::LeaguePagesTest
{
  protected:
    void add_game(int8_t month, int8_t day, int32_t away, int32_t home, int16_t type = 0,
                  bool deleted = false)
    {
        auto* game = new SCHEDULED_GAME();
        game->league_id = league->league_id;
        game->away_team = away;
        game->home_team = home;
        game->day = static_cast<uint8_t>(day);
        game->month = static_cast<uint8_t>(month);
        game->year = 2011;
        game->game_type = type;
        game->deleted = deleted ? 1 : 0;
        database->world->scheduled_games.add(game);
        game->game_id = database->world->scheduled_games.count;
    }
    // The grid's rows after the heading row, each as "M/D:cell,cell".
    std::vector<std::string> rows()
    {
        EXPECT_EQ(create_schedule_grid(league->league_id).c_str(),
                  "league_" + std::to_string(league->league_id) + "_schedule_grid.html");
        const std::string page =
            read_page(OPEN_GAME_FOLDER_HTML_LEAGUES,
                      "league_" + std::to_string(league->league_id) + "_schedule_grid.html");
        const strict_html::PAGE read = strict_html::read(page);
        // The streamed part is evaluated only when the check fails, so front() is never called on
        // an empty list.
        EXPECT_TRUE(read.errors.empty()) << read.errors.front();
        std::vector<std::string> out;
        const size_t grid = page.find("<table class=\"grid\"");
        const size_t grid_end = page.find("</table>", grid);
        for (size_t at = page.find("<tr>", grid); at < grid_end; at = page.find("<tr>", at + 4))
        {
            const size_t end = page.find("</tr>", at);
            std::string row, cells;
            for (size_t td = page.find("<td class=\"", at); td < end; td = page.find("<td class=\"", td + 1))
            {
                // The text searched for is 11 characters long, so td + 11 is the first letter of
                // the class: for the class off, the closing quote lies 3 further on and kind
                // becomes "off".
                const size_t q = page.find('"', td + 11);
                const std::string kind = page.substr(td + 11, q - td - 11);
                const size_t v = page.find('>', q) + 1;
                const std::string value = page.substr(v, page.find("</td>", v) - v);
                // Cells of class b and hd, such as the month and the day, go in bare; the others
                // carry their class in front, so a day off can be told from a game and a home game
                // from an away one.
                row += (kind == "b" || kind == "hd" ? "" : kind + "=") + value + ",";
            }
            out.push_back(row);
        }
        return out;
    }
    int32_t a() const { return teams[0]->team_id; }
    int32_t h() const { return teams[1]->team_id; }
};

TEST_F(ScheduleGridPageTest, AnUnknownLeagueWritesNothing)
{
    EXPECT_STREQ(create_schedule_grid(999).c_str(), "");
    EXPECT_FALSE(std::filesystem::exists(folder_path(OPEN_GAME_FOLDER_HTML_LEAGUES) +
                                         "/league_999_schedule_grid.html"));
}

TEST_F(ScheduleGridPageTest, CasesOfTheCalendar)
{
    // Characters that HTML reserves: headings and cells must show them escaped, as the expected
    // strings below spell out.
    teams[0]->abbr = "<A>";
    teams[1]->abbr = "H&H";
    // The fixture's own game is taken out of the schedule.
    for (int32_t i = 0; i < database->world->scheduled_games.count; ++i)
        static_cast<SCHEDULED_GAME*>(database->world->scheduled_games.items[i])->deleted = 1;
    const std::string heading = "M,D,&#060;A&#062;,H&amp;H,";
    const std::string off = "off=&#160;,off=&#160;,";
    // Columns keep the order of the clubs, each cell names the opponent, and its class tells the
    // side of the column's own club. With the first club visiting the second, the first column
    // holds the second club's name under away and the second column the first club's name under
    // home.
    const std::string a_at_h = "away=H&amp;H,home=&#060;A&#062;,";
    const std::string h_at_a = "home=H&amp;H,away=&#060;A&#062;,";
    // No games: the heading row alone.
    EXPECT_EQ(rows(), std::vector<std::string>{heading});
    // A spring game, an off week, a doubleheader (the later game shows), a deleted game,
    // the all-star day of teams outside the grid and a playoff game.
    add_game(3, 28, a(), h(), 2);
    add_game(4, 1, a(), h());
    add_game(4, 1, h(), a());
    add_game(4, 2, h(), a(), 0, true);
    add_game(4, 3, 901, 902, 4);
    add_game(4, 4, h(), a(), 3);
    // The rows run from the first game to the last without a gap, eight days from March 28 to
    // April 4 across the month's end. The deleted game and the game of teams 901 and 902 leave
    // their days off.
    const std::vector<std::string> expected = {heading,       "3,28," + a_at_h, "3,29," + off,
                                               "3,30," + off, "3,31," + off,    "4,1," + h_at_a,
                                               "4,2," + off,  "4,3," + off,     "4,4," + h_at_a};
    EXPECT_EQ(rows(), expected);
}
// An update of the site a day later leaves the grid as it stands unless what it shows
// changed: then it is made again, with the new date, as a page made outside a run is.
TEST_F(ScheduleGridPageTest, AnUpdateMakesTheGridAgainOnlyWhenItsScheduleOrClubsChanged)
{
    const std::string name = "league_" + std::to_string(league->league_id) + "_schedule_grid.html";
    const auto run = [&](bool update)
    {
        if (update)
            database->world->date.add_days(1);
        REPORT_RUN_TEAM_INDEX_SCOPE scope;
        hold_report_page_marks("site", update);
        create_schedule_grid(league->league_id);
        release_report_page_marks();
    };
    const auto stored = [&] { return read_page(OPEN_GAME_FOLDER_HTML_LEAGUES, name); };
    add_game(4, 1, a(), h());
    add_game(4, 3, h(), a());
    const auto game = [&](int32_t i)
    {
        // Counts back from the end of the list, so game(0) is at first the game of April 3 and
        // game(1) that of April 1, wherever the fixture's own game stands before them.
        const PTRARRAY& games = database->world->scheduled_games;
        return static_cast<SCHEDULED_GAME*>(games.items[games.count - 1 - i]);
    };
    // The flag says whether the change must lead to a new page. The grid shows no results, so
    // playing a game must not. The changes pile up, and the game added later becomes game(0), so
    // the cases that use game() stand before it.
    const struct
    {
        const char* change;
        bool again;
        std::function<void()> make;
    } cases[] = {
        {"a game of the day is played", false, [&] { game(0)->played = 1; }},
        {"a game moves to another day", true, [&] { game(0)->day = 5; }},
        {"a game's sides swap", true, [&] { std::swap(game(1)->home_team, game(1)->away_team); }},
        {"a game is dropped", true, [&] { game(1)->deleted = 1; }},
        {"a game is added", true, [&] { add_game(4, 7, a(), h()); }},
        {"a club's abbreviation changes", true, [&] { teams[0]->abbr = "NEW"; }},
        {"the league is renamed", true, [&] { league->name = "Other League"; }},
        {"the page file was deleted", true,
         [&] { std::filesystem::remove(folder_path(OPEN_GAME_FOLDER_HTML_LEAGUES) + "/" + name); }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.change);
        run(false);
        const std::string before = stored();
        run(true);
        ASSERT_EQ(stored(), before) << "nothing changed but the date";
        c.make();
        run(true);
        const std::string after = stored();
        // The new date in the title is present just when the page was made again, so one
        // comparison covers both kinds of case.
        EXPECT_EQ(after.find(std::string("Schedule Grid ") + get_world_date_text(2).c_str()) !=
                      std::string::npos,
                  c.again);
        if (c.again)
        {
            create_schedule_grid(league->league_id);
            EXPECT_EQ(stored(), after) << "the page as made outside a run";
        }
        else
            EXPECT_EQ(after, before);
    }
    forget_report_page_marks();
    EXPECT_NE(stored().find("NEW"), std::string::npos);
}
} // namespace schedule_grid_page_test
