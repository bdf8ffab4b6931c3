/*
 * Checks the roster page of a club: which blocks it has for which kind of team and league, how
 * players are grouped and sorted, and what happens with a wrong id or hostile names. The tests set
 * fields on the first team, its league and its players, write the page and compare the positions
 * of texts in it. Order is thus proved by rising offsets, and a block's absence by a failed
 * search.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "reports/frame/report_page_frame.h"
#include "reports/report_sets/report_makers.h"
#include "reports/report_sets/report_setting_ids.h"
#include "reports/team/team_roster_page.h"
#include "tests/reports/league/league_pages_fixture.h"
#include "tests/reports/strict_html.h"

namespace team_roster_page_test
{
// Works on teams[0]; its roster slots hold player ids, which the tests fill or clear directly.
class TeamRosterPageTest : public league_pages_fixture::LeaguePagesTest
{
  protected:
    std::string name() const { return "team_" + std::to_string(teams[0]->team_id) + "_roster_page.html"; }
    // A wrong name is only recorded as a failure; the file is then still read under the expected
    // name.
    std::string write()
    {
        EXPECT_STREQ(make_team_roster_page(teams[0]->team_id).c_str(), name().c_str());
        return read_page(OPEN_GAME_FOLDER_HTML_TEAMS, name());
    }
    static size_t at(const std::string& page, const std::string& what, size_t from = 0)
    {
        return page.find(what, from);
    }
    // The headings of the page in order: the block and group titles the templates show.
    static std::vector<std::string> headings(const std::string& page)
    {
        std::vector<std::string> found;
        for (const char* title : {"Active Roster", "40-Man Roster", "Disabled List", "Pitchers", "Catchers",
                                  "Infielders", "Outfielders", ">Player<"})
            for (size_t i = page.find(title); i != std::string::npos; i = page.find(title, i + 1))
                found.push_back(std::to_string(i) + " " + title);
        return found;
    }
};

TEST_F(TeamRosterPageTest, BlocksFollowTheTeamAndItsLeague)
{
    // The first four fields go into the game data and the last two say which blocks must appear;
    // the active roster is expected in all cases. In the fourth row the league's own limit is 0
    // but its parent's is 40, so the 40-man block is shown. In the fifth it is the other way round
    // and the block is missing.
    const struct
    {
        int32_t parent_team;
        int16_t feeder;
        uint16_t limit, parent_limit;
        bool with_parent_league, forty_man, disabled;
    } cases[] = {
        {0, 0, 40, 0, false, true, true},   // a major league club
        {5, 0, 40, 0, false, false, false}, // an affiliate: the active roster alone
        {0, 0, 0, 0, false, false, true},   // no 40-man limit in the league
        {0, 0, 0, 40, true, true, true},    // the parent league's limit decides
        {0, 0, 40, 0, true, false, true},   // ... also against the league's own
        {0, 3, 40, 0, false, false, false}, // an amateur league feeding another's draft
    };
    auto* parent = new LEAGUE();
    parent->league_id = 7;
    database->world->leagues.add(parent);
    // Lookups of leagues are cached, so the cache is cleared after the parent has been added,
    // before a page asks for league 7.
    database->clear_league_cache();
    for (const auto& c : cases)
    {
        teams[0]->parent_team_id = c.parent_team;
        league->feeder_league_id = c.feeder;
        league->rules_secondary_roster_limit = c.limit;
        parent->rules_secondary_roster_limit = c.parent_limit;
        // 0 stands for no parent league; then the league's own limit counts and the parent's is
        // ignored.
        league->parent_league_id = c.with_parent_league ? 7 : 0;
        const std::string page = write();
        // The pointer difference is the index of the case, 0 to 5, and is printed with each
        // failure below.
        SCOPED_TRACE(std::to_string(&c - cases));
        EXPECT_NE(page.find("Active Roster"), std::string::npos);
        EXPECT_EQ(page.find("40-Man Roster") != std::string::npos, c.forty_man);
        EXPECT_EQ(page.find("Disabled List") != std::string::npos, c.disabled);
        const strict_html::PAGE read = strict_html::read(page);
        EXPECT_TRUE(read.errors.empty()) << strict_html::join(read.errors);
    }
}

TEST_F(TeamRosterPageTest, PitchersByRoleThenGroupsInOrderWithoutAnEmptyOne)
{
    // The active roster: three starters, two relievers, a closer and two outfielders,
    // no catcher or infielder; two starters alike in name.
    std::vector<PLAYER*> order;
    // Listed out of order on purpose: the closer comes first, and the left fielder stands between
    // pitchers. In this table role 11 is a starter, 12 a reliever and 13 a closer.
    const struct
    {
        uint8_t position, role;
        const char* last;
    } people[] = {{1, 13, "Adams"}, {1, 12, "Young"}, {1, 11, "Zed"},   {1, 11, "Baker"},
                  {7, 0, "Cole"},   {1, 12, "Best"},  {1, 11, "Baker"}, {9, 0, "Abel"}};
    // The fixture's roster is cleared so that only the eight chosen players are on it.
    for (int32_t& slot : teams[0]->active_roster)
        slot = 0;
    int32_t n = 0;
    std::vector<PLAYER*> chosen;
    for (const auto& p : people)
    {
        // The first seven are taken from the pitchers and the eighth from the hitters. The fifth,
        // Cole, is thus a pitcher turned into a left fielder, so his group must come from the
        // position set here.
        PLAYER* player = n < 7 ? pitcher(0, n) : hitter(0, 0);
        player->position = p.position;
        player->role = p.role;
        player->set_last_name(p.last, database);
        // The same first name for all leaves the two Bakers fully alike, and only their ids can
        // order them.
        player->set_first_name("Sam", database);
        player->uniform_number = static_cast<uint8_t>(10 + n);
        // n is raised only here, after the choice of player and the uniform number have used it.
        teams[0]->active_roster[n++] = player->id;
        chosen.push_back(player);
    }
    const std::string page = write();
    // The other blocks can list the same players again, so the order is checked only in the text
    // before the second block. Should that block be missing, the whole page is taken.
    const size_t active_end = page.find("40-Man Roster");
    const std::string active = page.substr(0, active_end);
    // starters by name (the two Bakers higher id first), relievers, closer, then the
    // outfielders by position (left field 7 before right field 9)
    const PLAYER* baker_high = chosen[3]->id > chosen[6]->id ? chosen[3] : chosen[6];
    // The ids are compared and not assumed, so the test does not depend on how the fixture numbers
    // its players.
    const PLAYER* baker_low = baker_high == chosen[3] ? chosen[6] : chosen[3];
    // By last name: Baker, Baker, Zed as starters, Best and Young as relievers, Adams as closer,
    // then Cole in left field and Abel in right. Abel comes last although his name is first, so
    // position goes before name.
    const std::vector<const PLAYER*> expected = {baker_high, baker_low, chosen[2], chosen[5],
                                                 chosen[1],  chosen[0], chosen[4], chosen[7]};
    size_t last = 0;
    for (const PLAYER* player : expected)
    {
        const size_t found = active.find(std::string("/") + player->get_html_file_name());
        // A missing player must end the test, since npos as the last offset would make the
        // comparisons after it meaningless.
        ASSERT_NE(found, std::string::npos) << player->get_last_name();
        EXPECT_GT(found, last) << player->get_last_name();
        last = found;
    }
    EXPECT_NE(active.find("Pitchers"), std::string::npos);
    // A group without players must not leave its heading behind.
    EXPECT_EQ(active.find("Catchers"), std::string::npos);
    EXPECT_EQ(active.find("Infielders"), std::string::npos);
    // The first and the last match are the same, so left and right fielders share one heading.
    EXPECT_EQ(active.find("Outfielders"), active.rfind("Outfielders"));
    EXPECT_LT(active.find("Pitchers"), active.find("Outfielders"));
    EXPECT_NE(active.find("<td>13</td>"), std::string::npos); // a uniform number
    // LINE runs 1, 2, 1 ... and starts again in the next block
    EXPECT_NE(active.find("class=\"line1\""), std::string::npos);
    EXPECT_LT(active.find("class=\"line1\""), active.find("class=\"line2\""));
    if (active_end != std::string::npos)
    {
        const size_t next = page.find("<tr class=\"line", active_end);
        if (next != std::string::npos)
        {
            EXPECT_EQ(page.compare(next, 19, "<tr class=\"line1\">"), 0);
        }
    }
}

TEST_F(TeamRosterPageTest, AWrongTeamReportsAndWritesNothing)
{
    // The errors are cleared first, so the list below holds exactly what this call reports.
    reset_report_page_errors();
    EXPECT_STREQ(make_team_roster_page(999).c_str(), "team_999_roster_page.html");
    EXPECT_FALSE(
        std::filesystem::exists(folder_path(OPEN_GAME_FOLDER_HTML_TEAMS) + "/team_999_roster_page.html"));
    EXPECT_EQ(hooks.errors, (std::vector<std::string>{"Wrong Team ID in team roster page"}));
}

TEST_F(TeamRosterPageTest, HostileNamesStayPlainTextAndTheRegistryWritesThePage)
{
    give_hostile_names();
    install_built_report_makers();
    // The page checked here is made through the registry instead of the direct call, so one page
    // covers both the names and the installed maker.
    REPORT_MAKER_ARGS args;
    args.id = teams[0]->team_id;
    EXPECT_STREQ(make_report_page(REPORT_TEAM_ROSTER_PAGE, args).c_str(), name().c_str());
    // The page is already on disk at this point, so the makers can be reset before it is read.
    reset_report_makers();
    const std::string page = read_page(OPEN_GAME_FOLDER_HTML_TEAMS, name());
    EXPECT_EQ(page.find("stand-in"), std::string::npos);
    EXPECT_EQ(page.find("not available"), std::string::npos);
    EXPECT_EQ(page.find(league_pages_fixture::HOSTILE_SCRIPT), std::string::npos);
    const strict_html::PAGE read = strict_html::read(page);
    EXPECT_TRUE(read.errors.empty()) << strict_html::join(read.errors);
    // Missing above as markup but found here as text, the script has been escaped and not cut out.
    EXPECT_NE(read.text.find(league_pages_fixture::HOSTILE_SCRIPT), std::string::npos);
}
} // namespace team_roster_page_test
