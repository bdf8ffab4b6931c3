/*
 * Checks a league's top players, trading block and waiver wire pages by making each one from the
 * fixture league, reading the written file back and cutting the HTML into tables and rows. A test
 * sets the player fields a page selects on, calls the maker with the league's id, then looks at
 * counts, places, shading and order. Rows are found by the link to the player's own page, so
 * players with equal names can still be told apart. The last tests cover unknown leagues, hostile
 * names and the shown ratings that a page must leave as they were.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/world/world.h"
#include "reports/league/league_player_block_pages.h"
#include "tests/reports/league/league_pages_fixture.h"

namespace league_player_block_pages_test
{
class LeaguePlayerBlockPagesTest : public league_pages_fixture::LeaguePagesTest
{
  protected:
    void SetUp() override
    {
        // The base must run first: the loop below renames the players it has put on the two teams.
        LeaguePagesTest::SetUp();
        database->world->complete_scouting_system = 0;
        // The number runs on over both teams, each team's pitchers before its hitters. With 13
        // pitchers ahead of him, the first away hitter is P13.
        int32_t n = 0;
        for (int32_t side = 0; side < 2; ++side)
            for (auto* list : {&pitchers[side], &hitters[side]})
                for (PLAYER* player : *list)
                {
                    player->set_first_name("Al", database);
                    player->set_last_name(("P" + std::to_string(n++)).c_str(), database);
                }
    }
    static int32_t count_of(const std::string& text, const std::string& part)
    {
        int32_t n = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
            ++n;
        return n;
    }
    // The table of batters (the first) or pitchers (the second) of the page.
    static std::string table_of(const std::string& page, bool pitchers)
    {
        // the lines after the table's head
        size_t at = page.find(pitchers ? ">Pitchers</td>" : ">Batters</td>");
        // Starting at the end of the head row keeps that row out of the counts of player rows. If
        // the heading or the head row is missing, the position stays npos and the result is an
        // empty string.
        at = at == std::string::npos ? at : page.find("</tr>", page.find("<tr class=\"hd\">", at));
        return at == std::string::npos ? std::string() : page.substr(at, page.find("</table>", at) - at);
    }
    static std::string row_of(const std::string& page, const PLAYER* player)
    {
        // The text after the id keeps player 1 from matching player 12. A player without a link
        // gives an empty row, which the tests read as not listed.
        const size_t at = page.find("player_" + std::to_string(player->id) + ".html\">");
        if (at == std::string::npos)
            return std::string();
        const size_t start = page.rfind("<tr", at);
        return page.substr(start, page.find("</tr>", at) - start);
    }
};

// Twenty batters of 26 and twenty pitchers of 26; a free agent hitter of the league is
// among them without a team, a free agent pitcher never; the shading runs on.
TEST_F(LeaguePlayerBlockPagesTest, TopPlayers)
{
    PLAYER* free_hitter = hitter(0, 0);
    free_hitter->release_to_free_agency();
    free_hitter->organization_id = 0;
    free_hitter->last_league_id = 1;
    // The high value puts him in first place, which the check of his row relies on.
    free_hitter->values.overall_value = 900;
    PLAYER* free_pitcher = pitcher(0, 12);
    free_pitcher->release_to_free_agency();
    free_pitcher->organization_id = 0;
    free_pitcher->last_league_id = 1;
    EXPECT_STREQ(make_league_top_players_page(1).c_str(), "league_1_top_players_page.html");
    const std::string page = league_page("league_1_top_players_page.html");
    expect_clean_page(page);
    EXPECT_NE(page.find("<span class=\"title\">VSA Top 20 Players</span>"), std::string::npos);
    EXPECT_NE(page.find("<td class=\"date\">06-15-2011</td>"), std::string::npos);
    const std::string batters = table_of(page, false);
    const std::string pitching = table_of(page, true);
    EXPECT_EQ(count_of(batters, "<tr class=\""), 20);
    EXPECT_EQ(count_of(pitching, "<tr class=\""), 20);
    const std::string first = row_of(page, free_hitter);
    EXPECT_NE(first.find("<tr class=\"g\"><td>1</td>"), std::string::npos) << first;
    EXPECT_NE(first.find("Al P13</a></td><td class=\"l\"></td><td>27</td><td>C</td>"), std::string::npos)
        << first;
    EXPECT_EQ(row_of(page, free_pitcher), "");
    // Shading alternates on through both tables while places start again: the 20th batter is
    // unshaded, so the first pitcher is shaded and has place 1.
    EXPECT_EQ(pitching.find("<tr class=\""), pitching.find("<tr class=\"g\"><td>1</td>"))
        << "after 20 batters";
    EXPECT_NE(pitching.find("<td>SP</td>"), std::string::npos);
    EXPECT_NE(pitching.find("<td>CL</td>"), std::string::npos);
}

// Organisation 2's players first; places run over both tables, so a pitcher's place is
// missing from the batters' numbers; after 7 batters the first pitcher is unshaded.
TEST_F(LeaguePlayerBlockPagesTest, TradingBlock)
{
    // Seven hitters and two pitchers: the four of the home team take places 1 to 4, the five of
    // the away team places 5 to 9.
    std::vector<PLAYER*> blocked = {hitter(0, 1), hitter(1, 1), pitcher(1, 2), hitter(1, 3), hitter(1, 4),
                                    hitter(0, 5), hitter(0, 6), hitter(0, 7),  pitcher(0, 8)};
    for (PLAYER* player : blocked)
        player->trade_status = 2;
    EXPECT_STREQ(make_league_trading_block_page(1).c_str(), "league_1_trading_block.html");
    const std::string page = league_page("league_1_trading_block.html");
    expect_clean_page(page);
    const std::string batters = table_of(page, false);
    const std::string pitching = table_of(page, true);
    EXPECT_EQ(count_of(batters, "<tr class=\""), 7);
    EXPECT_EQ(count_of(pitching, "<tr class=\""), 2);
    // the home team's (organisation 2) four come first: places 1 to 4
    for (PLAYER* player : {hitter(1, 1), pitcher(1, 2), hitter(1, 3), hitter(1, 4)})
    {
        const std::string row = row_of(page, player);
        // The place is the first plain cell, and stoi stops at its closing tag. For a player who
        // is not listed, find gives npos, adding 4 wraps it to 3, and substr throws on the empty
        // row, which fails the test.
        const int32_t place = std::stoi(row.substr(row.find("<td>") + 4));
        EXPECT_LE(place, 4) << row;
    }
    for (PLAYER* player : {hitter(0, 1), hitter(0, 5), pitcher(0, 8)})
        EXPECT_GE(std::stoi(row_of(page, player).substr(row_of(page, player).find("<td>") + 4)), 5);
    const std::string home_pitcher = row_of(page, pitcher(1, 2));
    // The loop above expects a place of 4 at most, so one digit holds it.
    const std::string gap = home_pitcher.substr(home_pitcher.find("<td>") + 4, 1);
    EXPECT_EQ(batters.find("<td>" + gap + "</td><td class=\"l\">"), std::string::npos) << "place " << gap;
    // Rows 1, 3, 5 and 7 are shaded, so the eighth row, the first pitcher's, has the empty class.
    EXPECT_EQ(pitching.find("<tr class=\""), pitching.find("<tr class=\"\">")) << "seven batters before";
    EXPECT_NE(home_pitcher.find("<td>ML</td>"), std::string::npos) << home_pitcher;
}

TEST_F(LeaguePlayerBlockPagesTest, WaiverWire)
{
    // With a period of 0 the page lists nobody, even a player marked as on waivers. He keeps his
    // mark and appears on the second page below as P15, after both Arbols.
    league->rules_waiver_period_length = 0;
    hitter(0, 2)->is_on_waivers = 1;
    hitter(0, 2)->days_on_waivers_left = 2;
    make_league_waiver_wire_block_page(1);
    std::string page = league_page("league_1_waiver_wire_block.html");
    expect_clean_page(page);
    EXPECT_EQ(count_of(page, "<tr class=\"g\"") + count_of(page, "<tr class=\"\""), 0)
        << "a league without waivers";

    league->rules_waiver_period_length = 3;
    PLAYER* accented = hitter(1, 2);
    accented->set_last_name("\xc1rbol", database); // a capital A with an acute accent
    accented->is_on_waivers = 1;
    accented->days_on_waivers_left = 1;
    accented->claimed_team_id = teams[0]->team_id;
    PLAYER* plain = hitter(0, 3);
    plain->set_last_name("Arbol", database);
    plain->is_on_waivers = 1;
    plain->days_on_waivers_left = 3;
    // A pitcher goes to the other table, so his name plays no part in the order of the batters.
    PLAYER* lower = pitcher(0, 4);
    lower->set_last_name("arbol", database);
    lower->is_on_waivers = 1;
    lower->days_on_waivers_left = 1;
    make_league_waiver_wire_block_page(1);
    page = league_page("league_1_waiver_wire_block.html");
    expect_clean_page(page);
    const std::string batters = table_of(page, false);
    // equal names by id, higher first: the accented name (home team, later id) first
    ASSERT_GT(accented->id, plain->id);
    EXPECT_LT(batters.find(row_of(page, accented)), batters.find(row_of(page, plain)));
    EXPECT_LT(batters.find(row_of(page, plain)), batters.find(row_of(page, hitter(0, 2))));
    EXPECT_NE(row_of(page, accented).find("<tr class=\"g\"><td></td>"), std::string::npos) << "no ranks";
    // The cell before the link is the days left, 1. The link leads to the team that claimed him,
    // not to his own.
    EXPECT_NE(
        row_of(page, accented).find("<td>1</td><td class=\"l\"><a href=\"../teams/team_1.html\">Away</a>"),
        std::string::npos)
        << row_of(page, accented);
    EXPECT_NE(table_of(page, true).find(row_of(page, lower)), std::string::npos);
}

TEST_F(LeaguePlayerBlockPagesTest, UnknownLeaguesAndHostileNames)
{
    // For a league that does not exist a maker still returns a file name, but no file may appear
    // under it.
    for (auto maker :
         {make_league_top_players_page, make_league_trading_block_page, make_league_waiver_wire_block_page})
        EXPECT_FALSE(
            std::filesystem::exists(folder_path(OPEN_GAME_FOLDER_HTML_LEAGUES) + "/" + maker(6).c_str()));
    give_hostile_names();
    play_games(2);
    // One hitter and one pitcher, so that both tables of the trading block and waiver pages get a
    // row.
    for (PLAYER* player : {hitter(0, 0), pitcher(1, 0)})
    {
        player->trade_status = 2;
        player->is_on_waivers = 1;
        player->days_on_waivers_left = 2;
    }
    league->rules_waiver_period_length = 3;
    for (auto maker :
         {make_league_top_players_page, make_league_trading_block_page, make_league_waiver_wire_block_page})
    {
        const std::string name = maker(1).c_str();
        const std::string page = league_page(name);
        expect_clean_page(page);
        // The reader's text has the entities decoded, so the name must be there whole, while the
        // raw page, checked just before, must not contain it as markup.
        EXPECT_NE(strict_html::read(page).text.find("League <script>alert(1)</script>"), std::string::npos)
            << name;
        // Comparing with a stored page works because play_games seeds the random generator with a
        // fixed number.
        if (name == "league_1_top_players_page.html")
            report_page_fixture::expect_golden(page, "league_top_players_played_hostile.html");
    }
}

// A page shows each row as the scouting service sees him and then puts back what his
// shown ratings were: the user's list sorts and pages read that slot afterwards and must
// still find his own scouts' view there.
TEST_F(LeaguePlayerBlockPagesTest, EachPageLeavesThePlayersShownRatingsAsTheyWere)
{
    league->rules_waiver_period_length = 3;
    for (PLAYER* player : {hitter(0, 0), pitcher(1, 0)})
    {
        player->trade_status = 2;
        player->is_on_waivers = 1;
        player->days_on_waivers_left = 2;
        // Meant to keep both among the twenty of the top players page, so that this page handles
        // them too.
        player->values.overall_value = 900;
        // Flipping bits with a nonzero mask gives a value that differs from the real rating
        // whatever that is: 50 (0x32) becomes 103 (0x67). A page that left the real rating behind
        // would be noticed.
        player->shown_batting_overall.contact = static_cast<uint8_t>(player->batting_ratings_overall.contact ^ 0x55);
        player->shown_pitching_overall.stuff = static_cast<uint8_t>(player->pitching_ratings_overall.stuff ^ 0x55);
    }
    // The altered ratings are not set again between makers, so each page starts from what the one
    // before it left.
    for (auto maker :
         {make_league_top_players_page, make_league_trading_block_page, make_league_waiver_wire_block_page})
    {
        const std::string name = maker(1).c_str();
        // Without a row for him the checks below would prove little, as the page might not have
        // touched his ratings.
        EXPECT_NE(row_of(league_page(name), hitter(0, 0)), "") << name;
        for (PLAYER* player : {hitter(0, 0), pitcher(1, 0)})
        {
            EXPECT_EQ(player->shown_batting_overall.contact, player->batting_ratings_overall.contact ^ 0x55) << name;
            EXPECT_EQ(player->shown_pitching_overall.stuff, player->pitching_ratings_overall.stuff ^ 0x55) << name;
        }
    }
}
} // namespace league_player_block_pages_test
