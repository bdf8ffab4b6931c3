// The splits tables' title, menus, columns and lines, and the scouting reports tab's
// rows and report box, on small fixtures without a window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/scouting_set.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/people/scouting_report.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/game_recording_lookup.h"
#include "model/players/player.h"
#include "model/players/short_batting_stats.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "pages/player/player_page_commands.h"
#include "pages/player/player_scouting_lines.h"
#include "pages/player/player_split_lines.h"
#include "platform/ptrarray.h"
#include "sim/engine/game_recording_answers.h"
#include "tests/model/fixtures/database_test_paths.h"
#include "util/rating_scales.h"

namespace player_split_scouting_test
{
std::vector<std::string> first_cells(const STAT_LINES& lines)
{
    std::vector<std::string> out;
    for (const STAT_LINE& line : lines)
        out.push_back(line.cells.empty() ? "<none>" : line.cells[0].text);
    return out;
}

std::vector<std::string> texts(const STAT_LINE& line)
{
    std::vector<std::string> out;
    for (const STAT_CELL& c : line.cells)
        out.push_back(c.text);
    return out;
}

// Each test gets a fresh global db holding a club, its farm club and a rival, one hitter and one
// human manager. The member initialisers run before SetUp, so the database paths are registered
// and the former db is remembered before SetUp replaces it.
class SplitScoutingTest : public ::testing::Test
{
  protected:
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    DATABASE* saved = db;
    TEAM* org = nullptr;       // the organisation's top club
    TEAM* affiliate = nullptr; // its farm club
    TEAM* rival = nullptr;
    PLAYER* hitter = nullptr;
    HUMAN_MANAGER* me = nullptr;

