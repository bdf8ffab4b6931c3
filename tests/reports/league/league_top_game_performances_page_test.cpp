/*
 * Checks the page of a league's best single-game batting and pitching performances, first through
 * its two score functions and then through the HTML it writes. The tests put scheduled games and
 * per-player game lines straight into the shared database, have the page made, and cut the
 * batters' and pitchers' tables out of the text to look at rows, order and shading. Games come
 * first in each test, because a line takes its game's id. The last test plays real games instead
 * and compares the whole page with a stored one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "model/players/season_player_index.h"
#include "model/world/league_leaders.h"
#include "model/world/world.h"
#include "reports/league/league_top_game_performances_page.h"
#include "tests/reports/league/league_pages_fixture.h"

namespace league_top_game_performances_page_test
{
TEST(GameScores, BattingAndPitching)
{
    const struct
    {
        int32_t ab, h, r, hr, rbi, bb, score;
    } batting[] = {{5, 4, 2, 1, 3, 0, 60}, {4, 2, 0, 0, 0, 0, 8}, {4, 0, 0, 0, 0, 1, -7}};
    for (const auto& c : batting)
        EXPECT_EQ(get_top_batting_game_score(c.ab, c.h, c.r, c.hr, c.rbi, c.bb), c.score);
    // The three scores fit 50, plus one per out, two per full inning after the fourth and one per
    // strikeout, less one per walk, two per hit and four per earned run. The first row is 50 + 27
    // + 10 + 10 - 1 - 4 = 92. In 4.2 innings the fifth is not complete, so 50 + 14 = 64 has no
    // inning bonus. Runs equal earned runs in these rows, so they say nothing about unearned ones.
    const struct
    {
        int32_t ip, ipf, k, bb, ha, r, er, score;
    } pitching[] = {{9, 0, 10, 1, 2, 0, 0, 92}, {5, 0, 3, 2, 6, 3, 3, 44}, {4, 2, 0, 0, 0, 0, 0, 64}};
    for (const auto& c : pitching)
        EXPECT_EQ(get_top_pitching_game_score(c.ip, c.ipf, c.k, c.bb, c.ha, c.r, c.er), c.score);
}

class LeagueTopGamePerformancesPageTest : public league_pages_fixture::LeaguePagesTest
{
  protected:
    SCHEDULED_GAME* add_game(int16_t type, int8_t day)
    {
        auto* game = new SCHEDULED_GAME();
        game->league_id = 1;
        game->away_team = teams[0]->team_id;
        game->home_team = teams[1]->team_id;
        game->day = static_cast<uint8_t>(day);
        game->month = 6;
        game->year = 2011;
        game->game_type = type;
        game->played = 1;
        database->world->scheduled_games.add(game);
        // The id is the count after the add, so it is the game's one-based place in the list;
        // taken before the add it would be one too low.
        game->game_id = database->world->scheduled_games.count;
        return game;
    }
    // The season record is made once, before the first line, so no game line stands without a
    // season behind it; further lines leave that record as it is. Home runs, runs batted in and
    // walks are not set, so scores here vary by at-bats, hits and runs.
    void give_game_batting(PLAYER* player, const SCHEDULED_GAME* game, int16_t ab, int16_t h, int16_t r)
    {
        if (player->yearly_batting_records.count == 0)
            give_batting(player, 1, 1, 0, 0);
        auto* line = new BASIC_BATTING_STATS();
        line->game_id = game->game_id;
        line->league_id = 1;
        line->team_id = player->team_id;
        line->ab = ab;
        line->h = h;
        line->r = r;
        player->game_batting_lines.add(line);
    }
    // Works as the batting helper does. The innings are split into full ones and extra outs: 4 and
    // 2 mean 4.2 innings, or 14 outs.
    void give_game_pitching(PLAYER* player, const SCHEDULED_GAME* game, int16_t ip, uint8_t ipf)
    {
        if (player->yearly_pitching_records.count == 0)
            give_pitching(player, 1, 1, 0);
        auto* line = new BASIC_PITCHING_STATS();
        line->game_id = game->game_id;
        line->league_id = 1;
        line->team_id = player->team_id;
        line->ip = ip;
        line->ipf = ipf;
        player->game_pitching_lines.add(line);
    }
    std::string write_page()
    {
        // Must come before the page is made, since tests look for box score links in the rows.
        keep_box_scores_and_logs();
        EXPECT_STREQ(make_league_top_game_performances_page(1).c_str(),
                     "league_1_top_game_performances.html");
        return league_page("league_1_top_game_performances.html");
    }
    // The text returned starts at the end of the heading row and stops before the table closes, so
    // counting "<tr class=" in it counts performances and not the heading. A missing title or
    // heading gives an empty string, and the counts then come to 0.
    static std::string table_of(const std::string& page, bool pitchers)
    {
        size_t at = page.find(pitchers ? ">Pitchers</td>" : ">Batters</td>");
        at = at == std::string::npos ? at : page.find("</tr>", page.find("<tr class=\"hd\">", at));
        return at == std::string::npos ? std::string() : page.substr(at, page.find("</table>", at) - at);
    }
    static int32_t count_of(const std::string& text, const std::string& part)
    {
        int32_t n = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
            ++n;
        return n;
    }
};

// Two hits at least, five full innings at least, no spring training game; playoffs count.
TEST_F(LeagueTopGamePerformancesPageTest, WhichGamesCount)
{
    const SCHEDULED_GAME* regular = add_game(0, 10);
    const SCHEDULED_GAME* spring = add_game(2, 11);
    const SCHEDULED_GAME* playoff = add_game(3, 12);
    give_game_batting(hitter(0, 0), regular, 4, 2, 0); // 8
    give_game_batting(hitter(0, 1), regular, 3, 1, 3); // one hit: never
    give_game_batting(hitter(0, 2), spring, 5, 5, 5);  // spring training: never
    give_game_batting(hitter(1, 0), playoff, 5, 3, 1); // 22
    give_game_pitching(pitcher(0, 0), regular, 4, 2);  // 4.2: never
    give_game_pitching(pitcher(1, 0), regular, 5, 0);  // 67
    give_game_pitching(pitcher(1, 1), spring, 9, 0);
    const std::string page = write_page();
    expect_clean_page(page);
    const std::string batters = table_of(page, false);
    const std::string pitchers = table_of(page, true);
    // Two batting rows remain of four lines: the one-hit game and the spring game are gone. Of
    // three pitching lines just the 5.0 innings stay.
    EXPECT_EQ(count_of(batters, "<tr class="), 2);
    EXPECT_EQ(count_of(pitchers, "<tr class="), 1);
    EXPECT_LT(batters.find("player_" + std::to_string(hitter(1, 0)->id) + ".html"),
              batters.find("player_" + std::to_string(hitter(0, 0)->id) + ".html"))
        << "higher score first";
    EXPECT_NE(batters.find("<tr class=\"g\"><td>1</td>"), std::string::npos);
    // The player's own team comes first and the opponent second, whoever is at home. The cells
    // then run at-bats, runs, hits (5, 1, 3), while give_game_batting takes hits before runs.
    EXPECT_NE(
        batters.find(
            "<a href=\"../teams/team_2.html\">Home</a></td><td class=\"l\"><a href=\"../teams/team_1.html\">"
            "Away</a></td><td>06-12-2011</td><td>5</td><td>1</td><td>3</td>"),
        std::string::npos)
        << batters;
    EXPECT_NE(
        batters.find("<td>22</td><td><a href=\"../box_scores/game_box_" + std::to_string(playoff->game_id)),
        std::string::npos);
    EXPECT_NE(pitchers.find("<td>5.0</td>"), std::string::npos);
    EXPECT_NE(pitchers.find("<td>67</td>"), std::string::npos);
    // Shading counts on from the batters' table: with an even number of rows above it the first
    // pitching row is shaded, with an odd number it is not.
    EXPECT_NE(pitchers.find("<tr class=\"g\"><td>1</td>"), std::string::npos)
        << "the shading runs on after two";
}

// The page is made again after a game within a report run's hold: a player's first line
// of the season (his season record told to the clock, as game recording tells it) shows.
TEST_F(LeagueTopGamePerformancesPageTest, ANewPerformerShowsWhenThePageIsMadeAgain)
{
    hold_league_season_players(true);
    const SCHEDULED_GAME* first = add_game(0, 10);
    give_game_batting(hitter(0, 0), first, 4, 2, 0);
    const std::string newcomer = "player_" + std::to_string(hitter(1, 3)->id) + ".html";
    // This first write has to happen under the hold and before the newcomer's line exists;
    // otherwise the second write would prove nothing about a list already held.
    EXPECT_EQ(table_of(write_page(), false).find(newcomer), std::string::npos);
    const SCHEDULED_GAME* second = add_game(0, 11);
    give_game_batting(hitter(1, 3), second, 5, 4, 2);
    // The line was added behind the recorder's back, so the change has to be told by hand, and
    // before the page is made again.
    season_line_clock().note_change(hitter(1, 3)->id);
    const std::string batters = table_of(write_page(), false);
    hold_league_season_players(false);
    EXPECT_EQ(count_of(batters, "<tr class="), 2);
    EXPECT_NE(batters.find(newcomer), std::string::npos);
}

// Twenty-five lines at most; after 25 batting lines the first pitching line is unshaded,
// after 24 shaded.
TEST_F(LeagueTopGamePerformancesPageTest, TwentyFiveLinesAndTheShading)
{
    // With 30 lines the hitter index wraps at 13, so the first two hitters of each side get a
    // second line; with 24 each line has its own hitter. Hits run from 2 to 4, so all lines count.
    for (int32_t batters : {30, 24})
    {
        for (int32_t side = 0; side < 2; ++side)
            for (PLAYER* player : hitters[side])
            {
                // The list holds untyped pointers, so each line is cast back to its type to be
                // deleted, and the list is cleared afterwards so that no dead pointer is left. The
                // pitcher's line of the first round stays; the second round adds another, which
                // does not matter to a check of the first row.
                for (int32_t k = 0; k < player->game_batting_lines.count; ++k)
                    delete static_cast<BASIC_BATTING_STATS*>(player->game_batting_lines.items[k]);
                player->game_batting_lines.clear();
            }
        const SCHEDULED_GAME* game = add_game(0, 1);
        for (int32_t i = 0; i < batters; ++i)
            give_game_batting(hitter(i % 2, (i / 2) % 13), game, 4, static_cast<int16_t>(2 + i % 3), 0);
        give_game_pitching(pitcher(0, 0), game, 9, 0);
        const std::string page = write_page();
        const std::string batters_table = table_of(page, false);
        EXPECT_EQ(count_of(batters_table, "<tr class="), std::min(batters, 25));
        const std::string pitchers_table = table_of(page, true);
        EXPECT_NE(
            pitchers_table.find(batters >= 25 ? "<tr class=\"\"><td>1</td>" : "<tr class=\"g\"><td>1</td>"),
            std::string::npos)
            << batters;
    }
}

// More performances than the page shows, in few distinct scores: the 25 shown are the
// first of the season's performances ordered by score, equal scores in the order of the
// players and of their lines, as the list made whole and sorted stably has them.
TEST_F(LeagueTopGamePerformancesPageTest, TheShownAreTheHeadOfTheStableOrderByScore)
{
    const SCHEDULED_GAME* first = add_game(0, 1);
    const SCHEDULED_GAME* second = add_game(0, 2);
    // The first 26 lines go to 26 different hitters in the first game, the other 14 are second
    // lines in the second game. Hits take three values and runs two, so 40 lines share at most six
    // scores and the cut at 25 has many ties to settle.
    for (int32_t i = 0; i < 40; ++i)
        give_game_batting(hitter(i % 2, (i / 2) % 13), i < 26 ? first : second, 4,
                          static_cast<int16_t>(2 + (i * 7) % 3), static_cast<int16_t>(i % 2));
    // The order expected: every counted line, the players in the database's order and
    // each one's lines in his order, then sorted stably by score.
    std::vector<std::pair<int16_t, int32_t>> expected; // score, player id
    for (int32_t i = 0; i < database->players.count; ++i)
        if (const auto* player = static_cast<const PLAYER*>(database->players.items[i]))
            for (int32_t k = 0; k < player->game_batting_lines.count; ++k)
            {
                const auto* l = static_cast<const BASIC_BATTING_STATS*>(player->game_batting_lines.items[k]);
                if (l->h >= 2)
                    expected.emplace_back(get_top_batting_game_score(l->ab, l->h, l->r, l->hr, l->rbi, l->bb),
                                          player->id);
            }
    // Must stop the test here: resizing a shorter list to 25 would fill it up with zero pairs.
    ASSERT_GT(expected.size(), 25u);
    std::stable_sort(expected.begin(), expected.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    expected.resize(25);
    const std::string batters = table_of(write_page(), false);
    std::vector<std::pair<int16_t, int32_t>> shown;
    static constexpr char LINK[] = "players/player_";
    for (size_t at = batters.find(LINK); at != std::string::npos; at = batters.find(LINK, at + 1))
    {
        // The array's size includes its closing null, hence the 1 taken off; atoi then reads
        // digits up to the dot of ".html".
        const int32_t id = std::atoi(batters.c_str() + at + sizeof LINK - 1);
        // The score is the row's cell before its box score link.
        const size_t box = batters.find("<td><a href=\"../box_scores/", at);
        // Searching back from one character before the box score cell keeps that cell itself from
        // matching. The 4 added below skips "<td>".
        const size_t cell = batters.rfind("<td>", box - 1);
        shown.emplace_back(static_cast<int16_t>(std::atoi(batters.c_str() + cell + 4)), id);
    }
    EXPECT_EQ(shown, expected);
}

TEST_F(LeagueTopGamePerformancesPageTest, APlayedLeagueWithHostileNames)
{
    // A league id of 5 must leave no file under the returned name.
    EXPECT_FALSE(std::filesystem::exists(folder_path(OPEN_GAME_FOLDER_HTML_LEAGUES) + "/" +
                                         make_league_top_game_performances_page(5).c_str()));
    give_hostile_names();
    league->stats_detail = 1;
    play_games(3);
    const std::string page = write_page();
    expect_clean_page(page);
    EXPECT_GT(count_of(table_of(page, false), "<tr class="), 5);
    // The reader gives the text with its character references resolved, so finding the tag here as
    // plain text shows that it was escaped in the page.
    EXPECT_NE(strict_html::read(page).text.find("<script>alert(1)</script> City"), std::string::npos);
    report_page_fixture::expect_golden(page, "league_top_game_performances_played_hostile.html");
}
} // namespace league_top_game_performances_page_test
