// Batted balls: ground ball or ball in the air for an out, type and location from the
// tables, the infield single, spray and pull hitters, and what a location gives.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "util/engine.h"
#include "model/world/park.h"
#include "sim/engine/field_geometry.h"
#include "sim/engine/hit_location_vocabulary.h"
#include "tests/sim/engine/plate_appearance_fixture.h"

namespace game_batted_ball_test
{
using game_fixture::raw_draw;

class BattedBall : public game_fixture::PlateAppearanceFixture
{
  protected:
    void SetUp() override
    {
        PlateAppearanceFixture::SetUp();
        pitcher->pitching_ratings_misc.ground_fly = 54;
        batter->batting_ratings_misc.hitter_type = 0;
        batter->running_ratings.speed = 5;
    }
};

bool is_one_of(int32_t code, std::initializer_list<int32_t> list)
{
    for (const int32_t c : list)
        if (c == code)
            return true;
    return false;
}

// An out in play is on the ground when g = factor x ground/fly x modifier / 100 reaches
// the draw: 54 in 100, or 54 in 125 with a runner on third.
TEST_F(BattedBall, GroundOrAir)
{
    struct CASE
    {
        int32_t ground_fly;
        int32_t factor;
        double modifier;
        bool third;
        int32_t draw; // of 100, or 125 with third occupied
        int32_t outcome;
    };
    const CASE cases[] = {
        {54, 100, 1.0, false, 54, PA_GROUND_OUT}, {54, 100, 1.0, false, 55, PA_AIR_OUT},
        {54, 100, 1.0, true, 54, PA_GROUND_OUT},  {54, 100, 1.0, true, 55, PA_AIR_OUT},
        {0, 100, 1.0, false, 1, PA_AIR_OUT},      {54, 0, 1.0, false, 1, PA_AIR_OUT},
        {125, 100, 1.0, true, 125, PA_GROUND_OUT}, {100, 100, 1.25, true, 125, PA_GROUND_OUT},
        {54, 200, 1.0, false, 100, PA_GROUND_OUT}, {54, 100, 0.5, false, 28, PA_AIR_OUT},
    };
    for (const CASE& c : cases)
    {
        pitcher->pitching_ratings_misc.ground_fly = static_cast<uint8_t>(c.ground_fly);
        get_engine_factors().GAME_GROUNDBALL_FLYBALL_FACTOR = c.factor;
        league->league_totals_mod_groundballs = c.modifier;
        game->runner_on[2] = c.third ? hitter(0, game_fixture::CATCHER) : nullptr;
        game->pa_outcome = PA_OUT_IN_PLAY;
        script({{c.draw, c.third ? 125 : 100}});
        game->choose_batted_ball(0, true);
        EXPECT_EQ(game->pa_outcome, c.outcome) << c.ground_fly << " " << c.draw;
        if (c.outcome == PA_GROUND_OUT)
        {
            EXPECT_EQ(game->ball_type, BALL_TYPE_GROUND_BALL);
            EXPECT_LE(game->hit_location, HIT_LOCATION_LAST_INFIELD);
        }
        else
        {
            EXPECT_NE(game->ball_type, BALL_TYPE_GROUND_BALL);
        }
    }
}

// Over many seeded outs the ground-ball share is 54 in 100, and 54 in 125 with third taken.
TEST_F(BattedBall, GroundBallShares)
{
    seed_random_generator(19);
    for (const bool third : {false, true})
    {
        game->runner_on[2] = third ? hitter(0, game_fixture::CATCHER) : nullptr;
        int32_t ground = 0;
        const int32_t n = 20000;
        for (int32_t i = 0; i < n; ++i)
        {
            game->pa_outcome = PA_OUT_IN_PLAY;
            game->choose_batted_ball(0, true);
            ground += game->pa_outcome == PA_GROUND_OUT;
        }
        EXPECT_NEAR(static_cast<double>(ground) / n, third ? 54.0 / 125 : 0.54, 0.012) << third;
    }
}

// A ground-ball single at the plate or the mound is always an infield single; elsewhere
// a right-side hitter of speed 5 stays in the infield on 9 draws in 2000, else the ball
// rolls through.
TEST_F(BattedBall, InfieldSingles)
{
    struct CASE
    {
        int32_t location_draw; // the single's ground-ball table: 1 is "13", 7200 is "34"
        int32_t infield_draw;
        int32_t location;
        bool infield;
    };
    const CASE cases[] = {
        {1, 2000, HL_13, true},
        {7200, 9, HL_34, true},
    };
    for (const CASE& c : cases)
    {
        game->pa_outcome = PA_SINGLE;
        script({{1, 100000}, {c.location_draw, 100000}, {c.infield_draw, 2000}});
        game->choose_batted_ball(0, true);
        EXPECT_EQ(game->ball_type, BALL_TYPE_GROUND_BALL);
        EXPECT_EQ(game->hit_location, c.location);
        EXPECT_EQ(game->ball_stays_infield, c.infield ? 1 : 0);
    }
    game->pa_outcome = PA_SINGLE;
    game->range_class = 2;
    script({{1, 100000}, {7200, 100000}, {10, 2000}});
    game->choose_batted_ball(0, true);
    EXPECT_EQ(game->ball_stays_infield, 0);
    EXPECT_EQ(game->hit_location, get_ground_ball_through_location(HL_34));
    EXPECT_EQ(game->range_class, 4);
}

// Spray and pull hitters turn 29 balls in 100 to their side; codes around the plate stay.
TEST_F(BattedBall, SprayAndPullHitters)
{
    struct CASE
    {
        int32_t hitter_type;
        bool left;
        int32_t turn_draw;
        int32_t location_draw; // the ground-out table: 1 is "13", 100000 is "6S"
        int32_t expected;
    };
    const CASE cases[] = {
        {1, false, 29, 100000, HL_4S}, // a spray hitter on the right side sends "6S" to "4S"
        {1, false, 30, 100000, HL_6S},
        {2, false, 29, 100000, HL_6S}, // a right-side pull hitter keeps his pulled ball
        {2, true, 29, 100000, HL_4S},  // the left side's table holds "4S", already pulled
        {2, true, 29, 1, HL_13},       // the mirror keeps the plate area
        {0, false, 1, 100000, HL_6S},  // a normal hitter draws nothing more
    };
    pitcher->pitching_ratings_misc.ground_fly = 125;
    for (const CASE& c : cases)
    {
        batter->batting_ratings_misc.hitter_type = static_cast<uint8_t>(c.hitter_type);
        game->batter_bats_left = c.left ? 1 : 0;
        game->pa_outcome = PA_OUT_IN_PLAY;
        script({{1, 100}, {c.location_draw, 100000}, {c.turn_draw, 100}});
        game->choose_batted_ball(0, true);
        EXPECT_EQ(game->hit_location, c.expected) << c.hitter_type << " " << c.left << " " << c.turn_draw;
        EXPECT_EQ(count_scripted_random_draws(), c.hitter_type == 0 ? 1 : 0);
        reset_random_generator();
    }
}

// A given location draws nothing but the deep-or-fence depth, and sets the sector,
// depth and ground-ball path of that code; a deep pop-up is a fly ball.
TEST_F(BattedBall, GivenLocations)
{
    auto sector_of = [](int32_t code)
    {
        auto in = [code](std::initializer_list<int32_t> list) { return is_one_of(code, list); };
        auto between = [code](int32_t a, int32_t b) { return code >= a && code <= b; };
        if (code == 28 || between(32, 37) || between(49, 54))
            return 0;
        if (in({2, 3, 38, 39, 43, 48, 55, 56}) || between(6, 9) || between(29, 31))
            return 1;
        if (between(44, 47))
            return 2;
        if (between(57, 60))
            return 4;
        if (in({0, 1, 4, 5, 10, 11, 22, 23, 27, 69, 76, 77}) || between(13, 15))
            return 5;
        if (code == 12 || between(16, 21) || between(70, 75))
            return 6;
        return 3;
    };
    auto depth_of = [](int32_t code)
    {
        auto in = [code](std::initializer_list<int32_t> list) { return is_one_of(code, list); };
        if (code < 44)
            return 0;
        if (in({45, 51, 52, 55, 58, 62, 66, 72, 73, 76}))
            return 2;
        if (in({47, 60, 64, 68}))
            return 4;
        if (in({48, 49, 50, 57, 61, 65, 69, 70, 71}))
            return 3; // the scripted 1 in 4
        return code == 44 ? 3 : 1;
    };
    for (int32_t code = 1; code <= HIT_LOCATION_LAST_IN_PLAY; ++code)
    {
        game->pa_outcome = PA_AIR_OUT;
        game->ball_type = BALL_TYPE_POP_UP;
        game->ball_stays_infield = 1;
        script({{1, 4}});
        game->choose_batted_ball(code, true);
        const bool drew = count_scripted_random_draws() == 0;
        reset_random_generator();
        EXPECT_EQ(game->hit_location, code);
        EXPECT_EQ(game->ball_stays_infield, 0);
        EXPECT_EQ(game->ball_sector, sector_of(code)) << code;
        EXPECT_EQ(game->ball_depth, depth_of(code)) << code;
        EXPECT_EQ(drew, depth_of(code) == 3 && code != 44) << code;
        EXPECT_EQ(game->ball_type, depth_of(code) > 2 ? BALL_TYPE_FLY_BALL : BALL_TYPE_POP_UP) << code;
        if (code >= 44)
        {
            EXPECT_EQ(game->infield_lane, 0) << code;
            EXPECT_EQ(game->infield_depth, 2) << code;
        }
    }
}

// Without the flag a given location also gets its landing point on the park picture.
TEST_F(BattedBall, GivenLocationLandingPoint)
{
    park->set_default_geometry(false);
    game->pa_outcome = PA_SINGLE;
    game->ball_type = BALL_TYPE_LINE_DRIVE;
    game->landing_x = game->landing_y = 0;
    game->choose_batted_ball(HL_8RM, false);
    EXPECT_GT(game->landing_x, 0);
    EXPECT_GT(game->landing_y, 0);
    EXPECT_LT(game->landing_x, 640);
    EXPECT_LT(game->landing_y, 480);
}

// A landing point drawn from a box the game already knows is the one its park gives
// directly, from the same draws, for every code; and a game moved to another park lands
// by that park's points, not by the boxes kept for the first.
TEST_F(BattedBall, KnownBoxesLandAsTheParkDoes)
{
    PARK other;
    other.set_default_geometry(true);
    for (int32_t code = 0; code < PARK_BALL_LOCATION_SLOTS; code++)
    {
        other.ball_location_x[code] = static_cast<int16_t>(other.ball_location_x[code] + 40);
        other.ball_location_y[code] = static_cast<int16_t>(other.ball_location_y[code] - 30);
    }
    park->set_default_geometry(false);
    game->pa_outcome = PA_SINGLE;
    for (PARK* in : {park, &other})
    {
        game->park = in;
        for (int32_t pass = 0; pass < 2; pass++) // the first works each box out, the second reads it
            for (int32_t code = 0; code < PARK_LANDING_BOXES::CODES; code++)
            {
                seed_random_generator(static_cast<uint32_t>(700 + code));
                BALL_FLIGHT direct;
                direct.landing_x = direct.landing_y = 7;
                place_batted_ball(*in, code, &direct);
                const int32_t after_direct = get_random_number(RANDOM_DRAW_MAX);
                seed_random_generator(static_cast<uint32_t>(700 + code));
                game->landing_x = game->landing_y = 7;
                game->compute_landing_point(true, code);
                const auto where = [&]
                { return "code " + std::to_string(code) + " pass " + std::to_string(pass); };
                EXPECT_EQ(game->landing_x, direct.landing_x) << where();
                EXPECT_EQ(game->landing_y, direct.landing_y) << where();
                EXPECT_EQ(game->home_plate_x, direct.home_plate_x) << where();
                EXPECT_EQ(game->home_plate_y, direct.home_plate_y) << where();
                EXPECT_EQ(game->ball_start_x, direct.start_x) << where();
                EXPECT_EQ(game->ball_start_y, direct.start_y) << where();
                EXPECT_EQ(get_random_number(RANDOM_DRAW_MAX), after_direct) << where();
            }
    }
    game->park = park;
}

// A home run lands over its sector's fence even where the box of its code is known, and a
// code given for a home run (a foul, the picture's own spot) still lands in that code's box.
TEST_F(BattedBall, HomeRunLandsOverTheFenceWhereItsBoxIsKnown)
{
    park->set_default_geometry(false);
    game->pa_outcome = PA_SINGLE;
    for (const int32_t code : {HL_8LXD, HL_7LSF})
        game->compute_landing_point(true, code); // both boxes known from here on
    game->pa_outcome = PA_HOME_RUN;
    game->hit_location = HL_8LXD;
    game->ball_sector = 3;
    game->ball_distance = park->distances[3] + 20;
    const auto expect_flight = [&](const BALL_FLIGHT& want)
    {
        EXPECT_EQ(game->landing_x, want.landing_x);
        EXPECT_EQ(game->landing_y, want.landing_y);
        EXPECT_EQ(game->ball_start_x, want.start_x);
        EXPECT_EQ(game->ball_start_y, want.start_y);
        EXPECT_EQ(game->home_plate_x, want.home_plate_x);
        EXPECT_EQ(game->home_plate_y, want.home_plate_y);
    };
    seed_random_generator(91);
    BALL_FLIGHT over;
    place_home_run(*park, 3, game->ball_distance, &over);
    seed_random_generator(91);
    game->compute_landing_point(false, 0);
    expect_flight(over);
    EXPECT_LT(game->landing_y, park->ball_location_y[HL_W_C]);

    seed_random_generator(92);
    BALL_FLIGHT foul;
    place_batted_ball(*park, HL_7LSF, &foul);
    seed_random_generator(92);
    game->compute_landing_point(true, HL_7LSF);
    expect_flight(foul);
}

// Outcomes that put nothing in play draw nothing and leave the ball alone.
TEST_F(BattedBall, NothingInPlay)
{
    for (const int32_t outcome : {PA_STRIKEOUT, PA_WALK, PA_HIT_BY_PITCH, PA_CATCHERS_INTERFERENCE})
    {
        game->pa_outcome = outcome;
        game->hit_location = -1;
        game->fielder = 0;
        script({{1, 100}});
        game->resolve_ball_in_play();
        EXPECT_EQ(count_scripted_random_draws(), 1);
        EXPECT_EQ(game->hit_location, -1);
        EXPECT_EQ(game->fielder, 0);
        EXPECT_EQ(game->pa_outcome, outcome);
        reset_random_generator();
    }
}

// Every ball in play gets a type, a location its outcome allows, and a fielder; home runs
// go deep.
TEST_F(BattedBall, ResolveBallInPlay)
{
    seed_random_generator(23);
    for (int32_t i = 0; i < 2000; ++i)
    {
        const int32_t outcome = PA_OUT_IN_PLAY + (i % 7 == 0 ? 0 : i % 7 + 2); // 3, 6..9 and more outs
        game->pa_outcome = outcome > PA_HOME_RUN ? PA_OUT_IN_PLAY : outcome;
        game->resolve_ball_in_play();
        EXPECT_NE(game->pa_outcome, PA_OUT_IN_PLAY);
        EXPECT_GE(game->ball_type, BALL_TYPE_GROUND_BALL);
        EXPECT_GE(game->hit_location, 0);
        EXPECT_LE(game->hit_location, HIT_LOCATION_LAST_IN_PLAY);
        if (game->pa_outcome == PA_HOME_RUN)
        {
            EXPECT_GE(game->ball_depth, 3) << game->hit_location;
        }
        if (game->pa_outcome == PA_GROUND_OUT)
        {
            EXPECT_LE(game->hit_location, HIT_LOCATION_LAST_INFIELD);
        }
    }
    EXPECT_TRUE(hooks.errors.empty()) << hooks.errors.front();
}
} // namespace game_batted_ball_test