    void SetUp() override
    {
        // The display settings are global, so they are reset both before and after a test.
        // Otherwise a scale chosen in one test would change the cell texts of the next.
        reset_rating_display_settings();
        db = new DATABASE("splits.lg");
        db->world = new WORLD();
        // The date puts the world in the middle of the 2007 season. With it, records of 2006 read
        // as "Last Year" and those of 2005 as "2 Years Ago".
        db->world->date.set_date(15, 7, 2007);
        // League 1 is level 1 with the abbreviation "ML", which is the text the scouting rows
        // later show in their League column. League 2 is the lower level for the farm club.
        for (int32_t id : {1, 2})
        {
            auto* league = new LEAGUE();
            league->league_id = id;
            league->league_level = static_cast<uint8_t>(id == 1 ? 1 : 2);
            league->season_year = 2007;
            league->abbr = id == 1 ? "ML" : "SL";
            db->world->leagues.add(league);
        }
        org = add_team("Alpha", "ALP", 1);
        affiliate = add_team("Beta", "BET", 2);
        // This link makes the farm club part of the organisation. The scouting cases use it: a
        // user at the farm club sees the parent club's reports as well as the farm club's own.
        affiliate->parent_team_id = org->team_id;
        rival = add_team("Gamma", "GAM", 1);
        hitter = new PLAYER();
        db->add_player(hitter);
        hitter->set_first_name("Al", db);
        hitter->set_last_name("Hitter", db);
        // Any position but 1 serves here as a hitter; the scouting tab test later sets 1 on the
        // same player to get the pitching captions.
        hitter->position = 9;
        hitter->team_id = org->team_id;
        hitter->league_id = 1;
        me = new HUMAN_MANAGER();
        db->add_human_manager(me);
        me->team_id = org->team_id;
        set_current_human_manager(db, me);
    }
    void TearDown() override
    {
        // The database is deleted while db still points to it, and only then is the former pointer
        // put back. The paths registered by the member initialiser go last.
        delete db;
        db = saved;
        reset_rating_display_settings();
        database_test_paths::remove_database_test_paths();
    }
    TEAM* add_team(const char* name, const char* abbr, int32_t league)
    {
        auto* team = new TEAM(name, abbr, "Nick");
        db->add_team(team, false);
        team->league_id = league;
        return team;
    }
    // The team may be null, which leaves the coach with club 0. The names are set through db, so
    // the coach is added to it first.
    COACH* add_coach(const char* first, const char* last, TEAM* team)
    {
        auto* c = new COACH();
        db->add_coach(c);
        c->set_first_name(first, db);
        c->set_last_name(last, db);
        c->team_id = team != nullptr ? team->team_id : 0;
        return c;
    }
    // Builds a report on the hitter without storing it; the caller decides which list it joins. A
    // day of 0 leaves the date unset, which the grid shows as empty brackets, "VSA ()".
    SCOUTING_REPORT* make_report(int32_t scout_id, int32_t team_id, int32_t day, int32_t month, int32_t year)
    {
        auto* r = new SCOUTING_REPORT();
        r->player_id = hitter->id;
        r->scout_id = scout_id;
        r->team_id = team_id;
        r->league_id = 1;
        if (day > 0)
            r->date.set_date(day, month, year);
        r->ability_grade = 45;
        r->potential_grade = 60;
        // The overall set feeds the plain figure and the talent set the one in brackets. On the 1
        // to 20 scale the tests expect contact 100 and 150 as "11" and "(16)", power 80 and 120 as
        // "9" and "(13)", and eye 60 and 90 as "7" and "(10)".
        r->batting[RATING_SET_OVERALL].contact = 100;
        r->batting[RATING_SET_TALENT].contact = 150;
        r->batting[RATING_SET_OVERALL].power = 80;
        r->batting[RATING_SET_TALENT].power = 120;
        r->batting[RATING_SET_OVERALL].eye = 60;
        r->batting[RATING_SET_TALENT].eye = 90;
        r->pitching[RATING_SET_OVERALL].stuff = 40;
        return r;
    }
    // The association's report is not kept with a club but in a scouting set of the database,
    // found by its owner id. The default date, 1 March 2007, reads "03-01-2007" in the grid
    // because the month comes first.
    SCOUTING_REPORT* add_association_report(int32_t day = 1, int32_t month = 3)
    {
        auto* set = new SCOUTING_SET();
        set->owner_id = SCOUTING_REPORT_VSA_SCOUT_ID;
        SCOUTING_REPORT* r = make_report(SCOUTING_REPORT_VSA_SCOUT_ID, 0, day, month, 2007);
        set->reports.add(r);
        db->scouting_sets.add(set);
        return r;
    }
    // The club's current report goes into the top club's own list, dated 2 June 2007, so its row
    // reads "06-02-2007". The scout's id links it to the coach whose name stands in that row.
    SCOUTING_REPORT* add_organisation_report(COACH* scout)
    {
        SCOUTING_REPORT* r = make_report(scout->id, org->team_id, 2, 6, 2007);
        org->scouting_reports.add(r);
        return r;
    }
    // Empties both places that hold current reports, so the cases of one test can each start anew.
    // The arrays hold untyped pointers, so each object is deleted through its real type before its
    // list is cleared. The hitter's past reports stay and are shared by the cases.
    void clear_reports()
    {
        for (int32_t i = 0; i < db->scouting_sets.count; ++i)
            delete static_cast<SCOUTING_SET*>(db->scouting_sets.items[i]);
        db->scouting_sets.clear();
        for (int32_t i = 0; i < org->scouting_reports.count; ++i)
            delete static_cast<SCOUTING_REPORT*>(org->scouting_reports.items[i]);
        org->scouting_reports.clear();
    }
    // Appends to the player's own history, so the order of the calls is the order of the list.
    // Callers must add the oldest year first, since the grid is expected to list them newest
    // first.
    void add_past(int32_t scout_id, int32_t team_id, int32_t year)
    {
        hitter->scouting_reports.add(make_report(scout_id, team_id, 1, 4, year));
    }
};

// ---- splits ----

TEST_F(SplitScoutingTest, TheTitleNamesTheLevelOrTheClubAndTheDoubleSplit)
{
    struct CASE
    {
        PLAYER_SPLIT_TABLE table;
        int32_t level, team, second;
        const char* team_name;
        const char* title;
    };
    // Level 0 reads as "All", and a club other than 0 turns the title to "against" with the name
    // passed in, even if that name is empty and leaves a trailing blank. Double splits 0 and 1 add
    // nothing; 25 adds "Home" and 21 adds "Playoffs".
    const CASE cases[] = {
        {SPLIT_TABLE_BATTING, 0, 0, 1, "", "Selected View : Batting at All Levels"},
        {SPLIT_TABLE_OPPONENTS, 3, 0, 0, "", "Selected View : Batting at AA Levels"},
        {SPLIT_TABLE_BATTING, 0, 7, 1, "Gamma", "Selected View : Batting against Gamma"},
        {SPLIT_TABLE_BATTING, 0, 7, 1, "", "Selected View : Batting against "},
        {SPLIT_TABLE_BATTING, 1, 0, 25, "", "Selected View : Batting at ML Levels - Double Split: Home"},
        // "Overall" is no second split.
        {SPLIT_TABLE_PITCHING, 0, 0, 1, "", "Selected View : Pitching at All Levels"},
        {SPLIT_TABLE_PITCHING, 0, 1200, 21, "Far", "Selected View : Pitching against Far - Double Split: Playoffs"},
    };
    for (const CASE& c : cases)
    {
        SPLIT_SELECTION s;
        s.level = c.level;
        s.versus_team = c.team;
        s.double_split = c.second;
        EXPECT_EQ(make_split_title(c.table, s, c.team_name), c.title);
    }
}

TEST_F(SplitScoutingTest, TheDoubleSplitMenusLeaveOutThePeriodsAndThePitchersHandSplits)
{
    const std::vector<SPLIT_MENU_ITEM> batting = get_double_split_items(SPLIT_TABLE_BATTING);
    // The command is 4000 plus the split's number. From 4001 to 4063 there are 63 numbers, and
    // without the periods 4022 to 4024 there are 60 left.
    ASSERT_EQ(batting.size(), 60u);
    EXPECT_EQ(batting.front().command, 4001);
    EXPECT_EQ(batting.back().command, 4063);
    const std::vector<SPLIT_MENU_ITEM> pitching = get_double_split_items(SPLIT_TABLE_PITCHING);
    // The pitching menu opens with "Overall" as 4000 and goes on at 4004. The 27 numbers from 4004
    // to 4030 less the three periods make 24, and the opening item makes 25.
    ASSERT_EQ(pitching.size(), 25u);
    EXPECT_EQ(pitching.front().text, "Overall");
    EXPECT_EQ(pitching.front().command, 4000);
    EXPECT_EQ(pitching[1].command, 4004);
    EXPECT_EQ(pitching.back().command, 4030);
    for (const auto* items : {&batting, &pitching})
        for (const SPLIT_MENU_ITEM& item : *items)
            EXPECT_TRUE(item.command < 4022 || item.command > 4024) << item.text;
    for (const SPLIT_MENU_ITEM& item : pitching)
        EXPECT_TRUE(item.command != 4002 && item.command != 4003) << item.text;
}

TEST_F(SplitScoutingTest, TheClubMenuCarriesEachIdInTheValueWordAndAnEmptyNameReadsAlone)
{
    TEAM* nameless = add_team("", "NON", 1);
    PTRARRAY ids(4);
    // The array carries club ids cast to pointers, not objects, so nothing may follow or free its
    // entries.
    ids.add(reinterpret_cast<void*>(static_cast<intptr_t>(rival->team_id)));
    ids.add(reinterpret_cast<void*>(static_cast<intptr_t>(nameless->team_id)));
    // No club of this database has been given the id 1200, yet the menu must still hold an item
    // for it with the id in its value.
    ids.add(reinterpret_cast<void*>(static_cast<intptr_t>(1200)));
    const std::vector<SPLIT_MENU_ITEM> batting = get_split_team_items(SPLIT_TABLE_BATTING, ids);
    ASSERT_EQ(batting.size(), 4u);
    EXPECT_EQ(batting[0].text, "All Teams Combined");
    // The items share one command, 10000, so the value alone tells which club was picked, and 0
    // stands for all teams.
    EXPECT_EQ(batting[0].command, 10000);
    EXPECT_EQ(batting[0].value, 0);
    EXPECT_EQ(batting[1].text, "Versus Gamma");
    EXPECT_TRUE(batting[1].separator);
    EXPECT_EQ(batting[1].value, rival->team_id);
    EXPECT_EQ(batting[2].text, "Versus ");
    EXPECT_EQ(batting[3].command, 10000);
    EXPECT_EQ(batting[3].value, 1200);
    EXPECT_EQ(get_split_team_items(SPLIT_TABLE_PITCHING, ids)[1].text, "Vs. Gamma");
    // The entries are plain numbers, so the list is emptied before the array goes out of scope.
    ids.clear();
}

TEST_F(SplitScoutingTest, TheTablesHaveTheirColumnsAndTheOpponentsExpandedTableNoVorp)
{
    struct CASE
    {
        PLAYER_SPLIT_TABLE table;
        int32_t view, count;
        const char* last;
    };
    // Each case gives the table, the view, the number of columns and the last caption. The line
    // tests below expect the same counts as cells, for instance 16 in the batting table's view 1,
    // so a column added to one side must be added to the other.
    const CASE cases[] = {
        {SPLIT_TABLE_BATTING, 0, 18, "OPS"},   {SPLIT_TABLE_BATTING, 1, 16, "VORP"},
        {SPLIT_TABLE_OPPONENTS, 0, 18, "OPS"}, {SPLIT_TABLE_OPPONENTS, 1, 15, "RC/27"},
        {SPLIT_TABLE_PITCHING, 0, 17, "BABIP"}, {SPLIT_TABLE_PITCHING, 1, 16, "OPS"},
        {SPLIT_TABLE_PITCHING, 2, 15, "SVP"},  {SPLIT_TABLE_PITCHING, 3, 16, "VORP"},
    };
    for (const CASE& c : cases)
    {
        const STAT_COLUMNS columns = get_split_columns(c.table, c.view);
        EXPECT_EQ(columns.count, c.count) << c.table << " " << c.view;
        EXPECT_STREQ(columns.captions[columns.count - 1], c.last);
        EXPECT_EQ(columns.widths[0], -160);
    }
}

// Adds a played game with the hitter's line in it and three yearly records, so that the split
// builders have both a current season and a past to sum up.
class SplitLinesTest : public SplitScoutingTest
{
  protected:
    SCHEDULED_GAME* game = nullptr;
    void SetUp() override
    {
        SplitScoutingTest::SetUp();
        install_game_recording_answers();
        game = new SCHEDULED_GAME();
        // The hitter's line names only his own club. The opponent has to come from this game,
        // reached through the game id, which is how a selection against the rival finds the line.
        game->home_team = org->team_id;
        game->away_team = rival->team_id;
        game->day = 3;
        game->month = 5;
        game->year = 2007;
        game->played = 1;
        db->world->add_scheduled_game(game);
        auto* line = new BASIC_BATTING_STATS();
        line->game_id = game->game_id;
        line->team_id = org->team_id;
        line->league_id = 1;
        line->level_id = 1;
        line->year = 2007;
        line->g = 1;
        line->ab = 4;
        line->pa = 4;
        line->h = 2;
        line->d = 1;
        hitter->game_batting_lines.add(line);
        // Oldest first, as the season's end appends them.
        add_year(2005, 1, 200, 50);
        // Split 21 marks the playoffs. These 10 at-bats must stay out of the ordinary career and
        // of the 2005 line, and appear only when the playoffs are chosen.
        add_year(2005, 21, 10, 4);
        add_year(2006, 1, 100, 30);
    }
    void TearDown() override
    {
        // Undoes this class's own set-up first, then lets the base class delete the database and
        // restore the global pointer.
        reset_game_recording_lookup();
        SplitScoutingTest::TearDown();
    }
    // Plate appearances equal at-bats here, so no walks or other outcomes blur the sums that the
    // tests check.
    void add_year(int16_t year, uint8_t split, int16_t ab, int16_t h)
    {
        auto* r = new BASIC_BATTING_STATS();
        r->year = year;
        r->team_id = org->team_id;
        r->league_id = 1;
        r->level_id = 1;
        r->split_id = split;
        r->g = 10;
        r->ab = ab;
        r->pa = ab;
        r->h = h;
        hitter->yearly_batting_records.add(r);
    }
    // The AB cell of the line with that label, or "" when there is none.
    static std::string at_bats(const STAT_LINES& lines, const std::string& label)
    {
        for (const STAT_LINE& l : lines)
            if (!l.cells.empty() && l.cells[0].text == label)
                return l.cells[2].text;
        return "";
    }
};

TEST_F(SplitLinesTest, AClubChosenDropsThePeriodsAndPlayoffsTurnTheCareerIntoThePostseason)
{
    SPLIT_SELECTION all;
    const STAT_LINES lines = build_batting_split_lines(hitter, all);
    EXPECT_EQ(at_bats(lines, "Overall"), "4");
    EXPECT_EQ(at_bats(lines, "Last Year"), "100");
    EXPECT_EQ(at_bats(lines, "2 Years Ago"), "200");
    // The career is 200 + 100 from the yearly records of split 1. Neither the 4 at-bats of the
    // running season nor the 10 of the 2005 playoffs are in it.
    EXPECT_EQ(at_bats(lines, "Career"), "300");
    EXPECT_EQ(hitter->batting_stats.pa, 0); // the working total is left cleared
    for (const STAT_LINE& l : lines)
        EXPECT_EQ(l.cells.size(), 18u);

    SPLIT_SELECTION versus = all;
    versus.versus_team = rival->team_id;
    const STAT_LINES against = build_batting_split_lines(hitter, versus);
    // The only game was against the rival, so the season line keeps its 4 at-bats. The yearly
    // records hold no opponent, and the lines built from them are expected to vanish.
    EXPECT_EQ(at_bats(against, "Overall"), "4");
    EXPECT_EQ(at_bats(against, "Last Year"), "");
    EXPECT_EQ(at_bats(against, "2 Years Ago"), "");
    EXPECT_EQ(at_bats(against, "Career"), "");

    SPLIT_SELECTION playoffs = all;
    playoffs.double_split = 21;
    const STAT_LINES post = build_batting_split_lines(hitter, playoffs);
    // The double split leaves "Last Year" at the 100 at-bats of split 1, while "Career" switches
    // to the records of split 21 and shows 10.
    EXPECT_EQ(at_bats(post, "Last Year"), "100");
    EXPECT_EQ(at_bats(post, "Career"), "10");

    SPLIT_SELECTION expanded = all;
    expanded.view = 1;
    for (const STAT_LINE& l : build_batting_split_lines(hitter, expanded))
        EXPECT_EQ(l.cells.size(), 16u);
}

// The records belong to the batter and point to the pitcher by id, so the table for a pitcher
// first needs the collecting step that goes through the batters.
TEST_F(SplitLinesTest, TheOpponentsTableCountsTheBattersFacingHimAndHasNoVorpCell)
{
    PLAYER* pitcher = new PLAYER();
    db->add_player(pitcher);
    pitcher->position = 1;
    pitcher->team_id = rival->team_id;
    for (int32_t i = 0; i < 3; ++i)
    {
        auto* pa = new SHORT_BATTING_STATS();
        pa->game_id = game->game_id;
        pa->pitcher_id = pitcher->id;
        pa->team_id = static_cast<int16_t>(org->team_id);
        // One single and two strikeouts give three plate appearances, the count expected from the
        // collection.
        pa->result = i == 0 ? PA_RESULT_SINGLE : PA_RESULT_STRIKEOUT;
        hitter->plate_appearance_records.add(pa);
    }
    PTRARRAY opponents(8);
    collect_opponent_plate_appearances(pitcher, &opponents);
    ASSERT_EQ(opponents.count, 3);
    // The records above were added without a batter id, so the collected ones must have gained it
    // from the player who holds them.
    EXPECT_EQ(static_cast<SHORT_BATTING_STATS*>(opponents.items[0])->batter_id, hitter->id);
    SPLIT_SELECTION expanded;
    expanded.view = 1;
    const STAT_LINES lines = build_opponents_split_lines(pitcher, opponents, expanded);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].cells[0].text, "Overall");
    for (const STAT_LINE& l : lines)
        EXPECT_EQ(l.cells.size(), 15u);
    // A club other than the batters' leaves nothing.
    SPLIT_SELECTION other;
    // In this table the chosen club is the batters' club. All three records are from the top
    // club's hitter, so choosing the farm club gives no lines at all, not even "Overall".
    other.versus_team = affiliate->team_id;
    EXPECT_TRUE(build_opponents_split_lines(pitcher, opponents, other).empty());
    // The array is used again, so it is emptied first; the count of 0 below then speaks for the
    // second call alone.
    opponents.clear();
    // A player who never pitched faced no batter.
    collect_opponent_plate_appearances(hitter, &opponents);
    EXPECT_EQ(opponents.count, 0);
}

