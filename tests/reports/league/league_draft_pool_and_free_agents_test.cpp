/*
 * Puts players into chosen age, contract and free agent states around a fixture league, has its
 * draft pool and free agent pages written, and reads the files back to check who is listed, in
 * what order and with what mark. The draft pool rule is also asked directly, without a page. Later
 * tests deal with state that outlives one page call: rows held for a run, and the marks by which
 * an update decides which pages to make again. Such a test switches the state on before making its
 * pages and lets it go afterwards, so that it does not reach the next test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "platform/ptrarray.h"
#include "reports/frame/report_page_frame.h"
#include "reports/league/league_free_agents_report.h"
#include "reports/league/league_rookie_draft_pool_report.h"
#include "reports/report_sets/report_makers.h"
#include "reports/report_sets/report_page_marks.h"
#include "reports/report_sets/report_run_team_index.h"
#include "reports/report_sets/report_setting_ids.h"
#include "tests/reports/league/league_pages_fixture.h"
#include "tests/reports/strict_html.h"

namespace league_draft_pool_and_free_agents_test
{
// Adds to the fixture league the two further leagues the draft pool cases need, and the helpers
// that create players and find them on a written page.
class LeagueDraftPoolAndFreeAgentsTest : public league_pages_fixture::LeaguePagesTest
{
  protected:
    // Set in SetUp and entered in the world's league list. This one, id 5, names league 1 as the
    // league it feeds, so its players can come into that league's pool.
    LEAGUE* college = nullptr;
    // League 7 has no tie to league 1; it serves as the league of a player, or of a declared
    // draft, that does not concern league 1.
    LEAGUE* other = nullptr;

    void SetUp() override
    {
        // Has to come first: the lines below use the database and the league that the base fixture
        // provides.
        LeaguePagesTest::SetUp();
        database->world->complete_scouting_system = 0;
        // The 10th of June, one day before the birthday that add() gives, which fixes every age in
        // the pool cases.
        league->draft_date.set_date_and_time(10, 6, 2011, 0, 0, 0);
        college = new LEAGUE();
        college->league_id = 5;
        college->name = "College";
        college->feeder_league_id = 1;
        // Over the limit means in the pool: born in 1988 a player is 2011 - 1988 - 1 = 22 and in,
        // born in 1989 he is 21 and still out.
        college->rules_age_maximum = 21;
        database->world->leagues.add(college);
        other = new LEAGUE();
        other->league_id = 7;
        other->name = "Other";
        database->world->leagues.add(other);
    }
    // Creates a player in no organisation. He joins the database before he is named, as the name
    // setters work through it. Position 6 puts him among the batters; a test that wants a pitcher
    // changes the position afterwards. The caller may keep the pointer but does not delete it.
    PLAYER* add(const char* last, int32_t league_id, int16_t born_year)
    {
        auto* p = new PLAYER();
        database->add_player(p);
        p->set_first_name("Al", database);
        p->set_last_name(last, database);
        p->league_id = league_id;
        p->position = 6;
        // born on the 11th of June: a year younger on the draft date than by the year
        p->date_of_birth.set_date_and_time(11, 6, born_year, 0, 0, 0);
        return p;
    }
    std::string read(const std::string& name) { return read_page(OPEN_GAME_FOLDER_HTML_LEAGUES, name); }
    static bool lists(const std::string& page, const PLAYER* player)
    {
        // The closing quote is part of the search, so a file name that merely begins with this
        // one's text does not count as a match.
        return page.find(std::string("../players/") + player->get_html_file_name() + "\"") != std::string::npos;
    }
    // The text of the player's name link.
    static std::string name_on(const std::string& page, const PLAYER* player)
    {
        // Looks at the first link to the player only. What comes back is the page's own markup up
        // to the closing tag, so a mark such as " *" is included and escaped characters stay
        // escaped. A player who is not listed gives an empty text, which makes a comparison with
        // his name fail.
        const size_t at = page.find(std::string("../players/") + player->get_html_file_name() + "\"");
        if (at == std::string::npos)
            return "";
        const size_t start = page.find('>', at) + 1;
        return page.substr(start, page.find("</a>", start) - start);
    }
    // Makes the player the organisation's, in his contract's last year.
    PLAYER* last_year_of(PLAYER* player, uint8_t extension_years)
    {
        // The current year counts from 0, so year 2 is the last of 3. Extension years above 0
        // stand for a new contract already signed, which keeps him off the upcoming list.
        player->contract.years = 3;
        player->contract.current_year = 2;
        player->contract_extension.years = extension_years;
        return player;
    }
};

TEST_F(LeagueDraftPoolAndFreeAgentsTest, WhoIsInTheDraftPool)
{
    // Each row is one player and the verdict on him. The rows come in near pairs that differ in
    // one condition, such as 1988 against 1989 for the age limit, so a failing row points to its
    // condition. A limit of 0 means none: the player born in 1992 is 18 and still in.
    const struct
    {
        const char* what;
        int32_t league_id, last_league_id;
        bool declared;
        int32_t draft_league;
        int16_t born; // 2011 - born - 1 is his age on the draft date
        bool hidden, retired;
        int16_t age_maximum; // of the college league
        bool expected;
    } cases[] = {
        {"declared for this draft", 0, 0, true, 1, 1990, false, false, 21, true},
        {"declared for any draft", 0, 0, true, 0, 1990, false, false, 21, true},
        {"declared for another league's draft", 0, 0, true, 7, 1990, false, false, 21, false},
        {"... but too old for his college", 5, 0, true, 7, 1988, false, false, 21, true},
        {"hidden", 0, 0, true, 1, 1990, true, false, 21, false},
        {"college, 22 on the draft date", 5, 0, false, 0, 1988, false, false, 21, true},
        {"college, 21 on the draft date", 5, 0, false, 0, 1989, false, false, 21, false},
        {"college through his last league", 0, 5, false, 0, 1988, false, false, 21, true},
        {"college without an age limit", 5, 0, false, 0, 1992, false, false, 0, true},
        {"college, retired", 5, 0, false, 0, 1988, false, true, 21, false},
        {"college, hidden", 5, 0, false, 0, 1988, true, false, 21, false},
        {"another league's player", 7, 0, false, 0, 1980, false, false, 21, false},
        {"no league at all", 0, 0, false, 0, 1980, false, false, 21, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Written for every row, since the college is shared and the row without an age limit
        // would otherwise change the ones after it.
        college->rules_age_maximum = static_cast<uint8_t>(c.age_maximum);
        PLAYER* p = add("Case", c.league_id, c.born);
        p->last_league_id = c.last_league_id;
        p->draft_eligible = c.declared;
        p->draft_league_id = c.draft_league;
        p->hidden = c.hidden;
        p->retired = c.retired;
        // Players of earlier rows stay in the database, but the rule is asked about this one
        // alone, so they do not influence the result.
        EXPECT_EQ(is_in_rookie_draft_pool(p, league), c.expected);
    }
}

TEST_F(LeagueDraftPoolAndFreeAgentsTest, TheDraftPoolPageSplitsBattersAndPitchersByName)
{
    // Young is added before Abbott, so the order checked below can come from sorting by name and
    // not from the order of adding.
    PLAYER* young = add("Young", 5, 1988);
    PLAYER* abbott = add("Abbott", 5, 1988);
    PLAYER* arm = add("Arm", 5, 1988);
    arm->position = 1;
    EXPECT_STREQ(make_league_rookie_draft_pool_report(1, -1).c_str(), "league_1_rookie_draft_pool_report.html");
    const std::string page = read("league_1_rookie_draft_pool_report.html");
    EXPECT_NE(page.find("League Rookie Draft Pool Report - Scouted by: VSA"), std::string::npos);
    // The heading of the second table is the dividing point: a link before it belongs to the
    // batters, one after it to the pitchers.
    const size_t pitchers = page.find(">Pitchers<");
    ASSERT_NE(pitchers, std::string::npos);
    // A name that is not found gives npos, the largest value. Were Young missing, this line would
    // pass, but the next one would then fail.
    EXPECT_LT(page.find(abbott->get_html_file_name()), page.find(young->get_html_file_name()));
    EXPECT_LT(page.find(young->get_html_file_name()), pitchers);
    EXPECT_GT(page.find(arm->get_html_file_name()), pitchers);
    // A player of one of the league's own teams is no draft candidate.
    EXPECT_FALSE(lists(page, hitter(0, 0)));
    const strict_html::PAGE parsed = strict_html::read(page);
    EXPECT_TRUE(parsed.errors.empty()) << strict_html::join(parsed.errors);

    reset_report_page_errors();
    make_league_rookie_draft_pool_report(99, -1);
    // The whole list is compared, so a second message would fail as well as a missing one. An
    // unknown league must also leave no file behind.
    EXPECT_EQ(hooks.errors, (std::vector<std::string>{"Wrong League ID in league report!"}));
    EXPECT_FALSE(std::filesystem::exists(folder_path(OPEN_GAME_FOLDER_HTML_LEAGUES) +
                                         "/league_99_rookie_draft_pool_report.html"));
}

TEST_F(LeagueDraftPoolAndFreeAgentsTest, UpcomingFreeAgentsAndTheMinorLeagueMark)
{
    // Both limits are 6 years. The major league player below has exactly 6, which shows that
    // reaching the limit is enough; the minor league ones have 7.
    league->rules_fa_minimum_years = 6;
    league->rules_minor_league_fa_minimum_years = 6;
    PLAYER* eligible = last_year_of(hitter(0, 0), 0);
    eligible->mlb_service_years = 6;
    // Has the same 6 years of service as the eligible player, so the extension alone explains why
    // he is not listed.
    PLAYER* extended = last_year_of(hitter(0, 1), 2);
    extended->mlb_service_years = 6;
    PLAYER* minor = last_year_of(hitter(0, 2), 0);
    minor->contract.is_major = 0;
    minor->pro_service_years = 7;
    PLAYER* minor_arm = last_year_of(pitcher(0, 0), 0);
    minor_arm->contract.is_major = 0;
    minor_arm->pro_service_years = 7;
    // Is in his last contract year too, but his 2 years fall short of both limits.
    PLAYER* not_yet = last_year_of(hitter(0, 3), 0);
    not_yet->mlb_service_years = 2;
    not_yet->pro_service_years = 2;

    // Table type -1 returns the name of page 0, the batting page.
    EXPECT_STREQ(make_league_free_agents_report(1, -1, 1, -1).c_str(),
                 "league_1_upcoming_free_agents_report_0.html");
    std::string batting = read("league_1_upcoming_free_agents_report_0.html");
    EXPECT_NE(batting.find("League Upcoming FA Report - Scouted by: VSA"), std::string::npos);
    EXPECT_NE(batting.find("(* = Minor League FA)"), std::string::npos);
    // The players are renamed between two makings of the same page, so the checks below also show
    // that the second call wrote the file anew.
    for (PLAYER* p : {eligible, extended, minor, minor_arm, not_yet})
        p->set_last_name(("Last" + std::to_string(p->id)).c_str(), database);
    make_league_free_agents_report(1, -1, 1, 0);
    batting = read("league_1_upcoming_free_agents_report_0.html");
    EXPECT_EQ(name_on(batting, eligible), std::string(eligible->get_full_name(false).c_str()));
    EXPECT_FALSE(lists(batting, extended)) << "a signed extension";
    EXPECT_FALSE(lists(batting, not_yet));
    // The mark stands inside the link after the name, and so is part of what name_on returns.
    EXPECT_EQ(name_on(batting, minor), std::string(minor->get_full_name(false).c_str()) + " *");
    EXPECT_FALSE(lists(batting, minor_arm));
    // the organisation's abbreviation stands after the age
    EXPECT_NE(batting.find("<td>" + std::string(teams[0]->abbr.c_str()) + "</td>"), std::string::npos);
    make_league_free_agents_report(1, -1, 1, 1);
    const std::string pitching = read("league_1_upcoming_free_agents_report_1.html");
    EXPECT_EQ(name_on(pitching, minor_arm), std::string(minor_arm->get_full_name(false).c_str()) + " *");
    // These two tables list the same minor league player but leave the mark out.
    for (int32_t type : {2, 3})
    {
        make_league_free_agents_report(1, -1, 1, type);
        const std::string fielding = read("league_1_upcoming_free_agents_report_" + std::to_string(type) + ".html");
        EXPECT_EQ(name_on(fielding, minor), std::string(minor->get_full_name(false).c_str())) << type;
        const strict_html::PAGE parsed = strict_html::read(fielding);
        EXPECT_TRUE(parsed.errors.empty()) << strict_html::join(parsed.errors);
    }

    // Without the minor league rule: the other title, no legend, nobody marked or listed
    // by it.
    league->rules_minor_league_fa_minimum_years = 0;
    // The minor league player still has his 7 years; with the limit at 0 they no longer bring him
    // onto the list, while the major league rule goes on working.
    make_league_free_agents_report(1, -1, 1, 0);
    const std::string plain = read("league_1_upcoming_free_agents_report_0.html");
    EXPECT_NE(plain.find("League Upcoming Free Agents Report - Scouted by: VSA"), std::string::npos);
    EXPECT_EQ(plain.find("Minor League FA"), std::string::npos);
    EXPECT_FALSE(lists(plain, minor));
    EXPECT_TRUE(lists(plain, eligible));
}

TEST_F(LeagueDraftPoolAndFreeAgentsTest, CurrentFreeAgentsShowNoTeamAndNoMark)
{
    PLAYER* free = hitter(1, 0);
    // Takes him out of his organisation. The two fields after it are set last so that they hold
    // whatever the assignment writes.
    free->assign_to_team(0, 0, 0);
    free->free_agent = 1;
    // Ties him to this league's list now that he has no team.
    free->last_league_id = 1;
    EXPECT_STREQ(make_league_free_agents_report(1, -1, 0, -1).c_str(), "league_1_free_agents_report_0.html");
    const std::string page = read("league_1_free_agents_report_0.html");
    EXPECT_NE(page.find("League Free Agents Report - Scouted by: VSA"), std::string::npos);
    EXPECT_EQ(name_on(page, free), std::string(free->get_full_name(false).c_str()));
    EXPECT_FALSE(lists(page, hitter(0, 0)));
    EXPECT_NE(page.find("league_1_free_agents_report_3.html"), std::string::npos) << "the header links its family";
    // a page type of no table: head and closing blocks only
    make_league_free_agents_report(1, -1, 0, 4);
    const std::string none = read("league_1_free_agents_report_4.html");
    EXPECT_EQ(none.find("<tr class=\"line"), std::string::npos);
    EXPECT_NE(none.find("League Free Agents Report"), std::string::npos);
}

// A run makes the rows of a list of free agents once, for every league that lists them:
// the page is what it would be unheld, another list gets its own rows, and the next run
// shows what changed since.
TEST_F(LeagueDraftPoolAndFreeAgentsTest, HeldRowsFollowTheListAndGoWithTheRun)
{
    // These players belong to league 0, so their last league is what brings them onto the page of
    // league 1.
    const auto free_agent = [this](const char* last)
    {
        PLAYER* player = add(last, 0, 1980);
        player->free_agent = 1;
        player->last_league_id = 1;
        return player;
    };
    PLAYER* first = free_agent("Abbot");
    make_league_free_agents_report(1, -1, 0, 0);
    const std::string unheld = read("league_1_free_agents_report_0.html");
    // An ASSERT leaves the test at once, so it stands before the hold begins; after it, a failure
    // would leave the rows held for the next test.
    ASSERT_TRUE(lists(unheld, first));
    hold_free_agent_tables(true);
    make_league_free_agents_report(1, -1, 0, 0);
    EXPECT_EQ(read("league_1_free_agents_report_0.html"), unheld);
    // Added while rows for the one-player list are held. The page has to show both, so rows may be
    // reused only for the list they were made from.
    PLAYER* second = free_agent("Baker");
    make_league_free_agents_report(1, -1, 0, 0);
    std::string page = read("league_1_free_agents_report_0.html");
    EXPECT_TRUE(lists(page, first));
    EXPECT_TRUE(lists(page, second)) << "a longer list is not served the shorter one's rows";
    // Off and on again is the border between two runs. The list keeps the same two players across
    // it, so the new name can appear only if the old rows were dropped.
    hold_free_agent_tables(false);
    hold_free_agent_tables(true);
    first->set_last_name("Renamed", database);
    make_league_free_agents_report(1, -1, 0, 0);
    page = read("league_1_free_agents_report_0.html");
    hold_free_agent_tables(false);
    EXPECT_NE(name_on(page, first).find("Renamed"), std::string::npos) << name_on(page, first);
}

// Held, a league's four pages read one listing of its free agents: the batter and the
// pitcher each on his own table. The next run lists them afresh: one who signed since is
// gone.
TEST_F(LeagueDraftPoolAndFreeAgentsTest, HeldFreeAgentsServeEveryTableAndGoWithTheRun)
{
    // Position 6 from add() makes him a batter; the other player is turned into a pitcher below.
    PLAYER* batter = add("Abbot", 0, 1980);
    PLAYER* pitcher = add("Baker", 0, 1981);
    pitcher->position = POSITION_PITCHER;
    for (PLAYER* player : {batter, pitcher})
    {
        player->free_agent = 1;
        player->last_league_id = 1;
    }
    hold_free_agent_tables(true);
    make_league_free_agents_report(1, -1, 0, 0);
    make_league_free_agents_report(1, -1, 0, 1);
    const std::string batters = read("league_1_free_agents_report_0.html");
    const std::string pitchers = read("league_1_free_agents_report_1.html");
    EXPECT_TRUE(lists(batters, batter));
    EXPECT_FALSE(lists(batters, pitcher));
    EXPECT_TRUE(lists(pitchers, pitcher));
    EXPECT_FALSE(lists(pitchers, batter));
    hold_free_agent_tables(false);
    // Changed between the two runs, while nothing is held, so the second run has to find him gone
    // from a fresh listing.
    batter->free_agent = 0;
    hold_free_agent_tables(true);
    make_league_free_agents_report(1, -1, 0, 0);
    hold_free_agent_tables(false);
    EXPECT_FALSE(lists(read("league_1_free_agents_report_0.html"), batter)) << "signed since";
}

TEST_F(LeagueDraftPoolAndFreeAgentsTest, HostileNamesAndTheRegistry)
{
    give_hostile_names();
    league->rules_fa_minimum_years = 6;
    // With 7 years against a limit of 6 and a last contract year, all of this team's hitters come
    // onto the upcoming pages.
    for (PLAYER* p : hitters[0])
    {
        last_year_of(p, 0)->mlb_service_years = 7;
    }
    // Born in 1985 they are 25 on the draft date, over the college limit of 21. The first is a
    // pitcher and the others batters, so both tables of the pool page carry such names. First
    // names come from entries 0 to 2, last names from 3 to 5.
    for (int32_t i = 0; i < 3; ++i)
    {
        PLAYER* p = add("", 5, 1985);
        p->set_first_name(league_pages_fixture::hostile_names()[static_cast<size_t>(i)].c_str(), database);
        p->set_last_name(league_pages_fixture::hostile_names()[static_cast<size_t>(i + 3)].c_str(), database);
        p->position = i == 0 ? 1 : 5;
    }
    // From here the pages are made by report id through the registry, not by calling their
    // functions directly.
    install_built_report_makers();
    REPORT_MAKER_ARGS args;
    args.id = 1;
    args.a = -1;
    std::vector<std::string> names = {make_report_page(REPORT_LEAGUE_ROOKIE_DRAFT_POOL_REPORT, args).c_str()};
    // For the free agent pages b chooses the upcoming list and c the table, as the third and
    // fourth arguments of the direct call do. The pool page was made before b was set.
    args.b = 1;
    for (args.c = 0; args.c < 4; ++args.c)
        names.push_back(make_report_page(REPORT_LEAGUE_FREE_AGENTS_REPORT, args).c_str());
    reset_report_makers();
    EXPECT_EQ(names.back(), "league_1_upcoming_free_agents_report_3.html");
    for (const std::string& name : names)
    {
        SCOPED_TRACE(name);
        const std::string page = read(name);
        EXPECT_EQ(page.find("stand-in"), std::string::npos);
        // The raw script must not occur in the markup, yet the parsed text further down must
        // contain it: together they show that the name was escaped and not dropped.
        EXPECT_EQ(page.find(league_pages_fixture::HOSTILE_SCRIPT), std::string::npos);
        const strict_html::PAGE parsed = strict_html::read(page);
        EXPECT_TRUE(parsed.errors.empty()) << strict_html::join(parsed.errors);
        EXPECT_NE(parsed.text.find(league_pages_fixture::HOSTILE_SCRIPT), std::string::npos);
    }
}
// A run of the site's set over the league's batting pages of the present and of the
// upcoming free agents and its rookie draft pool: a full one, or an update a day later.
// A page made again shows the new date and is the page made outside a run; one left
// alone keeps the old.
TEST_F(LeagueDraftPoolAndFreeAgentsTest, AnUpdateMakesAPlayerPoolPageAgainOnlyWhenWhatItShowsChanged)
{
    // One bit for each page, so that a case can name several: all three together give 7, and 7 & 2
    // is not 0, so the upcoming page is among them.
    enum PAGE_KIND
    {
        PRESENT = 1,
        UPCOMING = 2,
        DRAFT_POOL = 4
    };
    // The order matters, as the case that deletes a file and the last checks of the test pick
    // pages by index.
    const struct
    {
        int32_t kind;
        std::string name;
        std::function<void()> make;
    } pages[] = {
        {PRESENT, "league_1_free_agents_report_0.html", [] { make_league_free_agents_report(1, -1, 0, 0); }},
        {UPCOMING, "league_1_upcoming_free_agents_report_0.html",
         [] { make_league_free_agents_report(1, -1, 1, 0); }},
        {DRAFT_POOL, "league_1_rookie_draft_pool_report.html",
         [] { make_league_rookie_draft_pool_report(1, -1); }},
    };
    // Only an update moves the date on, by one day, and it does so before any page is made. The
    // team index scope lasts until the lambda returns and so covers the marks and the held rows,
    // which are let go in the reverse order of taking them.
    const auto run = [&](bool update)
    {
        if (update)
            database->world->date.add_days(1);
        REPORT_RUN_TEAM_INDEX_SCOPE scope;
        hold_report_page_marks("site", update);
        hold_free_agent_tables(true);
        for (const auto& page : pages)
            page.make();
        hold_free_agent_tables(false);
        release_report_page_marks();
    };
    // Compares with the world's date at the time of the call, so it has to be asked before the
    // next run moves the date.
    const auto shows_date = [&](const std::string& name)
    {
        return read(name).find(std::string("<td class=\"date\">") + get_world_date_text(2).c_str() +
                               "</td>") != std::string::npos;
    };
    PLAYER* free = add("Abbot", 0, 1980);
    free->free_agent = 1;
    free->last_league_id = 1;
    // Set by hand, so the first case can raise it to 31 without touching the birth date.
    free->age = 30;
    league->rules_fa_minimum_years = 6;
    // In his last contract year, but kept off the major league list until a case gives him the 6
    // years of service.
    PLAYER* expiring = last_year_of(hitter(0, 0), 0);
    PLAYER* amateur = add("Carter", 0, 1990);
    // The changes add up: a case starts from the world the earlier ones left behind. Each
    // therefore begins with a full run of its own, and only what it changes itself may cause a
    // page to be made again.
    const struct
    {
        const char* change;
        // The pages that must be made again, as a sum of PAGE_KIND bits; the remaining ones must
        // stay as they are.
        int32_t again;
        std::function<void()> make;
    } cases[] = {
        {"a free agent's birthday passes", PRESENT, [&] { ++free->age; }},
        {"a player's contract comes to its last year", UPCOMING, [&] { expiring->mlb_service_years = 6; }},
        {"the minor league free agency rule is lifted", UPCOMING,
         [&] { league->rules_minor_league_fa_minimum_years = 0; }},
        {"a player becomes eligible for the draft", DRAFT_POOL,
         [&]
         {
             // Both fields are needed for the declared route into the pool: eligible, and for the
             // draft of league 1.
             amateur->draft_eligible = 1;
             amateur->draft_league_id = 1;
         }},
        {"the league is renamed", PRESENT | UPCOMING | DRAFT_POOL, [&] { league->name = "Other League"; }},
        {"a page file was deleted", PRESENT,
         [&] { std::filesystem::remove(folder_path(OPEN_GAME_FOLDER_HTML_LEAGUES) + "/" + pages[0].name); }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.change);
        // The full run writes all three pages and their marks at the current date; the two updates
        // that follow are measured against it.
        run(false);
        std::vector<std::string> before;
        for (const auto& page : pages)
            before.push_back(read(page.name));
        // A day later with nothing else changed. Since the pages print the date, one made again
        // would differ from its earlier text, so equality shows it was left alone.
        run(true);
        for (size_t i = 0; i < std::size(pages); ++i)
            ASSERT_EQ(read(pages[i].name), before[i]) << pages[i].name << ": nothing changed but the date";
        c.make();
        // The second update is two days after the full run, so a page made again shows a date that
        // the untouched ones cannot have.
        run(true);
        for (size_t i = 0; i < std::size(pages); ++i)
        {
            const bool again = (c.again & pages[i].kind) != 0;
            EXPECT_EQ(shows_date(pages[i].name), again) << pages[i].name;
            const std::string stored = read(pages[i].name);
            if (again)
            {
                // Made with neither marks nor rows held and on the same date, so any difference
                // would come from the run itself.
                pages[i].make();
                EXPECT_EQ(read(pages[i].name), stored) << pages[i].name << " as made outside a run";
            }
            else
                EXPECT_EQ(stored, before[i]) << pages[i].name;
        }
    }
    // The marks outlast a run, as the updates rely on them, and so have to be dropped explicitly
    // at the end of the test.
    forget_report_page_marks();
    // Checks that the changes themselves reached the pages, not just a new date: the age went from
    // 30 to 31, and both players came onto their lists.
    EXPECT_NE(read(pages[0].name).find("<td>31</td>"), std::string::npos);
    EXPECT_TRUE(lists(read(pages[1].name), expiring));
    EXPECT_TRUE(lists(read(pages[2].name), amateur));
}
} // namespace league_draft_pool_and_free_agents_test
