// Caught balls in the air: the catch, the triple play on a line drive, runners doubled off
// or back in time, and the statistics of the out.
#include <gtest/gtest.h>

#include "model/players/player.h"
#include "sim/engine/game.h"
#include "sim/engine/hit_location_vocabulary.h"
#include "sim/playbyplay/game_event_dispatch.h"
#include "tests/sim/engine/ball_play_fixture.h"

namespace
{
using game_fixture::BallPlayFixture;
using game_fixture::CLEAN;

// Drives caught balls through play_flyball or its parts, with the fielder, ball type and depth set
// by hand on the game after reset_play. The helpers read a fielder's own game line, so a test can
// compare credits before and after a play.
class CaughtBalls : public BallPlayFixture
{
  protected:
    // Every fielder and runner at known ratings: fielders 100, runners 0.
    void set_ratings()
    {
        // Positions run from 1 to 9 while the rating array starts at 0, so the shortstop (6) is
        // rated in slot 5. A position without a player is skipped.
        for (int32_t p = 1; p <= 9; ++p)
            if (PLAYER* player = game->get_fielding_player(p); player != nullptr)
                player->game.game_fielding_rating[p - 1] = 100;
        // The returned player is used unchecked, so runner_from must give one for 0, 1 and 2. The
        // tests call this before put_runners.
        for (int32_t b = 0; b < 3; ++b)
            runner_from(b)->running_ratings.baserunning = 0;
    }
    // Gives -1 for an empty position, which no real count can be. The difference of two such
    // readings is 0, so a check for one more triple play fails there instead of reading through a
    // null pointer.
    int16_t triple_plays_of(int32_t position) const
    {
        PLAYER* player = game->get_fielding_player(position);
        return player != nullptr ? player->game_fielding_line->tp : -1;
    }
    int16_t double_plays_of(int32_t position) const
    {
        PLAYER* player = game->get_fielding_player(position);
        return player != nullptr ? player->game_fielding_line->dp : -1;
    }
};

// The counts are compared as absolute numbers, which works because gtest builds a new fixture for
// each test and only one play is made here. Tests that loop over cases compare differences
// instead.
TEST_F(CaughtBalls, APlainCatchIsAnAtBatAndAFlyBall)
{
    reset_play();
    game->ball_type = BALL_TYPE_FLY_BALL;
    game->ball_depth = 3;
    game->fielder = 8;
    game->range_class = 1;
    game->play_flyball();
    EXPECT_EQ(kind_of(GAME_EVENT_AIR_OUT), 0);
    EXPECT_EQ(game->outs, 1);
    EXPECT_EQ(putouts(8), 1);
    EXPECT_EQ(batter->game_batting_line->pa, 1);
    EXPECT_EQ(batter->game_batting_line->ab, 1);
    EXPECT_EQ(batter->game_batting_line->sf, 0);
    EXPECT_EQ(pitcher->game_pitching_line->bf, 1);
    EXPECT_EQ(pitcher->game_pitching_line->ab, 1);
    EXPECT_EQ(pitcher->game_pitching_line->fb, 1);
    // ASSERT rather than EXPECT: the next lines read through the pointer, so the test has to stop
    // when no plate appearance was recorded.
    ASSERT_NE(batter->last_plate_appearance, nullptr);
    EXPECT_EQ(batter->last_plate_appearance->result, PA_AIR_OUT);
    EXPECT_EQ(batter->last_plate_appearance->sacrifice, 0);
}

// The plate appearance and the batter faced still count, but neither the batter's nor the
// pitcher's line gets an at bat.
TEST_F(CaughtBalls, ASacrificeFlyIsNoAtBat)
{
    reset_play();
    game->ball_type = BALL_TYPE_FLY_BALL;
    game->fielder = 9;
    game->sacrifice_fly = 1; // as the tag-up from third leaves it
    game->play_flyball();
    EXPECT_EQ(batter->game_batting_line->pa, 1);
    EXPECT_EQ(batter->game_batting_line->ab, 0);
    EXPECT_EQ(batter->game_batting_line->sf, 1);
    EXPECT_EQ(pitcher->game_pitching_line->ab, 0);
    EXPECT_EQ(pitcher->game_pitching_line->sf, 1);
    EXPECT_EQ(pitcher->game_pitching_line->bf, 1);
    EXPECT_EQ(batter->last_plate_appearance->sacrifice, 1);
    // The play uses the flag up, so the next caught ball does not count as a sacrifice too.
    EXPECT_EQ(game->sacrifice_fly, 0);
}

TEST_F(CaughtBalls, LineDriveTriplePlays)
{
    // In draws each pair is the answer wanted and the range it is drawn from, in the order the
    // play asks for them: {100, 200} is a 100 out of 200.
    struct CASE
    {
        const char* name;
        int32_t fielder;
        bool first_going, second_going;
        std::vector<std::pair<int32_t, int32_t>> draws;
        // Kind 3 means the catcher of the ball makes all three outs himself, kind 2 that it goes
        // on to the second baseman (4) and the first baseman (3). The first two cases differ only
        // in the last draw: 1 of 10 keeps the ball with the shortstop, 2 of 10 has him throw.
        int32_t kind, second, third;
    };
    // Every catch is first checked for an error: CLEAN finds none.
    const CASE cases[] = {
        {"unassisted", 6, true, true, {CLEAN, {2000, 2000}, {1, 10}}, 3, 6, 6},
        {"both running, thrown", 6, true, true, {CLEAN, {2000, 2000}, {2, 10}}, 2, 4, 3},
        // The runner on first strayed (draw at most 100 of baserunning + 200).
        {"strayed from first, to the third baseman",
         5,
         false,
         true,
         {CLEAN, {100, 200}, {1700, 10000}},
         2,
         4,
         3},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Brings the outs back to none, without which the second case would begin with three. It
        // does not clear the stat lines, so credits from earlier cases stay in them.
        reset_play();
        set_ratings();
        // Bit 0 is first base and bit 1 second, matching indexes 0 and 1 of runner_going.
        put_runners(0b011);
        game->runner_going[0] = c.first_going ? 1 : 0;
        game->runner_going[1] = c.second_going ? 1 : 0;
        game->ball_type = BALL_TYPE_LINE_DRIVE;
        game->ball_depth = 0;
        game->fielder = c.fielder;
        game->range_class = 0;
        // Ten slots let the position itself be the index; slot 0 stays unused.
        int16_t po[10] = {}, a[10] = {}, tp[10] = {};
        for (int32_t p = 1; p <= 9; ++p)
        {
            po[p] = putouts(p);
            a[p] = assists(p);
            tp[p] = triple_plays_of(p);
        }
        const int16_t side_count = game->triple_plays[1];
        const int16_t at_bats = batter->game_batting_line->ab;
        script(c.draws);
        game->play_flyball();
        // No scripted draw may be left over: a remainder would mean the play took a shorter path
        // than the case describes, even if the outs happened to agree.
        EXPECT_EQ(count_scripted_random_draws(), 0);
        EXPECT_EQ(kind_of(GAME_EVENT_TRIPLE_PLAY), c.kind);
        EXPECT_EQ(kind_of(GAME_EVENT_AIR_OUT), -1);
        EXPECT_EQ(game->outs, 3);
        EXPECT_EQ(runner_mask(), 0);
        EXPECT_EQ(game->second_fielder, c.second);
        EXPECT_EQ(game->third_fielder, c.third);
        EXPECT_EQ(game->triple_plays[1] - side_count, 1);
        int32_t total_putouts = 0;
        for (int32_t p = 1; p <= 9; ++p)
            total_putouts += putouts(p) - po[p];
        // Summed over all nine positions, so a putout credited to a fielder outside the play is
        // caught as well.
        EXPECT_EQ(total_putouts, 3);
        // Unassisted, one fielder holds three putouts and no assist. Thrown, the catch, second
        // base and first base give a putout each, the two who threw get an assist each, and all
        // three share the triple play.
        if (c.kind == 3)
        {
            EXPECT_EQ(putouts(c.fielder) - po[c.fielder], 3);
            EXPECT_EQ(assists(c.fielder) - a[c.fielder], 0);
            EXPECT_EQ(triple_plays_of(c.fielder) - tp[c.fielder], 1);
        }
        else
        {
            EXPECT_EQ(assists(c.fielder) - a[c.fielder], 1);
            EXPECT_EQ(assists(4) - a[4], 1);
            EXPECT_EQ(putouts(3) - po[3], 1);
            for (int32_t p : {c.fielder, 4, 3})
                EXPECT_EQ(triple_plays_of(p) - tp[p], 1);
        }
        EXPECT_EQ(batter->game_batting_line->ab - at_bats, 1);
    }
}

// The runner on first is not going, and 101 is one past the 100 that would make him stray, so the
// try ends after that single draw. The script has no CLEAN pair because try_air_triple_play is
// called directly, without the catch and its error check.
TEST_F(CaughtBalls, NoTriplePlayWhenARunnerHeldHisBase)
{
    reset_play();
    set_ratings();
    put_runners(0b011);
    game->runner_going[1] = 1;
    game->ball_type = BALL_TYPE_LINE_DRIVE;
    game->fielder = 6;
    script({{101, 200}});
    EXPECT_FALSE(game->try_air_triple_play());
    EXPECT_EQ(count_scripted_random_draws(), 0);
    game->outs = 1;
    EXPECT_FALSE(game->try_air_triple_play()); // only with nobody out
}

TEST_F(CaughtBalls, RunnersDoubledOffOrBackInTime)
{
    // The limits are tested from both sides. The shortstop's chance from second is 500 in 2000: a
    // draw of 500 doubles the runner off, 501 lets him back. For the left fielder the limit is 350
    // in 1000, with 350 an out and 351 not.
    struct CASE
    {
        const char* name;
        // The field bases is a mask of occupied bases, 0b100 being a runner on third, and outs is
        // the number before the catch. The sector matters for the shortstop: in sector 3 he steps
        // on second himself, in sector 1 the ball goes to the second baseman.
        int32_t bases, outs, fielder, ball_type, depth, sector;
        bool going;
        std::vector<std::pair<int32_t, int32_t>> draws;
        int32_t base_left; // 1..3, event 1015 a2
        // The catch always adds one out and a doubled-off runner a second, so one out before the
        // play becomes three. With back set to 1 only the catch counts and the mask in after still
        // holds the runner.
        int32_t thrown, back, base_fielder, after, outs_after;
    };
    // Every catch is first checked for an error: CLEAN finds none.
    // Fielders rate 100, runners 0: from second the shortstop's chance is 2 x 100 + 300.
    const CASE cases[] = {
        {"shortstop steps on second",
         0b010,
         0,
         6,
         BALL_TYPE_LINE_DRIVE,
         0,
         3,
         false,
         {CLEAN, {500, 2000}},
         2,
         0,
         0,
         6,
         0b000,
         2},
        {"shortstop throws to second",
         0b010,
         1,
         6,
         BALL_TYPE_LINE_DRIVE,
         0,
         1,
         false,
         {CLEAN, {500, 2000}},
         2,
         1,
         0,
         4,
         0b000,
         3},
        {"back to second in time",
         0b010,
         0,
         6,
         BALL_TYPE_LINE_DRIVE,
         0,
         1,
         false,
         {CLEAN, {501, 2000}, {1, 30}},
         2,
         1,
         1,
         4,
         0b010,
         1},
        // The third baseman: 2 x 100 + 200 from third.
        {"third baseman doubles off third",
         0b100,
         0,
         5,
         BALL_TYPE_LINE_DRIVE,
         0,
         1,
         false,
         {CLEAN, {400, 3000}},
         3,
         0,
         0,
         5,
         0b000,
         2},
        // The first baseman: 100 + 500 from first.
        {"pitcher to first",
         0b001,
         0,
         1,
         BALL_TYPE_LINE_DRIVE,
         0,
         3,
         false,
         {CLEAN, {300, 1000}},
         1,
         1,
         0,
         3,
         0b000,
         2},
        // Left fielder, runner on third going: 100 + 150 + 100 (depth 1) in 1000.
        {"left fielder throws home... to third",
         0b100,
         0,
         7,
         BALL_TYPE_FLY_BALL,
         1,
         3,
         true,
         {CLEAN, {350, 1000}, {2, 500}},
         3,
         1,
         0,
         5,
         0b000,
         2},
        {"runner going gets back",
         0b100,
         0,
         7,
         BALL_TYPE_FLY_BALL,
         1,
         3,
         true,
         {CLEAN, {351, 1000}},
         3,
         1,
         1,
         5,
         0b100,
         1},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.name);
        reset_play();
        set_ratings();
        put_runners(c.bases);
        // Only occupied bases get the going mark: with bases 0b100 and going true, just index 2 is
        // set.
        for (int32_t b = 0; b < 3; ++b)
            game->runner_going[b] = c.going && (c.bases & (1 << b)) != 0 ? 1 : 0;
        game->outs = static_cast<int16_t>(c.outs);
        game->fielder = c.fielder;
        game->ball_type = c.ball_type;
        game->ball_depth = c.depth;
        game->ball_sector = c.sector;
        game->range_class = 0;
        const int16_t dp_count = game->double_plays_turned[1];
        const int16_t fielder_dp = double_plays_of(c.fielder);
        const int16_t base_fielder_po = putouts(c.base_fielder);
        script(c.draws);
        game->play_flyball();
        EXPECT_EQ(count_scripted_random_draws(), 0);
        // The event is recorded for the attempt, also when the runner gets back; details[2] tells
        // the two outcomes apart. It must exist before its details are read, hence the ASSERT
        // below.
        const game_fixture::RECORDED_EVENT* event = find_event(GAME_EVENT_DOUBLE_PLAY);
        ASSERT_NE(event, nullptr);
        EXPECT_EQ(event->details[0], c.thrown);
        EXPECT_EQ(event->details[1], c.base_left);
        EXPECT_EQ(event->details[2], c.back);
        EXPECT_EQ(game->second_fielder, c.base_fielder);
        EXPECT_EQ(runner_mask(), c.after);
        EXPECT_EQ(game->outs, c.outs_after);
        if (c.back == 0)
        {
            EXPECT_EQ(game->double_plays_turned[1] - dp_count, 1);
            EXPECT_EQ(double_plays_of(c.fielder) - fielder_dp, 1);
            // A fielder who steps on the base himself has two putouts, the catch and the runner.
            // Otherwise the man at the base gets one, for taking the throw.
            EXPECT_EQ(putouts(c.base_fielder) - base_fielder_po, c.base_fielder == c.fielder ? 2 : 1);
        }
        else
        {
            // A runner who got back leaves the side's count unchanged although the event was
            // recorded.
            EXPECT_EQ(game->double_plays_turned[1], dp_count);
        }
    }
}

