// The milestones' bounds of a career's earlier seasons, kept from one game to the next:
// after each way the program changes a career, the kept part is what a fresh sum of
// the same lines gives.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "model/database/database.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/player.h"
#include "model/players/season_player_index.h"
#include "model/world/league.h"
#include "model/world/open_season_year.h"
#include "model/world/world.h"
#include "sim/playbyplay/past_career_bounds.h"
#include "tests/model/fixtures/database_test_paths.h"

namespace past_career_bounds_test
{
// Both the lines that the tests write and the open league carry this id, so the league part of
// may_count_toward_career sees one and the same league throughout.
constexpr int32_t LEAGUE_ID = 7;

// Ten seasons of 19 wins, 2000 to 2009.
void add_career(PLAYER& player)
{
    // The years go in ascending, one line each, so the line of a year sits at index year - 2000.
    // line_of relies on that, and sum_afresh stops at the first line that is not earlier than its
    // limit.
    for (int16_t year = 2000; year < 2010; ++year)
    {
        auto* line = new BASIC_PITCHING_STATS();
        line->year = year;
        line->league_id = LEAGUE_ID;
        line->split_id = 1;
        line->level_id = 1;
        line->w = 19;
        line->k = 150;
        line->g = 33;
        player.yearly_pitching_records.add(line);
    }
}

void clear_career(PLAYER& player)
{
    // The lines are deleted one by one before the list is emptied: once clear has run, their
    // pointers could no longer be reached from here, and add_career fills the same list again.
    for (int32_t i = player.yearly_pitching_records.count - 1; i >= 0; --i)
        delete static_cast<BASIC_PITCHING_STATS*>(player.yearly_pitching_records.items[i]);
    player.yearly_pitching_records.clear();
}

// The part as a walk of the lines now gives it.
PAST_CAREER_PART sum_afresh(const PLAYER& player, int32_t league_id, int32_t before_year)
{
    PAST_CAREER_PART part;
    const PTRARRAY& list = player.yearly_pitching_records;
    // part.lines is both the loop index and the result. With before_year 2009 the lines at indexes
    // 0 to 8 pass, the one at index 9 breaks the loop, and lines is left at 9.
    for (; part.lines < list.count; ++part.lines)
    {
        const auto* line = static_cast<const BASIC_PITCHING_STATS*>(list.items[part.lines]);
        if (line->year >= before_year)
            break;
        // A line that may not count adds nothing to the sums but is still covered: the loop header
        // raises lines for it all the same.
        if (may_count_toward_career(line, league_id))
            add_positive_counts(part.sums, *line);
    }
    return part;
}

// Puts a database of its own, with one league and one player, in place of the global db. The
// season index and the kept bounds live outside the fixture, so both are reset before and after
// each test, or one test's kept part could answer in the next.
class PastCareerBounds : public ::testing::Test
{
  protected:
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    DATABASE* saved = db;
    PLAYER player;
    LEAGUE* open = nullptr;