TEST_F(SplitLinesTest, ThePitchingTableNeverShowsTheHandSplitsNorCodesPastThirty)
{
    // The player stays a hitter by position. One pitching game line is enough for the pitching
    // table to have an "Overall" line.
    auto* line = new BASIC_PITCHING_STATS();
    line->game_id = game->game_id;
    line->team_id = org->team_id;
    line->league_id = 1;
    line->level_id = 1;
    line->year = 2007;
    line->g = 1;
    line->ip = 6;
    line->er = 2;
    hitter->game_pitching_lines.add(line);
    for (int32_t view = 0; view <= 3; ++view)
    {
        SPLIT_SELECTION s;
        s.view = view;
        const STAT_LINES lines = build_pitching_split_lines(hitter, s);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0].cells[0].text, "Overall");
        for (const STAT_LINE& l : lines)
        {
            EXPECT_NE(l.cells[0].text, "Versus Left");
            EXPECT_NE(l.cells[0].text, "Versus Right");
            // Each line must have as many cells as its view has captions, or the figures would
            // stand under the wrong headings.
            EXPECT_EQ(static_cast<int32_t>(l.cells.size()), get_split_columns(SPLIT_TABLE_PITCHING, view).count);
        }
    }
    // The builder must leave the player's working total cleared, or the next table would start
    // from old figures.
    EXPECT_EQ(hitter->pitching_stats.g, 0);
}

