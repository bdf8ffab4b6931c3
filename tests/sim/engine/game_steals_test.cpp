// Stolen bases with scripted draws: the gate, the jump, steals of second, third and home,
// the throw on a double steal, the catcher's bad throw and the strikeout throw-out.
#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

#include "model/players/player.h"
#include "tests/sim/engine/running_game_fixture.h"

namespace
{
using game_fixture::RunningGameFixture;
using DRAWS = std::vector<std::pair<int32_t, int32_t>>;
using STEAL = std::array<int32_t, 5>;

// Adds nothing to the fixture; it only gives the tests their suite name. Each TEST_F gets a fresh
// fixture, but the rows looped over inside one test share the same game, so whatever a row depends
// on must be set again for that row.
class Steals : public RunningGameFixture
{
};

// A player may have no batting line before his first entry of the game. Counting that as 0 lets a
// total taken before the call be compared with one taken after it, even if the line only comes
// into being during the call.
int16_t stolen_bases_of(const PLAYER* p)
{
    return p->game_batting_line != nullptr ? p->game_batting_line->sb : 0;
}

TEST_F(Steals, EveryPathOfTheRunningGame)
{
    struct CASE
    {
        const char* name;
        // The decision settles which draws a row must script. Rows with 6 that get past the gate
        // start with the jump, a draw out of 220, and then one out of 5; rows with 1 or 9 go
        // straight to the draw out of 7300, and those with 12 need a single draw out of 1000.
        int32_t decision, pitching;
        // Bit masks by base: bit 0 is first, bit 1 second, bit 2 third. So 0b011 puts runners on
        // first and second, and 0b110 on second and third.
        int32_t bases, going, stealing;
        int16_t outs;
        int32_t pitch_result;
        bool strikeout, manual;
        int32_t stealing_rating, arm, lead_speed, catcher_ability;
        // Each pair reads as the value drawn and the size of the draw. Neighbouring rows pin a
        // limit from both sides: with all ratings at 100, {535, 1000} steals second and {536,
        // 1000} is out.
        DRAWS draws;
        // True doesn't mean safe: a runner caught stealing also returns true. When there is no
        // jump, the computer's side gets false and the user's side true, though the bases are the
        // same.
        bool result;
        int32_t bases_after;
        int16_t outs_after;
        int32_t runs;
        // The first number is the base stolen, 1 for second, 2 for third and 3 for home, or 4 when
        // the runner is held. The second is 1 for an out, and the fourth is 1 in the row that ends
        // in a double play.
        std::vector<STEAL> steals; // the details of event 1021
        int32_t double_plays;
    } const cases[] = {
        {"a foul never steals", 6, 1, 0b001, 0b001, 0b001, 0, PITCH_FOUL, false, false, 100, 100, 100, 100, {},
         false, 0b001, 0, 0, {}, 0},
        {"after the third out nothing", 6, 1, 0b001, 0b001, 0b001, 3, PITCH_BALL, true, false, 100, 100, 100, 100,
         {}, false, 0b001, 3, 0, {}, 0},
        {"nobody going", 1, 1, 0b001, 0, 0, 0, PITCH_BALL, false, false, 100, 100, 100, 100, {}, false, 0b001, 0, 0,
         {}, 0},
        {"a straight steal from an empty base", 7, 1, 0b001, 0b001, 0b001, 0, PITCH_BALL, false, false, 100, 100, 100,
         100, {}, false, 0b001, 0, 0, {}, 0},
        {"no jump: the computer's side goes on", 6, 1, 0b001, 0b001, 0b001, 0, PITCH_BALL, false, false, 100, 100,
         100, 100, {{220, 220}}, false, 0b001, 0, 0, {{4, 0, 0, 0, 0}}, 0},
        {"no jump: the user's side stops", 6, 1, 0b001, 0b001, 0b001, 0, PITCH_BALL, false, true, 100, 100, 100, 100,
         {{220, 220}}, true, 0b001, 0, 0, {{4, 0, 0, 0, 0}}, 0},
        {"called off one time in five", 6, 1, 0b001, 0b001, 0b001, 0, PITCH_BALL, false, false, 100, 100, 100, 100,
         {{1, 220}, {1, 5}}, false, 0b001, 0, 0, {{4, 0, 0, 0, 0}}, 0},
        {"second stolen", 6, 1, 0b001, 0b001, 0b001, 0, PITCH_BALL, false, false, 100, 100, 100, 100,
         {{1, 220}, {2, 5}, {7300, 7300}, {535, 1000}}, true, 0b010, 0, 0, {{1, 0, 0, 0, 0}}, 0},
        {"caught stealing second", 6, 1, 0b001, 0b001, 0b001, 0, PITCH_BALL, false, false, 100, 100, 100, 100,
         {{1, 220}, {2, 5}, {7300, 7300}, {536, 1000}}, true, 0, 1, 0, {{1, 1, 0, 0, 0}}, 0},
        {"thrown out after the strikeout: a double play", 1, 1, 0b001, 0b001, 0b001, 1, PITCH_SWINGING_STRIKE, true,
         false, 100, 100, 100, 100, {{7300, 7300}, {1000, 1000}}, true, 0, 2, 0, {{1, 1, 0, 1, 0}}, 1},
        {"a pitch out holds second to 400: safe at 360", 1, 9, 0b001, 0b001, 0b001, 0, PITCH_BALL, false, false, 200,
         1, 100, 100, {{7300, 7300}, {360, 1000}}, true, 0b010, 0, 0, {{1, 0, 0, 0, 0}}, 0},
        {"a pitch out holds second to 400: out at 361", 1, 9, 0b001, 0b001, 0b001, 0, PITCH_BALL, false, false, 200,
         1, 100, 100, {{7300, 7300}, {361, 1000}}, true, 0, 1, 0, {{1, 1, 0, 0, 0}}, 0},
        {"an arm of 1 doubles the value", 1, 1, 0b001, 0b001, 0b001, 0, PITCH_BALL, false, false, 0, 1, 100, 100,
         {{7300, 7300}, {662, 1000}}, true, 0b010, 0, 0, {{1, 0, 0, 0, 0}}, 0},
        {"an arm of 2 does not", 1, 1, 0b001, 0b001, 0b001, 0, PITCH_BALL, false, false, 0, 2, 100, 100,
         {{7300, 7300}, {662, 1000}}, true, 0, 1, 0, {{1, 1, 0, 0, 0}}, 0},
        {"home stolen, the runner from second moves up", 12, 1, 0b110, 0b110, 0, 0, PITCH_BALL, false, false, 100,
         100, 100, 100, {{20, 1000}}, true, 0b100, 0, 1, {{3, 0, 0, 0, 0}}, 0},
        {"out at home, the runner from second moves up", 12, 1, 0b110, 0b110, 0, 0, PITCH_BALL, false, false, 100,
         100, 100, 100, {{21, 1000}}, true, 0b100, 1, 0, {{3, 1, 0, 0, 0}}, 0},
        {"double steal: the throw goes to third, both safe", 9, 1, 0b011, 0b011, 0b011, 0, PITCH_BALL, false, false,
         100, 100, 100, 100, {{7300, 7300}, {615, 1000}}, true, 0b110, 0, 0, {{2, 0, 0, 0, 0}}, 0},
        {"double steal with two out and a fast lead runner: the throw goes to second", 9, 1, 0b011, 0b011, 0b011, 2,
         PITCH_BALL, false, false, 100, 100, 150, 100, {{7300, 7300}, {1000, 1000}}, true, 0b010, 3, 0,
         {{1, 1, 0, 0, 0}}, 0},
        {"the catcher throws it away: two bases", 1, 1, 0b001, 0b001, 0b001, 0, PITCH_BALL, false, false, 100, 100,
         100, 0, {{1, 7300}, {1, 3}}, true, 0b100, 0, 0, {}, 0},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Events and pending runs are compared as absolute values below, so what the previous row
        // left behind has to go first.
        outlets.events.clear();
        game->pending_runs.clear();
        put_runners(c.bases);
        for (int32_t b = 0; b < 3; ++b)
        {
            game->runner_going[b] = (c.going >> b) & 1;
            game->runner_stealing[b] = (c.stealing >> b) & 1;
        }
        for (PLAYER* r : runners)
            r->running_ratings = RUNNING_RATINGS{100, static_cast<uint8_t>(c.stealing_rating), 100};
        // Must follow the loop, which replaces the whole ratings struct of every runner. In the
        // double steals runners[1] is the man on second, so this sets the speed of the lead runner
        // alone.
        runners[1]->running_ratings.speed = static_cast<uint8_t>(c.lead_speed);
        catcher->fielding_ratings.catcher_arm = static_cast<uint8_t>(c.arm);
        catcher->fielding_ratings.catcher_ability = static_cast<uint8_t>(c.catcher_ability);
        game->batting_decision = c.decision;
        game->pitching_decision = c.pitching;
        game->outs = c.outs;
        game->manual_batting[0] = c.manual ? 1 : 0;
        game->batter_bats_left = 0;
        pitch.result = c.pitch_result;
        pitch.pitch_type = 1;
        // This tally runs on from row to row, so only its growth during the call is checked.
        const int16_t double_plays = game->double_plays_turned[1];
        // Taken before the call, because a steal moves the runner off first. It is null in the
        // rows that start with 0b110.
        PLAYER* first = game->runner_on[0];
        const int16_t trailing_sb = first != nullptr ? stolen_bases_of(first) : 0;
        script(c.draws);

        EXPECT_EQ(game->try_stolen_bases(c.strikeout), c.result);
        // Nothing may be left over: a path that stops early and skips a scripted draw fails here
        // even if the bases come out right.
        EXPECT_EQ(count_scripted_random_draws(), 0);
        EXPECT_EQ(runner_mask(), c.bases_after);
        EXPECT_EQ(game->outs, c.outs_after);
        EXPECT_EQ(game->pending_runs.count, c.runs);
        EXPECT_EQ(outlets.of(GAME_EVENT_STEAL), c.steals);
        EXPECT_EQ(game->double_plays_turned[1] - double_plays, c.double_plays);
        // A held runner must also be remembered, and the going and stealing flags of all three
        // bases cleared. The empty check comes first because several rows expect no steal event.
        if (!c.steals.empty() && c.steals[0][0] == 4)
        {
            EXPECT_EQ(game->held_runner, first);
            for (int32_t b = 0; b < 3; ++b)
                EXPECT_FALSE(game->runner_going[b] || game->runner_stealing[b]);
        }
        // The trailing runner of a double steal that beat the throw to third is credited too;
        // the runner who reached on the catcher's bad throw gets his stolen base.
        if ((c.bases_after == 0b110 && c.bases == 0b011) || c.catcher_ability == 0)
        {
            // Both kinds of row that get here start with a man on first, so the pointer isn't
            // null.
            EXPECT_EQ(stolen_bases_of(first), trailing_sb + 1);
        }
        reset_random_generator();
    }
}

TEST_F(Steals, AttemptsOnTheLinesOfRunnerPitcherAndCatcher)
{
    // The second pass runs on the same game and players as the first, so the statistics carry over
    // and are checked as differences.
    for (const bool caught : {false, true})
    {
        SCOPED_TRACE(caught ? "caught" : "safe");
        put_runners(0b001);
        game->outs = 0;
        game->runner_going[0] = game->runner_stealing[0] = 1;
        game->batting_decision = 1;
        game->pitching_decision = 1;
        pitch.result = PITCH_BALL;
        PLAYER* runner = runners[0];
        // The catcher's fielding line is read without a null check, so the fixture has to supply
        // it; the runner's and pitcher's lines may still be missing here.
        const int16_t po = catcher->game_fielding_line->po;
        const int16_t a = catcher->game_fielding_line->a;
        const int16_t sba = catcher->game_fielding_line->sba;
        const int16_t rto = catcher->game_fielding_line->rto;
        const int16_t sb = stolen_bases_of(runner);
        const int16_t cs = runner->game_batting_line != nullptr ? runner->game_batting_line->cs : 0;
        const int32_t pitcher_sb = pitcher->game_pitching_line != nullptr ? pitcher->game_pitching_line->sb : 0;
        const int32_t pitcher_cs = pitcher->game_pitching_line != nullptr ? pitcher->game_pitching_line->cs : 0;
        // The last draw alone decides the play: 1 of 1000 is safe, 1000 of 1000 is out.
        script({{7300, 7300}, {caught ? 1000 : 1, 1000}});
        EXPECT_TRUE(game->try_stolen_bases(false));
        // ASSERT rather than EXPECT, since the checks below dereference both lines.
        ASSERT_NE(runner->game_batting_line, nullptr);
        ASSERT_NE(pitcher->game_pitching_line, nullptr);
        EXPECT_EQ(runner->game_batting_line->sb, sb + (caught ? 0 : 1));
        EXPECT_EQ(runner->game_batting_line->cs, cs + (caught ? 1 : 0));
        EXPECT_EQ(pitcher->game_pitching_line->sb, pitcher_sb + (caught ? 0 : 1));
        EXPECT_EQ(pitcher->game_pitching_line->cs, pitcher_cs + (caught ? 1 : 0));
        EXPECT_EQ(catcher->game_fielding_line->sba, sba + 1);
        EXPECT_EQ(catcher->game_fielding_line->rto, rto + (caught ? 1 : 0));
        // Thrown out: the catcher's assist, the covering second baseman's putout.
        EXPECT_EQ(catcher->game_fielding_line->a, a + (caught ? 1 : 0));
        EXPECT_EQ(catcher->game_fielding_line->po, po);
        EXPECT_EQ(game->second_fielder, 4);
        reset_random_generator();
    }
}

TEST_F(Steals, ShiftsAndTheBattersSideChooseTheCoveringFielder)
{
    struct CASE
    {
        int32_t positioning;
        uint8_t bats_left;
        // Fielders go by position number, 4 for the second baseman and 6 for the shortstop. Under
        // positioning 1 the batter's side decides: 4 for a right-hander, 6 for a left-hander.
        // Positionings 7 and 8 turn that round, giving 4 with a left-hander and 6 with a
        // right-hander.
        int32_t cover;
    } const cases[] = {{1, 0, 4}, {1, 1, 6}, {7, 1, 4}, {8, 0, 6}};
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "positioning " << c.positioning << " left " << int(c.bats_left));
        put_runners(0b001);
        game->outs = 0;
        game->runner_going[0] = game->runner_stealing[0] = 1;
        game->batting_decision = 1;
        game->infield_positioning = c.positioning;
        game->batter_bats_left = c.bats_left;
        pitch.result = PITCH_BALL;
        script({{7300, 7300}, {1000, 1000}});
        EXPECT_TRUE(game->try_stolen_bases(false));
        EXPECT_EQ(game->second_fielder, c.cover);
        reset_random_generator();
    }
}
} // namespace
