/*
 * Checks the player report page, from the small text functions it uses to the whole HTML file. The
 * page tests put season lines, game lines, games and files into the fixture's league, write the
 * page with make_player_report, and search the text read back, often cut down to one table. Some
 * pages are made inside a run, which hold_player_page_parts(true) opens and
 * hold_player_page_parts(false) ends; parts shared between pages live for that run, so data is
 * changed only after it has ended. The last group of tests looks at the fielding rows and the club
 * links of career fielding lines.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/database/player_league_leader.h"
#include "model/players/game_recording_lookup.h"
#include "model/teams/team.h"
#include "model/players/basic_fielding_stats.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "reports/frame/report_page_frame.h"
#include "reports/person/player_report.h"
#include "tests/common/test_files.h"
#include "tests/reports/league/league_pages_fixture.h"
#include "tests/reports/strict_html.h"
#include "util/txt_file_cache.h"

namespace player_report_test
{
// The values sit on the edges of the bands, where a changed comparison shows. For readiness, 10,
// 35 and 100 already belong to the higher band, while 50 and 75 still belong to the lower one. For
// morale, 90, 30 and 10 belong to the lower band.
TEST(PlayerReportTexts, ReadinessAndMoraleBands)
{
    const struct
    {
        double readiness;
        const char* text;
    } readiness[] = {{9.9, "Totally Exhausted"},
                     {10, "Exhausted"},
                     {34.9, "Exhausted"},
                     {35, "Tired"},
                     {50, "Tired"},
                     {50.1, "Slightly Tired"},
                     {75, "Slightly Tired"},
                     {99.9, "Rested"},
                     {100, "Completely Rested"}};
    for (const auto& c : readiness)
        EXPECT_STREQ(get_readiness_text(c.readiness), c.text) << c.readiness;
    const struct
    {
        int32_t morale;
        const char* text;
    } morale[] = {{91, "Great"},   {90, "Very Good"},    {76, "Very Good"},    {56, "Good"},  {41, "Normal"},
                  {31, "Unhappy"}, {30, "Very Unhappy"}, {11, "Very Unhappy"}, {10, "Angry"}, {1, "Angry"}};
    for (const auto& c : morale)
        EXPECT_STREQ(get_morale_text(c.morale), c.text) << c.morale;
}

TEST(PlayerReportTexts, ArbitrationAndOptions)
{
    // Arbitration after 3 service years, free agency after 6.
    const char* const arbitration[] = {"Not yet eligible",
                                       "Not yet eligible",
                                       "Not yet, but possibly eligible after this season",
                                       "Arbitration eligible in offseason",
                                       "Arbitration eligible in offseason",
                                       "Eligible, but possibly free agent after season!",
                                       "Not eligible, free agent after contract expires!",
                                       "Not eligible, free agent after contract expires!"};
    // The index is the number of service years. With limits of 3 and 6, the years just below a
    // limit have texts of their own: 2 may become eligible after the season, and 5 may become a
    // free agent.
    for (int32_t years = 0; years < 8; ++years)
        EXPECT_STREQ(get_arbitration_text(years, 3, 6), arbitration[years]) << years;
    // The years left are 3 minus those used, so 2 used leaves 1, in the singular. At 3 used the
    // flag decides: true means the last one is running now, false means none is left. At 4 used
    // the flag no longer matters.
    const struct
    {
        int32_t used;
        bool this_year;
        const char* text;
    } options[] = {{0, false, "3 option years left"},
                   {2, false, "1 option year left"},
                   {3, true, "Last option year"},
                   {3, false, "Out of option years"},
                   {4, true, "Out of option years"}};
    for (const auto& c : options)
        EXPECT_EQ(get_option_years_text(c.used, c.this_year), c.text) << c.used;
}

// The order matters both ways. Escaping after the links were made would turn the links themselves
// into text, and making links without escaping would let foreign markup through. Game tags of the
// form name:kind#number become links, the plain bold tag survives, and a leading \x01 byte is
// dropped.
TEST(PlayerReportTexts, HistoryLinesAreEscapedBeforeTheGameTagsBecomeLinks)
{
    const struct
    {
        const char* line;
        const char* html;
    } cases[] = {
        {"Signed by <Joe Smith:player#7>.", "Signed by <a href=\"../players/player_7.html\">Joe Smith</a>."},
        {"<script>alert(1)</script> & more", "&lt;script&gt;alert(1)&lt;/script&gt; &amp; more"},
        // A forged tag whose id is no number stays text.
        {"<x:player#7 onload=alert(1)>", "&lt;x:player#7 onload=alert(1)&gt;"},
        {"<img src=x onerror=alert(1)> <Bad:team#3>",
         "&lt;img src=x onerror=alert(1)&gt; <a href=\"../teams/team_3.html\">Bad</a>"},
        {"say \"hi\" <b>bold</b>", "say &quot;hi&quot; <b>bold</b>"},
        {"\x01<A:coach#2>", "<a href=\"../coaches/coach_2.html\">A</a>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(get_history_line_html(c.line), c.html) << c.line;
}

class PlayerReportTest : public league_pages_fixture::LeaguePagesTest
{
  protected:
    // One test creates the global text cache. It is deleted here and set to null so that the next
    // test does not find a dangling pointer; for tests that never made one, deleting null does
    // nothing. The fixture's own teardown runs last.
    void TearDown() override
    {
        delete txt_file_cache;
        txt_file_cache = nullptr;
        LeaguePagesTest::TearDown();
    }
    // Makes the page, checks that the answered name is built from the player's id, and returns the
    // text of the file. Each call writes the file anew, so a test can change data and call again.
    std::string write_page(const PLAYER* player)
    {
        const std::string name = "player_" + std::to_string(player->id) + ".html";
        EXPECT_EQ(make_player_report(player->id).c_str(), name);
        return read_page(OPEN_GAME_FOLDER_HTML_PLAYERS, name);
    }
    // Counts matches that do not overlap, as the search goes on behind the last match. The text
    // looked for must not be empty: the position would then never move and the loop would not end.
    static int32_t count(const std::string& page, const std::string& what)
    {
        int32_t n = 0;
        for (size_t at = page.find(what); at != std::string::npos; at = page.find(what, at + what.size()))
            ++n;
        return n;
    }
    // Cuts out the part from the first `from`, which is included, up to the next `to`, which is
    // not. A missing `from` gives an empty string, and a missing `to` gives everything to the end
    // of the page.
    static std::string between(const std::string& page, const std::string& from, const std::string& to)
    {
        const size_t start = page.find(from);
        if (start == std::string::npos)
            return "";
        const size_t end = page.find(to, start + from.size());
        return page.substr(start, end == std::string::npos ? std::string::npos : end - start);
    }
    // Adds a played game of May 2011 with teams[0] as the visitor and teams[1] at home, so the
    // first run count is the visitor's. The day is the caller's choice and has to be a valid day
    // of May.
    SCHEDULED_GAME* add_game(int8_t day, uint8_t away_runs, uint8_t home_runs)
    {
        auto* game = new SCHEDULED_GAME();
        game->league_id = league->league_id;
        game->away_team = teams[0]->team_id;
        game->home_team = teams[1]->team_id;
        game->day = static_cast<uint8_t>(day);
        game->month = 5;
        game->year = 2011;
        game->played = 1;
        game->runs0 = away_runs;
        game->runs1 = home_runs;
        database->world->scheduled_games.add(game);
        // The id is the list's count after adding, so the first game of an empty list gets id 1.
        // Reading the count before the add would give an id one too low.
        game->game_id = database->world->scheduled_games.count;
        return game;
    }
    // A season line with fixed counts of 10 games, 40 at-bats and 1 home run, so that seasons
    // differ only in year, club, level and hits.
    static BASIC_BATTING_STATS* season(PLAYER* player, int16_t year, int32_t team, uint8_t level,
                                       int16_t hits)
    {
        BASIC_BATTING_STATS* line = give_batting(player, 10, 40, hits, 1);
        line->year = year;
        line->team_id = team;
        line->level_id = level;
        return line;
    }
};

// A caller cannot take the returned name as proof that a page exists: for an unknown id the name
// is built all the same, but no file appears.
TEST_F(PlayerReportTest, AWrongIdWritesNothingAndAnswersTheName)
{
    EXPECT_STREQ(make_player_report(99999).c_str(), "player_99999.html");
    EXPECT_FALSE(std::filesystem::exists(folder_path(OPEN_GAME_FOLDER_HTML_PLAYERS) + "/player_99999.html"));
}

// The page shows the league-wide scouts' view of him for its own writing only: his shown
// ratings, which the user's pages and sorts read, are as they were afterwards.
TEST_F(PlayerReportTest, ThePageLeavesHisShownRatingsAsTheyWere)
{
    for (PLAYER* player : {hitter(0, 0), pitcher(0, 0)})
    {
        // The exclusive or with 0x55 flips four bits, so the shown value differs from the true one
        // whatever the rating is. Had they been equal, a page that left the true rating behind in
        // the shown field would go unnoticed.
        player->shown_batting_overall.contact = static_cast<uint8_t>(player->batting_ratings_overall.contact ^ 0x55);
        player->shown_pitching_overall.stuff = static_cast<uint8_t>(player->pitching_ratings_overall.stuff ^ 0x55);
        write_page(player);
        EXPECT_EQ(player->shown_batting_overall.contact, player->batting_ratings_overall.contact ^ 0x55);
        EXPECT_EQ(player->shown_pitching_overall.stuff, player->pitching_ratings_overall.stuff ^ 0x55);
    }
}

TEST_F(PlayerReportTest, HistoryRowsIncludeLinesTheCacheStillHolds)
{
    PLAYER* player = hitters[0][0];
    const std::string file =
        folder_path(OPEN_GAME_FOLDER_TXT_PLAYERS) + "/player_" + std::to_string(player->id) + "_history.txt";
    // The five lines cover the forms the reader meets: a tab after the date, a blank after the
    // date, a date with no text, a line too short for a date, and a date with month 13. The last
    // one keeps its text but gets an empty date cell.
    kwel_test::write_file(file, "20070407\tSigned by <Joe:player#7>\n"
                                "20070408 blank separator\n"
                                "20070409\t\n" // nine characters: no text, skipped
                                "short\n"
                                "20071331\tNo such day <script>x</script>\n");
    // The cache has to exist before the line is added, because the test wants that line to be
    // waiting in memory while the page is written.
    txt_file_cache = new TXT_FILE_CACHE(50);
    ASSERT_TRUE(player->add_history_line("Queued, not yet written"));
    const std::string block = between(write_page(player), "Player History", "</table>");
    // Three of the five file lines are shown, and the queued line makes four rows. Shaded in turn,
    // that gives two rows of each class.
    EXPECT_EQ(count(block, "<tr class=\"g\">"), 2) << block;
    EXPECT_EQ(count(block, "<tr class=\"\">"), 2) << block;
    EXPECT_NE(
        block.find(
            "<td>04-07-2007</td><td class=\"l\">Signed by <a href=\"../players/player_7.html\">Joe</a>"),
        std::string::npos)
        << block;
    EXPECT_NE(block.find(">blank separator<"), std::string::npos);
    EXPECT_NE(block.find("<td></td><td class=\"l\">No such day &lt;script&gt;"), std::string::npos) << block;
    EXPECT_NE(block.find("Queued, not yet written"), std::string::npos);
}

TEST_F(PlayerReportTest, ATradedSeasonGetsBothClubsAndATotalAndMinorLevelsStayApart)
{
    PLAYER* player = hitters[0][0];
    // One club in 2010, two clubs at the same level in 2011, and two clubs at different levels in
    // 2009. Of these, 2011 alone calls for a total row.
    season(player, 2010, teams[0]->team_id, 1, 10);
    season(player, 2011, teams[0]->team_id, 1, 12);
    season(player, 2011, teams[1]->team_id, 1, 8);
    season(player, 2009, teams[0]->team_id, 4, 5);
    season(player, 2009, teams[1]->team_id, 6, 7);
    const std::string page = write_page(player);
    const std::string major = between(page, "Career Batting Stats", "</table>");
    const std::string first = teams[0]->get_name_in_year(2011, false).c_str();
    const std::string second = teams[1]->get_name_in_year(2011, false).c_str();
    // The positions of the three 2011 rows are kept so that their order can be compared below:
    // first club, second club, then the total.
    const size_t a = major.find("<td>2011</td><td class=\"l\"><a href=\"#top\">" + first);
    const size_t b = major.find("<td>2011</td><td class=\"l\"><a href=\"#top\">" + second);
    const size_t total = major.find("<td>2011</td><td class=\"l\"><a href=\"#top\">Total</a>");
    ASSERT_NE(a, std::string::npos) << major;
    ASSERT_NE(b, std::string::npos);
    ASSERT_NE(total, std::string::npos);
    EXPECT_LT(a, b);
    EXPECT_LT(b, total);
    // A season with one club gets no total, so 2010 adds none to the count.
    EXPECT_EQ(count(major, "Total</a>"), 1);
    // 20 hits in 80 at-bats for the season.
    EXPECT_NE(major.find("Total</a></td><td>" + std::string(league->abbr.c_str()) + "</td><td>"),
              std::string::npos);
    // The search starts at the total row, so the rows of the single clubs above it cannot satisfy
    // it. The at-bats are 40 + 40 and the hits 12 + 8.
    EXPECT_NE(major.substr(total).find("<td>80</td><td>20</td><td>20</td>"), std::string::npos)
        << major.substr(total);
    // The 2009 lines are at levels 4 and 6. Although the clubs differ, seasons at different levels
    // are not added up, and each level keeps its own row.
    const std::string minor = between(page, "Career Minor League Batting Stats", "</table>");
    EXPECT_EQ(count(minor, "Total</a>"), 0) << minor;
    EXPECT_LT(minor.find("<td>R</td>"), minor.find("<td>A</td>")) << minor;
    // No playoff games: no postseason table.
    EXPECT_EQ(page.find("Career Postseason Batting Stats"), std::string::npos);
}

TEST_F(PlayerReportTest, TheLastTenOfTwentyFiveGamesNewestFirstAndATieIsALoss)
{
    PLAYER* player = hitters[0][0];
    give_batting(player, 25, 100, 25, 0);
    for (int8_t day = 1; day <= 25; ++day)
    {
        // The player's club is the visitor. Days 1 to 24 are won 3-1, and day 25 ends 4-4, so the
        // newest game is the tie.
        const SCHEDULED_GAME* game = add_game(day, day == 25 ? 4 : 3, day == 25 ? 4 : 1);
        auto* line = new BASIC_BATTING_STATS();
        line->game_id = game->game_id;
        line->league_id = league->league_id;
        line->team_id = player->team_id;
        line->ab = day; // tells the games apart
        player->game_batting_lines.add(line);
        // Only the odd days' box scores were kept: the others' results are no links.
        if (day % 2 == 1)
        {
            // The box score file only has to exist for the result to become a link; its content
            // plays no part in this test.
            const std::string boxes = folder_path(OPEN_GAME_FOLDER_HTML_BOX_SCORES);
            std::filesystem::create_directories(boxes);
            std::ofstream(boxes + "/game_box_" + std::to_string(game->game_id) + ".html") << "box";
        }
    }
    const std::string log = between(write_page(player), "Recent Games", "</table>");
    // The log holds days 16 to 25. Of these, 17, 19, 21, 23 and 25 have a box score file, which
    // makes five links.
    EXPECT_EQ(count(log, "box_scores/game_box_"), 5) << log;
    // An even day's win stands in its cell as plain text, while the win with a closing link tag
    // further down comes from an odd day.
    EXPECT_NE(log.find("<td>Win, 3-1</td>"), std::string::npos) << log;
    const size_t newest = log.find("05-25-2011");
    ASSERT_NE(newest, std::string::npos) << log;
    EXPECT_LT(newest, log.find("05-24-2011"));
    // Day 15 is the newest game that no longer fits into ten rows.
    EXPECT_EQ(log.find("05-15-2011"), std::string::npos);
    EXPECT_NE(log.find(">Loss, 4-4</a>"), std::string::npos) << log;
    EXPECT_NE(log.find(">Win, 3-1</a>"), std::string::npos) << log;
    // The "@" before the opponent's link marks a road game; this player's club is the visitor in
    // all the games added.
    EXPECT_NE(log.find("@<a href=\"../teams/team_" + std::to_string(teams[1]->team_id)), std::string::npos);
}

// The season's split tables give each split its own row of the counts and rates of the
// games it holds, the rows shaded in turn from each table's first, and the game log a
// row of each game's own columns: a batter's two road day games of May, a pitcher's start
// and relief outing.
TEST_F(PlayerReportTest, SplitRowsShowEachSplitsOwnCountsAndRatesInTurnShaded)
{
    // The season's game lines find their games as the program's recording answers them.
    struct LOOKUP
    {
        // Installed by the constructor and reset by the destructor, so the lookup goes away
        // however the test is left, and later tests do not run with it.
        LOOKUP()
        {
            GAME_RECORDING_LOOKUP lookup;
            lookup.get_scheduled_game = [](int32_t id) -> const SCHEDULED_GAME*
            { return db->get_scheduled_game(id); };
            lookup.get_team_league_id = [](int32_t id)
            {
                const TEAM* team = db->get_team(id);
                // An unknown club answers league 0 instead of following a null pointer.
                return team != nullptr ? team->league_id : 0;
            };
            install_game_recording_lookup(lookup);
        }
        ~LOOKUP() { reset_game_recording_lookup(); }
    } installed;
    // The date is put after both games, which are played on May 1 and 2.
    database->world->date.set_date(20, 5, 2011);
    PLAYER* batter = hitter(0, 0);
    PLAYER* thrower = pitcher(0, 0);
    // The season line equals the sum of the two game lines below: 2 games, 8 at-bats, 4 hits and 2
    // home runs.
    give_batting(batter, 2, 8, 4, 2);
    give_pitching(thrower, 2, 7, 3);
    for (int8_t day = 1; day <= 2; ++day)
    {
        const SCHEDULED_GAME* game = add_game(day, 5, 3);
        auto* line = new BASIC_BATTING_STATS();
        line->game_id = game->game_id;
        line->league_id = league->league_id;
        line->team_id = batter->team_id;
        line->g = 1;
        line->ab = 4;
        line->pa = 5;
        line->h = 2;
        line->d = 1;
        line->hr = 1;
        line->rbi = 3;
        line->r = 2;
        line->bb = 1;
        // Strikeouts and sacrifice flies depend on the day, so the two games can be told apart:
        // strikeouts are 1 and 2, together 3, and sacrifice flies 0 and 1, together 1.
        line->k = static_cast<int16_t>(day);
        line->sf = static_cast<int16_t>(day - 1);
        batter->game_batting_lines.add(line);
        auto* outing = new BASIC_PITCHING_STATS();
        outing->game_id = game->game_id;
        outing->league_id = league->league_id;
        outing->team_id = thrower->team_id;
        outing->g = 1;
        // Day 1 is a won start of 6 1/3 innings with 1 earned run, and day 2 a relief inning with
        // 2 earned runs and no decision.
        outing->gs = day == 1 ? 1 : 0;
        outing->w = day == 1 ? 1 : 0;
        outing->ip = day == 1 ? 6 : 1;
        outing->ipf = day == 1 ? 1 : 0;
        outing->ha = 4;
        outing->r = 2;
        outing->er = static_cast<int16_t>(day);
        outing->hra = 1;
        outing->bb = 2;
        outing->k = 5;
        thrower->game_pitching_lines.add(outing);
    }
    const std::string batting = write_page(batter);
    // The opposing hands come from plate appearances, which these games have none of.
    const std::string zeros = "<td>0</td><td>0</td><td>0</td><td>0</td><td>0</td><td>0</td>";
    EXPECT_NE(batting.find("<tr class=\"g\"><td>Versus Left</td><td></td>" + zeros + zeros +
                           "<td>.000</td><td>.000</td><td>.000</td><td>.000</td></tr> "
                           "<tr class=\"\"><td>Versus Right</td>"),
              std::string::npos)
        << batting;
    // The on-base figure is (4 hits + 2 walks) / (8 at-bats + 2 walks + 1 sacrifice fly) = 6/11 =
    // .545. The hits are 2 doubles and 2 home runs, 12 bases in 8 at-bats, so slugging is 1.500
    // and the sum 2.045. The row's opening tag is left out here, so that the shading can be
    // checked separately.
    const std::string road = "<td>Road</td><td>2</td><td>8</td><td>4</td><td>2</td><td>0</td><td>2</td>"
                             "<td>6</td><td>4</td><td>2</td><td>3</td><td>0</td><td>1</td><td>0</td>"
                             "<td>.500</td><td>.545</td><td>1.500</td><td>2.045</td></tr>";
    EXPECT_NE(batting.find("<tr class=\"g\"><td>May</td><td>2</td><td>8</td>"), std::string::npos) << batting;
    // The career row stands between May and the road games.
    EXPECT_NE(batting.find("<tr class=\"g\">" + road + " <tr class=\"\"><td>Grass</td><td>2</td><td>8</td>"),
              std::string::npos)
        << batting;
    // Each game's own row in the log, newest first, with his own columns in their order.
    EXPECT_NE(batting.find("<tr class=\"g\"><td>05-02-2011</td>"), std::string::npos) << batting;
    // The 2 behind the two ones is the strikeout count, which shows that this is the game of May 2
    // and not that of May 1.
    EXPECT_NE(batting.find("<td>Win, 5-3</td><td>4</td><td>2</td><td>2</td><td>3</td><td>1</td><td>1</td>"
                           "<td>2</td><td>0</td><td></td></tr>"),
              std::string::npos)
        << batting;
    const std::string pitching = write_page(thrower);
    // The row of the start: "X" in the column for starts, 6.1 for 6 innings and one out, then 4
    // hits, 2 runs, 1 earned run, 2 walks, 5 strikeouts and the decision.
    EXPECT_NE(pitching.find("<td>Win, 5-3</td><td>X</td><td>6.1</td><td>4</td><td>2</td><td>1</td><td>2</td>"
                            "<td>5</td><td>Win</td><td></td></tr>"),
              std::string::npos)
        << pitching;
    // Thirds of innings are added as outs: 6.1 and 1.0 make 7.1, which is 22 outs. With 3 earned
    // runs the average is 3 * 27 / 22 = 3.68.
    EXPECT_NE(pitching.find("<tr class=\"g\"><td>May</td><td>2</td><td>1</td><td>1</td><td>0</td><td>0</td>"
                            "<td>3.68</td><td>7.1</td><td>8</td><td>4</td><td>3</td><td>2</td><td>4</td>"
                            "<td>10</td></tr> <tr class=\"\"><td>Career</td><td>2</td>"),
              std::string::npos)
        << pitching;
}

// A run makes a game's columns, the page date and the history links once for all its
// pages: two teammates of one run show the same game alike, and the next run shows what
// changed between the two (a result corrected, a box score kept, a new day, the history
// section written), as a page made outside a run does.
TEST_F(PlayerReportTest, AHeldRunSharesItsPartsAndTheNextRunShowsTheirChanges)
{
    PLAYER* first = hitters[0][0];
    PLAYER* second = hitters[0][1];
    ASSERT_EQ(first->team_id, second->team_id);
    SCHEDULED_GAME* game = add_game(3, 2, 1);
    for (PLAYER* player : {first, second})
    {
        give_batting(player, 1, 4, 1, 0)->level_id = 1;
        auto* line = new BASIC_BATTING_STATS();
        line->game_id = game->game_id;
        line->league_id = league->league_id;
        line->team_id = player->team_id;
        player->game_batting_lines.add(line);
    }
    // The expected text depends on the side the player's club took, with its own runs first in
    // either case.
    const std::string away = teams[0]->team_id == first->team_id ? "Win, 2-1" : "Loss, 1-2";
    const std::string history_link =
        "<a href=\"../history/team_year_" + std::to_string(first->team_id) + "_2011.html\">";
    hold_player_page_parts(true);
    const std::string before = write_page(first);
    const std::string date_before = get_world_date_text(8).c_str();
    EXPECT_NE(before.find(date_before), std::string::npos);
    EXPECT_NE(before.find("<td>05-03-2011</td>"), std::string::npos) << before;
    EXPECT_NE(before.find("<td>" + away + "</td>"), std::string::npos) << before;
    // No history page has been written yet, so the page must not link to one. The same link is
    // expected once the league's index file exists.
    EXPECT_EQ(before.find(history_link), std::string::npos);
    const std::string teammate = between(write_page(second), "Recent Games", "</table>");
    EXPECT_EQ(teammate, between(before, "Recent Games", "</table>"));
    // The run ends before the data changes. Within a run the shared parts are not made again, so
    // changes made earlier would have no claim to appear on its pages.
    hold_player_page_parts(false);

    // Between the runs: the result is corrected, its box score kept, the day moves on
    // and the history section is written.
    game->runs0 = 0;
    game->runs1 = 5;
    game->day = 4;
    const std::string boxes = folder_path(OPEN_GAME_FOLDER_HTML_BOX_SCORES);
    std::filesystem::create_directories(boxes);
    std::ofstream(boxes + "/game_box_" + std::to_string(game->game_id) + ".html") << "box";
    const std::string history = folder_path(OPEN_GAME_FOLDER_HTML_HISTORY);
    std::filesystem::create_directories(history);
    // An index file of the league in the history folder is what turns the history links on in this
    // test.
    std::ofstream(history + "/league_" + std::to_string(league->league_id) + "_index.html") << "index";
    db->world->date.add_days(1);
    const std::string date_after = get_world_date_text(8).c_str();
    // If both date texts were equal, the search for the new date would also succeed on a page with
    // the old one.
    ASSERT_NE(date_after, date_before);
    const std::string corrected = teams[0]->team_id == first->team_id ? "Loss, 0-5" : "Win, 5-0";
    // The same expectations hold inside a new run and outside any run, so a part kept from the
    // first run would fail here in either pass.
    for (bool held : {true, false})
    {
        hold_player_page_parts(held);
        const std::string after = write_page(first);
        EXPECT_NE(after.find(date_after), std::string::npos) << held;
        EXPECT_NE(after.find("<td>05-04-2011</td>"), std::string::npos) << after;
        EXPECT_NE(after.find("game_box_" + std::to_string(game->game_id) + ".html\">" + corrected + "</a>"),
                  std::string::npos)
            << after;
        EXPECT_NE(after.find(history_link), std::string::npos) << after;
        // Called in both passes, so no run stays open when the test ends.
        hold_player_page_parts(false);
    }
}

// A run shares a game's columns between the pages of both its clubs: each club's page
// shows its own side of the game (where it was played, the opponent, its own result)
// whichever club's page came first, and both link the box score only where it was kept,
// as pages made outside a run show them.
TEST_F(PlayerReportTest, AHeldRunShowsEachClubItsOwnSideOfAGame)
{
    PLAYER* visitor = hitters[0][0];
    PLAYER* host = hitters[1][0];
    ASSERT_EQ(visitor->team_id, teams[0]->team_id);
    ASSERT_EQ(host->team_id, teams[1]->team_id);
    // The visitor wins the first game 5-2 and loses the second 1-6. On the host's page these read
    // as a 2-5 loss and a 6-1 win, since a club's own runs come first.
    const SCHEDULED_GAME* kept = add_game(3, 5, 2);
    const SCHEDULED_GAME* dropped = add_game(4, 1, 6);
    const std::string boxes = folder_path(OPEN_GAME_FOLDER_HTML_BOX_SCORES);
    std::filesystem::create_directories(boxes);
    std::ofstream(boxes + "/game_box_" + std::to_string(kept->game_id) + ".html") << "box";
    for (PLAYER* player : {visitor, host})
    {
        give_batting(player, 2, 8, 2, 0)->level_id = 1;
        for (const SCHEDULED_GAME* game : {kept, dropped})
        {
            auto* line = new BASIC_BATTING_STATS();
            line->game_id = game->game_id;
            line->league_id = league->league_id;
            line->team_id = player->team_id;
            player->game_batting_lines.add(line);
        }
    }
    auto log_of = [this](const PLAYER* player)
    { return between(write_page(player), "Recent Games", "</table>"); };
    // These two logs are made outside a run and serve as the reference for the held pages further
    // down.
    const std::string visitor_log = log_of(visitor);
    const std::string host_log = log_of(host);
    const std::string box_link = "box_scores/game_box_" + std::to_string(kept->game_id) + ".html\">";
    // The logs are held by reference, so they must outlive the table. In the opponent texts "@"
    // stands for a road game, and the blank after the cell's tag for a home game.
    const struct
    {
        const std::string& log;
        std::string opponent;
    } sides[] = {{visitor_log, "@<a href=\"../teams/team_" + std::to_string(teams[1]->team_id)},
                 {host_log, "> <a href=\"../teams/team_" + std::to_string(teams[0]->team_id)}};
    for (const auto& side : sides)
    {
        EXPECT_EQ(count(side.log, side.opponent), 2) << side.log;
        // One link to the kept game and one box score link in all, so the game without a file has
        // none on either club's page.
        EXPECT_EQ(count(side.log, box_link), 1) << side.log;
        EXPECT_EQ(count(side.log, "box_scores/game_box_"), 1) << side.log;
    }
    EXPECT_NE(visitor_log.find(box_link + "Win, 5-2</a>"), std::string::npos) << visitor_log;
    EXPECT_NE(visitor_log.find("<td>Loss, 1-6</td>"), std::string::npos) << visitor_log;
    EXPECT_NE(host_log.find(box_link + "Loss, 2-5</a>"), std::string::npos) << host_log;
    EXPECT_NE(host_log.find("<td>Win, 6-1</td>"), std::string::npos) << host_log;
    // Both orders are tried, because the page written first fills the shared parts and the second
    // one reads them. A result stored from the first club's point of view would show on the second
    // page.
    for (bool host_first : {false, true})
    {
        hold_player_page_parts(true);
        const PLAYER* order[] = {host_first ? host : visitor, host_first ? visitor : host};
        std::string held[2];
        for (int32_t k = 0; k < 2; ++k)
            held[k] = log_of(order[k]);
        // The visitor's log is at index 1 when the host's page came first, and at index 0
        // otherwise.
        EXPECT_EQ(held[host_first ? 1 : 0], visitor_log) << host_first;
        EXPECT_EQ(held[host_first ? 0 : 1], host_log) << host_first;
        hold_player_page_parts(false);
    }
}

// A held run finds a template again by the address its name was given at, but a
// caller's buffer that holds another name the next time gets that name's template.
TEST_F(PlayerReportTest, AHeldRunFindsTheTemplateTheNameSaysWhereverTheNameLies)
{
    const char* start = "player_report_page_start.tpl";
    const char* end = "player_report_page_end.tpl";
    hold_player_page_parts(true);
    TEMPLATES_ENGINE* start_engine = get_player_page_template(start);
    TEMPLATES_ENGINE* end_engine = get_player_page_template(end);
    ASSERT_NE(start_engine, nullptr);
    ASSERT_NE(end_engine, nullptr);
    // With two equal engines the checks below would pass whatever the lookup did.
    ASSERT_NE(start_engine, end_engine);
    char name[64];
    // The buffer keeps its address while its text changes between the two names. From the second
    // name on, that address is already known under another name, so a lookup by address alone
    // would return the wrong engine.
    for (int32_t round = 0; round < 2; ++round)
    {
        std::strcpy(name, start);
        EXPECT_EQ(get_player_page_template(name), start_engine) << round;
        std::strcpy(name, end);
        EXPECT_EQ(get_player_page_template(name), end_engine) << round;
    }
    // The literals are asked again after the buffer has been used, and must still lead to the
    // engines found at the start.
    EXPECT_EQ(get_player_page_template(start), start_engine);
    EXPECT_EQ(get_player_page_template(end), end_engine);
    hold_player_page_parts(false);
}

TEST_F(PlayerReportTest, SevenLeaderCategoriesMakeFiveAndTwoBoxes)
{
    PLAYER* player = hitters[0][0];
    // There are eight records but seven categories, as category 8 appears twice and its records
    // share a box. The last column is the text expected on the page, with a precision that depends
    // on the category: 34.6 becomes 35, but 45.26 becomes 45.3.
    const struct
    {
        uint8_t category;
        double value;
        uint8_t place;
        const char* shown;
    } leaders[] = {{40, 2.345, 2, "2.35"}, {8, 34.6, 1, "35"}, {18, 0.3312, 3, ".331"}, {8, 40, 1, "40"},
                   {3, 180, 4, "180"},     {10, 99, 5, "99"},  {26, 45.26, 1, "45.3"},  {57, 0.5, 2, "0.50"}};
    for (const auto& l : leaders)
    {
        auto* leader = new PLAYER_LEAGUE_LEADER();
        leader->league_id = league->league_id;
        leader->year = 2011;
        leader->category = l.category;
        leader->place = l.place;
        leader->amount = l.value;
        player->league_leaders.add(leader);
    }
    // The end mark is a byte not expected in the page, so the cut runs from the heading to the end
    // of the page.
    const std::string boards = between(write_page(player), "Leader Boards Appearances", "\x02");
    EXPECT_EQ(count(boards, "<td width=\"20%\" valign=\"top\"><table"), 7) << boards;
    // Five boxes make a row. Seven boxes fill one row and two places of the next, which leaves
    // three empty cells.
    EXPECT_EQ(count(boards, "<td width=\"20%\" valign=\"top\"></td>"), 3) << boards;
    for (const auto& l : leaders)
        EXPECT_NE(boards.find(std::string(">") + l.shown + "<"), std::string::npos) << l.shown;
    // Category order, not the order of the records: HR before AVG before ERA.
    EXPECT_LT(boards.find(">HR<"), boards.find(">AVG<"));
    EXPECT_LT(boards.find(">AVG<"), boards.find(">ERA<"));
    // Three of the records have place 1, and the years of first places are the ones set in class
    // "b".
    EXPECT_EQ(count(boards, "<td class=\"b\">2011</td>"), 3) << boards;
}

TEST_F(PlayerReportTest, CareerFieldingCarriesExtraOutsAndCatchersRunningGame)
{
    PLAYER* player = hitters[0][0];
    // The same counts are used for a catcher (2) and a shortstop (6); only the catcher has stolen
    // base attempts, runners thrown out and passed balls.
    for (int16_t position : {2, 6})
    {
        auto* record = new BASIC_FIELDING_STATS();
        record->year = 2011;
        record->team_id = player->team_id;
        record->league_id = league->league_id;
        record->level_id = 1;
        record->position = position;
        record->g = 20;
        record->ip = 100;
        // Five extra outs are more than one inning. They are carried over, so 100 innings and 5
        // outs are shown as 101.2.
        record->ipf = 5;
        record->po = 30;
        record->sba = position == 2 ? 20 : 0;
        record->rto = position == 2 ? 5 : 0;
        record->pb = position == 2 ? 3 : 0;
        player->yearly_fielding_records.add(record);
    }
    const std::string table = between(write_page(player), "Career Fielding", "</table>");
    EXPECT_EQ(count(table, "<td>101.2</td>"), 2) << table;
    // The catcher's cells: 3 passed balls, 20 attempts, 5 thrown out, and 5 / 20 = 25.0 percent.
    EXPECT_NE(table.find("<td>3</td><td>20</td><td>5</td><td>25.0</td>"), std::string::npos) << table;
    EXPECT_NE(table.find("<td>SS</td>"), std::string::npos);
    // For the shortstop these four cells stay empty instead of showing zeros.
    EXPECT_NE(table.find("<td></td><td></td><td></td><td></td></tr>"), std::string::npos);
    // No chances: a percentage of 0.
    EXPECT_NE(table.find("<td>.000</td>"), std::string::npos);
}

TEST_F(PlayerReportTest, HostileNamesAndHistoryStayText)
{
    give_hostile_names();
    for (int32_t side = 0; side < 2; ++side)
        for (auto* list : {&pitchers[side], &hitters[side]})
            for (PLAYER* player : *list)
            {
                // Every pitcher and hitter of both clubs gets batting and pitching lines, so the
                // names are tested on pages with more than the bare facts.
                give_batting(player, 3, 10, 3, 1);
                give_pitching(player, 2, 5, 1);
                const std::string file = folder_path(OPEN_GAME_FOLDER_TXT_PLAYERS) + "/player_" +
                                         std::to_string(player->id) + "_history.txt";
                // The history line mixes raw script, a valid game tag and a link with a script
                // address. Only the game tag may come out as a link.
                kwel_test::write_file(file, "20110601\t<script>alert(1)</script> <Hostile:player#7> "
                                            "<a href=\"javascript:alert(1)\">x</a>\n");
                const std::string page = write_page(player);
                EXPECT_EQ(page.find("<script>alert"), std::string::npos) << player->id;
                EXPECT_EQ(page.find("href=\"javascript"), std::string::npos) << player->id;
                const strict_html::PAGE read = strict_html::read(page);
                // The message reads the first error, which exists only when the list is not empty.
                // That holds because the streamed text is evaluated only if the check fails.
                EXPECT_TRUE(read.errors.empty()) << player->id << ": " << read.errors.front();
            }
}

// The box title names his club and, apart from it, the club's league; a man without a club
// gets neither, and no empty brackets stand where the league would be.
TEST_F(PlayerReportTest, TheBoxTitleNamesClubAndLeagueAndAManWithoutAClubGetsNoEmptyBrackets)
{
    // Gives the visible text of the title row with its tags removed, so brackets inside attributes
    // are not counted. The cut begins with the "<" of the cell, so the loop enters a tag before it
    // meets any text.
    const auto title_text = [&](const PLAYER* player)
    {
        const std::string row = between(write_page(player), "<td class=\"boxtitle\"", "</tr>");
        std::string text;
        bool in_tag = false;
        for (char c : row)
            if (c == '<')
                in_tag = true;
            else if (c == '>')
                in_tag = false;
            else if (!in_tag)
                text += c;
        return text;
    };
    PLAYER* signed_man = hitters[0][0];
    const std::string with_club = title_text(signed_man);
    EXPECT_NE(with_club.find(teams[0]->nickname.c_str()), std::string::npos) << with_club;
    const LEAGUE* club_league = database->get_league(teams[0]->league_id);
    ASSERT_NE(club_league, nullptr);
    EXPECT_NE(with_club.find(club_league->abbr.c_str()), std::string::npos) << with_club;

    PLAYER* free_man = hitters[0][1];
    // Only the club is taken away; the player keeps everything else, so brackets in the title
    // would have to come from the missing club.
    free_man->team_id = 0;
    const std::string without = title_text(free_man);
    EXPECT_EQ(without.find('('), std::string::npos) << without;
    EXPECT_EQ(without.find(')'), std::string::npos) << without;
}

// The five headline figures of his season under the facts: one header row of the five
// names and under it one row of the five values, each as wide as every other row of the
// block, so a browser shows no figure on a row of its own.
TEST_F(PlayerReportTest, TheFiveHeadlineFiguresStandInOneRowUnderTheirNames)
{
    PLAYER* pitcher = pitchers[0][0];
    give_pitching(pitcher, 4, 12, 4)->k = 17;
    PLAYER* hitter = hitters[0][0];
    // 6 hits in 20 at-bats are .300. With 2 of them home runs and the others singles they are
    // worth 4 + 8 = 12 bases, which is the .600 in the sum.
    give_batting(hitter, 5, 20, 6, 2);
    const struct
    {
        PLAYER* player;
        std::vector<std::string> names;
        std::string fifth;
    } cases[] = {{pitcher, {"Rec", "ERA", "IP", "BB", "K"}, "17"},
                 {hitter, {"AB", "HR", "RBI", "AVG", "OPS"}, ".900"}}; // .300 + .600
    for (const auto& c : cases)
    {
        const strict_html::PAGE page = strict_html::read(write_page(c.player));
        ASSERT_TRUE(page.errors.empty()) << strict_html::join(page.errors);
        // The block is found by its class in the parsed tables rather than by text, because the
        // test needs rows and cells, including how many columns each row spans.
        const auto block = std::find_if(page.tables.begin(), page.tables.end(),
                                        [](const strict_html::TABLE& t) { return t.css_class == "personal"; });
        ASSERT_NE(block, page.tables.end());
        const auto head = std::find_if(block->rows.begin(), block->rows.end(),
                                       [](const strict_html::ROW& r) { return r.css_class == "hd"; });
        ASSERT_NE(head, block->rows.end());
        // The row after the header is read below, so it has to exist; the test stops here if the
        // header is the last row.
        ASSERT_NE(head + 1, block->rows.end());
        std::vector<std::string> names, values;
        for (const strict_html::CELL& cell : head->cells)
            names.push_back(cell.text);
        for (const strict_html::CELL& cell : (head + 1)->cells)
            values.push_back(cell.text);
        EXPECT_EQ(names, c.names);
        ASSERT_EQ(values.size(), c.names.size());
        EXPECT_EQ(values.back(), c.fifth) << c.names.back();
        // Every row of the block must span as many columns as the header row, so a figure cannot
        // slip out of its line.
        for (const strict_html::ROW& row : block->rows)
            EXPECT_EQ(row.columns(), head->columns()) << c.names[0];
        EXPECT_EQ(head + 2, block->rows.end()) << "a row after the figures";
    }
}
} // namespace player_report_test

namespace player_report_fielding_lines_test
{
using PlayerReportFieldingLinesTest = league_pages_fixture::LeaguePagesTest;

// The fielding rows of the batting ratings block, between its "Fielding" head and the end
// of the table, each row's text.
std::vector<std::string> fielding_rows(const std::string& page)
{
    std::vector<std::string> rows;
    // No "Fielding" head means no rows, and the empty list is what the test expects for a player
    // who can play nowhere.
    const size_t start = page.find("<td>Fielding</td>");
    if (start == std::string::npos)
        return rows;
    const size_t end = page.find("</table>", start);
    const std::string block = page.substr(start, end - start);
    // The cell that spans five columns marks a fielding row. Its text is taken up to the closing
    // tag of the cell, for example "First Base 7".
    const std::string open = "<td class=\"l\" colspan=\"5\">";
    for (size_t at = block.find(open); at != std::string::npos; at = block.find(open, at + 1))
    {
        const size_t from = at + open.size();
        rows.push_back(block.substr(from, block.find("</td>", from) - from));
    }
    // A fixed position label (P, C, 1B ...) must never stand in the block.
    EXPECT_EQ(block.find("class=\"l b\""), std::string::npos) << block;
    return rows;
}

// Fielding ratings (the page shows the league scouts' view of the true ones, which a
// fresh league sees as they are); experience opens a position.
FIELDING_RATINGS& set_fielding(PLAYER* player, std::initializer_list<int16_t> played)
{
    player->fielding_ratings = FIELDING_RATINGS();
    std::fill(std::begin(player->fielding_experience), std::end(player->fielding_experience), uint8_t{0});
    for (int16_t position : played)
        player->fielding_experience[position] = 200;
    return player->fielding_ratings;
}

TEST_F(PlayerReportFieldingLinesTest, EachRowNamesTheOnePositionItShows)
{
    // Without the scouting system every page shows the true ratings.
    db->world->complete_scouting_system = 0;
    PLAYER* catcher = hitters[0][0];
    FIELDING_RATINGS& c = set_fielding(catcher, {2, 3});
    // On the 1-20 scale a rating r shows as 1 + r / 10. Catcher: ability 82 and arm 85
    // above their floor of 10 count (82 - 10) * 200 / 190 = 75.8 and 78.9, so
    // (0.3 * 75.8 + 0.65 * 78.9 + 0.05 * 38) / 0.8 = 95, shown as 10; the arm 85 as 9.
    // First base: 38 in every infield rating / 0.55 = 69, shown as 7.
    c.catcher_ability = 82;
    c.catcher_arm = 85;
    c.infield_range = c.infield_error = c.infield_arm = c.turn_doubleplay = 38;
    const std::string name = "player_" + std::to_string(catcher->id) + ".html";
    make_player_report(catcher->id);
    // Fractions are cut off, not rounded: 1 + 95 / 10 = 10.5 is shown as 10, the arm's 9.5 as 9,
    // and first base's 7.9 as 7.
    EXPECT_EQ(fielding_rows(read_page(OPEN_GAME_FOLDER_HTML_PLAYERS, name)),
              (std::vector<std::string>{"Catcher 10 (Arm: 9)", "First Base 7"}));

    // A pitcher who can also play right field: his own line first, then the outfield one
    // with its arm.
    PLAYER* pitcher = pitchers[0][0];
    // Positions 1 and 9 draw on different ratings: the pitcher's line on the infield ones, right
    // field on the outfield ones.
    FIELDING_RATINGS& p = set_fielding(pitcher, {1, 9});
    p.infield_range = p.infield_error = p.infield_arm = p.turn_doubleplay = 60;
    p.outfield_range = p.outfield_error = p.outfield_arm = 100;
    const std::string pitcher_name = "player_" + std::to_string(pitcher->id) + ".html";
    make_player_report(pitcher->id);
    const std::vector<std::string> rows = fielding_rows(read_page(OPEN_GAME_FOLDER_HTML_PLAYERS, pitcher_name));
    ASSERT_EQ(rows.size(), 2u);
    // A reverse search limited to position 0 is a test for how the text starts. The figures are
    // left open here; what counts is the order of the rows and which of them names an arm.
    EXPECT_EQ(rows[0].rfind("Pitcher ", 0), 0u) << rows[0];
    EXPECT_EQ(rows[0].find("Arm"), std::string::npos) << rows[0];
    EXPECT_EQ(rows[1].rfind("Right Field ", 0), 0u) << rows[1];
    EXPECT_NE(rows[1].find(" (Arm: "), std::string::npos) << rows[1];

    // Nothing he can play: no fielding row at all.
    set_fielding(catcher, {});
    make_player_report(catcher->id);
    EXPECT_TRUE(fielding_rows(read_page(OPEN_GAME_FOLDER_HTML_PLAYERS, name)).empty());
}

// A career fielding line links its club's page only where the almanac writes one: a line
// of a club the game does not hold shows no link to a page that is not there.
TEST_F(PlayerReportFieldingLinesTest, ACareerLineOfAClubWithoutAPageHasNoLink)
{
    PLAYER* catcher = hitters[0][0];
    // The list holds untyped pointers, so the records are deleted through their real type before
    // clear() empties it. Without existing lines, the two records added below are the only ones on
    // the page.
    for (int32_t i = 0; i < catcher->yearly_fielding_records.count; ++i)
        delete static_cast<BASIC_FIELDING_STATS*>(catcher->yearly_fielding_records.items[i]);
    catcher->yearly_fielding_records.clear();
    for (const int32_t team_id : {catcher->team_id, 0})
    {
        auto* line = new BASIC_FIELDING_STATS;
        // The year tells the two lines apart on the page: 1990 for club 0, which the game does not
        // hold, and 1991 for the player's own club.
        line->year = static_cast<int16_t>(team_id == 0 ? 1990 : 1991);
        line->team_id = team_id;
        line->league_id = catcher->league_id;
        line->level_id = 1;
        line->position = 2;
        line->g = 10;
        catcher->yearly_fielding_records.add(line);
    }
    make_player_report(catcher->id);
    const std::string page =
        read_page(OPEN_GAME_FOLDER_HTML_PLAYERS, "player_" + std::to_string(catcher->id) + ".html");
    EXPECT_EQ(page.find("teams/team_0.html"), std::string::npos);
    // The line of the missing club stays in the table, with "-" as its name and a link that leads
    // to the top of the same page.
    EXPECT_NE(page.find("<td>1990</td><td class=\"l\"><a href=\"#top\">-</a>"), std::string::npos) << page;
    EXPECT_NE(page.find("<td>1991</td><td class=\"l\"><a href=\"../teams/team_" +
                        std::to_string(catcher->team_id) + ".html\">"),
              std::string::npos);
}

} // namespace player_report_fielding_lines_test