// ---- scouting reports ----

TEST_F(SplitScoutingTest, TheReportRowsFollowTheScoutingSystemTheUsersClubAndItsHeadScout)
{
    COACH* head = add_coach("Sam", "Head", org);
    COACH* gone = add_coach("Old", "Gone", org);
    // Oldest first, as the player keeps them.
    add_past(1000, org->team_id, 2003); // a scout who is no longer in the game
    add_past(SCOUTING_REPORT_VSA_SCOUT_ID, 0, 2004);
    add_past(head->id, org->team_id, 2005);
    add_past(head->id, affiliate->team_id, 2006);
    // The rival's report must not show in any case, although the scout is the user's own head
    // scout: the club on the report decides.
    add_past(head->id, rival->team_id, 2006);
    (void)gone;
    struct CASE
    {
        const char* what;
        bool complete;
        int32_t user_team; // 0 none, 1 the organisation, 2 its affiliate
        bool head_scout, association_report, own_report;
        std::vector<std::string> rows;
        const char* box_title;
        bool box_is_own;
    };
    const std::string vsa = "VSA (03-01-2007)";
    const std::string head_row = "S. Head (06-02-2007)";
    // With the association only, past rows are the association's. Under complete scouting they are
    // the user's organisation's: the top club gets 2005 and 2003, and the farm club also its own
    // 2006. Without a club there is no past section, and with the post of head scout vacant the
    // club's current report is left out and the box falls back to the association's.
    const CASE cases[] = {
        {"association only", false, 1, true, true, true,
         {"Batting Reports", vsa, "Past Reports:", "04-01-2004"}, "Scouting Report by VSA", false},
        {"complete, own club", true, 1, true, true, true,
         {"Batting Reports", vsa, head_row, "Past Reports:", "04-01-2005 (S. Head)", "04-01-2003"},
         "Scouting Report by Sam Head", true},
        {"complete, affiliate", true, 2, true, true, true,
         {"Batting Reports", vsa, head_row, "Past Reports:", "04-01-2006 (S. Head)", "04-01-2005 (S. Head)",
          "04-01-2003"},
         "Scouting Report by Sam Head", true},
        {"complete, no club", true, 0, true, true, true, {"Batting Reports", vsa}, "Scouting Report by VSA", false},
        {"complete, head scout vacant", true, 1, false, true, true,
         {"Batting Reports", vsa, "Past Reports:", "04-01-2005 (S. Head)", "04-01-2003"}, "Scouting Report by VSA",
         false},
        {"complete, no own report", true, 1, true, true, false,
         {"Batting Reports", vsa, "Past Reports:", "04-01-2005 (S. Head)", "04-01-2003"},
         "Scouting Report by Sam Head", false},
        {"no reports at all", true, 1, true, false, false,
         {"Batting Reports", "Past Reports:", "04-01-2005 (S. Head)", "04-01-2003"}, "Scouting Report by Sam Head",
         false},
    };
    for (const CASE& c : cases)
    {
        // The switch, the head scout and the current reports are set anew for each case, so no
        // case depends on the one before it.
        db->world->complete_scouting_system = c.complete ? 1 : 0;
        org->head_scout = c.head_scout ? head->id : 0;
        clear_reports();
        SCOUTING_REPORT* association = c.association_report ? add_association_report() : nullptr;
        SCOUTING_REPORT* own = c.own_report ? add_organisation_report(head) : nullptr;
        const TEAM* user = c.user_team == 0 ? nullptr : c.user_team == 1 ? org : affiliate;
        const SCOUTING_TAB_CONTENT content = build_scouting_tab_content(*hitter, user);
        EXPECT_EQ(first_cells(content.lines), c.rows) << c.what;
        EXPECT_EQ(content.box_title, c.box_title) << c.what;
        // This compares pointers, so the box must refer to the stored report itself. Where neither
        // report exists, null is expected.
        EXPECT_EQ(content.box_report, c.box_is_own ? own : association) << c.what;
        // The title row in its 7 columns, the rest in 10.
        ASSERT_FALSE(content.lines.empty());
        // A rating's caption spans its current and its potential cell. The title row thus needs 2
        // + 3 + 2 = 7 columns, while the rows below need 2 + 6 + 2 = 10.
        EXPECT_EQ(content.lines[0].columns.size(), 7u);
        for (size_t r = 1; r < content.lines.size(); ++r)
            EXPECT_EQ(content.lines[r].columns.size(), 10u);
        // Under complete scouting the association's row shows no grades of its own.
        if (association != nullptr)
        {
            const STAT_LINE& row = content.lines[1];
            ASSERT_EQ(row.cells.size(), 10u);
            EXPECT_EQ(row.cells[1].text, "ML");
            if (c.complete)
            {
                EXPECT_EQ(std::vector<std::string>({row.cells[8].text, row.cells[9].text}),
                          std::vector<std::string>({"-", "-"}));
            }
        }
        // A command other than 0 makes a cell lead to a coach. The head scout is the only one it
        // may lead to, so an association row or the report of an unknown scout must carry no
        // command for another id.
        for (const STAT_LINE& l : content.lines)
            if (l.cells[0].command != 0)
            {
                EXPECT_EQ(l.cells[0].command, -1010);
                EXPECT_EQ(l.cells[0].value, head->id);
            }
    }
    EXPECT_EQ(write_scouting_box_text(nullptr), "There is no report for this player available.");
}