TEST_F(CaughtBalls, NoDoublePlayTries)
{
    struct CASE
    {
        const char* name;
        int32_t fielder, ball_type, depth;
    };
    // Without a line drive an infielder doubles nobody off; a pop-up or a deep fly to an
    // outfielder neither. Nothing is drawn.
    const CASE cases[] = {
        {"infield fly", 6, BALL_TYPE_FLY_BALL, 0},
        {"pop-up to center", 8, BALL_TYPE_POP_UP, 1},
        {"deep fly", 8, BALL_TYPE_FLY_BALL, 3},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.name);
        reset_play();
        put_runners(0b011);
        // Both runners are off their bases, so a refusal comes from the ball and the fielder and
        // not from runners who stayed put.
        game->runner_going[0] = game->runner_going[1] = 1;
        game->fielder = c.fielder;
        game->ball_type = c.ball_type;
        game->ball_depth = c.depth;
        game->outs = 1;
        EXPECT_FALSE(game->try_line_drive_double_play());
        EXPECT_EQ(find_event(GAME_EVENT_DOUBLE_PLAY), nullptr);
    }
}
} // namespace

// Every out reaches the pitcher's season record as his game line: the record holds the
// innings that his season's totals and ERA read.
TEST_F(CaughtBalls, OutsCountInTheSeasonRecordToo)
{
    // Four outs are one more than an inning, so both parts of the count are tested: ip becomes 1
    // and ipf, the outs beyond full innings, becomes 1.
    for (int32_t out = 0; out < 4; ++out)
    {
        // Each catch starts as a fresh play, while the pitcher's line and season record keep
        // adding up across the four rounds.
        reset_play();
        game->ball_type = BALL_TYPE_FLY_BALL;
        game->ball_depth = 3;
        game->fielder = 8;
        game->range_class = 1;
        game->play_flyball();
    }
    EXPECT_EQ(pitcher->game_pitching_line->ip, 1);
    EXPECT_EQ(pitcher->game_pitching_line->ipf, 1);
    ASSERT_NE(pitcher->game_pitching_record, nullptr);
    EXPECT_EQ(pitcher->game_pitching_record->ip, 1);
    EXPECT_EQ(pitcher->game_pitching_record->ipf, 1);
}
