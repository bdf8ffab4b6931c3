#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "model/world/world.h"
#include "reports/league/league_scores_page.h"
#include "tests/reports/league/league_pages_fixture.h"

namespace league_scores_page_test
{
class LeagueScoresPageTest : public league_pages_fixture::LeaguePagesTest
{
  protected:
    void SetUp() override
    {
        LeaguePagesTest::SetUp();
        reset_scores_home_run_index();
    }

    // A finished game of the fixture teams on the date, runs by inning as given.
    SCHEDULED_GAME* add_played_game(int8_t day, int8_t month, int16_t year, const std::vector<int>& away,
                                    const std::vector<int>& home)
    {
        auto* game = new SCHEDULED_GAME();
        game->league_id = 1;
        game->away_team = teams[0]->team_id;
        game->home_team = teams[1]->team_id;
        game->day = static_cast<uint8_t>(day);
        game->month = static_cast<uint8_t>(month);
        game->year = year;
        game->time = 1305;
        game->played = 1;
        game->innings = static_cast<uint8_t>(away.size());
        for (size_t k = 0; k < away.size() && k + 1 < SCHEDULED_GAME_LINE_SCORE_SIZE; ++k)
        {
            game->line_score0[k + 1] = static_cast<uint8_t>(away[k]);
            game->runs0 = static_cast<uint8_t>(game->runs0 + away[k]);
        }
        for (size_t k = 0; k < home.size() && k + 1 < SCHEDULED_GAME_LINE_SCORE_SIZE; ++k)
        {
            game->line_score1[k + 1] = static_cast<uint8_t>(home[k]);
            game->runs1 = static_cast<uint8_t>(game->runs1 + home[k]);
        }
        database->world->scheduled_games.add(game);
        game->game_id = database->world->scheduled_games.count;
        return game;
    }
    std::string page_of(int32_t year, int32_t month, int32_t day, const char* name, bool keep_files = true)
    {
        if (keep_files)
            keep_box_scores_and_logs();
        EXPECT_STREQ(make_league_scores_page(1, year, month, day).c_str(), name);
        return league_page(name);
    }
    // The inning cells of the team's line in the page.
    static std::string team_line(const std::string& page, const TEAM* team, size_t from = 0)
    {
        const std::string link = "<a href=\"../teams/team_" + std::to_string(team->team_id) + ".html\">" +
                                 team->name.c_str() + "</a></td>";
        const size_t at = page.find(link, from);
        if (at == std::string::npos)
            return std::string();
        const size_t start = at + link.size();
        return page.substr(start, page.find("</tr>", start) - start);
    }
    static std::string cells(const std::vector<std::string>& values)
    {
        std::string text;
        for (size_t i = 0; i < values.size(); ++i)
            text += std::string("<td class=\"") + (i + 3 == values.size() ? "icgb" : "ic") + "\">" +
                    values[i] + "</td>";
        return text;
    }
    static int32_t count_of(const std::string& text, const std::string& part)
    {
        int32_t n = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
            ++n;
        return n;
    }
};

TEST_F(LeagueScoresPageTest, FileNamesAndThePageDate)
{
    const struct
    {
        int32_t year, month, day;
        const char* name;
        const char* shown;
    } cases[] = {
        {0, 0, 0, "league_1_scores.html", "Wednesday, June 15th, 2011"},
        {0, 4, 9, "league_1_scores.html", "Wednesday, June 15th, 2011"},
        {2006, 4, 9, "league_1_scores_2006_04_09.html", "Sunday, April 9th, 2006"},
        {2011, 2, 30, "league_1_scores_2011_02_30.html", "Wednesday, June 15th, 2011"},
        {2011, 13, 1, "league_1_scores_2011_13_01.html", "Wednesday, June 15th, 2011"},
    };
    for (const auto& c : cases)
    {
        const std::string page = page_of(c.year, c.month, c.day, c.name);
        EXPECT_NE(page.find(std::string("<h1>Scoreboard: ") + c.shown + "</h1>"), std::string::npos)
            << c.name;
        expect_clean_page(page);
    }
    EXPECT_STREQ(make_league_scores_page(5, 0, 0, 0).c_str(), "league_5_scores.html");
    EXPECT_FALSE(
        std::filesystem::exists(folder_path(OPEN_GAME_FOLDER_HTML_LEAGUES) + "/league_5_scores.html"));
}

// Innings as the line score shows them: unplayed columns blank, the last 13 of a long
// game, "X" for a home half not played, "-" past the 39 recorded innings.
TEST_F(LeagueScoresPageTest, LineScores)
{
    const std::string blank = "&#160;";
    const struct
    {
        const char* what;
        std::vector<int> away, home;
        std::vector<std::string> heads, away_cells, home_cells;
    } cases[] = {
        {"nine innings, the home team leads after the top of the ninth",
         {0, 1, 0, 0, 0, 0, 0, 0, 0},
         {0, 0, 2, 0, 0, 0, 0, 0, 0},
         {"1", "2", "3", "4", "5", "6", "7", "8", "9", blank, blank, blank, blank},
         {"0", "1", "0", "0", "0", "0", "0", "0", "0", blank, blank, blank, blank, "1", "0", "0"},
         {"0", "0", "2", "0", "0", "0", "0", "0", "X", blank, blank, blank, blank, "2", "0", "0"}},
        {"a walk-off in the ninth shows its runs",
         {0, 0, 0, 0, 0, 0, 0, 0, 1},
         {0, 0, 0, 0, 0, 0, 0, 0, 2},
         {"1", "2", "3", "4", "5", "6", "7", "8", "9", blank, blank, blank, blank},
         {"0", "0", "0", "0", "0", "0", "0", "0", "1", blank, blank, blank, blank, "1", "0", "0"},
         {"0", "0", "0", "0", "0", "0", "0", "0", "2", blank, blank, blank, blank, "2", "0", "0"}},
        {"fifteen innings show the third to the fifteenth",
         {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         {0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1},
         {"3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15"},
         {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "1", "0", "0"},
         {"0", "0", "0", "0", "0", "0", "1", "0", "0", "0", "0", "0", "1", "2", "0", "0"}},
    };
    SCHEDULED_GAME* game = nullptr;
    for (const auto& c : cases)
    {
        if (game)
            game->deleted = 1;
        game = add_played_game(15, 6, 2011, c.away, c.home);
        const std::string page = page_of(0, 0, 0, "league_1_scores.html");
        std::string heads = "<td class=\"l\">Final</td>";
        for (const std::string& h : c.heads)
            heads += "<td>" + h + "</td>";
        EXPECT_NE(page.find(heads + "<td>R</td><td>H</td><td>E</td>"), std::string::npos) << c.what;
        EXPECT_EQ(team_line(page, teams[0]), cells(c.away_cells)) << c.what;
        EXPECT_EQ(team_line(page, teams[1]), cells(c.home_cells)) << c.what;
        expect_clean_page(page);
        // The notes under the line score are as wide as the table: a notes cell short of
        // the last column leaves the right-aligned pitchers and home runs short of the
        // box's edge, and in the game's own browser pushes them out past its left edge.
        for (const strict_html::TABLE& table : strict_html::read(page).tables)
        {
            if (table.css_class != "game")
                continue;
            for (const strict_html::ROW& row : table.rows)
                EXPECT_EQ(row.columns(), table.rows.front().columns())
                    << c.what << ": a row of " << row.cells.size() << " cells";
        }
    }
}

TEST_F(LeagueScoresPageTest, InningsPastTheRecordedOnesShowADash)
{
    add_played_game(15, 6, 2011, std::vector<int>(45, 0), std::vector<int>(45, 0));
    const std::string page = page_of(0, 0, 0, "league_1_scores.html");
    std::vector<std::string> expected;
    for (int k = 33; k <= 39; ++k)
        expected.push_back("0");
    for (int k = 40; k <= 45; ++k)
        expected.push_back("-");
    for (const char* total : {"0", "0", "0"})
        expected.push_back(total);
    EXPECT_EQ(team_line(page, teams[0]), cells(expected));
    EXPECT_NE(page.find("<td>33</td>"), std::string::npos);
    EXPECT_NE(page.find("<td>45</td><td>R</td>"), std::string::npos);
}

// A played game links its box score and its game log only where each was kept: a world
// keeps box scores of the games its setting names, and a site never links a missing page.
TEST_F(LeagueScoresPageTest, APlayedGameLinksOnlyTheFilesThatWereKept)
{
    const SCHEDULED_GAME* both = add_played_game(15, 6, 2011, {1}, {0});
    const SCHEDULED_GAME* none = add_played_game(15, 6, 2011, {2}, {3});
    const SCHEDULED_GAME* box_only = add_played_game(15, 6, 2011, {4}, {5});
    keep_box_scores_and_logs(none->game_id);
    std::filesystem::remove(folder_path(OPEN_GAME_FOLDER_TXT_LEAGUES) + "/log_" + std::to_string(box_only->game_id) +
                            ".txt");
    const std::string page = page_of(0, 0, 0, "league_1_scores.html", false);
    const auto box_link = [](const SCHEDULED_GAME* g)
    { return "<a href=\"../box_scores/game_box_" + std::to_string(g->game_id) + ".html\">Box Score</a>"; };
    const auto log_link = [](const SCHEDULED_GAME* g)
    { return "<a href=\"../game_logs/log_" + std::to_string(g->game_id) + ".html\">Game Log</a>"; };
    EXPECT_NE(page.find(box_link(both) + " | " + log_link(both)), std::string::npos) << page;
    EXPECT_EQ(page.find("game_box_" + std::to_string(none->game_id) + "."), std::string::npos);
    EXPECT_EQ(page.find("log_" + std::to_string(none->game_id) + "."), std::string::npos);
    EXPECT_NE(page.find(box_link(box_only)), std::string::npos);
    EXPECT_EQ(page.find("log_" + std::to_string(box_only->game_id) + "."), std::string::npos);
    expect_clean_page(page);
}

// Two games a line; an odd number leaves the second column of the last line empty, and
// the played game carries links to its box score and game log.
TEST_F(LeagueScoresPageTest, TwoGamesALineAndTheirNotes)
{
    league->stats_detail = 0;
    SCHEDULED_GAME* played = add_played_game(15, 6, 2011, {1}, {0});
    played->winning_pitcher = pitcher(0, 0)->id;
    played->losing_pitcher = pitcher(1, 0)->id;
    add_played_game(15, 6, 2011, {2}, {3});
    const std::string page = page_of(0, 0, 0, "league_1_scores.html");
    EXPECT_EQ(count_of(page, "<tr><td width=\"50%\">"), 2) << "three games make two lines";
    EXPECT_NE(page.find("<td width=\"50%\"></td></tr>"), std::string::npos) << "the last line's second place";
    EXPECT_NE(page.find("<a href=\"../box_scores/game_box_" + std::to_string(played->game_id) +
                        ".html\">Box Score</a>"),
              std::string::npos);
    const std::string wins =
        "W: <a href=\"../players/player_" + std::to_string(pitcher(0, 0)->id) + ".html\">";
    EXPECT_NE(page.find(wins), std::string::npos);
    EXPECT_EQ(page.find(wins + pitcher(0, 0)->get_short_name(true).c_str() + "</a> ("), std::string::npos)
        << "no records without statistics detail";
    EXPECT_NE(page.find("<br>HR - None"), std::string::npos);
    expect_clean_page(page);
}

// The preview of a game today names both probable starters; a team's second game of
// the day the next man of the rotation; a later day's preview has no notes.
TEST_F(LeagueScoresPageTest, PreviewsAndProbableStarters)
{
    auto* second = new SCHEDULED_GAME(*scheduled);
    second->time = 1905;
    database->world->scheduled_games.add(second);
    second->game_id = database->world->scheduled_games.count;
    const std::string page = page_of(0, 0, 0, "league_1_scores.html");
    const int32_t first_id = teams[0]->get_probable_starter(0);
    const int32_t next_id = teams[0]->get_probable_starter(1);
    ASSERT_NE(first_id, next_id);
    const size_t first_game = page.find("1:05 pm");
    const size_t second_game = page.find("7:05 pm");
    ASSERT_NE(first_game, std::string::npos);
    ASSERT_LT(first_game, second_game) << "earliest first";
    const std::string first_link =
        "AWY: <a href=\"../players/player_" + std::to_string(first_id) + ".html\">";
    const std::string next_link = "AWY: <a href=\"../players/player_" + std::to_string(next_id) + ".html\">";
    EXPECT_LT(page.find(first_link, first_game), second_game);
    EXPECT_NE(page.find(next_link, second_game), std::string::npos);
    EXPECT_NE(page.find("<br>HOM: <a href=\"../players/player_"), std::string::npos);
    EXPECT_NE(page.find("0-0, On Road: 0-0"), std::string::npos);
    EXPECT_NE(page.find("0-0, At Home: 0-0"), std::string::npos);
    EXPECT_NE(page.find(" (0-0, 0.00 ERA)"), std::string::npos);

    scheduled->day = 16;
    second->day = 16;
    database->world->note_schedule_changed();
    const std::string later = page_of(2011, 6, 16, "league_1_scores_2011_06_16.html");
    EXPECT_NE(later.find("<td colspan=\"3\"></td>"), std::string::npos) << "no notes for a later day";
    EXPECT_EQ(later.find("AWY: "), std::string::npos);
}

// The strip around 3 January runs from 27 December to 10 January and counts each day's
// games; the lists select the page's day, month and year.
TEST_F(LeagueScoresPageTest, TheStripOverAYearEndAndTheLists)
{
    scheduled->day = 3;
    scheduled->month = 1;
    scheduled->year = 2012;
    const std::string page = page_of(2012, 1, 3, "league_1_scores_2012_01_03.html");
    EXPECT_NE(page.find("<a href=\"../leagues/league_1_scores_2011_12_27.html\">27</a>"), std::string::npos);
    EXPECT_NE(page.find("<a href=\"../leagues/league_1_scores_2012_01_10.html\">10</a>"), std::string::npos);
    EXPECT_EQ(page.find("league_1_scores_2011_12_26.html"), std::string::npos);
    EXPECT_EQ(page.find("league_1_scores_2012_01_11.html"), std::string::npos);
    EXPECT_NE(page.find("<td class=\"day b\">3</td>"), std::string::npos);
    EXPECT_EQ(count_of(page, "<td class=\"games\">"), 14);
    EXPECT_EQ(count_of(page, "<td class=\"games\">0</td>"), 14);
    EXPECT_NE(page.find(">1</td>"), std::string::npos) << "the page's own day counts its game";
    EXPECT_NE(page.find("<option value=\"3\" selected=\"selected\">3</option>"), std::string::npos);
    EXPECT_NE(page.find("<option value=\"1\" selected=\"selected\">January</option>"), std::string::npos);
    EXPECT_NE(
        page.find(
            "<option value=\"2011\">2011</option><option value=\"2012\" selected=\"selected\">2012</option>"),
        std::string::npos);
    EXPECT_EQ(count_of(page, "<option value="), 31 + 12 + 2);
    EXPECT_NE(page.find("kwel_scores_jump(this, '../leagues/league_1_scores_2012_01_TOKEN.html')"),
              std::string::npos);
    EXPECT_NE(page.find("'../leagues/league_1_scores_2012_TOKEN_03.html'"), std::string::npos);
    EXPECT_NE(page.find("'../leagues/league_1_scores_TOKEN_01_03.html'"), std::string::npos);
}

TEST_F(LeagueScoresPageTest, YesterdaysAndTodaysGamesTables)
{
    KWEL_STRING out("old");
    get_yesterdays_games_table(1, out);
    EXPECT_STREQ(out.c_str(), "") << "no games yesterday: no header either";
    SCHEDULED_GAME* game = add_played_game(14, 6, 2011, {0, 3}, {1, 0});
    game->winning_pitcher = pitcher(0, 2)->id;
    get_yesterdays_games_table(1, out);
    const std::string yesterday = out.c_str();
    EXPECT_NE(yesterday.find("Yesterday&#039;s Games"), std::string::npos);
    EXPECT_NE(yesterday.find("<tr class=\"line1\"><td class=\"l\"><a href=\"../teams/team_1.html\">Away</a>"),
              std::string::npos);
    EXPECT_NE(yesterday.find("<td>3-1</td>"), std::string::npos);
    EXPECT_NE(yesterday.find("player_" + std::to_string(pitcher(0, 2)->id) + ".html\">"), std::string::npos);
    get_todays_games_table(1, out);
    const std::string today = out.c_str();
    EXPECT_NE(today.find("Today&#039;s Games"), std::string::npos);
    EXPECT_NE(today.find("Away (0-0, Road: 1-0)"), std::string::npos)
        << "yesterday's win on the road" << today;
    EXPECT_NE(today.find("Home (0-0, Home: 0-1)"), std::string::npos);
    EXPECT_NE(today.find("RHP "), std::string::npos);
    get_todays_games_table(9, out);
    EXPECT_STREQ(out.c_str(), "");
}

// A logo is shown only when the site holds the picture, under its encoded name.
TEST_F(LeagueScoresPageTest, LogosOnlyWhenPresent)
{
    teams[0]->logo_file = "team \"logo\" <1>.png";
    teams[1]->logo_file = "../../outside.png";
    kwel_test::write_file(folder_path(OPEN_GAME_FOLDER_HTML_IMAGES) + "/team \"logo\" <1>.png", "png");
    const std::string page = page_of(0, 0, 0, "league_1_scores.html");
    EXPECT_NE(page.find("<img src=\"../images/team%20%22logo%22%20%3C1%3E.png\""), std::string::npos);
    EXPECT_NE(page.find("<img src=\"../images/pixel.gif\""), std::string::npos);
    EXPECT_EQ(page.find("outside"), std::string::npos);
}

// Games the engine played, in a league whose every name is hostile.
TEST_F(LeagueScoresPageTest, APlayedDayWithHostileNames)
{
    give_hostile_names();
    league->stats_detail = 1;
    play_games(3);
    const std::string page = page_of(0, 0, 0, "league_1_scores.html");
    expect_clean_page(page);
    EXPECT_EQ(count_of(page, "Box Score</a>"), 3);
    EXPECT_NE(page.find("<br>HR - "), std::string::npos);
    const strict_html::PAGE read = strict_html::read(page);
    EXPECT_NE(read.text.find("<script>alert(1)</script> City"), std::string::npos);
    report_page_fixture::expect_golden(page, "league_scores_played_hostile.html");
    KWEL_STRING out;
    get_yesterdays_games_table(1, out);
    EXPECT_STREQ(out.c_str(), "");
}
} // namespace league_scores_page_test

namespace league_scores_page_test
{
// A run makes each club's home and road records once: the next run shows them as they
// are by then.
TEST_F(LeagueScoresPageTest, EachRunShowsTheRecordsAsTheyAreAtItsStart)
{
    scheduled->day = 16;
    hold_scores_schedule_index(true);
    const std::string before = page_of(2011, 6, 16, "league_1_scores_2011_06_16.html");
    hold_scores_schedule_index(false);
    EXPECT_NE(before.find("0-0, At Home: 0-0"), std::string::npos);
    add_played_game(10, 6, 2011, {0}, {1});
    hold_scores_schedule_index(true);
    const std::string after = page_of(2011, 6, 16, "league_1_scores_2011_06_16.html");
    hold_scores_schedule_index(false);
    EXPECT_NE(after.find("At Home: 1-0"), std::string::npos);
    EXPECT_NE(after.find("On Road: 0-1"), std::string::npos);
}

// A run keeps the strip's cells and each club's logo and linked name for its other pages;
// the next run counts a game added since and shows a logo the site has now.
TEST_F(LeagueScoresPageTest, ANextRunShowsTheGamesAndLogosThatCameSinceTheLastOne)
{
    scheduled->day = 16;
    teams[0]->logo_file = "own.png";
    hold_scores_schedule_index(true);
    const std::string before = page_of(2011, 6, 16, "league_1_scores_2011_06_16.html");
    EXPECT_EQ(page_of(2011, 6, 15, "league_1_scores_2011_06_15.html").find("own.png"), std::string::npos);
    hold_scores_schedule_index(false);
    EXPECT_EQ(count_of(before, "<td class=\"games\">0</td>"), 14);
    EXPECT_EQ(before.find("own.png"), std::string::npos);
    add_played_game(14, 6, 2011, {0}, {1});
    kwel_test::write_file(folder_path(OPEN_GAME_FOLDER_HTML_IMAGES) + "/own.png", "png");
    hold_scores_schedule_index(true);
    const std::string after = page_of(2011, 6, 16, "league_1_scores_2011_06_16.html");
    hold_scores_schedule_index(false);
    EXPECT_EQ(count_of(after, "<td class=\"games\">0</td>"), 13);
    EXPECT_EQ(count_of(after, "<td class=\"games\">1</td>"), 1);
    EXPECT_NE(after.find("../images/own.png"), std::string::npos);
}

// A run holds the schedule's index of leagues and days: its pages are the pages written
// without it, the deleted games left out, another league's games not counted, and the
// years the lists offer the same.
TEST_F(LeagueScoresPageTest, PagesOfAHeldScheduleEqualThePagesWithoutIt)
{
    add_played_game(10, 5, 2011, {1, 0}, {0, 2});
    add_played_game(10, 5, 2011, {0, 0}, {3, 0});
    add_played_game(12, 5, 2011, {2}, {1})->deleted = 1;
    add_played_game(13, 5, 2011, {2}, {1})->league_id = 2;
    add_played_game(2, 3, 2012, {0}, {1});
    const auto name_of = [](int32_t day) {
        return std::string("league_1_scores_2011_05_") + (day < 10 ? "0" : "") + std::to_string(day) +
               ".html";
    };
    std::vector<std::string> free_pages;
    int32_t first = 0, last = 0;
    ASSERT_TRUE(get_daily_scores_years(1, &first, &last));
    for (int32_t day : {9, 10, 12, 13})
        free_pages.push_back(page_of(2011, 5, day, name_of(day).c_str()));
    hold_scores_schedule_index(true);
    int32_t held_first = 0, held_last = 0;
    EXPECT_TRUE(get_daily_scores_years(1, &held_first, &held_last));
    std::vector<std::string> held_pages;
    for (int32_t day : {9, 10, 12, 13})
        held_pages.push_back(page_of(2011, 5, day, name_of(day).c_str()));
    hold_scores_schedule_index(false);
    EXPECT_EQ(held_first, first);
    EXPECT_EQ(held_last, last);
    EXPECT_EQ(last, 2012);
    ASSERT_EQ(held_pages.size(), free_pages.size());
    for (size_t i = 0; i < free_pages.size(); ++i)
        EXPECT_EQ(held_pages[i], free_pages[i]) << i;
    // The day of two games shows both; the deleted game's day and the other league's none.
    EXPECT_EQ(count_of(free_pages[1], "../teams/team_" + std::to_string(teams[0]->team_id) + ".html\">"),
              count_of(free_pages[1], "../teams/team_" + std::to_string(teams[1]->team_id) + ".html\">"));
    EXPECT_EQ(team_line(free_pages[2], teams[0]), "");
    EXPECT_EQ(team_line(free_pages[3], teams[0]), "");
    EXPECT_NE(team_line(free_pages[1], teams[0]), "");
}
} // namespace league_scores_page_test

namespace league_scores_page_test
{
// A regular-season game's pitchers of record carry their regular-season decisions up to
// it: wins and losses of spring training games in the same league stay out.
TEST_F(LeagueScoresPageTest, RecordsOfTheGameLeaveOutSpringTraining)
{
    league->stats_detail = 1;
    PLAYER* winner = pitcher(0, 0);
    PLAYER* loser = pitcher(1, 0);
    const auto decide = [](PLAYER* p, const SCHEDULED_GAME* game, uint8_t w, uint8_t l)
    {
        auto* line = new BASIC_PITCHING_STATS();
        line->game_id = game->game_id;
        line->league_id = 1;
        line->team_id = p->team_id;
        line->ip = 9;
        line->w = w;
        line->l = l;
        p->game_pitching_lines.add(line);
    };
    SCHEDULED_GAME* spring = add_played_game(10, 3, 2011, {1}, {0});
    spring->game_type = GAME_TYPE_SPRING_TRAINING;
    decide(winner, spring, 1, 0);
    decide(loser, spring, 0, 1);
    SCHEDULED_GAME* earlier = add_played_game(14, 6, 2011, {0}, {2});
    decide(winner, earlier, 0, 1);
    decide(loser, earlier, 1, 0);
    SCHEDULED_GAME* played = add_played_game(15, 6, 2011, {3}, {0});
    played->winning_pitcher = winner->id;
    played->losing_pitcher = loser->id;
    decide(winner, played, 1, 0);
    decide(loser, played, 0, 1);
    const std::string page = page_of(0, 0, 0, "league_1_scores.html");
    const auto noted = [&page](const char* mark, PLAYER* p)
    {
        const std::string link = std::string(mark) + ": <a href=\"../players/player_" +
                                 std::to_string(p->id) + ".html\">" + p->get_short_name(true).c_str() +
                                 "</a> (";
        const size_t at = page.find(link);
        return at == std::string::npos ? std::string() : page.substr(at + link.size(), 3);
    };
    EXPECT_EQ(noted("W", winner), "1-1") << page;
    EXPECT_EQ(noted("L", loser), "1-1") << page;
}
} // namespace league_scores_page_test