    void SetUp() override
    {
        db = new DATABASE("bounds.lg");
        db->world = new WORLD();
        open = new LEAGUE();
        open->league_id = LEAGUE_ID;
        open->season_year = 2009; // 2000-2008 are earlier seasons, 2009 is being played
        db->world->leagues.add(open);
        reset_season_player_index();
        forget_past_career_bounds();
        player.id = 12;
    }
    void TearDown() override
    {
        clear_career(player);
        forget_past_career_bounds();
        reset_season_player_index();
        // Deletes whatever db points to now, which need not be the object made in SetUp: the last
        // case of the first test replaces it.
        delete db;
        db = saved;
        database_test_paths::remove_database_test_paths();
    }
    BASIC_PITCHING_STATS& line_of(int32_t year)
    {
        // Holds only while the list is as add_career left it. After a line is put before 2009's,
        // index 9 is the second 2008 line.
        return *static_cast<BASIC_PITCHING_STATS*>(player.yearly_pitching_records.items[year - 2000]);
    }
};

TEST_F(PastCareerBounds, AKeptPartFollowsEveryChangeOfTheLinesItCovers)
{
    struct CASE
    {
        const char* name;
        // Runs against a freshly built career, after the part has been kept and before it is asked
        // for again.
        std::function<void()> change;
    };
    const CASE cases[] = {
        {"this season's counts, the clock told",
         [&]
         {
             // The 2009 line lies beyond the nine covered, so the fresh sum stays at 9 lines and
             // 171 wins.
             line_of(2009).w += 5;
             season_line_clock().note_counts_added(player.id);
         }},
        {"an earlier season's line, the clock told",
         [&]
         {
             // The covered 2003 line goes from 19 to 24 wins, so the sum must move from 171 to
             // 176.
             line_of(2003).w += 5;
             season_line_clock().note_change(player.id);
         }},
        {"an earlier season's line put before this season's, the clock told",
         [&]
         {
             // Taken before the list changes, as line_of finds lines by position. The new line
             // lands at index 9 and this season's at 10, which gives 10 covered lines and 171 + 25
             // = 196 wins.
             auto* current = &line_of(2009);
             auto* line = new BASIC_PITCHING_STATS(line_of(2008));
             line->w = 25;
             player.yearly_pitching_records.remove_at(9);
             player.yearly_pitching_records.add(line);
             player.yearly_pitching_records.add(current);
             season_line_clock().note_change(player.id);
         }},
        {"the next season opened", [&] { open->season_year = 2010; }},
        {"another game opened",
         [&]
         {
             // The clock is not told in this case: the changed line has to show through the change
             // of db alone.
             line_of(2003).w += 5;
             DATABASE* other = new DATABASE("other.lg");
             other->world = db->world;
             // The world is handed on and detached before the old database is deleted, because
             // open points to a league in it and is still read after the change.
             db->world = nullptr;
             delete db;
             db = other;
         }},
    };
    for (const CASE& c : cases)
    {
        // An earlier case may have left the year at 2010, which would make the first answer 10
        // lines instead of 9.
        open->season_year = 2009;
        clear_career(player);
        add_career(player);
        // The career was just rebuilt in the same player, so without this call the part kept in
        // the case before could be given back.
        season_line_clock().note_change(player.id);
        // Asked twice, the second from what was kept.
        for (int32_t ask = 0; ask < 2; ++ask)
        {
            const PAST_CAREER_PART first =
                get_past_pitching_part(player, LEAGUE_ID, get_first_open_season_year());
            EXPECT_EQ(first.lines, 9) << c.name;
            EXPECT_EQ(first.sums[PAST_PITCHING_WINS], 9 * 19) << c.name;
        }
        c.change();
        const PAST_CAREER_PART kept = get_past_pitching_part(player, LEAGUE_ID, get_first_open_season_year());
        // The limit is read after the change. When the season opened is 2010, all ten lines are
        // earlier ones: 10 lines and 190 wins.
        const PAST_CAREER_PART afresh = sum_afresh(player, LEAGUE_ID, open->season_year);
        EXPECT_EQ(kept.lines, afresh.lines) << c.name;
        for (int32_t count : {PAST_PITCHING_STRIKEOUTS, PAST_PITCHING_WINS, PAST_PITCHING_SAVES})
            EXPECT_EQ(kept.sums[count], afresh.sums[count]) << c.name << " " << count;
    }
}
TEST_F(PastCareerBounds, ASumPastThirtyTwoBitsStaysAtOrAboveTheFullSum)
{
    // The earlier seasons' strikeouts past what 32 bits hold: a kept sum that wrapped would
    // fall under the milestones' thresholds and hide the milestone.
    constexpr int32_t LINES = 131100;
    // 131,100 times 32,767 is 4,295,753,700, which is 786,405 more than UINT32_MAX. The product is
    // taken in 64 bits so that it does not overflow itself.
    constexpr int64_t FULL = int64_t{LINES} * 32767;
    static_assert(FULL > int64_t{UINT32_MAX});
    for (int32_t i = 0; i < LINES; ++i)
    {
        auto* line = new BASIC_PITCHING_STATS();
        line->year = 2000;
        line->league_id = LEAGUE_ID;
        line->split_id = 1;
        line->k = 32767;
        line->w = 1;
        player.yearly_pitching_records.add(line);
    }
    season_line_clock().note_change(player.id);
    const PAST_CAREER_PART part = get_past_pitching_part(player, LEAGUE_ID, get_first_open_season_year());
    EXPECT_EQ(part.lines, LINES);
    // A wrapped sum would be 786,404 and fail. The bound is the 32-bit ceiling and not FULL, so a
    // sum that stops at the ceiling passes too.
    EXPECT_GE(part.sums[PAST_PITCHING_STRIKEOUTS], int64_t{UINT32_MAX});
    // The wins stay far below the ceiling, so they have to be exact.
    EXPECT_EQ(part.sums[PAST_PITCHING_WINS], LINES);
}
} // namespace past_career_bounds_test