TEST_F(SplitScoutingTest, CellsFollowTheScalesTheOverallModeAndThePlayersKind)
{
    db->world->complete_scouting_system = 0;
    add_association_report(0, 0); // no date
    struct CASE
    {
        uint8_t mode;
        int32_t scale;
        std::vector<std::string> cells;
        double gold, silver;
    };
    // Mode 1 writes the grades as text such as "45 / 80", mode 0 draws stars and leaves the text
    // empty, and mode 2 shows neither. A star count of -1 means the cell has no stars. Without a
    // scale the ratings turn into dashes, but the stars remain.
    const CASE cases[] = {
        {1, RATING_SCALE_1_TO_20, {"VSA ()", "ML", "11", "(16)", "9", "(13)", "7", "(10)", "45 / 80", "60 / 80"}, -1,
         -1},
        {0, RATING_SCALE_NONE, {"VSA ()", "ML", "-", "(-)", "-", "(-)", "-", "(-)", "", ""}, 2.5, 3.5},
        {2, RATING_SCALE_1_TO_20, {"VSA ()", "ML", "11", "(16)", "9", "(13)", "7", "(10)", "", ""}, -1, -1},
    };
    for (const CASE& c : cases)
    {
        db->world->overall_rating_display = c.mode;
        // These settings are global and outlive the database; the reset in TearDown takes them
        // back.
        rating_display_settings.player_actual_scale = c.scale;
        rating_display_settings.player_potential_scale = c.scale;
        const SCOUTING_TAB_CONTENT content = build_scouting_tab_content(*hitter, org);
        ASSERT_GE(content.lines.size(), 2u);
        const STAT_LINE& row = content.lines[1];
        EXPECT_EQ(texts(row), c.cells) << int(c.mode);
        EXPECT_DOUBLE_EQ(row.cells[8].stars, c.gold);
        EXPECT_DOUBLE_EQ(row.cells[9].stars, c.silver);
        if (c.gold > 0)
        {
            EXPECT_TRUE(row.cells[8].gold_stars);
            EXPECT_FALSE(row.cells[9].gold_stars);
        }
        if (c.scale == RATING_SCALE_NONE)
        {
            // Cells 2 to 7 are the three pairs of current and potential ratings. With no scale
            // they keep the plain grid style, while a shown rating must have a style of its own.
            for (size_t i = 2; i < 8; ++i)
                EXPECT_STREQ(row.cells[i].style, "GRID_ENTRY");
        }
        else
        {
            EXPECT_STRNE(row.cells[2].style, "GRID_ENTRY");
        }
    }
    // The same player with the same report now counts as a pitcher, so the captions must follow
    // his position at the time of the call and not the ratings the report holds.
    hitter->position = 1;
    const SCOUTING_TAB_CONTENT pitcher = build_scouting_tab_content(*hitter, org);
    EXPECT_EQ(texts(pitcher.lines[0]),
              (std::vector<std::string>{"Pitching Reports", "League", "STU (Pot)", "MOV (Pot)", "CON (Pot)", "Current",
                                        "Potential"}));
}
} // namespace player_split_scouting_test
