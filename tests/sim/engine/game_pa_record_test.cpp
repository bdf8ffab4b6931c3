// The plate-appearance record and the statistics lines of a plate appearance.
#include <gtest/gtest.h>

#include "model/players/player.h"
#include "model/world/league.h"
#include "model/world/scheduled_game.h"
#include "sim/engine/game.h"
#include "tests/sim/engine/plate_appearance_fixture.h"

namespace
{
using game_fixture::PlateAppearanceFixture;

// Sets up a game by hand, calls one bookkeeping step of it directly, and reads back what reached
// the batter, pitcher, fielder, league and scheduled game. No pitch is thrown, so the result code
// passed in is the sole description of the play. The first two tests cover the batter's record and
// where it is listed, the rest the counting lines. Where a test loops over cases, the fixture's
// state carries over from one case to the next, so counts are compared as differences or against a
// running number.
class PlateAppearanceRecord : public PlateAppearanceFixture
{
};

TEST_F(PlateAppearanceRecord, RecordsTheSituationBeforeThePlay)
{
    scheduled->innings = 7;
    scheduled->runs0 = 2;
    scheduled->runs1 = 6;
    game->balls = 3;
    game->strikes = 1;
    game->outs = 2;
    // Index 0 is first base and index 2 third, so the record's three flags must read 1, 0, 1.
    game->runner_on[0] = hitter(0, game_fixture::BENCH_CATCHER);
    game->runner_on[2] = hitter(0, game_fixture::BENCH_OUTFIELDER);
    game->make_plate_appearance_record(PA_DOUBLE);
    const SHORT_BATTING_STATS* record = batter->last_plate_appearance;
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->game_id, scheduled->game_id);
    EXPECT_EQ(record->pitcher_id, pitcher->id);
    EXPECT_EQ(record->team_id, batter->team_id);
    EXPECT_EQ(record->balls, 3);
    EXPECT_EQ(record->strikes, 1);
    EXPECT_EQ(record->result, PA_DOUBLE);
    EXPECT_EQ(record->runner_on_first, 1);
    EXPECT_EQ(record->runner_on_second, 0);
    EXPECT_EQ(record->runner_on_third, 1);
    EXPECT_EQ(record->close_game, 0); // four runs apart
    EXPECT_EQ(record->inning, 7);
    EXPECT_EQ(record->outs, 2);

    // The lead shrinks from 6 - 2 = 4 runs to 5 - 2 = 3, which is enough to count as close: the
    // limit lies between the two.
    scheduled->runs1 = 5;
    game->make_plate_appearance_record(PA_SINGLE);
    EXPECT_EQ(batter->last_plate_appearance->close_game, 1);
    EXPECT_NE(batter->last_plate_appearance, record);
}

TEST_F(PlateAppearanceRecord, TheRecordsKeepItOnlyAboveDetailOne)
{
    struct CASE
    {
        int32_t detail;
        int32_t kept;
    } const cases[] = {{0, 0}, {1, 0}, {2, 1}, {3, 1}};
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.detail);
        // Both lists grow through the loop, so the check is on what this one call adds.
        const int32_t kept_before = batter->plate_appearance_records.count;
        const int32_t listed_before = batter->game_plate_appearances.count;
        game->league_game_logs = c.detail;
        game->make_plate_appearance_record(PA_AIR_OUT);
        EXPECT_EQ(batter->plate_appearance_records.count - kept_before, c.kept);
        EXPECT_EQ(batter->game_plate_appearances.count - listed_before, 1);
    }
}

TEST_F(PlateAppearanceRecord, HitsReachBatterPitcherLeagueAndLineScore)
{
    struct CASE
    {
        int32_t result;
        int32_t d, t, hr;
    } const cases[] = {{PA_SINGLE, 0, 0, 0}, {PA_DOUBLE, 1, 0, 0}, {PA_TRIPLE, 0, 1, 0}, {PA_HOME_RUN, 0, 0, 1}};
    // The league checks below depend on this type; a playoff game leaves those totals alone.
    scheduled->game_type = GAME_TYPE_REGULAR_SEASON;
    int32_t n = 0;
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.result);
        // These must be copies: the call updates the lines in place, and a reference would make
        // every difference 0.
        const BASIC_BATTING_STATS before_bat = *batter->game_batting_line;
        const BASIC_PITCHING_STATS before_pit = *pitcher->game_pitching_line;
        const BATTING_STATS before_league = league->position_batting_totals[0];
        game->record_hit_statistics(c.result);
        ++n;
        const BASIC_BATTING_STATS& bat = *batter->game_batting_line;
        EXPECT_EQ(bat.pa - before_bat.pa, 1);
        EXPECT_EQ(bat.ab - before_bat.ab, 1);
        EXPECT_EQ(bat.h - before_bat.h, 1);
        EXPECT_EQ(bat.d - before_bat.d, c.d);
        EXPECT_EQ(bat.t - before_bat.t, c.t);
        EXPECT_EQ(bat.hr - before_bat.hr, c.hr);
        const BASIC_PITCHING_STATS& pit = *pitcher->game_pitching_line;
        EXPECT_EQ(pit.bf - before_pit.bf, 1);
        EXPECT_EQ(pit.ab - before_pit.ab, 1);
        EXPECT_EQ(pit.ha - before_pit.ha, 1);
        EXPECT_EQ(pit.sa - before_pit.sa, c.result == PA_SINGLE ? 1 : 0);
        EXPECT_EQ(pit.da - before_pit.da, c.d);
        EXPECT_EQ(pit.ta - before_pit.ta, c.t);
        EXPECT_EQ(pit.hra - before_pit.hra, c.hr);
        EXPECT_EQ(league->position_batting_totals[0].h - before_league.h, 1);
        // Neither counter is reset between cases, so they run 1, 2, 3, 4 along with n.
        EXPECT_EQ(game->half_hits, n);
        EXPECT_EQ(scheduled->hits0, n);
    }
    const int32_t position = batter->game.game_position;
    // Slot 0 collects the hits whatever the position, so a position of 0 would only check that
    // same slot again.
    ASSERT_GT(position, 0);
    EXPECT_EQ(league->position_batting_totals[position].h, 4);
    EXPECT_EQ(league->league_pitching_totals.ha, 4);
}

TEST_F(PlateAppearanceRecord, OnlyRegularSeasonGamesReachTheLeagueTotals)
{
    scheduled->game_type = GAME_TYPE_PLAYOFF;
    game->record_hit_statistics(PA_HOME_RUN);
    EXPECT_EQ(league->position_batting_totals[0].h, 0);
    EXPECT_EQ(league->league_pitching_totals.ha, 0);
    // The batter's own game line still takes the home run.
    EXPECT_EQ(batter->game_batting_line->hr, 1);
}
TEST_F(PlateAppearanceRecord, ATriplePlayIsNoChance)
{
    PLAYER* shortstop = game->get_fielding_player(6);
    ASSERT_NE(shortstop, nullptr);
    ASSERT_NE(shortstop->game_fielding_line, nullptr);
    // Takes the fielding position, the same 6 that looked up the player above.
    game->credit_triple_play(6);
    EXPECT_EQ(shortstop->game_fielding_line->tp, 1);
    EXPECT_EQ(shortstop->game_fielding_line->tc, 0);
}
} // namespace
