// The computer manager's questions, the pitch location and count, and the condition
// modifiers, over the fixture league.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "model/players/basic_batting_stats.h"
#include "model/players/player_event.h"
#include "sim/engine/hit_location_vocabulary.h"
#include "tests/sim/engine/game_fixture.h"

namespace game_situation_test
{
using game_fixture::raw_draw;

// Puts a started game on top of the league fixture, so a test can set score, inning, bases and
// player state by hand and put one question to the game. PitchLocation and Condition derive from
// it and add nothing but a suite name.
class Situation : public game_fixture::GameFixture
{
  protected:
    std::unique_ptr<GAME> game;

    void SetUp() override
    {
        GameFixture::SetUp();
        game = start_game();
    }

    void TearDown() override
    {
        // The game goes first, because it works on the teams and the schedule entry that the base
        // fixture tears down next.
        game.reset();
        GameFixture::TearDown();
    }

    // Inning, the side's lead (the other side has 12 runs) and the runners on base.
    void set_situation(int32_t side, int32_t inning, int32_t lead, int32_t runners)
    {
        // Both the inning and the runs are narrowed to uint8_t. With 12 runs for the other side a
        // lead may go down to -12 before the sum wraps: the lowest used here, -10, gives 2 runs
        // against 12.
        scheduled->innings = static_cast<uint8_t>(inning);
        const int32_t other = 12;
        (side == 0 ? scheduled->runs0 : scheduled->runs1) = static_cast<uint8_t>(other + lead);
        (side == 0 ? scheduled->runs1 : scheduled->runs0) = static_cast<uint8_t>(other);
        // Bases fill from index 0 upward, so 2 runners stand on indices 0 and 1. They come from
        // the other side's hitters, which makes the side asked about the one in the field. The
        // remaining bases are cleared, so no runner is left over from an earlier case.
        for (int32_t base = 0; base < 3; base++)
            game->runner_on[base] = base < runners ? hitter(1 - side, base) : nullptr;
        game->outs = 0;
    }
};

// The table fits one rule: a positive lead counts if it is at most n, or at most runners + n - 1.
// With n = 3 a lead of 4 passes with two on (4 <= 4) and fails with one on (4 > 3). A tie or a
// deficit is no save, even with the bases full.
TEST_F(Situation, SaveSituations)
{
    struct CASE
    {
        int32_t lead;
        int32_t runners;
        int32_t n;
        bool save;
    };
    const CASE cases[] = {{5, 3, 3, true}, {6, 3, 3, false}, {3, 0, 3, true}, {4, 0, 3, false}, {4, 1, 3, false},
                          {4, 2, 3, true}, {0, 3, 3, false}, {-1, 0, 3, false}, {1, 0, 1, true}, {2, 1, 1, false},
                          {2, 2, 1, true}};
    for (const CASE& c : cases)
    {
        set_situation(1, 9, c.lead, c.runners);
        EXPECT_EQ(game->is_save_situation(1, c.n), c.save) << c.lead << " " << c.runners << " " << c.n;
    }
    // Side 0 leads by 2, so a bound of 2 holds and 1 does not. Side 1 is at -2, and being behind
    // must not pass as leading by at most 5.
    set_situation(0, 9, 2, 0);
    EXPECT_TRUE(game->is_leading_by_at_most(0, 2));
    EXPECT_FALSE(game->is_leading_by_at_most(0, 1));
    EXPECT_FALSE(game->is_leading_by_at_most(1, 5));
}

// Each value of the league setting brings its own rule, so the rows are grouped by it. Pairs of
// rows that differ in one input show which input decides, as 9 against 10 pitches left does for
// setting -1.
TEST_F(Situation, CloserSituationsByTheLeaguesUseOfClosers)
{
    struct CASE
    {
        int16_t use;
        int32_t side;
        bool home_flag;
        int32_t inning;
        int32_t lead;
        int32_t runners;
        int32_t pitches_left; // of the side's pitcher
        // The draws the rule is expected to take for this row. An empty list marks a case settled
        // without chance.
        std::vector<int32_t> draws;
        bool closer;
    };
    const CASE cases[] = {
        {2, 1, true, 8, 2, 0, 50, {}, true},   // the home side an inning early
        {2, 1, false, 8, 2, 0, 50, {}, false},
        {2, 0, true, 8, 2, 0, 50, {}, false},  // the flag helps only the home side
        {2, 0, false, 9, 0, 0, 50, {}, true},  // visitors tied
        {2, 1, false, 9, 0, 0, 50, {}, false},
        {2, 1, false, 9, 4, 0, 50, {}, false},
        {1, 0, false, 9, 2, 0, 50, {}, true},
        {1, 0, false, 9, 3, 0, 50, {raw_draw(1, 2)}, true},
        {1, 0, false, 9, 3, 0, 50, {raw_draw(2, 2)}, false},
        {1, 0, false, 9, 3, 1, 50, {}, false}, // lead 3 with a runner on
        {0, 0, false, 9, 1, 0, 50, {}, true},
        {0, 0, false, 9, 3, 0, 50, {raw_draw(1, 3)}, true},
        {0, 0, false, 9, 3, 0, 50, {raw_draw(2, 3)}, false},
        {-1, 0, false, 10, 2, 0, 50, {}, true},
        {-1, 0, false, 9, 2, 0, 50, {}, false},
        {-1, 0, false, 9, 1, 1, 9, {}, true},  // a tiring pitcher with the tying run on
        {-1, 0, false, 9, 1, 1, 10, {}, false},
        {-1, 0, false, 9, 1, 0, 5, {}, false},
        {-2, 0, false, 10, 1, 1, 50, {}, true},
        {-2, 0, false, 9, 1, 1, 50, {}, false},
        {-2, 0, false, 10, 1, 0, 50, {}, false},
        {3, 0, false, 9, 1, 0, 50, {}, false},
        // Before the eighth nobody is a closer's batter, and no rule draws for him.
        {1, 1, true, 7, 3, 0, 50, {}, false},
        {0, 1, true, 7, 1, 0, 50, {}, false},
        {-1, 1, true, 7, 1, 1, 5, {}, false},
    };
    for (const CASE& c : cases)
    {
        league->strategy_closers = c.use;
        set_situation(c.side, c.inning, c.lead, c.runners);
        PLAYER* pitcher = teams[c.side]->game_position_player[1];
        ASSERT_NE(pitcher, nullptr);
        pitcher->game.game_pitch_limit = 100;
        // The pitches left are turned into pitches thrown against a limit of 100: 9 left means 91
        // thrown.
        pitcher->game.game_pitches_thrown = static_cast<int16_t>(100 - c.pitches_left);
        script_random_draws(c.draws);
        EXPECT_EQ(game->is_closer_situation(c.side, c.home_flag), c.closer)
            << "use " << c.use << " side " << c.side << " inning " << c.inning << " lead " << c.lead;
        // No scripted draw may be left over, so a rule that reaches the right answer without
        // drawing still fails here. The generator is reset afterwards to keep one row's script out
        // of the next.
        EXPECT_EQ(count_scripted_random_draws(), 0) << "use " << c.use << " lead " << c.lead;
        reset_random_generator();
    }
}

// A pitcher is near his limit when the pitches he has left are at or below a threshold, and the
// threshold depends on his role, on n and on the inning. The reliever with 14 left passes in the
// sixth but not in the fifth, and with 15 left he does not pass even in the ninth.
TEST_F(Situation, PitcherNearHisLimit)
{
    PLAYER* reliever = pitcher(1, game_fixture::SETUP_MAN);
    reliever->game.game_pitch_limit = 40;
    reliever->game.in_starting_lineup = 0;
    reliever->game.game_pitches_thrown = 26; // 14 left: 5 x 1 + 9
    EXPECT_FALSE(game->is_pitcher_near_limit(reliever, 1, 5));
    EXPECT_TRUE(game->is_pitcher_near_limit(reliever, 1, 6));
    reliever->game.game_pitches_thrown = 25;
    EXPECT_FALSE(game->is_pitcher_near_limit(reliever, 1, 9));
    PLAYER* starter = pitcher(1, game_fixture::FIRST_STARTER);
    starter->game.in_starting_lineup = 1;
    starter->game.game_pitch_limit = 100;
    struct CASE
    {
        int32_t inning;
        // The seventh inning gives 5 x 2 + 9 = 19. The sixth is one step of 5 lower, at 14, and
        // from the eighth on it is one step higher, at 24, with no further rise by the twelfth.
        int32_t threshold; // with n = 2
    };
    for (const CASE& c : {CASE{6, 14}, CASE{7, 19}, CASE{8, 24}, CASE{12, 24}})
    {
        // Exactly the threshold is left here, which still counts as near. The second half throws
        // one pitch fewer: for 19, 81 thrown leaves 19 and passes, while 80 leaves 20 and fails.
        starter->game.game_pitches_thrown = static_cast<int16_t>(100 - c.threshold);
        EXPECT_TRUE(game->is_pitcher_near_limit(starter, 2, c.inning)) << c.inning;
        starter->game.game_pitches_thrown = static_cast<int16_t>(99 - c.threshold);
        EXPECT_FALSE(game->is_pitcher_near_limit(starter, 2, c.inning)) << c.inning;
    }
}

// Innings up to 3 use group 0, 4 to 6 group 1, 7 and 8 group 2, and 9 onward group 3. Score 0 is a
// tie, 1 to 4 are deficits of one to four or more, and 5 to 8 are leads of one to four or more. So
// the seventh inning at -10 lands in [2][4].
TEST_F(Situation, StrategyEntryByInningAndScore)
{
    struct CASE
    {
        int32_t inning;
        int32_t lead;
        int32_t group;
        int32_t score;
    };
    const CASE cases[] = {{1, 0, 0, 0},  {3, -1, 0, 1}, {4, -3, 1, 3}, {6, -4, 1, 4}, {7, -10, 2, 4},
                          {8, 1, 2, 5},  {9, 3, 3, 7},  {12, 4, 3, 8}, {10, 9, 3, 8}, {0, 0, 0, 0},
                          {4, 0, 1, 0},  {5, 2, 1, 6},  {6, -2, 1, 2}, {7, 0, 2, 0},  {9, -3, 3, 3},
                          {9, -5, 3, 4}, {200, 5, 3, 8}};
    for (const CASE& c : cases)
    {
        set_situation(0, c.inning, c.lead, 0);
        // Addresses are compared, not contents, so the answer must point into the side's own
        // table. An equal entry in another cell or a copy would fail.
        EXPECT_EQ(game->get_situation_strategy(0), &teams[0]->manager_strategies[c.group][c.score])
            << c.inning << " " << c.lead;
    }
}

TEST_F(Situation, BattersSides)
{
    game->batting_side = 0;
    game->fielding_side = 1;
    // Starting at spot 7 makes a look at three batters run past the end of the order: 7, 8, then
    // 0.
    game->lineup_spot[0] = 7;
    PLAYER* spot7 = game->get_lineup_player(0, 7);
    PLAYER* spot8 = game->get_lineup_player(0, 8);
    PLAYER* spot0 = game->get_lineup_player(0, 0);
    PLAYER* spot1 = game->get_lineup_player(0, 1);
    ASSERT_TRUE(spot7 && spot8 && spot0 && spot1);
    EXPECT_EQ(game->get_on_deck_batter(0), spot8);
    EXPECT_EQ(game->get_due_batter_side(), 1);
    spot7->bats = 3; // a switch hitter better from the left side
    spot7->values.offensive_value_vsl = 90;
    spot7->values.offensive_value_vsr = 100;
    EXPECT_EQ(game->get_due_batter_side(), 2);
    // Spot 7 now counts for side 2 and yet the three together still answer 1. Switching spot 0 as
    // well turns the answer, so one batter out of three does not carry it.
    EXPECT_EQ(game->get_next_batters_side(), 1);
    spot0->bats = 2;
    EXPECT_EQ(game->get_next_batters_side(), 2); // spots 7, 8 and 0
    spot1->bats = 2;
    spot0->bats = 1;
    EXPECT_EQ(game->get_next_batters_side(), 1); // spot 1 is not among them

    // Better than the next batter by 1.15 - 0.025 t, against the pitcher's hand.
    game->lineup_spot[0] = 0;
    game->current_batter = spot0;
    game->current_pitcher = pitcher(1, 0);
    game->current_pitcher->throws = 1;
    // Spot 0 must beat 1.15 times the next batter's 100 at t = 0, and 116 is just over 115. At t =
    // -1 the factor grows to 1.175 and the same 116 falls short.
    spot0->values.offensive_value_vsr = 116;
    spot1->values.offensive_value_vsr = 100;
    spot1->game.game_position = 4;
    EXPECT_TRUE(game->is_batter_better_than_next(0));  // 115 < 116
    EXPECT_FALSE(game->is_batter_better_than_next(-1)); // 118 < 116 fails
    // With the pitcher's hand changed, the value against left-handers is read, so the 116 set
    // above no longer helps spot 0.
    game->current_pitcher->throws = 2;
    spot0->values.offensive_value_vsl = 100;
    EXPECT_FALSE(game->is_batter_better_than_next(0));
}

TEST_F(Situation, SubstitutesAvailable)
{
    // Kind 0 asks for anyone on the bench, 1 for a reliever, 2 to 9 for a fielding position and 10
    // for a designated hitter. Kinds outside 0 to 10 get false.
    EXPECT_TRUE(game->is_substitute_available(0, 0));
    EXPECT_TRUE(game->is_substitute_available(0, 1));
    EXPECT_TRUE(game->is_substitute_available(0, 10));
    EXPECT_FALSE(game->is_substitute_available(0, 11));
    EXPECT_FALSE(game->is_substitute_available(0, -1));
    // The bench catcher only from the ninth inning on (or in an exhibition).
    PLAYER* bench_catcher = hitter(0, game_fixture::BENCH_CATCHER);
    // Ratings are indexed by position minus one, so [1] is the catcher's. Clearing it for this
    // stretch of the bench leaves the bench catcher as the one man among them who can answer kind
    // 2.
    for (int32_t i = game_fixture::BENCH_CATCHER; i <= game_fixture::BENCH_FIRST_BASE; i++)
        hitter(0, i)->game.game_fielding_rating[1] = 0;
    bench_catcher->game.game_fielding_rating[1] = 80;
    set_situation(0, 5, 0, 0);
    EXPECT_FALSE(game->is_substitute_available(0, 2));
    scheduled->game_type = GAME_TYPE_EXHIBITION;
    EXPECT_TRUE(game->is_substitute_available(0, 2));
    scheduled->game_type = GAME_TYPE_REGULAR_SEASON;
    set_situation(0, 9, 0, 0);
    EXPECT_TRUE(game->is_substitute_available(0, 2));
    // A tired catcher counts only late and close, and not when he is to be kept rested.
    bench_catcher->game.game_tired = 1;
    // A tired man is judged by his unscaled rating, so that is the one to set here. The lead is
    // still 0 in the ninth, within the limit of runners + 2 = 2.
    bench_catcher->game.game_fielding_rating_unscaled[1] = 80;
    EXPECT_TRUE(game->is_substitute_available(0, 2));
    set_situation(0, 9, 5, 0);
    EXPECT_FALSE(game->is_substitute_available(0, 2));
    // A lead of 2 with nobody on is close again (2 <= 2), so the false below can come only from
    // the flag that keeps him rested, not from the score.
    set_situation(0, 9, 2, 0);
    bench_catcher->strategy_no_pinch_if_rested = 1;
    EXPECT_FALSE(game->is_substitute_available(0, 2));
    // Nobody on the bench at all: no position can be filled.
    for (int32_t i = 0; i < teams[0]->player_list.count; i++)
    {
        PLAYER* player = static_cast<PLAYER*>(teams[0]->player_list.items[i]);
        if (player->position != POSITION_PITCHER)
            player->game.used_in_current_game = 1;
    }
    // With no position player left, kinds 0 and 10 both fail, although a designated hitter needs
    // no fielding rating. The pitchers were not touched.
    EXPECT_FALSE(game->is_substitute_available(0, 0));
    EXPECT_FALSE(game->is_substitute_available(0, 10));
}

class PitchLocation : public Situation
{
};

TEST_F(PitchLocation, PointsInsideTheirCells)
{
    PITCH pitch;
    pitch.column = 3;
    pitch.row = 3;
    // These draws are not scripted, so the loop checks ranges instead of exact points. The
    // returned edge flag widens the horizontal range from 5..18 to -19..43, while the vertical
    // range is 32..59 either way.
    for (int32_t n = 0; n < 500; n++)
    {
        const bool edge = pitch.set_location();
        EXPECT_GE(pitch.x, edge ? -19 : 5);
        EXPECT_LE(pitch.x, edge ? 43 : 18);
        EXPECT_GE(pitch.y, 32);
        EXPECT_LE(pitch.y, 59);
    }
    // The row-3 edge rule: the fifth rule's draw.
    script_random_draws({0, 0, raw_draw(2, 30), raw_draw(2, 30), raw_draw(2, 150), raw_draw(2, 150),
                         raw_draw(1, 20), raw_draw(2, 3)});
    // The script lists eight draws in the order set_location takes them. Adding, dropping or
    // reordering a draw in there changes the point or the count left over.
    EXPECT_TRUE(pitch.set_location());
    EXPECT_EQ(pitch.x, 5);
    EXPECT_EQ(pitch.y, 34);
    EXPECT_EQ(count_scripted_random_draws(), 0);
    // Outside the grid: -1.
    pitch.column = 7;
    pitch.row = -1;
    pitch.set_location();
    EXPECT_EQ(pitch.x, -1);
    EXPECT_EQ(pitch.y, -1);
}

TEST_F(PitchLocation, CellsByClassAndSituation)
{
    game->current_pitcher = pitcher(1, 0);
    game->current_pitch = new PITCH();
    game->current_pitcher->pitching_ratings_misc.ground_fly = 60;
    game->current_pitcher->pitching_ratings_misc.velocity = 10; // aim 95
    game->current_pitcher->game.game_pitch_limit = 100;
    // No pitches thrown yet, so the aim starts at its full 95.
    game->current_pitcher->game.game_pitches_thrown = 0;

    // A hit batsman's pitch is inside, on the batter's side.
    game->batter_bats_left = 1;
    game->pitch_result = PITCH_IN_PLAY;
    game->pa_outcome = PA_HIT_BY_PITCH;
    game->choose_pitch_location(0);
    EXPECT_EQ(game->current_pitch->column, 0);
    // The column is fixed for a hit batsman but the row is still drawn, hence a range instead of
    // one value.
    EXPECT_GE(game->current_pitch->row, 2);
    EXPECT_LE(game->current_pitch->row, 4);

    // An edge pitch high or low: the aim against a draw of 85.
    game->pitch_result = PITCH_BALL;
    game->pa_outcome = PA_WALK;
    script_random_draws({raw_draw(10, 100), raw_draw(85, 100), raw_draw(2, 3)});
    game->choose_pitch_location(1);
    // The draw of 85 is within the aim of 95, so the pitch goes where he wants it, low in row 2.
    // Below, the aim is 95 - 15 = 80, the same 85 misses it, and the pitch ends up in row 6.
    EXPECT_EQ(game->current_pitch->row, 2);
    EXPECT_EQ(game->current_pitch->column, 3);
    // 20 pitches past his limit he aims 15 points lower: up in the zone.
    game->current_pitcher->game.game_pitches_thrown = 120;
    script_random_draws({raw_draw(10, 100), raw_draw(85, 100), raw_draw(2, 3)});
    game->choose_pitch_location(1);
    EXPECT_EQ(game->current_pitch->row, 6);
    // A runner going clears the edge flag.
    game->runner_going[0] = 1;
    // The edge flag is otherwise a matter of chance, so a single pitch could show 0 by luck. Fifty
    // unscripted ones make that unlikely.
    for (int32_t n = 0; n < 50; n++)
    {
        game->choose_pitch_location(2);
        ASSERT_EQ(game->pitch_on_edge, 0);
    }
    // Cleared again, so the ball in play below is placed without a runner going.
    game->runner_going[0] = 0;

    // A ground ball hit off a pitch up high came off a low one.
    game->pitch_result = PITCH_IN_PLAY;
    game->pa_outcome = PA_GROUND_OUT;
    game->ball_type = BALL_TYPE_GROUND_BALL;
    game->ball_sector = 3;
    script_random_draws({raw_draw(90, 100), raw_draw(90, 100), raw_draw(60, 100)});
    game->choose_pitch_location(0);
    EXPECT_EQ(game->current_pitch->row, 1); // row 7 brought down
    EXPECT_EQ(game->current_pitch->column, 6);
}

TEST_F(PitchLocation, CountingFinishedPitches)
{
    game->current_batter = hitter(0, 0);
    game->current_pitcher = pitcher(1, 0);
    BASIC_BATTING_STATS line;
    // The batter points at a local object. The pointer is set back to nullptr before the test
    // ends, because the batter is still around in TearDown when the line is gone.
    game->current_batter->game_batting_line = &line;
    // Taken beforehand, because the pitcher need not start at zero in this slot. The check further
    // down looks at the growth of 5, not at a total.
    const uint16_t pitched_today = game->current_pitcher->fatigue_pitches[5];
    game->balls = 0;
    game->strikes = 0;
    const int32_t results[] = {PITCH_BALL, PITCH_CALLED_STRIKE, PITCH_FOUL, PITCH_FOUL, PITCH_SWINGING_STRIKE};
    // The first foul makes the second strike and the next one leaves the count at 2. The swinging
    // strike then brings it to 3.
    const int16_t strikes_after[] = {0, 1, 2, 2, 3};
    for (int32_t i = 0; i < 5; i++)
    {
        // A new pitch is needed each time, since counting moves the finished one into the game's
        // list and clears current_pitch.
        game->current_pitch = new PITCH();
        game->current_pitch->result = results[i];
        game->count_finished_pitch();
        EXPECT_EQ(game->strikes, strikes_after[i]) << i;
        EXPECT_EQ(game->current_pitch, nullptr);
    }
    EXPECT_EQ(game->balls, 1);
    EXPECT_EQ(game->pitches.count, 5);
    EXPECT_EQ(line.pitches_seen, 5);
    EXPECT_EQ(game->current_pitcher->game.game_pitches_thrown, 5);
    // Four of the five pitches are strikes thrown: the called one, both fouls and the swinging
    // one. The foul that left the count at 2 is among them, so this total can run ahead of the
    // count.
    EXPECT_EQ(game->current_pitcher->game.game_strikes_thrown, 4);
    EXPECT_EQ(game->current_pitcher->fatigue_pitches[5], pitched_today + 5);
    game->current_batter->game_batting_line = nullptr;
    // Nothing in flight: nothing counted.
    game->count_finished_pitch();
    EXPECT_EQ(game->pitches.count, 5);
    game->current_pitch = new PITCH();
    // Frees both the finished pitches and the one still in flight, which was never counted.
    game->free_pitches();
    EXPECT_EQ(game->pitches.count, 0);
    EXPECT_EQ(game->current_pitch, nullptr);
}

class Condition : public Situation
{
};

TEST_F(Condition, PitcherFarPastHisLimitKeepsRatingsOnTheScale)
{
    game->fielding_side = 1;
    // Stops the test here if no pitcher has been recorded, since items[0] is read next.
    ASSERT_GT(game->pitchers_used[1].count, 0);
    PLAYER* starter = static_cast<PLAYER*>(game->pitchers_used[1].items[0]);
    game->current_pitcher = starter;
    starter->pitching_ratings_misc.endurance = 30;
    starter->rust = 40;
    starter->game.game_pitch_limit = 100;
    for (int16_t pitches : {100, 106, 150, 200, 400})
        for (uint8_t rating : {1, 2, 50, 120, 200})
        {
            starter->game.game_pitches_thrown = pitches;
            // The ratings are written anew for each round because apply_pitcher_condition scales
            // them in place. Without that each round would start from the last one's result.
            game->pitcher_ratings.stuff = rating;
            game->pitcher_ratings.control = rating;
            game->pitcher_ratings.movement = rating;
            game->apply_pitcher_condition();
            for (uint8_t scaled : {game->pitcher_ratings.stuff, game->pitcher_ratings.control,
                                   game->pitcher_ratings.movement})
            {
                // Both bounds matter for an unsigned rating: a negative factor could wrap round to
                // a large value, which the upper bound catches, and the lower bound catches a
                // rating scaled to 0. A rating of 1 must stay exactly 1.
                EXPECT_GE(scaled, 1) << pitches << " " << int(rating);
                EXPECT_LE(scaled, rating) << pitches << " " << int(rating);
            }
        }
    // 160 pitches at a limit of 100 without rust: 1 - 55/50 goes below zero; the floor
    // holds at 0.3, then the short stamina of a starter (0.62) on stuff and movement.
    starter->rust = 0;
    starter->game.game_pitches_thrown = 160;
    game->pitcher_ratings.stuff = 200;
    game->pitcher_ratings.control = 200;
    game->pitcher_ratings.movement = 200;
    game->apply_pitcher_condition();
    // Control takes only the floor: 200 x 0.3 = 60. Stuff takes both factors, 60 x 0.62 = 37.2,
    // stored as 37. Movement takes only the stamina factor: 200 x 0.62 = 124.
    EXPECT_EQ(game->pitcher_ratings.control, 60);
    EXPECT_EQ(game->pitcher_ratings.stuff, 37);
    EXPECT_EQ(game->pitcher_ratings.movement, 124);
    EXPECT_EQ(game->get_pitcher_fatigue_grade(), 6);
}

TEST_F(Condition, BatterMatchupAndCondition)
{
    PLAYER* batter = hitter(0, 0);
    PLAYER* pitcher_now = pitcher(1, 0);
    game->current_batter = batter;
    game->current_pitcher = pitcher_now;
    batter->hidden_value_1 = 40;
    pitcher_now->hidden_value_1 = 45; // 85: divisible by 17 and 5, so 1.1
    batter->game.game_readiness = 100.0;
    batter->rust = 0;
    game->batter_ratings.strikeouts = 100;
    game->batter_ratings.power = 200;
    game->apply_batter_condition();
    EXPECT_EQ(game->batter_ratings.strikeouts, 110);
    EXPECT_EQ(game->batter_ratings.power, 220);
    // 230 x 1.1 reaches 250: the power rating stays.
    game->batter_ratings.power = 230;
    game->apply_batter_condition();
    // The product would be 253. The rating is left as it was, neither cut to a top value nor
    // wrapped.
    EXPECT_EQ(game->batter_ratings.power, 230);
    // A tired, rusty batter against the same pitcher.
    batter->game.game_readiness = 50.0;
    batter->rust = 10;
    // Set back to 100 because the two earlier calls scaled it in place. Starting from 100, the
    // result reads as the factor in percent.
    game->batter_ratings.strikeouts = 100;
    game->apply_batter_condition();
    EXPECT_EQ(game->batter_ratings.strikeouts, 80); // 1.1 - 0.2 - 0.1
}
// The batter's morale is kept from one plate appearance to the next by its inputs: after
// a neutral plate appearance (morale 50) each input in turn moves his morale into a band
// that changes the factor, and the next plate appearance must see it. A component out of
// its range is still clamped where it is stored.
TEST_F(Condition, BatterMoraleFollowsEveryInputBetweenPlateAppearances)
{
    PLAYER* batter = hitter(0, 0);
    game->current_batter = batter;
    game->current_pitcher = pitcher(1, 0);
    batter->hidden_value_1 = 40;
    game->current_pitcher->hidden_value_1 = 47; // 87: a matchup factor of 1
    batter->game.game_readiness = 100.0;
    batter->rust = 0;
    db->world->morale_system = 1;
    // Stands for one plate appearance: strikeouts start at 100, so the return value is the
    // batter's factor in percent, rounded. Morale 95 gives 104.75 and so 105.
    const auto strikeouts_now = [&]
    {
        game->batter_ratings.strikeouts = 100;
        game->apply_batter_condition();
        return int32_t{game->batter_ratings.strikeouts};
    };
    struct CASE
    {
        const char* input;
        // A pointer to member lets one loop set a different morale field for each row.
        int16_t PLAYER::*field; // nullptr: a dated event of 450 points
        int16_t value;
        int32_t strikeouts; // morale 95 gives 1.0475, 100 gives 1.05 and 20 gives 0.98
    };
    // Ten points move morale by one from the neutral 50: 450 gives 95 and -300 gives 20. The role
    // needs 4500 for the same effect. The last row's 3000 is held at 500, which gives 100.
    const CASE cases[] = {
        {"base", &PLAYER::morale, 450, 105},
        {"player performance", &PLAYER::morale_player_performance, 450, 105},
        {"team performance", &PLAYER::morale_team_performance, 450, 105},
        {"team transactions", &PLAYER::morale_team_transactions, 450, 105},
        {"role", &PLAYER::morale_player_role, 4500, 105},
        {"event", nullptr, 450, 105},
        {"unhappy", &PLAYER::morale_team_transactions, -300, 98},
        {"out of range", &PLAYER::morale_player_performance, 3000, 105},
    };
    for (const CASE& c : cases)
    {
        for (int16_t PLAYER::*field :
             {&PLAYER::morale, &PLAYER::morale_player_performance, &PLAYER::morale_team_performance,
              &PLAYER::morale_team_transactions, &PLAYER::morale_player_role})
            batter->*field = 0;
        ASSERT_EQ(batter->events.count, 0);
        // This call is more than a check: it leaves a morale of 50 kept from a plate appearance,
        // so the change that follows has something outdated to replace.
        EXPECT_EQ(strikeouts_now(), 100) << c.input;
        PLAYER_EVENT* event = nullptr;
        if (c.field != nullptr)
            batter->*c.field = c.value;
        else
        {
            event = new PLAYER_EVENT();
            event->value = c.value;
            batter->events.add(event);
        }
        EXPECT_EQ(strikeouts_now(), c.strikeouts) << c.input;
        if (event != nullptr)
        {
            // The test made the event and deletes it itself. It is taken off the batter's list
            // first, so the list does not keep a pointer to a deleted object.
            batter->events.clear();
            delete event;
            // Without the event he is content again.
            EXPECT_EQ(strikeouts_now(), 100) << c.input;
        }
    }
    // The field still holds the last row's input, and it was clamped from 3000 to 500 in the
    // player himself, not just in the sum.
    EXPECT_EQ(batter->morale_player_performance, 500);
}

// The roster walk is_substitute_available made on every call before it kept its sorted
// roster and the last one found ready; the kept answers must be the same in every state.
bool scan_roster_for_substitute(const GAME& game, int32_t side, int32_t kind)
{
    if (side < 0 || side >= GAME_SIDES || game.teams[side] == nullptr || kind < 0 || kind > 10)
        return false;
    const TEAM* team = game.teams[side];
    const PTRARRAY& roster = team->player_list;
    const auto pitcher = [](const PLAYER* p) { return p->position == POSITION_PITCHER; };
    // Relievers are judged apart from the bench: a pitcher must be rested, available and not in
    // staff role 1. Inning and score play no part.
    if (kind == 1)
    {
        for (int32_t i = 0; i < roster.count; i++)
        {
            const PLAYER* player = static_cast<const PLAYER*>(roster.items[i]);
            if (player != nullptr && pitcher(player) && !player->game.game_tired &&
                player->is_available_to_play(false) && team->get_pitching_staff_role(player->id) != 1)
                return true;
        }
        return false;
    }
    bool any_bench = false;
    for (int32_t i = 0; i < roster.count && !any_bench; i++)
    {
        const PLAYER* player = static_cast<const PLAYER*>(roster.items[i]);
        // Tiredness is not looked at here, so a bench of tired but available men still answers yes
        // for kind 0.
        any_bench = player != nullptr && !pitcher(player) && player->is_available_to_play(false);
    }
    if (kind == 0 || !any_bench)
        return any_bench;
    const int32_t inning = game.get_inning();
    if (kind == POSITION_CATCHER && inning < 9 && game.get_game_type() != GAME_TYPE_EXHIBITION)
        return false;
    const int32_t lead = game.get_lead(side);
    const int32_t margin = lead < 0 ? -lead : lead;
    // Close means the margin, ahead or behind, is at most the runners on base plus 2. Trailing by
    // 3 in the ninth with one on passes (3 <= 3), and with nobody on it fails.
    const bool late_and_close = inning >= 9 && margin <= game.count_runners_on_base() + 2;
    for (int32_t i = 0; i < roster.count; i++)
    {
        const PLAYER* player = static_cast<const PLAYER*>(roster.items[i]);
        if (player == nullptr || pitcher(player) || !player->is_available_to_play(false))
            continue;
        const bool dh = kind == POSITION_DESIGNATED_HITTER;
        // A rested man with a scaled rating above 0 is enough at any score. The dh test comes
        // first, so no fielding rating is read for kind 10, which has no position of its own.
        if (!player->game.game_tired && (dh || player->game.game_fielding_rating[kind - 1] > 0))
            return true;
        const bool can_play_there = dh || player->game.game_fielding_rating_unscaled[kind - 1] > 0;
        const bool kept_rested = player->game.game_tired && player->strategy_no_pinch_if_rested;
        // Late and close, the unscaled rating will do. That lets in a tired man unless he is to be
        // kept rested, and also a rested one whose scaled rating has dropped to 0.
        if (late_and_close && !kept_rested && can_play_there)
            return true;
    }
    return false;
}

TEST_F(Situation, KeptSubstitutesAnswerAsTheRosterWalkOverRandomGameStates)
{
    // A fixed seed makes every run take the same path, so a failing step number can be reached
    // again. The remainder is used instead of a standard distribution, whose results may differ
    // between libraries.
    std::mt19937 draw(51);
    const auto below = [&draw](int32_t n) { return static_cast<int32_t>(draw() % static_cast<uint32_t>(n)); };
    // Players off the roster, signed into it or traded for one of it as the game goes on.
    std::vector<PLAYER*> spares;
    for (int32_t i = 0; i < 6; i++)
    {
        PLAYER* player = new PLAYER();
        database->add_player(player);
        // The first three spares are pitchers, the others get positions 5, 6 and 7.
        player->position = static_cast<uint8_t>(i < 3 ? POSITION_PITCHER : 2 + i);
        spares.push_back(player);
    }
    int32_t seen[11][2] = {};
    for (int32_t step = 0; step < 4000; step++)
    {
        const int32_t side = below(2);
        TEAM* team = teams[side];
        PTRARRAY& roster = team->player_list;
        // Needs a roster that is not empty. The release in case 7 keeps to that by stopping at ten
        // players.
        PLAYER* player = static_cast<PLAYER*>(roster.items[below(roster.count)]);
        switch (below(12))
        {
        case 0:
            player->game.game_tired = static_cast<uint8_t>(below(2));
            break;
        case 1: // entered the game
            player->game.used_in_current_game = 1;
            break;
        case 2:
            player->injury_is_injured = static_cast<uint8_t>(below(2));
            player->injury_dtd_injury = static_cast<uint8_t>(below(2));
            break;
        case 3:
            player->dtd_injury_effect = static_cast<int16_t>(below(40));
            break;
        case 4: // ejected
            player->suspended = 1;
            break;
        case 5: // a reliever moved into the rotation, or a starter out of it
            // One time in three the rotation slot is emptied, otherwise the drawn player goes in,
            // whatever his position. That changes who counts as a reliever without touching the
            // roster.
            team->pitching_staff.rotation[below(6)] = below(3) == 0 ? 0 : player->id;
            break;
        case 6: // one of the roster traded for a spare: the same number of players
        {
            if (spares.empty())
                break;
            PLAYER* spare = spares[static_cast<size_t>(below(static_cast<int32_t>(spares.size())))];
            void** end = roster.items + roster.count;
            // A spare already on this roster is not traded in, so nobody stands there twice. The
            // new man takes the old one's slot, leaving the count as it was: a check of the count
            // alone would miss the change.
            if (std::find(roster.items, end, spare) == end)
            {
                void** slot = std::find(roster.items, roster.items + roster.count, player);
                spares.erase(std::find(spares.begin(), spares.end(), spare));
                spares.push_back(player);
                *slot = spare;
            }
            break;
        }
        case 7: // a spare signed, or the last player released
            if (below(2) == 0 && !spares.empty())
            {
                roster.add(spares.back());
                spares.pop_back();
            }
            else if (roster.count > 10)
            {
                spares.push_back(static_cast<PLAYER*>(roster.items[roster.count - 1]));
                // Only the count goes down, and the slot past the end keeps its old pointer. The
                // player goes to the spares and may later join either side.
                roster.count--;
            }
            break;
        case 8:
            // Covers innings 1 to 12, leads from -5 to 5 and 0 to 3 runners, so both sides of the
            // ninth-inning and close-score limits come up.
            set_situation(side, 1 + below(12), below(11) - 5, below(4));
            scheduled->game_type = below(4) == 0 ? GAME_TYPE_EXHIBITION : GAME_TYPE_REGULAR_SEASON;
            break;
        case 9:
            player->game.game_fielding_rating[below(9)] = static_cast<int16_t>(below(2) * 60);
            player->game.game_fielding_rating_unscaled[below(9)] = static_cast<int16_t>(below(2) * 60);
            player->strategy_no_pinch_if_rested = static_cast<uint8_t>(below(2));
            break;
        case 10: // a whole group worn out: the bullpen or the bench
        {
            const bool pitchers = below(2) == 0;
            for (int32_t i = 0; i < roster.count; i++)
            {
                PLAYER* each = static_cast<PLAYER*>(roster.items[i]);
                if ((each->position == POSITION_PITCHER) != pitchers)
                    continue;
                // Each man gets exactly one of three reasons to be out (used, injured or
                // suspended) and has the other two cleared. This is what makes a whole bench or
                // bullpen run dry often enough.
                const int32_t how = below(3);
                each->game.game_tired = static_cast<uint8_t>(below(2));
                each->game.used_in_current_game = static_cast<uint8_t>(how == 0 ? 1 : 0);
                each->injury_is_injured = static_cast<uint8_t>(how == 1 ? 1 : 0);
                each->suspended = static_cast<uint8_t>(how == 2 ? 1 : 0);
            }
            break;
        }
        default: // back in shape: rested, healthy, not yet used
            player->game.game_tired = 0;
            player->game.used_in_current_game = 0;
            player->injury_is_injured = 0;
            player->dtd_injury_effect = 0;
            player->suspended = 0;
            break;
        }
        // Every kind is asked after every change, so an answer kept from the step before is put to
        // the test at once. Kinds -1 and 11 lie just outside the range, and the guard below keeps
        // them out of the tally.
        for (int32_t kind = -1; kind <= 11; kind++)
        {
            const bool expected = scan_roster_for_substitute(*game, side, kind);
            ASSERT_EQ(game->is_substitute_available(side, kind), expected)
                << "step " << step << " kind " << kind;
            if (kind >= 0 && kind <= 10)
                seen[kind][expected ? 1 : 0]++;
        }
    }
    // Both answers came up often enough to tell the two apart.
    for (int32_t kind : {0, 1, 2, 6, 10})
    {
        // Agreement would prove little if one answer hardly ever came up. This requires more than
        // 200 of each over the 4000 steps.
        EXPECT_GT(seen[kind][0], 200) << kind;
        EXPECT_GT(seen[kind][1], 200) << kind;
    }
}
// A game played in one go compares the rosters with its sorted pools no more once it has
// found them kept: the players' readiness still counts pitch by pitch, and once the game
// no longer plays in one go a changed roster is seen again.
TEST_F(Situation, SettledSubstitutePoolsFollowTheGameAndLetGoAfterIt)
{
    std::mt19937 draw(77);
    const auto below = [&draw](int32_t n) { return static_cast<int32_t>(draw() % static_cast<uint32_t>(n)); };
    // Under this flag the game may stop comparing its pools with the rosters, so the loop below
    // changes only player state and the situation, never who is on a roster.
    game->plays_in_one_go = 1;
    for (int32_t step = 0; step < 1500; step++)
    {
        const int32_t side = below(2);
        PTRARRAY& roster = teams[side]->player_list;
        PLAYER* player = static_cast<PLAYER*>(roster.items[below(roster.count)]);
        switch (below(5))
        {
        case 0:
            player->game.game_tired = static_cast<uint8_t>(below(2));
            break;
        case 1:
            player->game.used_in_current_game = static_cast<uint8_t>(below(2));
            break;
        case 2:
            player->injury_is_injured = static_cast<uint8_t>(below(2));
            break;
        case 3:
            player->suspended = static_cast<uint8_t>(below(2));
            break;
        default:
            set_situation(side, 1 + below(12), below(11) - 5, below(4));
            break;
        }
        for (int32_t kind = 0; kind <= 10; kind++)
            ASSERT_EQ(game->is_substitute_available(side, kind), scan_roster_for_substitute(*game, side, kind))
                << "step " << step << " kind " << kind;
    }
    // After the game the roster loses every pitcher outside the rotation but one.
    game->plays_in_one_go = 0;
    for (TEAM* team : teams)
        for (int32_t i = 0; i < team->player_list.count; i++)
        {
            PLAYER* player = static_cast<PLAYER*>(team->player_list.items[i]);
            // Wipes what the random steps left on every player, so tiredness or earlier use cannot
            // decide the reliever question that follows.
            player->game = PLAYER_GAME_BLOCK{};
            player->injury_is_injured = 0;
            player->suspended = 0;
        }
    PTRARRAY& roster = teams[0]->player_list;
    // Must be true before the roster shrinks, and asking also gives the game a ready reliever to
    // hold on to, one that the removals below may take away.
    ASSERT_TRUE(game->is_substitute_available(0, 1));
    // Runs from the back, so removing an entry does not shift the ones still to be visited.
    for (int32_t i = roster.count - 1; i >= 0; i--)
    {
        const PLAYER* player = static_cast<const PLAYER*>(roster.items[i]);
        if (player->position == POSITION_PITCHER && player != game->current_pitcher &&
            teams[0]->get_pitching_staff_role(player->id) != TEAM_ROLE_ROTATION)
            roster.remove_at(i);
    }
    EXPECT_EQ(game->is_substitute_available(0, 1), scan_roster_for_substitute(*game, 0, 1));
    // Fixes the answer itself, since the comparison above would also pass if both sides wrongly
    // said true.
    EXPECT_FALSE(game->is_substitute_available(0, 1));
}

} // namespace game_situation_test
