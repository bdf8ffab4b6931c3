// The careers the Hall of Fame test keeps while a scope is held: given again only while
// the player's lines are as they were when totalled.
#include <gtest/gtest.h>

#include <functional>

#include "model/database/database.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/player.h"
#include "model/players/season_player_index.h"
#include "model/world/hall_of_fame_totals_scope.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "tests/model/fixtures/database_test_paths.h"

namespace hall_of_fame_totals_scope_test
{
constexpr int32_t LEAGUE_ID = 7;

// Ten seasons of 250 hits: 2,500 hits, short of the league's 3,000.
void add_career(PLAYER& player)
{
    for (int16_t year = 2000; year < 2010; ++year)
    {
        auto* line = new BASIC_BATTING_STATS();
        line->year = year;
        line->league_id = LEAGUE_ID;
        line->split_id = 1;
        line->level_id = 1;
        line->h = 250;
        line->ab = 900;
        line->pa = 900;
        line->g = 150;
        player.yearly_batting_records.add(line);
    }
}

BASIC_BATTING_STATS& last_line(PLAYER& player)
{
    return *static_cast<BASIC_BATTING_STATS*>(player.yearly_batting_records.items[player.yearly_batting_records.count - 1]);
}

class HallOfFameTotalsScope : public ::testing::Test
{
  protected:
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    DATABASE* saved = db;
    PLAYER player;
    LEAGUE league;

