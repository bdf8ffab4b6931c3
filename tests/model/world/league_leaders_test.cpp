/*
 * Checks how a league picks, orders and ranks its leaders, using a small database built afresh for
 * each test and put in the global db. Players enter the lists through yearly records added
 * straight to them, so a test controls the season, league and club of each line. Some lists are
 * kept between askings, and the tests that change records must tell season_line_clock() before
 * they expect a new line to show. The remaining tests cover the qualifying bounds, the
 * tie-breaking orders and the shared places of team rankings.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "model/database/database.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_fielding_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/player.h"
#include "model/players/player_streak.h"
#include "model/players/season_player_index.h"
#include "model/teams/team.h"
#include "model/world/division.h"
#include "model/world/league.h"
#include "model/world/league_history.h"
#include "model/world/league_leaders.h"
#include "model/world/league_season_pool.h"
#include "model/world/sub_league.h"
#include "model/world/world.h"
#include "tests/model/fixtures/database_test_paths.h"

namespace league_leaders_test
{
constexpr int32_t LEAGUE_ID = 100;
constexpr int32_t YEAR = 2012;
// Past-season cases are held to the full 162-game schedule, while those of YEAR go by the games
// the club has played so far.
constexpr int32_t PAST = 2011;

// A league of 162 games in season 2012 whose one sub-league holds four clubs; club 1
// has played 100 games.
class LeagueLeaders : public ::testing::Test
{
  protected:
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    // Taken when the fixture is constructed, before SetUp replaces the global, so that TearDown
    // can put the former database back.
    DATABASE* saved = db;
    LEAGUE* league = nullptr;
    TEAM* clubs[4] = {};

    void SetUp() override
    {
        db = new DATABASE("leaders.lg");
        db->world = new WORLD();
        league = new LEAGUE();
        league->league_id = LEAGUE_ID;
        league->season_year = YEAR;
        league->league_level = 1;
        league->rules_schedule_games_per_team = 162;
        db->world->leagues.add(league);
        auto* sub = new SUB_LEAGUE();
        auto* division = new DIVISION();
        const char* names[] = {"Aces", "Bats", "Cubs", "Dogs"};
        for (int32_t i = 0; i < 4; ++i)
        {
            clubs[i] = new TEAM(names[i]);
            clubs[i]->league_id = LEAGUE_ID;
            // The club joins the database before its team_id is read for the division; the fixture
            // sets no id itself.
            db->add_team(clubs[i], false);
            division->add_team_id(clubs[i]->team_id);
        }
        sub->divisions.add(division);
        league->sub_leagues.add(sub);
        // Bounds for the running season scale with this number: 100 games ask for 310 plate
        // appearances, where the full schedule asks for 502.
        clubs[0]->record.g = 100;
    }
    void TearDown() override
    {
        // The fixture deletes only the database, never the league, clubs or players on their own.
        delete db;
        db = saved;
        database_test_paths::remove_database_test_paths();
    }
    // Adds a man of club 1 without any record, so he makes no list until the test gives him a
    // line. The active list is rebuilt at once, so he can be found in it.
    PLAYER* add_player(const char* last)
    {
        auto* player = new PLAYER();
        player->set_last_name(last, db);
        player->team_id = clubs[0]->team_id;
        player->league_id = LEAGUE_ID;
        db->add_player(player);
        db->rebuild_active_players();
        return player;
    }
    void add_history(int32_t seasons)
    {
        for (int32_t i = 0; i < seasons; ++i)
        {
            auto* season = new LEAGUE_HISTORY();
            // Years count down from last season: nine seasons give 2011 to 2003. The running
            // season is not among them, so the league is then in its tenth.
            season->year = YEAR - 1 - i;
            league->history.add(season);
        }
    }
};

// One leader candidate: his line of the year (batting, pitching or fielding by the
// code), the list asked for and whether he makes it.
struct LEADER_CASE
{
    // Shown by SCOPED_TRACE, so that a failing row names itself.
    const char* what;
    int32_t code;
    // As the rows use it, 0 asks for the qualified players, 1 for relievers, 2 for everybody who
    // played and 3 for every pitcher. Career rows do not pass it on.
    int32_t kind;
    int32_t year; // 0: this season
    // Chooses build_career_leader_list, which takes neither the kind nor the year.
    bool career;
    int32_t history_seasons;
    int32_t position; // fielding position asked and played
    // Serves as at-bats too, and a quarter of it as hits.
    int16_t pa;
    int16_t ip;
    int16_t g;
    int16_t gs;
    bool listed;
};

// Rows mostly come in pairs, one at the bound and one just below. 310 plate appearances are 3.1 x
// 100 games, and 502 is 3.1 x 162 = 502.2 without its fraction. The nine-season career bounds
// agree with a quarter of ten full seasons: 162 x 10 / 4 = 405 innings, and 3.1 times that,
// 1255.5, puts 1256 in and 1255 out. The same sum for thirty seasons would pass 1000 innings and
// 3000 plate appearances, yet those are enough, so the career bounds stop growing there.
const LEADER_CASE leader_cases[] = {
    {"AVG, club at 100 games: 310 PA", 526, 0, 0, false, 0, 0, 310, 0, 80, 0, true},
    {"AVG, club at 100 games: 309 PA", 526, 0, 0, false, 0, 0, 309, 0, 80, 0, false},
    {"AVG, past season: 502 PA", 526, 0, PAST, false, 0, 0, 502, 0, 140, 0, true},
    {"AVG, past season: 501 PA", 526, 0, PAST, false, 0, 0, 501, 0, 140, 0, false},
    {"HR needs no plate appearances", 511, 0, PAST, false, 0, 0, 3, 0, 2, 0, true},
    {"AVG, everybody who played", 526, 2, PAST, false, 0, 0, 3, 0, 2, 0, true},
    {"relievers' ERA: 30 G, 15 GS", 634, 1, PAST, false, 0, 0, 0, 60, 30, 15, false},
    {"relievers' ERA: 30 G, 14 GS, 53 IP", 634, 1, PAST, false, 0, 0, 0, 53, 30, 14, true},
    {"relievers' ERA: 30 G, 14 GS, 52 IP", 634, 1, PAST, false, 0, 0, 0, 52, 30, 14, false},
    {"ERA: 162 IP", 634, 0, PAST, false, 0, 0, 0, 162, 30, 30, true},
    {"ERA: 161 IP", 634, 0, PAST, false, 0, 0, 0, 161, 30, 30, false},
    {"ERA, every pitcher", 634, 3, PAST, false, 0, 0, 0, 1, 1, 0, true},
    {"career AVG, 9 seasons: 1256 PA", 526, 0, 0, true, 9, 0, 1256, 0, 300, 0, true},
    {"career AVG, 9 seasons: 1255 PA", 526, 0, 0, true, 9, 0, 1255, 0, 300, 0, false},
    {"career ERA, 9 seasons: 405 IP", 634, 0, 0, true, 9, 0, 0, 405, 100, 50, true},
    {"career ERA, 9 seasons: 404 IP", 634, 0, 0, true, 9, 0, 0, 404, 100, 50, false},
    {"career AVG, 30 seasons: 3000 PA", 526, 0, 0, true, 30, 0, 3000, 0, 900, 0, true},
    {"career AVG, 30 seasons: 2999 PA", 526, 0, 0, true, 30, 0, 2999, 0, 900, 0, false},
    {"career ERA, 30 seasons: 1000 IP", 634, 0, 0, true, 30, 0, 0, 1000, 300, 100, true},
    {"career ERA, 30 seasons: 999 IP", 634, 0, 0, true, 30, 0, 0, 999, 300, 100, false},
    {"catchers' PCT, club at 100 games: 50 G", 709, 0, 0, false, 0, 2, 0, 0, 50, 0, true},
    {"catchers' PCT, club at 100 games: 49 G", 709, 0, 0, false, 0, 2, 0, 0, 49, 0, false},
    {"pitchers' PCT, club at 100 games: 15 G", 709, 0, 0, false, 0, 1, 0, 0, 15, 0, true},
    {"pitchers' PCT, club at 100 games: 14 G", 709, 0, 0, false, 0, 1, 0, 0, 14, 0, false},
};

// Pages ask for the season's list at every visit, and the players found are kept while
// nobody can have come into the season: a season line told to the clock (as every
// writer of records tells it), a player added with his line, a player deleted, each
// shows at the next asking, in the game's order.
TEST_F(LeagueLeaders, TheSeasonsListFollowsNewLinesNewPlayersAndDeletions)
{
    // Forgets players kept earlier, so that the first asking has to look at this test's database.
    reset_season_pool_memo();
    // Adds the line without telling the clock. A caller that adds one to a player already in the
    // database, after a list was asked for, has to call note_change itself.
    const auto season_line = [&](PLAYER* player, int32_t year)
    {
        auto* line = new BASIC_BATTING_STATS();
        line->year = static_cast<int16_t>(year);
        line->team_id = clubs[0]->team_id;
        line->league_id = LEAGUE_ID;
        line->level_id = 1;
        line->split_id = 1;
        line->g = 5;
        line->pa = 20;
        line->ab = 20;
        player->yearly_batting_records.add(line);
    };
    const auto listed = [&]()
    {
        // A new list each time, so nothing from an earlier asking can remain in the result.
        PTRARRAY list;
        league->build_qualified_player_list(&list, 0, false, -1);
        std::vector<PLAYER*> players;
        for (int32_t i = 0; i < list.count; ++i)
            players.push_back(static_cast<PLAYER*>(list.items[i]));
        return players;
    };
    PLAYER* able = add_player("Able");
    season_line(able, YEAR);
    PLAYER* baker = add_player("Baker");
    // Baker's only line is of last season, so he stays out at first.
    season_line(baker, PAST);
    EXPECT_EQ(listed(), std::vector<PLAYER*>{able});
    EXPECT_EQ(listed(), std::vector<PLAYER*>{able}) << "asked again unchanged";

    season_line(baker, YEAR);
    // Without this call the kept list could go on leaving Baker out, as his new line went straight
    // into his own records.
    season_line_clock().note_change(baker->id);
    EXPECT_EQ(listed(), (std::vector<PLAYER*>{able, baker}));

    auto* charlie = new PLAYER();
    charlie->set_last_name("Charlie", db);
    charlie->league_id = LEAGUE_ID;
    // Charlie has his line before he joins the database, and the clock is not told by the test:
    // his arrival alone must make the list look again.
    season_line(charlie, YEAR);
    db->add_player(charlie);
    db->rebuild_active_players();
    EXPECT_EQ(listed(), (std::vector<PLAYER*>{able, baker, charlie}));

    // Neither the clock is told nor the active list rebuilt here, so the deletion itself must take
    // him out of the answer.
    able->set_deleted(true);
    EXPECT_EQ(listed(), (std::vector<PLAYER*>{baker, charlie}));

    // A new season: last season's lines no longer count.
    league->season_year = YEAR + 1;
    // Changing season_year is enough to empty the list, with no word to the clock.
    EXPECT_TRUE(listed().empty());
}

// Held (as a report run holds it), the season's leader lists of every league come from
// one walk of the players, kept while nobody can have come into a season: a record of
// the season told to the clock (as game recording tells it) lists its player at the next
// asking, in his league only; players moved in their slots are found where they are; a
// league's new season drops last season's players.
TEST_F(LeagueLeaders, TheSeasonsLeadersOfEveryLeagueFollowNewRecordsAndNewSeasons)
{
    constexpr int32_t OTHER_ID = 200;
    constexpr int32_t HOME_RUNS = 511;
    auto* other = new LEAGUE();
    other->league_id = OTHER_ID;
    other->season_year = YEAR;
    other->league_level = 1;
    other->rules_schedule_games_per_team = 162;
    db->world->leagues.add(other);
    // Unlike the helper of the test before, this one tells the clock after each line. The league
    // is passed in because a line may belong to another league than its player does.
    const auto season_line = [&](PLAYER* player, int32_t league_id, int32_t year, int16_t home_runs)
    {
        auto* line = new BASIC_BATTING_STATS();
        line->year = static_cast<int16_t>(year);
        line->team_id = clubs[0]->team_id;
        line->league_id = league_id;
        line->level_id = 1;
        line->split_id = 1;
        line->g = 5;
        line->pa = line->ab = 20;
        line->hr = home_runs;
        player->yearly_batting_records.add(line);
        season_line_clock().note_change(player->id);
    };
    const auto leaders = [&](const LEAGUE* of)
    {
        PTRARRAY list;
        // Twenty plate appearances are enough, since home runs have no minimum. The year 0 stands
        // for the season the asked league is in, which may differ between the two leagues.
        of->build_leader_list(&list, HOME_RUNS, -1, 0, 0, 0, false);
        return std::vector<void*>(list.items, list.items + list.count);
    };
    // Must be switched off again at the end. The checks in between are EXPECTs, which do not leave
    // the test on failure, so that call is still reached.
    hold_league_season_players(true);
    PLAYER* able = add_player("Able");
    PLAYER* baker = add_player("Baker");
    PLAYER* charlie = add_player("Charlie");
    season_line(able, LEAGUE_ID, YEAR, 3);
    // Baker's own league_id is LEAGUE_ID, but his line is of the other league: the lists go by the
    // line.
    season_line(baker, OTHER_ID, YEAR, 4);
    // Nine home runs would put Charlie first if last season's line were counted.
    season_line(charlie, LEAGUE_ID, PAST, 9);
    EXPECT_EQ(leaders(league), std::vector<void*>{able});
    EXPECT_EQ(leaders(other), std::vector<void*>{baker});

    // Five home runs place him ahead of Able's three.
    season_line(charlie, LEAGUE_ID, YEAR, 5);
    EXPECT_EQ(leaders(league), (std::vector<void*>{charlie, able}));
    // A record of a second league in the same season: he is listed in both.
    season_line(baker, LEAGUE_ID, YEAR, 1);
    EXPECT_EQ(leaders(league), (std::vector<void*>{charlie, able, baker}));
    EXPECT_EQ(leaders(other), std::vector<void*>{baker});
    // The players moved in their slots: the walk is made again.
    PTRARRAY& walk = db->active_players;
    // Moves the first player to the end of the database's own list and the others one slot
    // forward. The count stays the same, so slot numbers kept from the earlier walk would now name
    // the wrong men.
    std::rotate(walk.items, walk.items + 1, walk.items + walk.count);
    EXPECT_EQ(leaders(other), std::vector<void*>{baker});

    // Only the other league moves on; the first one's leaders must stay as they were.
    other->season_year = YEAR + 1;
    EXPECT_TRUE(leaders(other).empty());
    EXPECT_EQ(leaders(league), (std::vector<void*>{charlie, able, baker}));
    hold_league_season_players(false);
}

TEST_F(LeagueLeaders, QualifyingMinimums)
{
    for (const LEADER_CASE& c : leader_cases)
    {
        SCOPED_TRACE(c.what);
        // Each row gets a database of its own, or players of earlier rows would be counted too.
        // The first TearDown removes what the framework had set up, and the framework's own
        // TearDown clears the last row's.
        TearDown();
        // TearDown has removed the test paths, and SetUp does not register them: the member
        // initializer did that once, at construction.
        paths = database_test_paths::register_database_test_paths();
        SetUp();
        add_history(c.history_seasons);
        PLAYER* player = add_player("Lead");
        const int16_t year = static_cast<int16_t>(c.year != 0 ? c.year : YEAR);
        const int32_t team = clubs[0]->team_id;
        // The highest codes are tested first, since a fielding code such as 709 would also pass
        // the pitching test below.
        if (c.code >= 701)
        {
            auto* line = new BASIC_FIELDING_STATS();
            line->year = year;
            line->team_id = team;
            line->league_id = LEAGUE_ID;
            line->level_id = 1;
            line->position = static_cast<int16_t>(c.position);
            line->g = c.g;
            line->tc = 10;
            player->yearly_fielding_records.add(line);
            // His club this season is known from his batting.
            auto* batting = new BASIC_BATTING_STATS();
            batting->year = year;
            batting->team_id = team;
            batting->league_id = LEAGUE_ID;
            batting->split_id = 1;
            batting->g = c.g;
            player->yearly_batting_records.add(batting);
        }
        else if (c.code >= 601)
        {
            // Pitching rows make him a pitcher as well as giving him a pitching line.
            player->position = 1;
            auto* line = new BASIC_PITCHING_STATS();
            line->year = year;
            line->team_id = team;
            line->league_id = LEAGUE_ID;
            line->level_id = 1;
            line->split_id = 1;
            line->ip = c.ip;
            line->g = c.g;
            line->gs = c.gs;
            line->er = 10;
            player->yearly_pitching_records.add(line);
        }
        else
        {
            auto* line = new BASIC_BATTING_STATS();
            line->year = year;
            line->team_id = team;
            line->league_id = LEAGUE_ID;
            line->level_id = 1;
            line->split_id = 1;
            line->pa = c.pa;
            line->ab = c.pa;
            // Whole division: 310 plate appearances give 77 hits and 3 give none, so the row with
            // 3 also shows that a man without a hit is listed among everybody who played.
            line->h = static_cast<int16_t>(c.pa / 4);
            line->hr = 1;
            line->g = c.g;
            player->yearly_batting_records.add(line);
        }
        PTRARRAY list;
        if (c.career)
            league->build_career_leader_list(&list, c.code, c.position);
        else
            league->build_leader_list(&list, c.code, -1, c.position, c.kind, c.year, false);
        // The row's player is the only one in the database, so the count alone tells whether he
        // made the list.
        EXPECT_EQ(list.count, c.listed ? 1 : 0);
    }
}

// Over 180 innings, 20 earned runs are an ERA of 1.00 and 10 are 0.50, so Avery leads and the
// other two tie. In the streaks Young and Baker tie again at 7, but only Young's has ended, which
// turns their order round.
TEST_F(LeagueLeaders, LeadersSortByTheCodeAndStreaksByLength)
{
    const char* names[] = {"Young", "Baker", "Avery"};
    const int16_t earned_runs[] = {20, 20, 10};
    PLAYER* pitchers[3] = {};
    for (int32_t i = 0; i < 3; ++i)
    {
        pitchers[i] = add_player(names[i]);
        pitchers[i]->position = 1;
        auto* line = new BASIC_PITCHING_STATS();
        line->year = PAST;
        line->team_id = clubs[0]->team_id;
        line->league_id = LEAGUE_ID;
        line->level_id = 1;
        line->split_id = 1;
        // Above the 162 innings a past season asks for, so all three qualify.
        line->ip = 180;
        line->g = 30;
        line->gs = 30;
        line->er = earned_runs[i];
        pitchers[i]->yearly_pitching_records.add(line);
        auto* streak = new PLAYER_STREAK();
        streak->league_id = LEAGUE_ID;
        streak->kind = 5;
        streak->length = static_cast<uint8_t>(i == 2 ? 4 : 7);
        streak->ended = i == 0 ? 1 : 0;
        pitchers[i]->streaks.add(streak);
    }
    PTRARRAY list;
    league->build_leader_list(&list, 634, -1, 0, 0, PAST, false);
    // ASSERT leaves the test here, before the items below are read from a list that is too short.
    ASSERT_EQ(list.count, 3);
    // Lowest ERA first; equal ERAs by name from Z to A.
    EXPECT_EQ(list.items[0], pitchers[2]);
    EXPECT_EQ(list.items[1], pitchers[0]);
    EXPECT_EQ(list.items[2], pitchers[1]);

    // The list still holds the ERA leaders; a count of 3 afterwards shows that the builder drops
    // them rather than adding to them.
    league->build_leader_list(&list, 805, -1, 0, 0, 0, false);
    ASSERT_EQ(list.count, 3);
    // Equal lengths: the streak still running first.
    EXPECT_EQ(list.items[0], pitchers[1]);
    EXPECT_EQ(list.items[1], pitchers[0]);
    EXPECT_EQ(list.items[2], pitchers[2]);
}

// Clubs with equal values share the better place and the next place is skipped: strikeouts of 10,
// 20, 20 and 30 rank 1, 2, 2 and 4.
TEST_F(LeagueLeaders, TeamRanksShareTiedPlaces)
{
    const int32_t strikeouts[] = {30, 20, 10, 20};
    for (int32_t i = 0; i < 4; ++i)
        clubs[i]->batting_stats.k = strikeouts[i];
    PTRARRAY list;
    league->sort_teams_by_stat(&list, 506, -1);
    ASSERT_EQ(list.count, 4);
    EXPECT_EQ(list.items[0], clubs[2]); // fewest strikeouts first
    const struct
    {
        int32_t club;
        int32_t rank;
        bool tied;
    } ranks[] = {{2, 1, false}, {1, 2, true}, {3, 2, true}, {0, 4, false}};
    for (const auto& r : ranks)
    {
        // Starts as the opposite of the expected answer, so the check passes only if the call
        // writes the flag.
        bool tied = !r.tied;
        EXPECT_EQ(league->set_leader_sort_values(&list, clubs[r.club]->team_id, 506, &tied), r.rank) << r.club;
        EXPECT_EQ(tied, r.tied) << r.club;
    }
    // Equal values rank A to Z in a lowest-first ranking: Bats before Dogs.
    EXPECT_EQ(list.items[1], clubs[1]);
    // A club that is not in the list has rank 0, and the tie flag may be left out by passing null.
    EXPECT_EQ(league->set_leader_sort_values(&list, 999, 506, nullptr), 0);

    // A code without a club statistic keeps the caller's sort values.
    const double values[] = {0.5, 0.9, 0.9, 0.1};
    for (int32_t i = 0; i < 4; ++i)
        clubs[i]->sort_value = values[i];
    league->sort_teams_by_stat(&list, 0, -1);
    bool tied = false;
    // The values the test set are ranked highest first here: both clubs at 0.9 come before 0.5,
    // which makes club 1 third.
    EXPECT_EQ(league->set_leader_sort_values(&list, clubs[0]->team_id, 0, &tied), 3);
    EXPECT_FALSE(tied);
}
} // namespace league_leaders_test
