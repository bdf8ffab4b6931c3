/*
 * Tests how a player's yearly batting, pitching and fielding lines are added up into season, year,
 * career, level and projected totals. The fixture installs a small database in the global db, and
 * its helpers append lines straight to the player's record lists. Most tests then call a totalling
 * method and read the answer from the player's working totals (batting_stats, pitching_stats,
 * fielding_stats), which the next total overwrites, so a value must be checked or copied before
 * another call. Two kinds of faster path, the shown season numbers and the one-walk level totals,
 * are compared over random lines with the plain totals. The last fixture works on a saved and
 * reopened database, where a retired player's records are read when a total first needs them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>

#include "model/database/database.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_fielding_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/player.h"
#include "model/players/player_level_totals.h"
#include "model/players/shown_season_totals.h"
#include "model/teams/team.h"
#include "model/teams/team_history.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "tests/model/fixtures/database_game_fixture.h"
#include "tests/model/fixtures/database_test_paths.h"
#include "util/random_numbers.h"

namespace statistics_totals_test
{
constexpr int32_t MAJORS = 100;
constexpr int32_t MINORS = 200;
constexpr int32_t YEAR = 2012;

// The open game: a major league 100 in season 2012 (162 games, 172 service days), a
// minor league 200 in season 2011; club 1 (sub-league 0) and club 2 (sub-league 1) in
// the majors, club 3 in the minors.
class StatisticsTotals : public ::testing::Test
{
  protected:
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    // Member initializers run before SetUp, so this holds the db that was current before the test
    // replaced it.
    DATABASE* saved = db;
    PLAYER* player = nullptr;

    void SetUp() override
    {
        db = new DATABASE("totals.lg");
        db->world = new WORLD();
        add_league(MAJORS, YEAR, 1);
        add_league(MINORS, YEAR - 1, 4);
        // Clubs get their ids in the order they are added, and the tests use the bare numbers: One
        // is 1, Two is 2, Three is 3. A club put in before these would shift them all.
        add_team("One", MAJORS, 0);
        add_team("Two", MAJORS, 1);
        add_team("Three", MINORS, 0);
        player = new PLAYER();
        db->add_player(player);
    }
    void TearDown() override
    {
        // The test's own database goes first, while db still points to it; after the next line the
        // pointer would name the earlier one.
        delete db;
        db = saved;
        database_test_paths::remove_database_test_paths();
    }
    // The player's batting and pitching lines gone, for a trial of fresh ones.
    void drop_lines()
    {
        // The list holds untyped pointers, so the cast is needed for the right type to be deleted.
        // A null slot does no harm, since deleting null does nothing.
        for (int32_t i = 0; i < player->yearly_batting_records.count; ++i)
            delete static_cast<BASIC_BATTING_STATS*>(player->yearly_batting_records.items[i]);
        for (int32_t i = 0; i < player->yearly_pitching_records.count; ++i)
            delete static_cast<BASIC_PITCHING_STATS*>(player->yearly_pitching_records.items[i]);
        // The lines are gone, so the counts must drop too, or the next total would walk over freed
        // memory. Fielding lines are left as they are.
        player->yearly_batting_records.count = 0;
        player->yearly_pitching_records.count = 0;
    }
    static void add_league(int32_t id, int32_t year, uint8_t level)
    {
        auto* league = new LEAGUE();
        league->league_id = id;
        league->season_year = year;
        league->league_level = level;
        // Projections scale to these 162 games, and the service-day cases in RookieEdges lie on
        // either side of the 172 days set below.
        league->rules_schedule_games_per_team = 162;
        league->rules_min_service_days = 172;
        db->world->leagues.add(league);
    }
    static void add_team(const char* name, int32_t league, int32_t sub_league)
    {
        auto* team = new TEAM(name);
        team->league_id = league;
        team->sub_league_id = sub_league;
        db->add_team(team, false);
    }
    // Appends one batting line at the end of the player's list, so the order of calls is the
    // stored order, on which ties and the identity of a total depend. The defaults give split 1 at
    // level 1. The line is returned for a test to change further; the list keeps it.
    BASIC_BATTING_STATS* bat(int16_t year, int32_t team, int32_t league, int16_t ab, uint8_t split = 1,
                             uint8_t level = 1)
    {
        auto* line = new BASIC_BATTING_STATS();
        line->year = year;
        line->team_id = team;
        line->league_id = league;
        line->level_id = level;
        line->split_id = split;
        line->ab = ab;
        // Whole-number division: 10 at-bats give 2 hits. Tests that need another figure overwrite
        // it on the returned line.
        line->h = static_cast<int16_t>(ab / 4);
        // One game a line, so the games of a total tell how many lines went into it; the level
        // totals test counts on this.
        line->g = 1;
        player->yearly_batting_records.add(line);
        return line;
    }
    // The pitching twin of bat, with whole innings as its amount; the thirds in ipf are set on the
    // returned line where a test needs them.
    BASIC_PITCHING_STATS* pitch(int16_t year, int32_t team, int32_t league, int16_t ip, uint8_t split = 1,
                                uint8_t level = 1)
    {
        auto* line = new BASIC_PITCHING_STATS();
        line->year = year;
        line->team_id = team;
        line->league_id = league;
        line->level_id = level;
        line->split_id = split;
        line->ip = ip;
        line->g = 1;
        player->yearly_pitching_records.add(line);
        return line;
    }
    // A fielding line has no split or level argument here; what tells lines apart is year, club,
    // league and position.
    BASIC_FIELDING_STATS* field(int16_t year, int32_t team, int32_t league, int16_t position, int16_t games)
    {
        auto* line = new BASIC_FIELDING_STATS();
        line->year = year;
        line->team_id = team;
        line->league_id = league;
        line->position = position;
        line->g = games;
        line->po = 1;
        player->yearly_fielding_records.add(line);
        return line;
    }
};

// A line of split 0 belongs to whatever split is asked for, on top of the lines of that very
// split. Split 2 gives 10 + 20 = 30, split 21 gives 10 + 40 = 50, and splits 1 and 3, which have
// no line of their own, still give 10.
TEST_F(StatisticsTotals, SplitZeroRecordsCountInEverySplit)
{
    bat(YEAR, 1, MAJORS, 10, 0);
    bat(YEAR, 1, MAJORS, 20, 2);
    bat(YEAR, 1, MAJORS, 40, 21);
    const struct
    {
        int32_t split;
        int32_t ab;
    } cases[] = {{1, 10}, {2, 30}, {3, 10}, {21, 50}};
    for (const auto& c : cases)
    {
        // The arguments are league, a value left at 0 here, club, split and sub-league; 0 for the
        // club and -1 for the sub-league leave those open.
        player->total_batting_stats_this_season(MAJORS, 0, 0, c.split, -1);
        EXPECT_EQ(player->batting_stats.ab, c.ab) << "split " << c.split;
    }
}

// The season numbers a box score shows, totalled alone, are to the bit those of the
// full season total, over drawn seasons: lines of both leagues, of last year and the
// year before, of other splits and of none, traded between clubs, innings' thirds that
// carry, and lines without at-bats or innings.
TEST_F(StatisticsTotals, ShownSeasonNumbersAreThoseOfTheFullSeasonTotal)
{
    // A fixed seed makes a failing trial come back on the next run with the same library; pick
    // includes both of its ends.
    std::mt19937 draw(57);
    const auto pick = [&](int32_t low, int32_t high)
    { return std::uniform_int_distribution<int32_t>(low, high)(draw); };
    // Three of the six entries are 1, so half of the lines are of the overall split, while 0, 2
    // and 21 still turn up often.
    constexpr uint8_t splits[] = {0, 1, 1, 1, 2, 21};
    int32_t with_lines = 0;
    for (int32_t trial = 0; trial < 300; ++trial)
    {
        drop_lines();
        const int32_t lines = pick(0, 6);
        for (int32_t i = 0; i < lines; ++i)
        {
            const int32_t team = pick(1, 3);
            const int32_t league = team == 3 ? MINORS : MAJORS;
            // Mostly the league's own season, else one or two before it.
            const int32_t back = pick(0, 3) == 0 ? pick(1, 2) : 0;
            // The leagues are a season apart, so a major league line one year back carries 2011,
            // the same number as the minor league's running season. The year alone does not tell
            // whether a line is current; its league has to be looked at too.
            const auto year = static_cast<int16_t>((league == MINORS ? YEAR - 1 : YEAR) - back);
            const uint8_t split = splits[pick(0, 5)];
            BASIC_BATTING_STATS* b =
                bat(year, team, league, static_cast<int16_t>(pick(0, 3) == 0 ? 0 : pick(1, 600)), split);
            // At most half the at-bats become hits, and a line with 0 or 1 at-bats has none. The
            // other counts are drawn freely and need not agree with the hits, since the test
            // compares sums.
            b->h = static_cast<int16_t>(b->ab / 2 > 0 ? pick(0, b->ab / 2) : 0);
            b->d = static_cast<int16_t>(pick(0, 40));
            b->t = static_cast<int16_t>(pick(0, 9));
            b->hr = static_cast<int16_t>(pick(0, 50));
            b->rbi = static_cast<int16_t>(pick(0, 130));
            b->sb = static_cast<int16_t>(pick(0, 60));
            b->cs = static_cast<int16_t>(pick(0, 20));
            BASIC_PITCHING_STATS* p =
                pitch(year, team, league, static_cast<int16_t>(pick(0, 3) == 0 ? 0 : pick(1, 220)), split);
            // Thirds of an inning from 0 to 2, so that several lines together pass three thirds
            // and have to carry: 5 and 2 thirds plus 4 and 2 thirds is 10 and 1 third.
            p->ipf = static_cast<uint8_t>(pick(0, 2));
            p->er = static_cast<int16_t>(pick(0, 90));
            p->w = static_cast<int16_t>(pick(0, 20));
            p->l = static_cast<int16_t>(pick(0, 20));
            p->s = static_cast<int16_t>(pick(0, 45));
            p->hld = static_cast<int16_t>(pick(0, 30));
            p->bs = static_cast<int16_t>(pick(0, 9));
        }
        for (const int32_t league : {MAJORS, MINORS})
            for (const int32_t split : {1, 21})
            {
                SCOPED_TRACE(testing::Message()
                             << "trial " << trial << " league " << league << " split " << split);
                // The shown numbers come back as values of their own and are taken before the full
                // totals below write to the player's working totals.
                const SHOWN_SEASON_BATTING batting = total_shown_season_batting(*player, league, split);
                const SHOWN_SEASON_PITCHING pitching = total_shown_season_pitching(*player, league, split);
                player->total_batting_stats_this_season(league, 0, 0, split, -1);
                player->total_pitching_stats_this_season(league, 0, 0, split, -1);
                const BATTING_STATS& b = player->batting_stats;
                const PITCHING_STATS& p = player->pitching_stats;
                // Counts the comparisons in which both batting and pitching had something to add
                // up.
                with_lines += b.ab > 0 && p.ip > 0 ? 1 : 0;
                EXPECT_EQ(batting.ab, b.ab);
                EXPECT_EQ(batting.h, b.h);
                EXPECT_EQ(batting.d, b.d);
                EXPECT_EQ(batting.t, b.t);
                EXPECT_EQ(batting.hr, b.hr);
                EXPECT_EQ(batting.rbi, b.rbi);
                EXPECT_EQ(batting.sb, b.sb);
                EXPECT_EQ(batting.cs, b.cs);
                // An exact comparison of the averages, on purpose: both ways must divide the same
                // sums in the same manner, so a rounding difference in the last bit fails the
                // test.
                EXPECT_EQ(batting.avg, b.avg);
                EXPECT_EQ(pitching.ip, p.ip);
                EXPECT_EQ(pitching.ipf, p.ipf);
                EXPECT_EQ(pitching.er, p.er);
                EXPECT_EQ(pitching.w, p.w);
                EXPECT_EQ(pitching.l, p.l);
                EXPECT_EQ(pitching.s, p.s);
                EXPECT_EQ(pitching.hld, p.hld);
                EXPECT_EQ(pitching.bs, p.bs);
                EXPECT_EQ(pitching.era, p.era);
            }
    }
    // Of the 1200 comparisons (300 trials, two leagues, two splits) more than 100 must have had
    // real numbers, or the test would pass by setting zeros against zeros.
    EXPECT_GT(with_lines, 100);
}

TEST_F(StatisticsTotals, SeasonTotalsFollowTheLeagueOfTheClubAndItsSubLeague)
{
    // The minor league is in season 2011, so this line of 30 is its current one and the line of 7
    // below, for 2012, is not.
    bat(YEAR - 1, 3, MINORS, 30);
    bat(YEAR, 3, MINORS, 7);
    bat(YEAR, 1, MAJORS, 11);
    bat(YEAR, 2, MAJORS, 13);
    // League 0 with a club: the club's league gives the season year (2011 for club 3).
    player->total_batting_stats_this_season(0, 0, 3, 1, -1);
    EXPECT_EQ(player->batting_stats.ab, 30);
    // Both major league clubs count when no club or sub-league is given: 11 + 13 = 24. With
    // sub-league 1 the line of club 2 remains, 13.
    player->total_batting_stats_this_season(MAJORS, 0, 0, 1, -1);
    EXPECT_EQ(player->batting_stats.ab, 24);
    // Visited backward: the identity is that of the matching record stored first.
    EXPECT_EQ(player->batting_stats.team_id, 1);
    player->total_batting_stats_this_season(MAJORS, 0, 0, 1, 1);
    EXPECT_EQ(player->batting_stats.ab, 13);
    // A record whose club is gone fails a sub-league test.
    bat(YEAR, 99, MAJORS, 100);
    player->total_batting_stats_this_season(MAJORS, 0, 0, 1, 0);
    EXPECT_EQ(player->batting_stats.ab, 11);
}

// A club may change sub-league between seasons. Club 1 is in sub-league 0 now, but its history
// entry puts it in 1 for 2011, so asking for sub-league 1 finds the 5 at-bats of 2011 and none of
// the 9 of 2012, which has no entry and falls to the present sub-league.
TEST_F(StatisticsTotals, YearTotalsUseTheClubsSubLeagueOfThatYear)
{
    bat(YEAR - 1, 1, MAJORS, 5);
    bat(YEAR, 1, MAJORS, 9);
    auto* history = new TEAM_HISTORY();
    history->year = YEAR - 1;
    history->sub_league_id = 1;
    db->get_team(1)->team_histories.add(history);
    player->total_batting_stats_for_year(YEAR - 1, MAJORS, 0, 1, 1, 0);
    EXPECT_EQ(player->batting_stats.ab, 5);
    player->total_batting_stats_for_year(YEAR, MAJORS, 0, 1, 1, 0);
    EXPECT_EQ(player->batting_stats.ab, 0);
    // Year 0 takes every year and league 0 every league, so both lines count: 5 + 9 = 14.
    player->total_batting_stats_for_year(0, 0, 0, 1, -1, 0);
    EXPECT_EQ(player->batting_stats.ab, 14);
}

// Position 0 and position 12 both add up the fielding positions and leave out the line at position
// 10: 10 + 5 = 15, not 45. Asking for position 10 itself gives 0, although there is a line of 30
// games.
TEST_F(StatisticsTotals, FieldingPositionsAndYears)
{
    field(YEAR, 1, MAJORS, 6, 10);
    field(YEAR, 1, MAJORS, 4, 5);
    field(YEAR, 1, MAJORS, 10, 30);
    // A line whose own year is 0. For fielding, year 0 is matched as it stands, giving these 2
    // games, whereas the batting total for year 0 takes every year.
    field(0, 1, MAJORS, 6, 2);
    const struct
    {
        int32_t year;
        int32_t position;
        int32_t games;
    } cases[] = {{YEAR, 0, 15}, {YEAR, 6, 10}, {YEAR, 10, 0}, {YEAR, 12, 15}, {0, 0, 2}};
    for (const auto& c : cases)
    {
        player->total_fielding_stats_for_year(c.year, MAJORS, 0, c.position, -1);
        EXPECT_EQ(player->fielding_stats.g, c.games) << c.year << " at " << c.position;
    }
    player->total_fielding_stats_this_season(MAJORS, 0, 0, 12, -1);
    EXPECT_EQ(player->fielding_stats.g, 15);
}

// Career totals also note the first and last year they met, and club totals the number of seasons.
// The two lines of 2009 are for different clubs, so the career has 100 at-bats while club 1 has 10
// + 30 + 40 = 80 in three seasons.
TEST_F(StatisticsTotals, CareerAndTeamTotalsNoteYearsAndSeasons)
{
    bat(2008, 1, MAJORS, 10);
    bat(2009, 2, MAJORS, 20);
    bat(2009, 1, MAJORS, 30);
    bat(2011, 1, MAJORS, 40);
    player->total_career_batting_stats(MAJORS, 1, 0, 0);
    EXPECT_EQ(player->batting_stats.ab, 100);
    EXPECT_EQ(player->batting_stats.team_id, 1); // stored last
    EXPECT_EQ(player->working_first_year, 2008);
    EXPECT_EQ(player->working_last_year, 2011);
    player->total_batting_stats_for_team(1, 1, 0);
    EXPECT_EQ(player->batting_stats.ab, 80);
    EXPECT_EQ(player->working_season_count, 3);
    // Only the seasons whose most-played position is shortstop.
    field(2008, 1, MAJORS, 6, 30);
    field(2009, 1, MAJORS, 4, 30);
    field(2011, 1, MAJORS, 6, 30);
    // With position 6 asked for, both lines of 2009 drop out, since his main position that year
    // was 4. What remains is 10 + 40 = 50.
    player->total_career_batting_stats(MAJORS, 1, 6, 0);
    EXPECT_EQ(player->batting_stats.ab, 50);
}

// Sorts a list of untyped pointers in place by the year of the lines. The sort must be stable:
// lines of one year keep their order, and that order decides which line gives a total its identity
// and in what order fractions are added. Every slot is dereferenced, so the list may hold no empty
// ones.
template <typename LINE> void sort_by_year(PTRARRAY* list)
{
    std::stable_sort(list->items, list->items + list->count,
                     [](void* a, void* b)
                     { return static_cast<LINE*>(a)->year < static_cast<LINE*>(b)->year; });
}

// The one-walk season and level totals against the single totals they stand for, over
// random record lists: out of year order, of other splits and levels, of years beyond
// the three asked, and a latest season whose three years reach year 0 (every year).
TEST_F(StatisticsTotals, LevelTotalsOfOneWalkEqualTheSingleTotals)
{
    std::mt19937 draw(51);
    const auto pick = [&](int32_t low, int32_t high)
    { return std::uniform_int_distribution<int32_t>(low, high)(draw); };
    int32_t lines_counted = 0;
    for (int32_t trial = 0; trial < 400; ++trial)
    {
        drop_lines();
        // Every tenth trial takes a latest season of 0, 1 or 2, so that the seasons counted back
        // from it meet year 0, where the single total takes all years.
        const int32_t latest = trial % 10 == 9 ? pick(0, 2) : YEAR;
        const int32_t lines = pick(0, 14);
        for (int32_t i = 0; i < lines; ++i)
        {
            // Years run from one after the latest season to four before it, for 2012 from 2013
            // down to 2008, so some lines lie outside the seasons asked on both sides.
            const auto year = static_cast<int16_t>(latest - pick(-1, 4));
            const auto split = static_cast<uint8_t>(pick(0, 3));
            const auto level = static_cast<uint8_t>(pick(0, 10));
            BASIC_BATTING_STATS* b = bat(year, pick(1, 3), pick(0, 1) != 0 ? MAJORS : MINORS,
                                         static_cast<int16_t>(pick(0, 60)), split, level);
            b->pa = static_cast<int16_t>(b->ab + pick(0, 8));
            b->hr = static_cast<int16_t>(pick(0, 3));
            // Sevenths, and elevenths for pitching, have no exact binary form, so adding them in
            // another order can change the last bits. This is what lets the exact comparison of
            // vorp notice a changed order.
            b->vorp = pick(-300, 300) / 7.0;
            BASIC_PITCHING_STATS* p = pitch(year, pick(1, 3), pick(0, 1) != 0 ? MAJORS : MINORS,
                                            static_cast<int16_t>(pick(0, 30)), split, level);
            p->ipf = static_cast<uint8_t>(pick(0, 2));
            p->vorp = pick(-300, 300) / 11.0;
        }
        // Most lists in year order, as stored; the rest as they came.
        if (trial % 3 != 0)
        {
            sort_by_year<BASIC_BATTING_STATS>(&player->yearly_batting_records);
            sort_by_year<BASIC_PITCHING_STATS>(&player->yearly_pitching_records);
        }
        const int32_t split = pick(1, 2);
        // Static, so each trial finds the totals of the one before still in place. The walk has to
        // clear what it does not fill, or old numbers would show up in the comparison.
        static BATTING_LEVEL_TOTALS batting;
        static PITCHING_LEVEL_TOTALS pitching;
        total_batting_lines_by_level(*player, latest, split, &batting);
        total_pitching_lines_by_level(*player, latest, split, &pitching);
        for (int32_t j = 0; j < LEVEL_TOTAL_SEASONS; ++j)
            for (int32_t k = 1; k <= LEVEL_TOTAL_LEVELS; ++k)
            {
                SCOPED_TRACE(testing::Message() << "trial " << trial << " season " << j << " level " << k);
                // The single total for one season and one level is the yardstick; it writes to the
                // player's working totals, which are read before the next call replaces them.
                player->total_batting_stats_for_year(latest - j, 0, 0, split, -1, k);
                const BATTING_STATS& b = batting.at[j][k];
                const BATTING_STATS& want_b = player->batting_stats;
                EXPECT_EQ(b.year, want_b.year);
                EXPECT_EQ(b.team_id, want_b.team_id);
                EXPECT_EQ(b.league_id, want_b.league_id);
                EXPECT_EQ(b.level_id, want_b.level_id);
                EXPECT_EQ(b.split_id, want_b.split_id);
                EXPECT_EQ(b.g, want_b.g);
                EXPECT_EQ(b.ab, want_b.ab);
                EXPECT_EQ(b.pa, want_b.pa);
                EXPECT_EQ(b.hr, want_b.hr);
                EXPECT_EQ(b.ops, want_b.ops);
                EXPECT_EQ(b.vorp, want_b.vorp); // the same additions in the same order
                // A total left out of the filled ones is empty: readers pass over it.
                const uint32_t bit = level_total_bit(j, k);
                if ((batting.filled & bit) == 0)
                {
                    EXPECT_EQ(want_b.pa, 0);
                }
                // Each line has one game, so this adds up the lines that reached a total.
                lines_counted += want_b.g;
                player->total_pitching_stats_for_year(latest - j, 0, 0, split, -1, k);
                const PITCHING_STATS& p = pitching.at[j][k];
                const PITCHING_STATS& want_p = player->pitching_stats;
                EXPECT_EQ(p.year, want_p.year);
                EXPECT_EQ(p.team_id, want_p.team_id);
                EXPECT_EQ(p.league_id, want_p.league_id);
                EXPECT_EQ(p.g, want_p.g);
                EXPECT_EQ(p.ip, want_p.ip);
                EXPECT_EQ(p.ipf, want_p.ipf);
                EXPECT_EQ(p.era, want_p.era);
                EXPECT_EQ(p.vorp, want_p.vorp);
                if ((pitching.filled & bit) == 0)
                {
                    // Counted in thirds, so that a total with no full inning but a third or two
                    // does not pass as empty.
                    EXPECT_EQ(want_p.ip * 3 + want_p.ipf, 0);
                }
            }
        // The first failing trial is enough; its trace names the trial, and the rest would bury it
        // in messages.
        if (HasFailure())
            break;
    }
    // The cases reach lines of every kind, not only empty totals.
    EXPECT_GT(lines_counted, 300);
}

// Refreshing both statistics parts at once gives what the two forced parts give one
// after the other: the parts, the weight moved to ratings and the working totals they
// leave, for hitters and pitchers with random lines of the last seasons.
TEST_F(StatisticsTotals, RefreshOfBothStatisticsPartsEqualsTheTwoPartsInTurn)
{
    std::mt19937 draw(52);
    const auto pick = [&](int32_t low, int32_t high) { return std::uniform_int_distribution<int32_t>(low, high)(draw); };
    player->league_id = MAJORS;
    int32_t nonzero_parts = 0;
    for (int32_t trial = 0; trial < 60; ++trial)
    {
        // The position changes every two trials: 0 and 1 are pitchers, 2 and 3 shortstops, and so
        // on.
        player->position = static_cast<PLAYER_POSITION>(trial / 2 % 2 == 0 ? POSITION_PITCHER : POSITION_SHORTSTOP);
        player->pitching_ratings_misc.endurance = static_cast<uint8_t>(pick(0, 1) != 0 ? 150 : 50);
        // The limit is drawn anew before each pass. Lines of earlier trials are not dropped, so
        // the lists grow from trial to trial and early trials may have none.
        for (int32_t i = 0; i < pick(0, 8); ++i)
        {
            const auto year = static_cast<int16_t>(YEAR - pick(0, 3));
            const auto level = static_cast<uint8_t>(pick(1, 9));
            BASIC_BATTING_STATS* b = bat(year, 1, MAJORS, static_cast<int16_t>(pick(0, 500)), 1, level);
            b->pa = static_cast<int16_t>(b->ab + pick(0, 60));
            // Walks fill the gap between at-bats and plate appearances, so the line adds up: 300
            // at-bats and 340 appearances give 40 walks.
            b->bb = static_cast<int16_t>(b->pa - b->ab);
            b->hr = static_cast<int16_t>(pick(0, 30));
            BASIC_PITCHING_STATS* p = pitch(year, 1, MAJORS, static_cast<int16_t>(pick(0, 200)), 1, level);
            p->er = static_cast<int16_t>(pick(0, 90));
        }
        sort_by_year<BASIC_BATTING_STATS>(&player->yearly_batting_records);
        sort_by_year<BASIC_PITCHING_STATS>(&player->yearly_pitching_records);
        SCOPED_TRACE(testing::Message() << "trial " << trial);

        // Both ways start from empty working totals, so nothing left from the trial before can
        // slip into what they leave behind.
        player->batting_stats = BATTING_STATS{};
        player->pitching_stats = PITCHING_STATS{};
        player->blend_value_with_stats(0.0, true, 1);
        player->blend_value_with_stats(0.0, true, 0);
        // Copies, not references, because the refresh below writes to the same members.
        const PLAYER_VALUES in_turn = player->values;
        const BATTING_STATS batting = player->batting_stats;
        const PITCHING_STATS pitching = player->pitching_stats;
        // Without this reset a refresh that did nothing would still match, as the values of the
        // two parts in turn would be standing there.
        player->values = PLAYER_VALUES{};
        player->batting_stats = BATTING_STATS{};
        player->pitching_stats = PITCHING_STATS{};

        player->refresh_stats_values();
        EXPECT_EQ(player->values.stats_value, in_turn.stats_value);
        EXPECT_EQ(player->values.stats_value2, in_turn.stats_value2);
        EXPECT_EQ(player->values.stats_mod, in_turn.stats_mod);
        EXPECT_EQ(player->stats_value_cached, 1);
        EXPECT_EQ(player->stats_value2_cached, 1);
        EXPECT_EQ(player->batting_stats.pa, batting.pa);
        EXPECT_EQ(player->batting_stats.year, batting.year);
        EXPECT_EQ(player->batting_stats.level_id, batting.level_id);
        EXPECT_EQ(player->batting_stats.ops, batting.ops);
        EXPECT_EQ(player->pitching_stats.ip, pitching.ip);
        EXPECT_EQ(player->pitching_stats.year, pitching.year);
        EXPECT_EQ(player->pitching_stats.level_id, pitching.level_id);
        EXPECT_EQ(player->pitching_stats.era, pitching.era);
        nonzero_parts += in_turn.stats_value != 0 ? 1 : 0;
        if (HasFailure())
            break;
    }
    EXPECT_GT(nonzero_parts, 20);
}

// Here split 0 does not count, unlike in the season totals: of 10, 20 and 40 at-bats the first
// alone remains. The 20 are of split 0 and the 40 of level 7, which is beyond the levels taken,
// while the pitching line at level 6 still counts.
TEST_F(StatisticsTotals, MinorLeagueTotalsTakeOnlyOverallSplitOfLowerLevels)
{
    bat(YEAR, 3, MINORS, 10, 1, 2);
    bat(YEAR, 3, MINORS, 20, 0, 3);
    bat(YEAR, 3, MINORS, 40, 1, 7);
    pitch(YEAR, 3, MINORS, 15, 1, 6);
    player->total_minor_league_batting_stats();
    EXPECT_EQ(player->batting_stats.ab, 10);
    player->total_minor_league_pitching_stats();
    EXPECT_EQ(player->pitching_stats.ip, 15);
}

// What counts is the time before this season: up to 25 innings or 130 at-bats keep a player a
// rookie, one more ends it. The pitcher with 25 before and 5 now has 30 in all and is still one.
TEST_F(StatisticsTotals, RookieEdges)
{
    const struct
    {
        bool pitcher;
        int16_t before;
        int16_t now;
        bool rookie;
    } cases[] = {{true, 20, 10, true},
                 {true, 25, 5, true},
                 {true, 26, 5, false},
                 {false, 130, 50, true},
                 {false, 131, 50, false}};
    for (const auto& c : cases)
    {
        player->free_stats_records();
        player->position = c.pitcher ? 1 : 6;
        if (c.pitcher)
        {
            pitch(YEAR - 1, 1, MAJORS, c.before);
            pitch(YEAR, 1, MAJORS, c.now);
        }
        else
        {
            bat(YEAR - 1, 1, MAJORS, c.before);
            bat(YEAR, 1, MAJORS, c.now);
        }
        EXPECT_EQ(player->is_rookie_in_league(MAJORS), c.rookie) << c.before;
        // The working total holds this season afterwards.
        EXPECT_EQ(c.pitcher ? player->pitching_stats.ip : player->batting_stats.ab, c.now);
    }
    // With no lines left, service days alone decide. Of 200 days, 20 this year leave 180 earlier
    // ones, above the league's 172, so he is no rookie; 40 this year leave 160, and he is.
    player->free_stats_records();
    player->mlb_service_days = 200;
    player->mlb_service_days_this_year = 20;
    EXPECT_FALSE(player->is_rookie_in_league(MAJORS));
    player->mlb_service_days_this_year = 40;
    EXPECT_TRUE(player->is_rookie_in_league(MAJORS));
}

TEST_F(StatisticsTotals, MostPlayedPositionAndMainLevel)
{
    field(YEAR - 1, 1, MAJORS, 2, 90);
    field(YEAR, 1, MAJORS, 4, 40);
    field(YEAR, 1, MAJORS, 6, 40);
    field(YEAR, 2, MAJORS, 8, 10);
    field(YEAR + 1, 1, MAJORS, 9, 90);
    // Positions 4 and 6 tie at 40 games and 4 is the answer. Asking for club 2 alone gives its
    // position 8, and a year without lines gives 0.
    EXPECT_EQ(player->get_most_played_position_in_year(YEAR, MAJORS, 0), 4);
    EXPECT_EQ(player->get_most_played_position_in_year(YEAR, 0, 2), 8);
    EXPECT_EQ(player->get_most_played_position_in_year(YEAR - 2, 0, 0), 0);
    EXPECT_TRUE(player->is_most_played_position_in_year(YEAR - 1, 0, 0, 2));

    bat(YEAR, 3, MINORS, 100, 1, 3);
    bat(YEAR, 1, MAJORS, 100, 1, 1);
    bat(YEAR, 1, MAJORS, 300, 2, 1);
    // Levels 3 and 1 tie at 100 at-bats and the line stored first wins. The 300 at-bats at level 1
    // are of split 2 and do not break the tie.
    EXPECT_EQ(player->get_main_level_in_year(YEAR), 3);
    player->league_id = MINORS;
    // For a year without lines the level is that of the player's league, 4 here, and 6 when he has
    // no league.
    EXPECT_EQ(player->get_main_level_in_year(YEAR + 5), 4);
    player->league_id = 0;
    EXPECT_EQ(player->get_main_level_in_year(YEAR + 5), 6);
}

TEST_F(StatisticsTotals, LevelPlayedMostIsTheLevelOfTheLongestOverallLine)
{
    // No line of the year: the league's level, 6 without a league.
    EXPECT_EQ(player->get_level_played_most(2010), 6);
    player->league_id = MINORS;
    EXPECT_EQ(player->get_level_played_most(2010), 4);
    bat(2010, 3, MINORS, 120, 1, 3);
    bat(2010, 1, MAJORS, 90, 1, 1);
    bat(2010, 1, MAJORS, 500, 2, 1); // a split line never counts
    bat(2009, 1, MAJORS, 600, 1, 1);
    EXPECT_EQ(player->get_level_played_most(2010), 3);
    bat(2010, 2, MAJORS, 120, 1, 2); // a tie: the first line wins
    EXPECT_EQ(player->get_level_played_most(2010), 3);
    // A pitcher's season is where he pitched most; his batting does not count.
    player->position = 1;
    pitch(2010, 3, MINORS, 20, 1, 5);
    auto* longest = pitch(2010, 1, MAJORS, 20, 1, 2);
    // Thirds decide: 20 innings and 1 third are 61 thirds against 60, so the later line at level 2
    // beats the one at level 5.
    longest->ipf = 1;
    EXPECT_EQ(player->get_level_played_most(2010), 2);
}

TEST_F(StatisticsTotals, Queries)
{
    bat(2005, 3, MINORS, 10, 1, 3);
    bat(2009, 1, MAJORS, 10);
    pitch(2010, 2, MAJORS, 5);
    EXPECT_TRUE(player->is_first_season_with(2009, 1, MAJORS));
    // Club 1 already has a line from 2009, so 2010 cannot be his first season there. For club 2
    // the pitching line of 2010 is enough to make it the first.
    EXPECT_FALSE(player->is_first_season_with(2010, 1, MAJORS));
    EXPECT_TRUE(player->is_first_season_with(2010, 2, MAJORS));
    EXPECT_TRUE(player->has_stats_record_with_team(2));
    EXPECT_TRUE(player->has_stats_record_with_team_in_year(3, 2005));
    EXPECT_FALSE(player->has_stats_record_with_team_in_year(3, 2009));
    EXPECT_TRUE(player->has_major_league_record());
    EXPECT_TRUE(player->has_played_at_level(3, 0));
    EXPECT_FALSE(player->has_played_at_level(3, 2006));
    EXPECT_TRUE(player->has_played_for_league_in_year(MAJORS, 2010, 1));
    EXPECT_FALSE(player->has_played_for_league_in_year(MAJORS, 2010, 0));
    EXPECT_FALSE(player->has_played_for_league_this_season(MAJORS, false));
    bat(YEAR - 1, 3, MINORS, 10);
    db->get_league(MINORS)->parent_league_id = MAJORS;
    // Moving the minor league on to 2012 turns the 2011 line into last season's, so the next
    // question is still answered with no until a 2012 line is added.
    db->get_league(MINORS)->season_year = YEAR;
    EXPECT_FALSE(player->has_played_for_league_this_season(MAJORS, true));
    bat(YEAR, 3, MINORS, 10);
    EXPECT_TRUE(player->has_played_for_league_this_season(MAJORS, true));
    // The minor league counts for its parent when the flag is set; without it, lines in the parent
    // league itself are needed.
    EXPECT_FALSE(player->has_played_for_league_this_season(MAJORS, false));
}

// The career questions find the one record that answers wherever it lies: first or last
// of a list of several, alone, in the pitching list behind batting records that do not,
// or beside empty slots.
TEST_F(StatisticsTotals, CareerQuestionsFindTheAnsweringRecordAnywhere)
{
    struct CASE
    {
        const char* name;
        int32_t place; // of the answering record among three others; -1 none
        bool pitching; // the answering record is a pitching one
        bool empty_slots;
    };
    const CASE cases[] = {
        {"first of the batting list", 0, false, false}, {"last of the batting list", 3, false, false},
        {"between others", 1, false, false},             {"first of the pitching list", 0, true, false},
        {"last of the pitching list", 3, true, false},   {"beside empty slots", 0, false, true},
        {"nowhere", -1, false, true},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.name);
        drop_lines();
        // Three minor-league seasons with club 3 at level 4 around the one with club 2.
        for (int32_t i = 0; i < 4; ++i)
        {
            const auto year = static_cast<int16_t>(2004 + i);
            if (c.empty_slots)
                (c.pitching ? player->yearly_pitching_records : player->yearly_batting_records).add(nullptr);
            const bool answers = i == c.place;
            const int32_t team = answers ? 2 : 3;
            const int32_t league = answers ? MAJORS : MINORS;
            const uint8_t level = answers ? 1 : 4;
            if (c.pitching)
            {
                // The batting line of each year is with club 3 in the minors, so the answer can
                // come from the pitching list alone.
                bat(year, 3, MINORS, 10, 1, 4);
                pitch(year, team, league, 5, 1, level);
            }
            else
                bat(year, team, league, 10, 1, level);
        }
        const bool found = c.place >= 0;
        EXPECT_EQ(player->has_played_in_league(MAJORS), found);
        EXPECT_EQ(player->has_stats_record_with_team(2), found);
        EXPECT_EQ(player->has_major_league_record(), found);
        EXPECT_EQ(player->has_played_at_level(1, 0), found);
        // The answering line lies in 2004 plus its place. For "nowhere" this is 2003, a year
        // without lines, which gives the expected no.
        EXPECT_EQ(player->has_played_at_level(1, 2004 + c.place), found);
        EXPECT_TRUE(player->has_played_in_league(MINORS));
        EXPECT_FALSE(player->has_played_at_level(1, 2003));
    }
}

// Year 0 means the running season here and also looks at the lines of single games, so a player
// without a season line yet is still found with his club. Naming the year outright looks past
// them, and club 42, which he never played for, gives no.
TEST_F(StatisticsTotals, ThisSeasonsClubMayBeKnownOnlyFromGameLines)
{
    EXPECT_FALSE(player->has_played_for_team_in_year(1, 0));
    auto* line = new BASIC_BATTING_STATS();
    line->team_id = 1;
    line->game_id = 5;
    player->game_batting_lines.add(line);
    EXPECT_TRUE(player->has_played_for_team_in_year(1, 0));
    EXPECT_FALSE(player->has_played_for_team_in_year(1, YEAR));
    EXPECT_FALSE(player->has_played_for_team_in_year(42, 0));
}

TEST_F(StatisticsTotals, ProjectionsScaleToTheSchedule)
{
    player->team_id = 1;
    TEAM* club = db->get_team(1);
    // 20 of 162 games played make a factor of 8.1, so 10 games become 81 and 3 home runs 24.3,
    // rounded to 24.
    club->record.g = 20;
    auto* line = bat(YEAR, 1, MAJORS, 35);
    line->g = 10;
    line->h = 9;
    line->hr = 3;
    player->project_batting_stats_to_season_end(MAJORS);
    EXPECT_EQ(player->batting_stats.g, 81);
    EXPECT_EQ(player->batting_stats.ab, 284); // 35 x 8.1 = 283.5
    EXPECT_EQ(player->batting_stats.hr, 24);
    // The average is taken from the rounded counts: 9 hits x 8.1 = 72.9 become 73, over 284
    // at-bats.
    EXPECT_NEAR(player->batting_stats.avg, 73.0 / 284, 1e-9);
    // Another league's club: the plain season total.
    club->league_id = MINORS;
    player->project_batting_stats_to_season_end(MAJORS);
    EXPECT_EQ(player->batting_stats.ab, 35);
    club->league_id = MAJORS;

    // Forty starts at this pace on a five-man rotation: capped at 36.
    club->pitching_staff.rotation_size = 5;
    auto* starts = pitch(YEAR, 1, MAJORS, 30);
    starts->g = 5;
    starts->gs = 5;
    starts->w = 3;
    // Whole-number division gives 20 games, so the factor would again be 8.1 and 5 starts would
    // become 40.5, above the cap.
    club->record.g = 162 / 8;
    player->project_pitching_stats_to_season_end(MAJORS);
    EXPECT_EQ(player->pitching_stats.gs, 36);
    // The cap of 162 / 4.5 = 36 starts sets the factor for the whole line: 36 / 5 = 7.2, so 30
    // innings become 216 and 3 wins 21.6, rounded to 22.
    const double factor = 162 / 4.5 / 5;
    const double innings = 30 * factor;
    EXPECT_EQ(player->pitching_stats.ip, static_cast<int32_t>(innings));
    EXPECT_EQ(player->pitching_stats.w, round_to_long(3 * factor));
}

// In the middle of his club's second game a player's season line holds two games (he
// counts a game when he enters it) and the club's record one (it counts a game when it
// ends): the projection counts the game in progress for both, never a season of 324.
TEST_F(StatisticsTotals, TheGameInProgressCountsForTheClubAsForThePlayer)
{
    player->team_id = 1;
    TEAM* club = db->get_team(1);
    club->record.g = 1;
    auto* line = bat(YEAR, 1, MAJORS, 7);
    line->g = 2;
    line->h = 3;
    // A game record that is set marks a game in progress. The club then counts 1 + 1 = 2 games,
    // the factor is 81, and 2 games become 162; with the club's bare 1 the factor would be 162 and
    // the games 324.
    player->game_batting_record = line;
    player->project_batting_stats_to_season_end(MAJORS);
    EXPECT_EQ(162, player->batting_stats.g);
    EXPECT_EQ(567, player->batting_stats.ab); // 7 x 81
    player->game_batting_record = nullptr;
    // After the game the club has counted it too.
    club->record.g = 2;
    player->project_batting_stats_to_season_end(MAJORS);
    EXPECT_EQ(162, player->batting_stats.g);
    // A pitcher working in the club's second game.
    club->record.g = 1;
    auto* pitched = pitch(YEAR, 1, MAJORS, 9);
    pitched->g = 2;
    // The batting record is null by now, so the pitching record alone has to mark the game in
    // progress.
    player->game_pitching_record = pitched;
    player->project_pitching_stats_to_season_end(MAJORS);
    EXPECT_EQ(162, player->pitching_stats.g);
    player->game_pitching_record = nullptr;
}

// The generation changes even though the player has no lines to free. A difference is all that is
// asked for, not a certain step.
TEST_F(StatisticsTotals, FreeingRecordsRaisesTheGeneration)
{
    const uint32_t before = get_stats_records_generation();
    player->free_stats_records();
    EXPECT_NE(get_stats_records_generation(), before);
}

// A retired player held as a summary is read from retired.dat by every totalling entry.
class RetiredTotals : public database_game_fixture::DatabaseGameTest
{
};

TEST_F(RetiredTotals, TotalsReadARetiredPlayerFirstAndASaveFreesHimAgain)
{
    ASSERT_TRUE(database->save_database(false));
    // Saving and opening again brings the retired player back as a summary, with his records not
    // yet loaded. These are assertions because the lines after them use the reopened database.
    ASSERT_TRUE(reopen());
    PLAYER* summary = retired_player(0);
    ASSERT_EQ(summary->records_loaded, 0);
    summary->total_career_batting_stats(0, 1, 0, 0);
    EXPECT_EQ(summary->records_loaded, 1);
    EXPECT_EQ(summary->batting_stats.h, 220);
    EXPECT_EQ(summary->working_first_year, 2001);

    PLAYER* other = retired_player(1);
    // The total for one year must load the records as the career total does; a second player is
    // used because the first is already loaded.
    other->total_batting_stats_for_year(2002, 0, 0, 1, -1, 0);
    EXPECT_EQ(other->batting_stats.h, 120);

    // Noted after both loads, so the change seen below falls within the save, which drops the
    // records again.
    const uint32_t before = get_stats_records_generation();
    ASSERT_TRUE(database->save_database(false));
    EXPECT_EQ(summary->records_loaded, 0);
    EXPECT_NE(get_stats_records_generation(), before);
}
} // namespace statistics_totals_test

namespace statistics_totals_test
{
// Projected innings are whole innings plus rounded thirds; three thirds make an inning.
TEST_F(StatisticsTotals, ProjectedInningsRoundTheirThirds)
{
    player->team_id = 1;
    TEAM* club = db->get_team(1);
    club->record.g = 60;
    club->pitching_staff.rotation_size = 5;
    // With 60 of 162 games played, 30 starts would become 81 and 25 would become 67.5, so both
    // rows meet the cap of 36 and the factor is 36 divided by the starts. In the first, 0.8 of an
    // inning is 2.4 thirds and rounds to 2; in the second, 0.96 is 2.88 and rounds to 3, which
    // carries into a full inning.
    const struct
    {
        int16_t gs, ip;
        int32_t ipf;
        int32_t projected_ip, projected_ipf;
    } rows[] = {
        // 30 starts capped at 36: factor 1.2, 150.67 x 1.2 = 180.8 -> 180 and 2 thirds.
        {30, 150, 2, 180, 2},
        // 25 starts capped at 36: factor 1.44, 125.67 x 1.44 = 180.96 -> 181 and 0 thirds.
        {25, 125, 2, 181, 0},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.gs);
        // The line of the row before must go, or its starts and innings would be added to this
        // one's.
        for (int32_t i = 0; i < player->yearly_pitching_records.count; ++i)
            delete static_cast<BASIC_PITCHING_STATS*>(player->yearly_pitching_records.items[i]);
        player->yearly_pitching_records.clear();
        auto* line = pitch(YEAR, 1, MAJORS, row.ip);
        line->ipf = static_cast<decltype(line->ipf)>(row.ipf);
        line->g = row.gs;
        line->gs = row.gs;
        player->project_pitching_stats_to_season_end(MAJORS);
        EXPECT_EQ(player->pitching_stats.gs, 36);
        EXPECT_EQ(player->pitching_stats.ip, row.projected_ip);
        EXPECT_EQ(player->pitching_stats.ipf, row.projected_ipf);
    }
}
} // namespace statistics_totals_test