    void SetUp() override
    {
        db = new DATABASE("hall.lg");
        db->world = new WORLD();
        reset_season_player_index();
        forget_hall_of_fame_totals();
        player.id = 12;
        league.league_id = LEAGUE_ID;
        add_career(player);
    }
    void TearDown() override
    {
        forget_hall_of_fame_totals();
        reset_season_player_index();
        delete db;
        db = saved;
        database_test_paths::remove_database_test_paths();
    }
};

// The second answer, after the last season's hits rose past the mark in one of the
// ways the program changes a line: each is one the kept career must not outlive.
TEST_F(HallOfFameTotalsScope, AChangedCareerIsTotalledAgain)
{
    struct CASE
    {
        const char* name;
        bool scope;
        std::function<void(PLAYER&)> change;
    };
    const CASE cases[] = {
        {"a game's counts, the clock told",
         true,
         [](PLAYER& p)
         {
             last_line(p).h += 600;
             season_line_clock().note_counts_added(p.id);
         }},
        {"a line added, the clock told",
         true,
         [](PLAYER& p)
         {
             auto* line = new BASIC_BATTING_STATS(last_line(p));
             line->year = 2010;
             line->h = 600;
             p.yearly_batting_records.add(line);
             season_line_clock().note_change(p.id);
         }},
        {"a game's values, the kept careers forgotten",
         true,
         [](PLAYER& p)
         {
             last_line(p).h += 600;
             forget_hall_of_fame_totals();
         }},
        {"no scope held", false, [](PLAYER& p) { last_line(p).h += 600; }},
        {"his lines erased and others back in the same slots, the clock not told",
         true,
         [](PLAYER& p)
         {
             p.erase_statistics(LEAGUE_ID);
             add_career(p);
             last_line(p).h += 600;
         }},
    };
    for (const CASE& c : cases)
    {
        forget_hall_of_fame_totals();
        for (int32_t i = player.yearly_batting_records.count - 1; i >= 0; --i)
            delete static_cast<BASIC_BATTING_STATS*>(player.yearly_batting_records.items[i]);
        player.yearly_batting_records.clear();
        add_career(player);
        if (c.scope)
        {
            const HALL_OF_FAME_TOTALS_SCOPE scope;
            EXPECT_FALSE(league.meets_hall_of_fame_standards(&player)) << c.name;
            c.change(player);
            EXPECT_TRUE(league.meets_hall_of_fame_standards(&player)) << c.name;
        }
        else
        {
            EXPECT_FALSE(league.meets_hall_of_fame_standards(&player)) << c.name;
            c.change(player);
            EXPECT_TRUE(league.meets_hall_of_fame_standards(&player)) << c.name;
        }
        EXPECT_EQ(player.batting_stats.h, 3100) << c.name;
    }
}

// An unchanged career given again leaves the player's working totals and years as the
// walk leaves them (the pitching walk, of no lines, ends with no years).
TEST_F(HallOfFameTotalsScope, AKeptCareerLeavesTheWalksTotals)
{
    player.working_first_year = 1990;
    player.working_last_year = 1991;
    EXPECT_FALSE(league.meets_hall_of_fame_standards(&player));
    const BATTING_STATS walked = player.batting_stats;
    const int32_t first_year = player.working_first_year;
    const int32_t last_year = player.working_last_year;
    ASSERT_EQ(walked.h, 2500);
    const HALL_OF_FAME_TOTALS_SCOPE scope;
    for (int32_t ask = 0; ask < 2; ++ask)
    {
        player.batting_stats = BATTING_STATS{};
        player.working_first_year = 1990;
        player.working_last_year = 1991;
        EXPECT_FALSE(league.meets_hall_of_fame_standards(&player)) << ask;
        EXPECT_EQ(player.batting_stats.h, walked.h) << ask;
        EXPECT_EQ(player.batting_stats.ab, walked.ab) << ask;
        EXPECT_EQ(player.batting_stats.avg, walked.avg) << ask;
        EXPECT_EQ(player.working_first_year, first_year) << ask;
        EXPECT_EQ(player.working_last_year, last_year) << ask;
    }
}
// The earlier seasons' part of a career is kept across days, through the games' ends:
// after each way the program changes a career, the answer within a scope is the walk's
// own (the same totals and years as a walk without one).
TEST_F(HallOfFameTotalsScope, AKeptEarlierSeasonsPartFollowsEveryChange)
{
    auto* open = new LEAGUE();
    open->league_id = LEAGUE_ID;
    open->season_year = 2009; // 2000-2008 are earlier seasons, 2009 is being played
    db->world->leagues.add(open);
    const auto line_of = [](PLAYER& p, int32_t year) -> BASIC_BATTING_STATS&
    { return *static_cast<BASIC_BATTING_STATS*>(p.yearly_batting_records.items[year - 2000]); };
    struct CASE
    {
        const char* name;
        std::function<void(PLAYER&)> change;
    };
    const CASE cases[] = {
        {"this season's counts, the clock told",
         [&](PLAYER& p)
         {
             line_of(p, 2009).h += 600;
             season_line_clock().note_counts_added(p.id);
         }},
        {"this season's values, the kept careers forgotten",
         [&](PLAYER& p)
         {
             line_of(p, 2009).h += 600;
             forget_hall_of_fame_totals();
         }},
        {"an earlier season's line, the clock told",
         [&](PLAYER& p)
         {
             line_of(p, 2003).h += 600;
             season_line_clock().note_change(p.id);
         }},
        {"an earlier season's line put before this season's, the clock told",
         [&](PLAYER& p)
         {
             auto* current = &line_of(p, 2009);
             auto* line = new BASIC_BATTING_STATS(line_of(p, 2008));
             line->h = 600;
             p.yearly_batting_records.remove_at(9);
             p.yearly_batting_records.add(line);
             p.yearly_batting_records.add(current);
             season_line_clock().note_change(p.id);
         }},
        {"the next season opened, its line added",
         [&](PLAYER& p)
         {
             open->season_year = 2010;
             auto* line = new BASIC_BATTING_STATS(line_of(p, 2009));
             line->year = 2010;
             line->h = 600;
             p.yearly_batting_records.add(line);
             season_line_clock().note_change(p.id);
         }},
    };
    for (const CASE& c : cases)
    {
        open->season_year = 2009;
        for (int32_t i = player.yearly_batting_records.count - 1; i >= 0; --i)
            delete static_cast<BASIC_BATTING_STATS*>(player.yearly_batting_records.items[i]);
        player.yearly_batting_records.clear();
        add_career(player);
        season_line_clock().note_change(player.id);
        {
            const HALL_OF_FAME_TOTALS_SCOPE scope;
            EXPECT_FALSE(league.meets_hall_of_fame_standards(&player)) << c.name;
        }
        // A day's games end between the two days' questions.
        forget_hall_of_fame_totals();
        c.change(player);
        BATTING_STATS kept;
        int32_t first_year = 0;
        int32_t last_year = 0;
        {
            const HALL_OF_FAME_TOTALS_SCOPE scope;
            EXPECT_TRUE(league.meets_hall_of_fame_standards(&player)) << c.name;
            kept = player.batting_stats;
            first_year = player.working_first_year;
            last_year = player.working_last_year;
        }
        EXPECT_TRUE(league.meets_hall_of_fame_standards(&player)) << c.name;
        EXPECT_EQ(kept.h, 3100) << c.name;
        EXPECT_EQ(kept.h, player.batting_stats.h) << c.name;
        EXPECT_EQ(kept.ab, player.batting_stats.ab) << c.name;
        EXPECT_EQ(kept.avg, player.batting_stats.avg) << c.name;
        EXPECT_EQ(kept.year, player.batting_stats.year) << c.name;
        EXPECT_EQ(first_year, player.working_first_year) << c.name;
        EXPECT_EQ(last_year, player.working_last_year) << c.name;
    }
}

// Several players asked in turn within a scope: each one's career is kept apart and given
// again without a walk (an id no list could hold is walked every time), and a game's end
// forgets them all, so a season line changed without the clock is read again.
TEST_F(HallOfFameTotalsScope, EachCareerIsKeptApartUntilTheGamesEnd)
{
    PLAYER near_mark;
    near_mark.id = 900;
    add_career(near_mark);
    last_line(near_mark).h += 600;
    PLAYER far_id;
    far_id.id = 100000;
    add_career(far_id);
    struct ASKED
    {
        PLAYER* player;
        bool meets;
        int32_t hits;
    };
    const auto ask_all = [&](const ASKED (&asked)[3])
    {
        for (const ASKED& a : asked)
        {
            EXPECT_EQ(league.meets_hall_of_fame_standards(a.player), a.meets) << a.player->id;
            EXPECT_EQ(a.player->batting_stats.h, a.hits) << a.player->id;
        }
    };
    const HALL_OF_FAME_TOTALS_SCOPE scope;
    const uint64_t before = count_hall_of_fame_career_walks();
    const ASKED first[] = {{&player, false, 2500}, {&near_mark, true, 3100}, {&far_id, false, 2500}};
    ask_all(first);
    ask_all(first);
    ask_all(first);
    EXPECT_EQ(count_hall_of_fame_career_walks() - before, 3u + 2u);
    last_line(player).h += 600;
    forget_hall_of_fame_totals();
    const ASKED after_game[] = {{&player, true, 3100}, {&near_mark, true, 3100}, {&far_id, false, 2500}};
    ask_all(after_game);
    ask_all(after_game);
    EXPECT_EQ(count_hall_of_fame_career_walks() - before, 5u + 3u + 1u);
}

// Another man's lists let go (a retired man's at a save) take nothing kept of this one's:
// his career is given again without a walk.
TEST_F(HallOfFameTotalsScope, AnotherMansListsLetGoLeaveThisCareerKept)
{
    auto* open = new LEAGUE();
    open->league_id = LEAGUE_ID;
    open->season_year = 2009;
    db->world->leagues.add(open);
    const HALL_OF_FAME_TOTALS_SCOPE scope;
    EXPECT_FALSE(league.meets_hall_of_fame_standards(&player));
    const uint64_t walks = count_hall_of_fame_career_walks();
    const uint64_t earlier = count_hall_of_fame_earlier_lines_walked();
    PLAYER retired;
    retired.id = 40;
    add_career(retired);
    retired.free_stats_records();
    EXPECT_FALSE(league.meets_hall_of_fame_standards(&player));
    EXPECT_EQ(player.batting_stats.h, 2500);
    EXPECT_EQ(count_hall_of_fame_career_walks(), walks);
    EXPECT_EQ(count_hall_of_fame_earlier_lines_walked(), earlier);
}

// The earlier seasons' part outlives what game recording does to this season's lines
// (a record appended) and is carried on over a season that closes: only the lines not
// in it yet are walked, and the answer is the walk's own.
TEST_F(HallOfFameTotalsScope, TheEarlierSeasonsPartIsCarriedOnNotWalkedAgain)
{
    auto* open = new LEAGUE();
    open->league_id = LEAGUE_ID;
    open->season_year = 2009; // 2000-2008 are earlier seasons
    db->world->leagues.add(open);
    const auto ask = [&](bool meets, int32_t hits)
    {
        const HALL_OF_FAME_TOTALS_SCOPE scope;
        EXPECT_EQ(league.meets_hall_of_fame_standards(&player), meets);
        EXPECT_EQ(player.batting_stats.h, hits);
    };
    const uint64_t start = count_hall_of_fame_earlier_lines_walked();
    ask(false, 2500);
    EXPECT_EQ(count_hall_of_fame_earlier_lines_walked() - start, 9u);
    // A game's first line of another club this season, 600 hits on it.
    auto* line = new BASIC_BATTING_STATS(last_line(player));
    line->team_id = 3;
    line->h = 600;
    player.yearly_batting_records.add(line);
    season_line_clock().note_present_season_change(player.id);
    forget_hall_of_fame_totals();
    ask(true, 3100);
    EXPECT_EQ(count_hall_of_fame_earlier_lines_walked() - start, 9u);
    // The 2009 season closes: its two lines join the part.
    open->season_year = 2010;
    forget_hall_of_fame_totals();
    ask(true, 3100);
    EXPECT_EQ(count_hall_of_fame_earlier_lines_walked() - start, 9u + 2u);
    const BATTING_STATS kept = player.batting_stats;
    EXPECT_TRUE(league.meets_hall_of_fame_standards(&player));
    EXPECT_EQ(kept.ab, player.batting_stats.ab);
    EXPECT_EQ(kept.avg, player.batting_stats.avg);
}
// Whether he ever played in the league is walked for once within a scope while his lines
// stay where they were; each way a line of the league comes to him (or his lines go) is
// one the kept answer must not outlive.
TEST_F(HallOfFameTotalsScope, AKeptNeverPlayedFollowsHisLines)
{
    const auto of_the_league = [](PLAYER& p)
    {
        auto* line = new BASIC_BATTING_STATS(last_line(p));
        line->league_id = LEAGUE_ID;
        line->h = 3100;
        return line;
    };
    struct CASE
    {
        const char* name;
        std::function<void(PLAYER&)> change;
    };
    const CASE cases[] = {
        {"a game's first line of the league appended, the clock told",
         [&](PLAYER& p)
         {
             p.yearly_batting_records.add(of_the_league(p));
             season_line_clock().note_present_season_change(p.id);
         }},
        {"his first line put in another's slot, the clock told",
         [&](PLAYER& p)
         {
             auto* line = of_the_league(p);
             line->year = 2000;
             delete static_cast<BASIC_BATTING_STATS*>(p.yearly_batting_records.items[0]);
             p.yearly_batting_records.items[0] = line;
             season_line_clock().note_change(p.id);
         }},
        {"a pitching line of the league added, the clock not told",
         [&](PLAYER& p)
         {
             auto* line = new BASIC_PITCHING_STATS(
                 *static_cast<BASIC_PITCHING_STATS*>(p.yearly_pitching_records.items[0]));
             line->year = 2009;
             line->league_id = LEAGUE_ID;
             p.yearly_pitching_records.add(line);
         }},
    };
    for (const CASE& c : cases)
    {
        PLAYER elsewhere;
        elsewhere.id = 30;
        add_career(elsewhere);
        for (int32_t i = 0; i < elsewhere.yearly_batting_records.count; ++i)
            static_cast<BASIC_BATTING_STATS*>(elsewhere.yearly_batting_records.items[i])->league_id = LEAGUE_ID + 1;
        auto* pitching = new BASIC_PITCHING_STATS();
        pitching->year = 2008;
        pitching->league_id = LEAGUE_ID + 1;
        pitching->split_id = 1;
        pitching->w = 25;
        elsewhere.yearly_pitching_records.add(pitching);
        league.hof_wins = 20;
        const HALL_OF_FAME_TOTALS_SCOPE scope;
        const uint64_t before = count_hall_of_fame_played_walks();
        for (int32_t ask = 0; ask < 3; ++ask)
            EXPECT_FALSE(league.meets_hall_of_fame_standards(&elsewhere)) << c.name;
        EXPECT_EQ(count_hall_of_fame_played_walks() - before, 1u) << c.name;
        c.change(elsewhere);
        EXPECT_TRUE(league.meets_hall_of_fame_standards(&elsewhere)) << c.name;
        elsewhere.free_stats_records();
        EXPECT_FALSE(league.meets_hall_of_fame_standards(&elsewhere)) << c.name;
    }
}
} // namespace hall_of_fame_totals_scope_test
