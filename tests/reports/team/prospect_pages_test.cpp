/*
 * Tests the top prospects pages of a team and of a league, the minor league system page, and the
 * rules that suggest a playing level for a player. The page tests build affiliates and ranked
 * players through the fixture, call a page maker that returns a file name, then read that file
 * back and pick rows out of its HTML. A written page is a snapshot, so records have to be complete
 * before the maker runs, and a later change shows only after the page is made again. Levels count
 * downwards from 1, the major league, through 2 for Triple A and 3 for Double A to 6, the lowest
 * used here.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "reports/league/league_top_prospects_page.h"
#include "reports/report_sets/report_makers.h"
#include "reports/report_sets/report_run_team_index.h"
#include "reports/report_sets/report_setting_ids.h"
#include "reports/team/prospect_tables.h"
#include "reports/team/team_prospect_pages.h"
#include "tests/reports/league/league_pages_fixture.h"
#include "tests/reports/strict_html.h"

namespace prospect_pages_test
{
// Adds a farm system to the clubs of the base fixture. The static helpers reduce a page to a list
// of player links, so that a test can compare membership and order in one step.
class ProspectPagesTest : public league_pages_fixture::LeaguePagesTest
{
  protected:
    void SetUp() override
    {
        // The base set-up has to run first, because the lines below change the world, teams and
        // players it provides.
        LeaguePagesTest::SetUp();
        // With 0 here the pages go by the stored prospect_rank, which the tests set by hand. The
        // end of the twenty places test depends on this: zeroing the stored ranks empties both
        // tables.
        database->world->dynamic_top_prospects = 0;
        // The prospect lists go by organization_id and not by the roster a player is on, so the
        // base fixture's players need it set as well.
        for (int32_t side = 0; side < 2; ++side)
            for (auto* list : {&pitchers[side], &hitters[side]})
                for (PLAYER* player : *list)
                    player->organization_id = teams[side]->team_id;
    }
    // A league of its own at the level, and a team in it in the organisation's slot.
    TEAM* add_affiliate(int32_t slot, uint8_t level, const char* name)
    {
        auto* farm = new LEAGUE();
        // Callers pass a different slot for each team they add. Slot 0 gives league 10 and slot 2
        // gives league 12, clear of the parent league 1; a repeated slot would repeat the league
        // id and replace the earlier affiliate's entry.
        farm->league_id = 10 + slot;
        farm->name = (std::string(name) + " League").c_str();
        farm->league_level = level;
        farm->season_year = 2011;
        farm->parent_league_id = 1;
        database->world->leagues.add(farm);
        auto* team = new TEAM(name, "FRM", "Farm");
        database->add_team(team, false);
        team->league_id = farm->league_id;
        team->level = level;
        // The link is kept on both sides: the farm team names its parent, and the parent holds the
        // farm team's id in the chosen slot.
        team->parent_team_id = teams[0]->team_id;
        teams[0]->affiliates[slot] = team->team_id;
        return team;
    }
    // A prospect of the first organisation on the team's roster.
    PLAYER* prospect(TEAM* team, uint8_t position, uint16_t rank)
    {
        // Position 1 puts the player in the Pitchers table; the tests use 6 for someone who
        // belongs under Batters.
        PLAYER* player = add_player(team, position);
        player->organization_id = teams[0]->team_id;
        player->age = 21;
        // Rank 0 means unranked, and such a player stays off the top prospects pages. The last
        // name is built from the rank passed in, so rank 7 gives Prospect7, and it stays the same
        // when a test changes prospect_rank afterwards.
        player->prospect_rank = rank;
        player->set_last_name(("Prospect" + std::to_string(rank)).c_str(), database);
        return player;
    }
    std::string team_page(const std::string& name) { return read_page(OPEN_GAME_FOLDER_HTML_TEAMS, name); }
    // Each row's first cell (the place) and player link, in page order, of one table.
    static std::vector<std::string> rows_of(const std::string& table)
    {
        std::vector<std::string> rows;
        // Searching again from at + 1 steps past the row just handled; starting at the same
        // position would find it forever.
        for (size_t at = table.find("<tr class=\""); at != std::string::npos; at = table.find("<tr class=\"", at + 1))
        {
            // The 14 characters compared are the whole opening up to the closing quote of the
            // class, so just the heading rows are skipped.
            if (table.compare(at, 14, "<tr class=\"hd\"") == 0)
                continue;
            // The entry is the link without its ending, such as player_12, which is the form id_of
            // builds. A listed row has to contain a player link, since the search would otherwise
            // run on into the following row.
            const size_t href = table.find("player_", at);
            rows.push_back(table.substr(href, table.find(".html", href) - href));
        }
        return rows;
    }
    static std::string table_after(const std::string& page, const char* heading)
    {
        // The cut runs from the heading to the next closing table tag, which keeps the rows of a
        // later table out. A heading that is not found gives an empty string, and rows_of turns
        // that into an empty list.
        const size_t at = page.find(heading);
        return at == std::string::npos ? std::string() : page.substr(at, page.find("</table>", at) - at);
    }
    static std::string id_of(const PLAYER* player) { return "player_" + std::to_string(player->id); }
};

TEST_F(ProspectPagesTest, SuggestedLevelAgainstTheOrganisationOrHisOwnLeague)
{
    // The value r is compared with a league average. With ghost players and an average of 101, 86
    // is 15 below and firmly level 1, 85 to 76 is tentative, and 75, at 26 below, is level 2.
    // Without them the player's own league counts, here at level 3 with an average of 100: 126
    // moves him up to 2, 115 and 83 keep him at 3, and 82 makes 4 tentative. The last two rows
    // show that the result stops at 6, however far below he is.
    const struct
    {
        bool ghosts;
        int16_t value_level; // o with ghost players, else u
        uint8_t league_level;
        int16_t r;
        int32_t level;
        bool tentative;
    } cases[] = {
        {true, 101, 3, 86, 1, false},  {true, 101, 3, 85, 1, true},   {true, 101, 3, 76, 1, true},
        {true, 101, 3, 75, 2, false},  {true, 101, 3, 15, 5, true},   {true, 101, 3, 14, 6, false},
        {false, 100, 3, 126, 2, false}, {false, 100, 3, 125, 2, true}, {false, 100, 3, 115, 3, false},
        {false, 100, 3, 83, 3, false},  {false, 100, 3, 82, 4, true},  {false, 100, 3, 77, 4, true},
        {false, 100, 3, 76, 4, false},  {false, 100, 6, 10, 6, false}, {false, 100, 5, 10, 6, false},
    };
    LEAGUE* organisation = league;
    auto* own = new LEAGUE();
    own->league_id = 2;
    database->world->leagues.add(own);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.ghosts) + " " + std::to_string(c.value_level) + " " +
                     std::to_string(c.league_level) + " " + std::to_string(c.r));
        organisation->rules_allow_ghost_players = c.ghosts;
        // The average that should not be used is set to 0, so reading it from the wrong league
        // would give a different level. Index 1 matches the player's position.
        organisation->position_value_avg[1] = c.ghosts ? c.value_level : 0;
        own->position_value_avg[1] = c.ghosts ? 0 : c.value_level;
        own->league_level = c.league_level;
        PLAYER player;
        player.position = 1;
        player.league_id = 2;
        player.values.pitching_value = c.r;
        // Starting from the opposite of the expected answer proves that the call writes the flag
        // in both cases and does not merely leave it alone.
        bool tentative = !c.tentative;
        EXPECT_EQ(player.get_suggested_level(organisation, &tentative), c.level);
        EXPECT_EQ(tentative, c.tentative);
    }
    // Without ghost players the player's own league is needed, and no league 99 was added. The
    // answer is then 50, a number outside the levels 1 to 6, and the flag, which starts as true,
    // is cleared.
    organisation->rules_allow_ghost_players = false;
    PLAYER lost;
    lost.position = 1;
    lost.league_id = 99;
    bool tentative = true;
    EXPECT_EQ(lost.get_suggested_level(organisation, &tentative), 50);
    EXPECT_FALSE(tentative);
}

TEST(ProspectReadiness, SuggestionTexts)
{
    // At level 3, a firm suggestion of 2 with performance -1 gives no text, while a firm 1 does.
    // One level down, at 4, is overmatched at performance 0 but not at 1. A suggestion equal to
    // the present level turns into overmatched at -5 and not yet at -4.9. The lowest flag silences
    // the overmatched text but leaves the ready text, and 50 reads as overmatched even at
    // performance 1.
    const struct
    {
        int32_t suggested;
        bool tentative;
        int32_t level;
        double performance;
        bool lowest;
        const char* text;
    } cases[] = {
        {2, false, 3, -1, false, ""},
        {1, false, 3, -1, false, "Ready for Major League Level"},
        {1, true, 3, -8, false, "Possibly ready for Major League Level"},
        {2, true, 3, 0, false, "Possibly ready for Triple A"},
        {4, false, 3, 1, false, ""},
        {4, false, 3, 0, false, "Probably overmatched at Double A"},
        {5, true, 3, 3, false, "Not ready for Double A"},
        {3, false, 3, -5, false, "Probably overmatched at Double A"},
        {3, false, 3, -4.9, false, ""},
        {4, false, 3, -1, true, ""},
        {3, false, 3, -9, true, ""},
        {1, false, 3, 1, true, "Ready for Major League Level"},
        {50, false, 3, 1, false, "Probably overmatched at Double A"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(get_level_suggestion_text(c.suggested, c.tentative, c.level, c.performance, c.lowest).c_str(),
                     c.text)
            << c.suggested << " " << c.level << " " << c.performance << " " << c.lowest;
}

TEST_F(ProspectPagesTest, TheTeamPageShowsTwentyPlacesAcrossBothTables)
{
    TEAM* double_a = add_affiliate(0, 3, "Farm");
    std::vector<PLAYER*> listed;
    // Every third rank is a pitcher, so among the first twenty places the ranks 3, 6, 9, 12, 15
    // and 18 go to Pitchers and the other fourteen to Batters. Ranks 21 and 22 are past the limit.
    for (uint16_t rank = 1; rank <= 22; ++rank)
        listed.push_back(prospect(double_a, rank % 3 == 0 ? 1 : 6, rank));
    PLAYER* too_old = prospect(double_a, 6, 23);
    too_old->age = 26;
    too_old->prospect_rank = 0;
    // He shares rank 1, age and team with the first listed player, so his year of major league
    // service is what keeps him out.
    PLAYER* served = prospect(double_a, 6, 0);
    served->prospect_rank = 1;
    served->mlb_service_years = 1;
    PLAYER* unranked = prospect(double_a, 6, 0);
    EXPECT_STREQ(make_team_top_prospects_page(teams[0]->team_id).c_str(),
                 ("team_" + std::to_string(teams[0]->team_id) + "_top_prospects.html").c_str());
    const std::string page = team_page("team_" + std::to_string(teams[0]->team_id) + "_top_prospects.html");
    const std::vector<std::string> batters = rows_of(table_after(page, ">Batters<"));
    const std::vector<std::string> pitchers = rows_of(table_after(page, ">Pitchers<"));
    std::vector<std::string> expected_batters, expected_pitchers;
    // The limit of twenty holds for both tables together. Rank 3 is the first pitcher, yet his row
    // shows place 3 and not 1, because places are counted before the list is split.
    for (size_t i = 0; i < 20; ++i)
        (listed[i]->position == 1 ? expected_pitchers : expected_batters).push_back(id_of(listed[i]));
    EXPECT_EQ(batters, expected_batters);
    EXPECT_EQ(pitchers, expected_pitchers);
    for (const PLAYER* left_out : {listed[20], too_old, served, unranked})
        EXPECT_EQ(page.find(id_of(left_out) + ".html"), std::string::npos);
    // the place in the whole list and the affiliate he plays for
    EXPECT_NE(page.find("<td>3</td><td class=\"l\"><a href=\"../players/" + id_of(listed[2]) + ".html\">"),
              std::string::npos);
    EXPECT_NE(page.find("team_" + std::to_string(double_a->team_id) + ".html\">Farm</a>"), std::string::npos);
    EXPECT_NE(page.find("<h1>VSA Top Prospects</h1>"), std::string::npos);
    EXPECT_NE(page.find("<td>AA</td>"), std::string::npos);
    const strict_html::PAGE parsed = strict_html::read(page);
    EXPECT_TRUE(parsed.errors.empty()) << strict_html::join(parsed.errors);

    // Every stored rank 0 in the yearly list: nobody at all.
    for (PLAYER* player : listed)
        player->prospect_rank = 0;
    // This writes the same file name again, so the page has to be read anew; the earlier string
    // still holds the old content.
    make_team_top_prospects_page(teams[0]->team_id);
    const std::string empty = team_page("team_" + std::to_string(teams[0]->team_id) + "_top_prospects.html");
    EXPECT_TRUE(rows_of(table_after(empty, ">Batters<")).empty());
    EXPECT_TRUE(rows_of(table_after(empty, ">Pitchers<")).empty());
}

TEST_F(ProspectPagesTest, ARunsTeamPagesListWhatTheyListAloneAndTheNextRunSeesAMove)
{
    TEAM* double_a = add_affiliate(0, 3, "Farm");
    PLAYER* moved = prospect(double_a, 6, 1);
    PLAYER* stays = prospect(double_a, 1, 2);
    const auto page_of = [&](const TEAM* team)
    {
        make_team_top_prospects_page(team->team_id);
        return team_page("team_" + std::to_string(team->team_id) + "_top_prospects.html");
    };
    // These pages are made outside a run and serve as the reference for the pages made inside one.
    const std::string alone[2] = {page_of(teams[0]), page_of(teams[1])};
    EXPECT_NE(alone[0].find(id_of(moved) + ".html"), std::string::npos);
    {
        // The scope object marks a run for as long as it lives. Its block has to close before the
        // trade below, so that the second block starts a new run and picks up the changed
        // organisation.
        REPORT_RUN_TEAM_INDEX_SCOPE run;
        EXPECT_EQ(page_of(teams[0]), alone[0]);
        EXPECT_EQ(page_of(teams[1]), alone[1]);
    }
    // Traded to the other organisation between runs: the next run's pages follow him.
    moved->organization_id = teams[1]->team_id;
    {
        REPORT_RUN_TEAM_INDEX_SCOPE run;
        const std::string first = page_of(teams[0]);
        // He is still on the same Double A roster, and only organization_id has changed, which is
        // enough to move him from one page to the other.
        EXPECT_EQ(first.find(id_of(moved) + ".html"), std::string::npos);
        EXPECT_NE(first.find(id_of(stays) + ".html"), std::string::npos);
        EXPECT_NE(page_of(teams[1]).find(id_of(moved) + ".html"), std::string::npos);
    }
}

TEST_F(ProspectPagesTest, TheLeaguePageShowsAHundredPlacesOfItsOrganisationsOnly)
{
    std::vector<PLAYER*> arms;
    // All 120 are pitchers, so the hundred places are used up before the batter at rank 121 is
    // reached and the Batters table has no rows.
    for (uint16_t rank = 1; rank <= 120; ++rank)
        arms.push_back(prospect(teams[0], 1, rank));
    PLAYER* batter = prospect(teams[0], 6, 121);
    // a player of another league's organisation, playing here
    auto* other = new TEAM("Other", "OTH", "Other");
    database->add_team(other, false);
    other->league_id = 7;
    // His rank of 1 and his roster spot would put him on the page; the organisation he belongs to
    // plays in league 7, and that leaves him out.
    PLAYER* stranger = prospect(teams[0], 6, 1);
    stranger->organization_id = other->team_id;
    EXPECT_STREQ(make_league_top_prospects_page(1).c_str(), "league_1_top_prospects.html");
    const std::string page = read_page(OPEN_GAME_FOLDER_HTML_LEAGUES, "league_1_top_prospects.html");
    EXPECT_NE(page.find("<h1>VSA Top 100 Prospects</h1>"), std::string::npos);
    EXPECT_TRUE(rows_of(table_after(page, ">Batters<")).empty());
    const std::vector<std::string> pitchers = rows_of(table_after(page, ">Pitchers<"));
    // The size check has to stop the test on failure, because front and back below need a filled
    // vector. The last entry is arms[99], the player with rank 100.
    ASSERT_EQ(pitchers.size(), 100u);
    EXPECT_EQ(pitchers.front(), id_of(arms.front()));
    EXPECT_EQ(pitchers.back(), id_of(arms[99]));
    EXPECT_EQ(page.find(id_of(batter) + ".html"), std::string::npos);
    EXPECT_EQ(page.find(id_of(stranger) + ".html"), std::string::npos);
    // a pitcher who has not pitched: a clean empty line
    EXPECT_NE(page.find("<td>0-0</td><td>.00</td><td>0.0</td><td>0</td><td>0</td><td>0</td>"), std::string::npos)
        << page.substr(page.find(">Pitchers<"), 2000);
    const strict_html::PAGE parsed = strict_html::read(page);
    EXPECT_TRUE(parsed.errors.empty()) << strict_html::join(parsed.errors);
}

TEST_F(ProspectPagesTest, TheFarmSystemGoesDownTheLevelsAndChangesNoRecord)
{
    // The slots are filled in the order 6, 2, 3, so the page can show 2, 3, 6 only by sorting on
    // the level and not by following the slots.
    TEAM* rookie = add_affiliate(0, 6, "Rookies");
    TEAM* triple_a = add_affiliate(1, 2, "Triples");
    TEAM* double_a = add_affiliate(2, 3, "Doubles");
    triple_a->record.w = 10;
    triple_a->record.l = 0;
    PLAYER* first = prospect(triple_a, 6, 0);
    prospect(triple_a, 6, 0);
    prospect(triple_a, 6, 0);
    PLAYER* arm = prospect(triple_a, 1, 0);
    prospect(double_a, 6, 0);
    prospect(rookie, 6, 0);
    // These two values are markers. They are compared again after the page is made, to show that
    // making it leaves the player's record as it was.
    first->shown_batting_talent.contact = 7;
    first->values.overall_value = 3;
    const std::string name = "team_" + std::to_string(teams[0]->team_id) + "_minor_league_system.html";
    EXPECT_STREQ(make_team_minor_league_system_report(teams[0]->team_id).c_str(), name.c_str());
    const std::string page = team_page(name);
    const size_t at_triple = page.find(">Triples</a>");
    const size_t at_double = page.find(">Doubles</a>");
    const size_t at_rookie = page.find(">Rookies</a>");
    ASSERT_NE(at_triple, std::string::npos);
    EXPECT_LT(at_triple, at_double);
    EXPECT_LT(at_double, at_rookie);
    EXPECT_NE(page.find("(AAA, "), std::string::npos);
    EXPECT_NE(page.find("10-0, 1.000"), std::string::npos);
    // three batters: the first pitcher's row is not shaded
    const size_t arm_row = page.rfind("<tr", page.find(id_of(arm) + ".html"));
    // The search goes backwards from the pitcher's link to the start of his row. The 13 characters
    // compared are the complete opening tag with an empty class.
    EXPECT_EQ(page.compare(arm_row, 13, "<tr class=\"\">"), 0) << page.substr(arm_row, 40);
    EXPECT_EQ(first->shown_batting_talent.contact, 7);
    EXPECT_EQ(first->values.overall_value, 3);
    const strict_html::PAGE parsed = strict_html::read(page);
    EXPECT_TRUE(parsed.errors.empty()) << strict_html::join(parsed.errors);

    // An organisation without affiliates: the start and the end alone.
    EXPECT_STREQ(make_team_minor_league_system_report(teams[1]->team_id).c_str(),
                 ("team_" + std::to_string(teams[1]->team_id) + "_minor_league_system.html").c_str());
    const std::string bare = team_page("team_" + std::to_string(teams[1]->team_id) + "_minor_league_system.html");
    // A club without affiliates still gets a complete page, just without a box title.
    EXPECT_EQ(bare.find("class=\"boxtitle\""), std::string::npos);
    EXPECT_NE(bare.find("</html>"), std::string::npos);
    // no team: nothing written
    EXPECT_STREQ(make_team_minor_league_system_report(999).c_str(), "team_999_minor_league_system.html");
    EXPECT_FALSE(std::filesystem::exists(folder_path(OPEN_GAME_FOLDER_HTML_TEAMS) + "/team_999_minor_league_system.html"));
}

TEST_F(ProspectPagesTest, HostileNamesAndTheRegistry)
{
    give_hostile_names();
    // The names given above cover the base fixture's records; the team, its league and the players
    // created from here on need hostile names of their own.
    TEAM* farm = add_affiliate(0, 3, "<script>alert(1)</script>");
    for (uint16_t rank = 1; rank <= 4; ++rank)
        prospect(farm, rank == 1 ? 1 : 6, rank)->set_last_name(league_pages_fixture::HOSTILE_SCRIPT, database);
    // The makers are installed in a registry that outlives this test. They have to be in place
    // before make_report_page is called, and the reset comes after the last page is made; reading
    // the files afterwards does not need them.
    install_built_report_makers();
    REPORT_MAKER_ARGS args;
    args.id = teams[0]->team_id;
    const std::vector<std::string> team_pages = {make_report_page(REPORT_TEAM_TOP_PROSPECTS_PAGE, args).c_str(),
                                                 make_report_page(REPORT_TEAM_MINOR_LEAGUE_SYSTEM_REPORT, args).c_str()};
    args.id = 1;
    const std::string league_name = make_report_page(REPORT_LEAGUE_TOP_PROSPECTS_PAGE, args).c_str();
    reset_report_makers();
    std::vector<std::string> pages;
    for (const std::string& name : team_pages)
        pages.push_back(team_page(name));
    pages.push_back(read_page(OPEN_GAME_FOLDER_HTML_LEAGUES, league_name));
    for (const std::string& page : pages)
    {
        EXPECT_EQ(page.find("stand-in"), std::string::npos);
        // The raw script must be missing from the HTML but present in the parsed text below.
        // Together the two checks show that the name was escaped and not dropped.
        EXPECT_EQ(page.find(league_pages_fixture::HOSTILE_SCRIPT), std::string::npos);
        const strict_html::PAGE parsed = strict_html::read(page);
        EXPECT_TRUE(parsed.errors.empty()) << strict_html::join(parsed.errors);
        EXPECT_NE(parsed.text.find(league_pages_fixture::HOSTILE_SCRIPT), std::string::npos);
    }
}
} // namespace prospect_pages_test
