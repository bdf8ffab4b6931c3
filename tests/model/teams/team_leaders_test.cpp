/*
 * Checks the statistical leader lists of a club and of its league, above all the playing-time
 * minimums that decide who gets on them. The fixture swaps the global `db` for a small database,
 * and the tests fill it with one-line player seasons just below and just above a minimum. They
 * then ask for a list by numeric stat code and look at who is on it. Season and career lists hold
 * `PLAYER` pointers, while best-season and single-season lists hold `PLAYER_LEAGUE_LEADER`
 * entries, so the two kinds are read and cleaned up differently.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "model/database/database.h"
#include "model/database/player_league_leader.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/teams/team_history.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "tests/model/fixtures/database_test_paths.h"

namespace team_leaders_test
{
constexpr int32_t LEAGUE_ID = 5;
constexpr int16_t SEASON = 2012;

// A 162-game league in 2012; club 1 has played 40 games, club 2 is another club.
class TeamLeaders : public ::testing::Test
{
  protected:
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    // Taken while the fixture is constructed, before SetUp replaces the global, so TearDown can
    // put the earlier pointer back.
    DATABASE* saved = db;
    TEAM* club = nullptr;

    void SetUp() override
    {
        db = new DATABASE("leaders.lg");
        db->world = new WORLD();
        auto* league = new LEAGUE();
        league->league_id = LEAGUE_ID;
        league->season_year = SEASON;
        league->league_level = 1;
        league->rules_schedule_games_per_team = 162;
        db->world->leagues.add(league);
        // The stat lines below name clubs by the literals 1 and 2, so this club has to come first
        // and the other second.
        club = new TEAM("Club");
        club->league_id = LEAGUE_ID;
        // Games played set the running season's minimum: 40 games at 3.1 plate appearances a game
        // ask 124, where the full schedule of 162 asks 502.
        club->record.g = 40;
        db->add_team(club, false);
        auto* other = new TEAM("Other");
        other->league_id = LEAGUE_ID;
        db->add_team(other, false);
    }
    void TearDown() override
    {
        // The world, clubs and players were handed to the database, so the tests never delete them
        // one by one.
        delete db;
        db = saved;
        database_test_paths::remove_database_test_paths();
    }
    PLAYER* batter(const char* name, int16_t year, int16_t pa, int32_t team = 1)
    {
        auto* p = new PLAYER();
        db->add_player(p);
        p->set_last_name(name, db);
        add_bat(p, year, pa, team);
        return p;
    }
    // Static and separate from batter so that a test can give one player several lines, in another
    // year or for another club.
    static void add_bat(PLAYER* p, int16_t year, int16_t pa, int32_t team)
    {
        auto* line = new BASIC_BATTING_STATS();
        line->year = year;
        line->team_id = team;
        line->league_id = LEAGUE_ID;
        // Matches the league_level that SetUp gives the league.
        line->level_id = 1;
        line->split_id = 1;
        line->g = 1;
        line->pa = pa;
        line->ab = pa;
        // At-bats equal plate appearances, so a quarter of them as hits keeps the averages near
        // .250 and makes exact ties: 31 of 124 and 50 of 200 are both .250. The division drops the
        // remainder, so 502 gives 125 hits.
        line->h = static_cast<int16_t>(pa / 4);
        p->yearly_batting_records.add(line);
    }
    static void add_pitch(PLAYER* p, int16_t year, int16_t g, int16_t gs, int16_t ip)
    {
        auto* line = new BASIC_PITCHING_STATS();
        line->year = year;
        line->team_id = 1;
        line->league_id = LEAGUE_ID;
        line->level_id = 1;
        line->split_id = 1;
        line->g = g;
        line->gs = gs;
        line->ip = ip;
        // With one earned run on every line, more innings mean a lower ERA.
        line->er = 1;
        p->yearly_pitching_records.add(line);
    }
    // Only for lists whose items are PLAYER_LEAGUE_LEADER entries, which the caller has to delete.
    // On a season or career list the items are players of the database, and this would delete them
    // through the wrong type.
    static void clear(PTRARRAY& list)
    {
        for (int32_t i = 0; i < list.count; ++i)
            delete static_cast<PLAYER_LEAGUE_LEADER*>(list.items[i]);
        list.clear();
    }
};

TEST_F(TeamLeaders, SeasonMinimumsFollowTheClubsGamesOrTheSchedule)
{
    batter("Short", SEASON, 123);
    batter("Enough", SEASON, 124);
    batter("Past", 2011, 502);
    batter("PastShort", 2011, 501);
    // Runs once the players are in and before the club's season lists are built; the tests of
    // best-season, career and single-season lists do without it.
    db->rebuild_active_players();
    PTRARRAY list;
    // The last argument is the year, with 0 for the running season. A call replaces what the list
    // held, which is why the same list can be used again below without clearing it.
    club->build_stat_leaders_list(&list, 526, 0, 0, 0);
    ASSERT_EQ(list.count, 1) << "40 games played: 124 plate appearances";
    EXPECT_STREQ(static_cast<PLAYER*>(list.items[0])->get_last_name(), "Enough");
    club->build_stat_leaders_list(&list, 526, 0, 0, 2011);
    ASSERT_EQ(list.count, 1) << "a past season of 162 games: 502";
    EXPECT_STREQ(static_cast<PLAYER*>(list.items[0])->get_last_name(), "Past");
    club->build_stat_leaders_list(&list, 526, 0, 2, 0);
    // Short and Enough, since 123 plate appearances no longer matter; the two players of 2011 have
    // no line in the running season.
    EXPECT_EQ(list.count, 2) << "kind 2 takes everybody who played";
}

// A page that has totalled the club's players of a year picks its leaders among them:
// the pick is the full walk's list, entry for entry, in the running season (the club's
// 40 games) and a past one (the schedule's 162), ties and a deleted player included.
TEST_F(TeamLeaders, APickAmongTheYearsPlayersIsTheFullWalksList)
{
    // The values sit on both sides of the minimums: 124 and 123 plate appearances for 40 games,
    // 502 and 501 for 162, and 162 against 161 innings. A row with g of 0 gets no pitching line at
    // all.
    const struct
    {
        const char* name;
        int16_t year, pa, g, gs, ip;
    } lines[] = {
        {"A", SEASON, 124, 0, 0, 0},  {"B", SEASON, 123, 10, 0, 40}, {"C", SEASON, 200, 0, 0, 0},
        {"D", SEASON, 124, 12, 2, 39}, {"E", 2011, 502, 0, 0, 0},      {"F", 2011, 501, 30, 30, 162},
        {"G", 2011, 600, 30, 29, 161}, {"H", 2011, 502, 5, 0, 162},    {"I", SEASON, 300, 0, 0, 0},
    };
    PLAYER* gone = nullptr;
    for (const auto& l : lines)
    {
        PLAYER* p = batter(l.name, l.year, l.pa);
        if (l.g > 0)
            add_pitch(p, l.year, l.g, l.gs, l.ip);
        // Ends up as I, the last row. Its 300 plate appearances clear the 124 asked, so the
        // deleted mark is what can keep it off the list.
        gone = p;
    }
    gone->set_deleted(true);
    // Has enough plate appearances too, but all for club 2, so the candidates leave it out.
    batter("Elsewhere", SEASON, 400, 2);
    db->rebuild_active_players();
    const int32_t codes[] = {526, 527, 528, 533, 536, 501, 504, 505, 511, 506, 634, 603, 605, 601, 602, 612, 625};
    // Both elements must be int16_t, because a braced list in a range-for needs a single type; a
    // plain 2011 would be an int and not compile.
    for (const int16_t year : {SEASON, int16_t{2011}})
    {
        PTRARRAY candidates;
        for (int32_t i = 0; i < db->players.count; ++i)
        {
            auto* p = static_cast<PLAYER*>(db->players.items[i]);
            if (p->has_stats_record_with_team_in_year(club->team_id, year))
                candidates.add(p);
        }
        for (const int32_t code : codes)
        {
            SCOPED_TRACE("year " + std::to_string(year) + " code " + std::to_string(code));
            PTRARRAY walked, picked;
            club->build_stat_leaders_list(&walked, code, 0, 0, year);
            // The pick reads the totals stored in the players, so they are filled again after the
            // full walk and for every code. Batting and pitching are both totalled because the
            // codes cover both.
            for (int32_t i = 0; i < candidates.count; ++i)
            {
                auto* p = static_cast<PLAYER*>(candidates.items[i]);
                p->total_batting_stats_for_year(year, 0, club->team_id, 1, -1, 0);
                p->total_pitching_stats_for_year(year, 0, club->team_id, 1, -1, 0);
            }
            club->select_season_stat_leaders(&picked, candidates, code, year);
            ASSERT_EQ(picked.count, walked.count);
            // Comparing pointers place by place also checks the order of ties, such as A, C and D,
            // who all bat .250.
            for (int32_t i = 0; i < picked.count; ++i)
                EXPECT_EQ(picked.items[i], walked.items[i]) << i;
            // Sorting only the head keeps the same first places and the same players.
            for (const int32_t keep : {1, 2, 5})
            {
                PTRARRAY head;
                club->select_season_stat_leaders(&head, candidates, code, year, keep);
                // The count stays that of the full list even when keep is 1: keep limits how much
                // is sorted, not how much is returned.
                ASSERT_EQ(head.count, walked.count);
                for (int32_t i = 0; i < keep && i < head.count; ++i)
                    EXPECT_EQ(head.items[i], walked.items[i]) << "keep " << keep << " place " << i;
            }
        }
    }
    // The past season asks 502 plate appearances of its batting average: E and G, not
    // F with 501 nor the 124 of the running season's 40 games.
    PTRARRAY candidates, picked;
    // All players are candidates here, without the club filter; those with no 2011 line for the
    // club total zero and fall below the minimum.
    for (int32_t i = 0; i < db->players.count; ++i)
    {
        auto* p = static_cast<PLAYER*>(db->players.items[i]);
        p->total_batting_stats_for_year(2011, 0, club->team_id, 1, -1, 0);
        candidates.add(p);
    }
    club->select_season_stat_leaders(&picked, candidates, 526, 2011);
    EXPECT_EQ(picked.count, 3) << "E, G and H";
    // Without a year the minimum is the running season's, yet the totals are still those of 2011.
    // So 124 is asked of E, F, G and H, and all four pass.
    club->select_season_stat_leaders(&picked, candidates, 526);
    EXPECT_EQ(picked.count, 4) << "the running season's 124 would let F's 501 in";
}

// The club's players found once are the players the best-season and career lists walk:
// given or not, the lists are the same, another club's player and a deleted one out.
TEST_F(TeamLeaders, TheClubsPlayersFoundOnceGiveTheSameLists)
{
    auto* a = batter("A", 2011, 600);
    add_bat(a, 2010, 550, 1);
    auto* b = batter("B", 2011, 503);
    add_pitch(b, 2011, 30, 30, 170);
    auto* c = batter("C", 2010, 700, 2);
    auto* d = batter("D", 2011, 650);
    d->set_deleted(true);
    auto* e = batter("E", 2009, 800);
    add_pitch(e, 2010, 40, 0, 200);
    PTRARRAY players;
    club->collect_players_with_record(&players);
    // A, B and E in the order they were added. A appears once despite two seasons.
    ASSERT_EQ(players.count, 3);
    EXPECT_EQ(players.items[0], a);
    EXPECT_EQ(players.items[1], b);
    EXPECT_EQ(players.items[2], e);
    (void)c;
    for (const int32_t code : {526, 505, 511, 634, 603, 612})
    {
        SCOPED_TRACE(code);
        PTRARRAY walked, picked;
        club->build_season_leaders_list(&walked, code, 0);
        club->build_season_leaders_list(&picked, code, 0, &players);
        ASSERT_EQ(picked.count, walked.count);
        for (int32_t i = 0; i < picked.count; ++i)
        {
            const auto* x = static_cast<const PLAYER_LEAGUE_LEADER*>(walked.items[i]);
            const auto* y = static_cast<const PLAYER_LEAGUE_LEADER*>(picked.items[i]);
            // The two calls allocate separate entries, so their fields are compared and not their
            // addresses.
            EXPECT_EQ(x->player_id, y->player_id) << i;
            EXPECT_EQ(x->year, y->year) << i;
            EXPECT_DOUBLE_EQ(x->amount, y->amount) << i;
        }
        // Frees the season entries before the lists are reused for careers, whose items are the
        // database's players and must not be deleted here.
        clear(walked);
        clear(picked);
        club->build_career_leaders_list(&walked, code, 0);
        club->build_career_leaders_list(&picked, code, 0, &players);
        ASSERT_EQ(picked.count, walked.count);
        for (int32_t i = 0; i < picked.count; ++i)
            EXPECT_EQ(picked.items[i], walked.items[i]) << i;
    }
    PTRARRAY seasons;
    club->build_season_leaders_list(&seasons, 505, 0, &players);
    // The entries are A in 2011 and 2010, B in 2011 and E in 2009; E's 2010 line is pitching only
    // and adds none.
    EXPECT_EQ(seasons.count, 4) << "A twice, B and E: C's club is another, D is deleted";
    clear(seasons);
}

TEST_F(TeamLeaders, RelieversWithOneGameAreNeverReliefLeaders)
{
    auto* once = new PLAYER();
    db->add_player(once);
    // Same 20 innings and one earned run as the reliever, so only the number of games tells them
    // apart.
    add_pitch(once, SEASON, 1, 0, 20);
    auto* reliever = new PLAYER();
    db->add_player(reliever);
    add_pitch(reliever, SEASON, 20, 0, 20);
    auto* starter = new PLAYER();
    db->add_player(starter);
    // One run in 60 innings is the best ERA of the three, so the five starts must be what keeps
    // this pitcher off the relief list.
    add_pitch(starter, SEASON, 10, 5, 60);
    db->rebuild_active_players();
    PTRARRAY list;
    club->build_stat_leaders_list(&list, 634, 0, 1, 0);
    ASSERT_EQ(list.count, 1);
    EXPECT_EQ(list.items[0], reliever);
}

TEST_F(TeamLeaders, CareerMinimumsGrowWithHistoryUpToTheCap)
{
    // The minimum is 502 with no past seasons, 1256 with nine, and held at 2000 with thirty. The
    // row of 0 comes last, so it also depends on the histories being removed between rows.
    const struct
    {
        int32_t seasons;
        int16_t short_pa, enough_pa;
    } rows[] = {{9, 1255, 1256}, {30, 1999, 2000}, {0, 501, 502}};
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.seasons);
        // Clearing the array does not delete its items, so the histories are deleted first.
        for (int32_t i = 0; i < club->team_histories.count; ++i)
            delete static_cast<TEAM_HISTORY*>(club->team_histories.items[i]);
        club->team_histories.clear();
        // The histories stay blank because only their number matters to the minimum.
        for (int32_t s = 0; s < row.seasons; ++s)
            club->team_histories.add(new TEAM_HISTORY());
        const int32_t first = db->players.count;
        auto* short_of = batter("Short", 2000, row.short_pa);
        auto* enough = batter("Enough", 2000, row.enough_pa);
        PTRARRAY list;
        club->build_career_leaders_list(&list, 526, 0);
        bool has_short = false, has_enough = false;
        for (int32_t i = 0; i < list.count; ++i)
        {
            has_short = has_short || list.items[i] == short_of;
            has_enough = has_enough || list.items[i] == enough;
        }
        EXPECT_FALSE(has_short);
        EXPECT_TRUE(has_enough);
        (void)first;
        // Takes this pair out of the lists of the rows that follow.
        short_of->set_deleted(true);
        enough->set_deleted(true);
    }
}

TEST_F(TeamLeaders, BestSeasonsAndTheLeaguesSingleSeasonLeaders)
{
    auto* p502 = batter("Five", 2011, 502);
    auto* p503 = batter("Six", 2011, 503);
    // A player traded in 2011: two clubs' lines of the season, one entry of their sum.
    auto* traded = batter("Traded", 2011, 300);
    add_bat(traded, 2011, 300, 2);
    PTRARRAY list;
    club->build_season_leaders_list(&list, 526, 0);
    // Traded has only 300 plate appearances for this club, so the club's list leaves that season
    // out although the league's list takes it.
    ASSERT_EQ(list.count, 1) << "a club's best season needs more than 502";
    EXPECT_EQ(static_cast<PLAYER_LEAGUE_LEADER*>(list.items[0])->player_id, p503->id);
    clear(list);
    const LEAGUE* league = db->get_league(LEAGUE_ID);
    league->get_single_season_leaders(&list, -1, 526, 0);
    ASSERT_EQ(list.count, 2);
    bool has_traded = false, has_502 = false;
    for (int32_t i = 0; i < list.count; ++i)
    {
        const auto* entry = static_cast<PLAYER_LEAGUE_LEADER*>(list.items[i]);
        has_traded = has_traded || entry->player_id == traded->id;
        has_502 = has_502 || entry->player_id == p502->id;
    }
    EXPECT_TRUE(has_traded) << "600 plate appearances summed over both clubs";
    EXPECT_FALSE(has_502);
    league->get_single_season_leaders(&list, -1, 511, 0);
    // 502, 503 and the traded player's 600 all pass; either of his 300s alone would not.
    EXPECT_EQ(list.count, 3) << "home runs need more than 324";
    clear(list);
}

TEST_F(TeamLeaders, SingleSeasonPitchingMinimums)
{
    auto* full = new PLAYER();
    db->add_player(full);
    add_pitch(full, 2011, 30, 30, 162);
    auto* forty = new PLAYER();
    db->add_player(forty);
    // A quarter of the 162 games is 40.5, which rounds to 41, so 40 innings fall short for code
    // 603 and far short of the 162 for ERA.
    add_pitch(forty, 2011, 30, 0, 40);
    PTRARRAY list;
    const LEAGUE* league = db->get_league(LEAGUE_ID);
    league->get_single_season_leaders(&list, -1, 634, 0);
    ASSERT_EQ(list.count, 1) << "162 innings qualify for ERA";
    league->get_single_season_leaders(&list, -1, 603, 0);
    ASSERT_EQ(list.count, 1) << "40 innings are not more than round(40.5)";
    clear(list);
}

TEST_F(TeamLeaders, LeagueRecordAddsTheRunningSeason)
{
    auto* past = new TEAM_HISTORY();
    past->year = 2011;
    past->league_id = LEAGUE_ID;
    past->record.w = 90;
    past->record.l = 72;
    past->made_playoffs = 1;
    club->team_histories.add(past);
    club->record.w = 10;
    club->record.l = 30;
    // Adds the history's 90-72 to the running 10-30, giving 100-102. The history carries the same
    // league_id as the one asked for.
    club->compute_league_record(LEAGUE_ID);
    EXPECT_EQ(club->work_record.w, 100);
    EXPECT_EQ(club->work_record.l, 102);
    EXPECT_EQ(club->work_record.streak, 1);
    EXPECT_EQ(club->work_record.magic_number, 0);
    club->compute_year_stats(2011);
    // The result is 90 and not 190, because work_record is shared by both computations and starts
    // afresh; read it before the next call.
    EXPECT_EQ(club->work_record.w, 90);
}
} // namespace team_leaders_test
