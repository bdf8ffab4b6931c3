// The game's ball in play: fielder choice against the fielder rows, range classes,
// cover and relay, the defence's effect, and the landing point through the game.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "util/engine.h"
#include "sim/engine/fielder_table.h"
#include "sim/engine/hit_location_vocabulary.h"
#include "tests/sim/engine/game_fixture.h"

namespace game_ball_in_play_test
{
using game_fixture::raw_draw;

class BallInPlay : public game_fixture::GameFixture
{
  protected:
    std::unique_ptr<GAME> game;

    void SetUp() override
    {
        GameFixture::SetUp();
        game = start_game();
        game->batting_side = 0;
        game->fielding_side = 1;
        game->current_batter = hitter(0, game_fixture::CENTER_FIELD);
        game->infield_positioning = 1;
        game->outfield_positioning = 1;
    }

    void TearDown() override
    {
        game.reset();
        reset_engine_factors();
        GameFixture::TearDown();
    }

    PLAYER* fielder_at(int32_t position) { return teams[1]->game_position_player[position]; }
    void set_rating(int32_t position, int16_t rating) { fielder_at(position)->game.game_fielding_rating[position - 1] = rating; }

    // A ball in play as the defence sees it.
    void set_ball(int32_t outcome, int32_t type, int32_t code, int32_t fielder, int32_t range)
    {
        game->pa_outcome = outcome;
        game->ball_type = type;
        game->hit_location = code;
        game->ball_sector = hit_location_info[code].sector;
        game->ball_depth = hit_location_info[code].depth_class == DEPTH_CLASS_DEEP_OR_FENCE ? 3 : hit_location_info[code].depth_class;
        game->set_infield_lane_and_depth();
        game->fielder = fielder;
        game->range_class = range;
        game->ball_speed = 1;
        game->beaten_infielder = 0;
        game->wind_speed = 0;
        game->wind_play = 0;
    }
};

// Every fielder row's shares come out of choose_fielder in the right proportions: the
// observed rows over 100,000 seeded balls each, our own over 5,000.
TEST_F(BallInPlay, FielderSharesMatchTheRows)
{
    seed_random_generator(77);
    PLAYER* somebody = hitter(0, game_fixture::LEFT_FIELD);
    for (int32_t i = 0; i < FIELDER_ROW_COUNT; i++)
    {
        const FIELDER_ROW& row = fielder_rows[i];
        const int32_t shares = count_fielder_row_shares(row);
        const bool observed = row.bounds[shares - 1] != 100; // our own rows are drawn on 100
        const int32_t balls = observed ? 100000 : 5000;
        game->batter_bats_left = static_cast<uint8_t>(row.side);
        game->ball_type = row.ball_type;
        game->infield_positioning = (row.situation & FIELDER_SITUATION_INFIELD_IN) ? 2 : 1;
        const bool loaded = (row.situation & FIELDER_SITUATION_BASES_LOADED) != 0;
        for (PLAYER*& runner : game->runner_on)
            runner = loaded ? somebody : nullptr;
        int32_t counts[10] = {};
        for (int32_t n = 0; n < balls; n++)
        {
            game->hit_location = row.code;
            game->ball_sector = hit_location_info[row.code].sector;
            game->choose_fielder();
            ASSERT_GE(game->fielder, 1);
            ASSERT_LE(game->fielder, 9);
            counts[game->fielder]++;
        }
        const std::string what = std::string(row.side ? "left " : "right ") + std::to_string(row.ball_type) + " " +
                                 hit_location_info[row.code].text + " situation " + std::to_string(row.situation);
        int32_t previous = 0;
        const double range = row.bounds[shares - 1];
        for (int32_t k = 0; k < shares; k++)
        {
            const double p = (row.bounds[k] - previous) / range;
            previous = row.bounds[k];
            const double expected = p * balls;
            const double tolerance = 5.0 * std::sqrt(balls * p * (1.0 - p)) + 1.0;
            EXPECT_NEAR(counts[row.positions[k]], expected, tolerance) << what << " fielder " << int(row.positions[k]);
        }
    }
    for (PLAYER*& runner : game->runner_on)
        runner = nullptr;
}

TEST_F(BallInPlay, FielderChoiceEdges)
{
    // A right-side batter's fly to "7D": the centre fielder only on 688 of 688, and he
    // moves the ball out of left field.
    game->batter_bats_left = 0;
    game->ball_type = BALL_TYPE_FLY_BALL;
    game->hit_location = HL_7D;
    game->ball_sector = 1;
    script_random_draws({raw_draw(688, 688)});
    game->choose_fielder();
    EXPECT_EQ(game->fielder, 8);
    EXPECT_EQ(game->ball_sector, 2);
    game->ball_sector = 1;
    script_random_draws({raw_draw(686, 688)});
    game->choose_fielder();
    EXPECT_EQ(game->fielder, 7);
    EXPECT_EQ(game->ball_sector, 1);

    // The foul pop behind the plate is the catcher's.
    game->hit_location = HL_2F;
    game->choose_fielder();
    EXPECT_EQ(game->fielder, 2);

    // A shifted infield takes its codes before the rows; the pass clears the throw
    // receivers of the last play.
    game->second_fielder = 4;
    game->third_fielder = 3;
    game->infield_positioning = 8;
    game->ball_type = BALL_TYPE_GROUND_BALL;
    game->hit_location = HL_56;
    game->choose_fielder();
    EXPECT_EQ(game->fielder, 5);
    EXPECT_EQ(game->second_fielder, 0);
    EXPECT_EQ(game->third_fielder, 0);

    // No row and no zone: reported, and the game goes on without a fielder.
    game->infield_positioning = 1;
    game->hit_location = HL_W_C;
    game->choose_fielder();
    EXPECT_EQ(game->fielder, 0);
    ASSERT_EQ(hooks.errors.size(), 1u);
    EXPECT_EQ(hooks.errors[0], "NO BALL PERSON :(");
}

TEST_F(BallInPlay, RangeClasses)
{
    struct CASE
    {
        int32_t positioning;
        int32_t type;
        int32_t fielder;
        int32_t code;
        int32_t range;
    };
    const CASE cases[] = {
        {1, BALL_TYPE_GROUND_BALL, 6, HL_6, 0},   {1, BALL_TYPE_LINE_DRIVE, 6, HL_6, 1},
        {1, BALL_TYPE_LINE_DRIVE, 6, HL_56D, 4},  {1, BALL_TYPE_POP_UP, 9, HL_9LD, 0},
        {1, BALL_TYPE_FLY_BALL, 8, HL_89D, 3},    {1, BALL_TYPE_GROUND_BALL, 2, HL_23, 3},
        {7, BALL_TYPE_GROUND_BALL, 6, HL_5D, 0},  {7, BALL_TYPE_GROUND_BALL, 3, HL_34, 4},
        {8, BALL_TYPE_GROUND_BALL, 4, HL_6, 4},   {8, BALL_TYPE_POP_UP, 3, HL_3F, 0},
        {7, BALL_TYPE_POP_UP, 5, HL_5, 0},        {8, BALL_TYPE_FLY_BALL, 3, HL_3, 0},
    };
    for (const CASE& c : cases)
    {
        game->infield_positioning = c.positioning;
        game->ball_type = c.type;
        game->fielder = c.fielder;
        game->hit_location = c.code;
        game->classify_fielder_range();
        EXPECT_EQ(game->range_class, c.range) << c.positioning << " " << c.type << " " << c.code;
    }
}

TEST_F(BallInPlay, BallSpeed)
{
    set_ball(PA_GROUND_OUT, BALL_TYPE_GROUND_BALL, HL_5S, 5, 1);
    game->classify_ball_in_play();
    EXPECT_EQ(game->ball_speed, 0);
    set_ball(PA_GROUND_OUT, BALL_TYPE_GROUND_BALL, HL_34D, 4, 1); // back of the dirt
    game->classify_ball_in_play();
    EXPECT_EQ(game->ball_speed, 2);
    set_ball(PA_AIR_OUT, BALL_TYPE_POP_UP, HL_4, 4, 0);
    game->classify_ball_in_play();
    EXPECT_EQ(game->ball_speed, 0);
    game->ball_depth = 3;
    game->classify_ball_in_play();
    EXPECT_EQ(game->ball_speed, 1);
    set_ball(PA_SINGLE, BALL_TYPE_LINE_DRIVE, HL_7S, 7, 1);
    script_random_draws({raw_draw(1, 3)});
    game->classify_ball_in_play();
    EXPECT_EQ(game->ball_speed, 1);
    script_random_draws({raw_draw(2, 3)});
    game->classify_ball_in_play();
    EXPECT_EQ(game->ball_speed, 2);
}

TEST_F(BallInPlay, CoverAndRelay)
{
    // A ground-ball single through the left side goes to the left fielder.
    set_ball(PA_SINGLE, BALL_TYPE_GROUND_BALL, HL_56D, 6, 4);
    game->ball_stays_infield = 0;
    game->assign_cover_and_relay();
    EXPECT_EQ(game->beaten_infielder, 6);
    EXPECT_EQ(game->retrieving_outfielder, 7);
    EXPECT_EQ(game->backup_fielder, -1);
    // An infield single stays with the infielder.
    game->ball_stays_infield = 1;
    game->assign_cover_and_relay();
    EXPECT_EQ(game->beaten_infielder, 0);
    EXPECT_EQ(game->retrieving_outfielder, 0);
    // A fly in the right-centre gap: the other of centre and right fielder backs up on
    // a draw of 1 in 3.
    set_ball(PA_AIR_OUT, BALL_TYPE_FLY_BALL, HL_89D, 9, 3);
    script_random_draws({raw_draw(1, 3)});
    game->assign_cover_and_relay();
    EXPECT_EQ(game->retrieving_outfielder, 9);
    EXPECT_EQ(game->backup_fielder, 8);
}

TEST_F(BallInPlay, FieldersDrawnIn)
{
    struct CASE
    {
        int32_t infield;
        int32_t outfield;
        const char* drawn_in; // positions 1..9
    };
    const CASE cases[] = {{1, 1, "100000000"}, {2, 1, "101111000"}, {3, 1, "101010000"}, {4, 1, "100010000"},
                          {5, 1, "101000000"}, {6, 1, "100000000"}, {1, 2, "100000001"}, {1, 3, "100000000"}};
    for (const CASE& c : cases)
    {
        game->infield_positioning = c.infield;
        game->outfield_positioning = c.outfield;
        for (int32_t position = 1; position <= 9; position++)
            EXPECT_EQ(game->is_fielder_drawn_in(position), c.drawn_in[position - 1] == '1')
                << c.infield << " " << c.outfield << " " << position;
    }
}

TEST_F(BallInPlay, WindAgainstAndWithTheBall)
{
    game->wind_speed = 10;
    const char* in[7] = {"00011000", "00001000", "00001100", "00000100", "00000110", "00000010", "00000011"};
    const char* out[7] = {"10000001", "10000000", "11000000", "01000000", "01100000", "00100000", "00110000"};
    for (int32_t sector = 0; sector < 7; sector++)
        for (int32_t direction = 0; direction < 8; direction++)
        {
            game->ball_sector = sector;
            game->wind_direction = direction;
            EXPECT_EQ(game->is_wind_blowing_in(), in[sector][direction] == '1') << sector << " " << direction;
            EXPECT_EQ(game->is_wind_blowing_out(), out[sector][direction] == '1') << sector << " " << direction;
        }
    game->wind_speed = 0;
    game->ball_sector = 0;
    game->wind_direction = 0;
    EXPECT_FALSE(game->is_wind_blowing_out());
}

// With the defence's factor at 200 the draw's range is 1: every threshold of at least 2
// converts, a threshold of 1 never does.
TEST_F(BallInPlay, DefenseAtFullInfluence)
{
    get_engine_factors().GAME_DEFENSE_INFLUENCE = 200;
    struct CASE
    {
        int16_t rating;
        int32_t range;
        int32_t outcome; // (200 - R) / 10 at class 0, round(1.25 (200 - R)) at class 3
    };
    for (const CASE& c : {CASE{0, 0, PA_SINGLE}, CASE{198, 3, PA_SINGLE}, CASE{199, 3, PA_GROUND_OUT},
                          CASE{120, 2, PA_GROUND_OUT}}) // a sure-handed fielder near the ball
    {
        set_rating(6, c.rating);
        set_ball(PA_GROUND_OUT, BALL_TYPE_GROUND_BALL, HL_6, 6, c.range);
        EXPECT_EQ(game->apply_defense(), c.outcome != PA_GROUND_OUT) << c.rating;
        EXPECT_EQ(game->pa_outcome, c.outcome) << c.rating;
        EXPECT_EQ(game->drawn_pa_outcome, PA_GROUND_OUT);
    }

    // A hit right at a good fielder is taken away: 5 R out of round(1.2 x 1).
    set_rating(6, 120);
    set_ball(PA_SINGLE, BALL_TYPE_GROUND_BALL, HL_6, 6, 0);
    EXPECT_TRUE(game->apply_defense());
    EXPECT_EQ(game->pa_outcome, PA_GROUND_OUT);
    // A poor fielder far from the ball never takes one away.
    set_rating(6, 99);
    set_ball(PA_SINGLE, BALL_TYPE_GROUND_BALL, HL_6D, 6, 3);
    EXPECT_FALSE(game->apply_defense());
    EXPECT_EQ(game->pa_outcome, PA_SINGLE);
    // Nor does one beyond range class 4.
    set_rating(6, 200);
    set_ball(PA_SINGLE, BALL_TYPE_GROUND_BALL, HL_6D, 6, 5);
    EXPECT_FALSE(game->apply_defense());
    EXPECT_EQ(count_scripted_random_draws(), 0);
    EXPECT_TRUE(hooks.errors.empty());
}

TEST_F(BallInPlay, DefenseScaleAtNormalInfluence)
{
    // 1000 at the normal factor: an out at range class 4 by a fielder rated 0 becomes a
    // hit below 2.5 x 200 = 500.
    set_rating(7, 0);
    set_ball(PA_AIR_OUT, BALL_TYPE_FLY_BALL, HL_7LS, 7, 4);
    script_random_draws({raw_draw(499, 1000)});
    EXPECT_TRUE(game->apply_defense());
    EXPECT_EQ(game->pa_outcome, PA_SINGLE);
    set_ball(PA_AIR_OUT, BALL_TYPE_FLY_BALL, HL_7LS, 7, 4);
    script_random_draws({raw_draw(500, 1000)});
    EXPECT_FALSE(game->apply_defense());
    EXPECT_EQ(game->pa_outcome, PA_AIR_OUT);
    EXPECT_EQ(count_scripted_random_draws(), 0);
}

TEST_F(BallInPlay, DeepFlyTurnedIntoAHitGrows)
{
    get_engine_factors().GAME_DEFENSE_INFLUENCE = 200;
    set_rating(7, 0);
    game->current_batter->running_ratings.speed = 120;
    // A fast batter: a home run on 1 of 2000, else a triple below his speed of 1500.
    struct CASE
    {
        std::vector<int32_t> draws;
        int32_t outcome;
    };
    const CASE cases[] = {{{raw_draw(1, 1), raw_draw(1, 2000)}, PA_HOME_RUN},
                          {{raw_draw(1, 1), raw_draw(2, 2000), raw_draw(119, 1500)}, PA_TRIPLE},
                          {{raw_draw(1, 1), raw_draw(2, 2000), raw_draw(120, 1500)}, PA_DOUBLE}};
    for (const CASE& c : cases)
    {
        set_ball(PA_AIR_OUT, BALL_TYPE_FLY_BALL, HL_7LD, 7, 3);
        script_random_draws(c.draws);
        game->apply_defense();
        EXPECT_EQ(game->pa_outcome, c.outcome);
    }
    EXPECT_EQ(count_scripted_random_draws(), 0);
}

TEST_F(BallInPlay, PositioningDecidesBalls)
{
    // A fly over a right fielder who plays shallow: a double.
    game->outfield_positioning = 2;
    set_rating(9, 150);
    set_ball(PA_AIR_OUT, BALL_TYPE_FLY_BALL, HL_9D, 9, 2);
    EXPECT_TRUE(game->apply_defense());
    EXPECT_EQ(game->pa_outcome, PA_DOUBLE);
    EXPECT_EQ(game->range_class, 4);
    // Guarding the lines leaves the hole between third and short.
    game->outfield_positioning = 1;
    game->infield_positioning = 6;
    set_rating(5, 150);
    set_ball(PA_GROUND_OUT, BALL_TYPE_GROUND_BALL, HL_56, 5, 2);
    EXPECT_TRUE(game->apply_defense());
    EXPECT_EQ(game->pa_outcome, PA_SINGLE);
    EXPECT_EQ(game->range_class, 4);
}

TEST_F(BallInPlay, HomeRunsAtTheWall)
{
    get_engine_factors().GAME_DEFENSE_INFLUENCE = 200;
    set_rating(8, 200); // (200 - 50) / 20 = 7: robbed on every draw where the wall allows
    park->wall_heights[3] = 8;
    set_ball(PA_HOME_RUN, BALL_TYPE_FLY_BALL, HL_8LXD, 8, 4);
    EXPECT_TRUE(game->apply_defense());
    EXPECT_EQ(game->pa_outcome, PA_AIR_OUT);
    // A 9-foot wall can never be climbed.
    park->wall_heights[3] = 9;
    for (int32_t n = 0; n < 200; n++)
    {
        set_ball(PA_HOME_RUN, BALL_TYPE_FLY_BALL, HL_8LXD, 8, 4);
        EXPECT_FALSE(game->apply_defense());
        ASSERT_EQ(game->pa_outcome, PA_HOME_RUN);
    }
    // The wind blowing in from centre holds a ball in the park below wind speed - 2 of 50.
    set_ball(PA_HOME_RUN, BALL_TYPE_FLY_BALL, HL_8LXD, 8, 4);
    game->wind_speed = 12;
    game->wind_direction = 5;
    script_random_draws({raw_draw(1, 1), raw_draw(9, 50)});
    EXPECT_TRUE(game->apply_defense());
    EXPECT_EQ(game->pa_outcome, PA_AIR_OUT);
    EXPECT_EQ(game->range_class, 2);
    EXPECT_EQ(game->wind_play, 1);
    EXPECT_EQ(database->wind_held_balls, 1);
}

TEST_F(BallInPlay, WindCarriesADeepFlyOut)
{
    game->current_batter->batting_ratings_overall.power = 150; // limit 80
    set_rating(7, 150);
    set_ball(PA_AIR_OUT, BALL_TYPE_FLY_BALL, HL_7D, 7, 2);
    game->ball_depth = 4;
    game->wind_speed = 15;
    game->wind_direction = 0; // out to left
    script_random_draws({raw_draw(12, 80)});
    EXPECT_TRUE(game->apply_defense());
    EXPECT_EQ(game->pa_outcome, PA_HOME_RUN);
    EXPECT_EQ(game->wind_play, 1);
    EXPECT_EQ(database->wind_home_runs, 1);
}

TEST_F(BallInPlay, NoFielderIsReportedAndThePlayGoesOn)
{
    set_ball(PA_GROUND_OUT, BALL_TYPE_GROUND_BALL, HL_6, 0, 0);
    game->apply_defense();
    ASSERT_EQ(hooks.errors.size(), 1u);
    EXPECT_EQ(hooks.errors[0], "NO FIELDER!");
    EXPECT_EQ(game->drawn_pa_outcome, PA_GROUND_OUT);
}

TEST_F(BallInPlay, LandingPointThroughTheGame)
{
    park->set_default_geometry(false);
    set_ball(PA_SINGLE, BALL_TYPE_LINE_DRIVE, HL_7S, 7, 1);
    game->compute_landing_point(false, 0);
    EXPECT_EQ(game->home_plate_x, park->ball_location_x[HL_HP]);
    EXPECT_EQ(game->ball_start_y, park->ball_location_y[HL_HP] - 6);
    EXPECT_GT(game->landing_x, 0);
    EXPECT_LT(game->landing_y, park->ball_location_y[HL_HP]);
    // A home run lands beyond its sector's fence.
    set_ball(PA_HOME_RUN, BALL_TYPE_FLY_BALL, HL_8LXD, 8, 4);
    game->ball_distance = park->distances[3] + 20;
    game->compute_landing_point(false, 0);
    EXPECT_LT(game->landing_y, park->ball_location_y[HL_W_C]);
    // The given code wins over the home run.
    game->compute_landing_point(true, HL_W_C);
    EXPECT_EQ(game->landing_x, 0);
}

TEST_F(BallInPlay, InfieldHitsAndBunts)
{
    game->current_batter->running_ratings.speed = 0;
    game->batter_bats_left = 0;
    game->hit_location = HL_6;
    script_random_draws({raw_draw(9, 2000)});
    EXPECT_TRUE(game->decide_infield_hit());
    script_random_draws({raw_draw(10, 2000)});
    EXPECT_FALSE(game->decide_infield_hit());
    game->hit_location = HL_23F;
    script_random_draws({raw_draw(2000, 2000)});
    EXPECT_TRUE(game->decide_infield_hit());
    game->hit_location = HL_5S;
    game->send_ground_ball_through();
    EXPECT_EQ(game->hit_location, HL_5D);
    EXPECT_EQ(game->range_class, 4);

    park->set_default_geometry(false);
    script_random_draws({raw_draw(1907, 1936), raw_draw(2, 3)});
    game->choose_bunt_fielder_and_location();
    EXPECT_EQ(game->fielder, 6);
    EXPECT_EQ(game->hit_location, HL_6MS);
    EXPECT_EQ(game->ball_speed, 0);
    EXPECT_EQ(game->ball_type, BALL_TYPE_GROUND_BALL);
}

TEST_F(BallInPlay, PullSideAndOppositeField)
{
    game->batter_bats_left = 0;
    game->hit_location = HL_9S; // a right-side batter's opposite field
    game->turn_location_to_pull_side();
    EXPECT_EQ(game->hit_location, HL_7S);
    game->turn_location_to_pull_side();
    EXPECT_EQ(game->hit_location, HL_7S);
    game->turn_location_to_opposite_field();
    EXPECT_EQ(game->hit_location, HL_9S);
    game->batter_bats_left = 1;
    game->turn_location_to_pull_side();
    EXPECT_EQ(game->hit_location, HL_9S);
    game->hit_location = HL_2L;
    game->turn_location_to_opposite_field();
    EXPECT_EQ(game->hit_location, HL_2L);
}
} // namespace game_ball_in_play_test
