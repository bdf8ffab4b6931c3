// Landing points on the park picture, the home run's carry over the fence, and the
// small classifiers of a ball's code.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "model/world/park.h"
#include "sim/engine/field_geometry.h"
#include "sim/engine/hit_location_vocabulary.h"
#include "util/random_numbers.h"

namespace field_geometry_test
{
constexpr int32_t PICTURE_WIDTH = 640;
constexpr int32_t PICTURE_HEIGHT = 480;

// The raw draw that makes get_random_number(n) answer k.
int32_t raw_for(int32_t k, int32_t n)
{
    return static_cast<int32_t>((k - 0.5) / n * RANDOM_DRAW_MAX);
}

class FieldGeometry : public testing::Test
{
  protected:
    void TearDown() override { reset_random_generator(); }
};

// Every ball in play and the foul pop land inside the picture, at both ends of their
// boxes (lowest and highest draw on both axes).
void expect_landings_inside(const PARK& park, const char* what)
{
    for (int32_t code = 0; code < HIT_LOCATION_CODES; code++)
    {
        if (code > HIT_LOCATION_LAST_IN_PLAY && code != HL_2F)
            continue;
        for (int32_t raw : {0, RANDOM_DRAW_MAX})
        {
            reset_random_generator();
            script_random_draws({raw, raw});
            BALL_FLIGHT flight;
            ASSERT_TRUE(place_batted_ball(park, code, &flight));
            EXPECT_GE(flight.landing_x, 0) << what << " code " << code;
            EXPECT_LT(flight.landing_x, PICTURE_WIDTH) << what << " code " << code;
            EXPECT_GE(flight.landing_y, 0) << what << " code " << code;
            EXPECT_LT(flight.landing_y, PICTURE_HEIGHT) << what << " code " << code;
        }
    }
}

TEST_F(FieldGeometry, BallsInPlayLandInsideThePictureOfTheDefaultPark)
{
    PARK park;
    park.set_default_geometry(false);
    expect_landings_inside(park, "default grass park");
    park.turf = true;
    park.set_default_geometry(true);
    expect_landings_inside(park, "default turf park");
}

TEST_F(FieldGeometry, BallsInPlayLandInsideThePictureOfRandomParks)
{
    for (int32_t i = 0; i < 100; i++)
    {
        seed_random_generator(1000 + i);
        PARK park;
        park.generate_random_park(0, 3, get_random_number(5), get_random_number(5), get_random_number(5), true, nullptr);
        expect_landings_inside(park, "random park");
    }
}

// The boxes a game keeps place every code as the park's own points do: the same answer,
// the same landing and start points, and the same draws taken, on random parks and on
// codes without a box or a point, whether all boxes were worked out at once or each on
// its first ball (codes met in a shuffled order, some twice).
TEST_F(FieldGeometry, KeptLandingBoxesPlaceEveryCodeAsThePark)
{
    for (int32_t i = 0; i < 20; i++)
    {
        seed_random_generator(2000 + i);
        PARK park;
        park.generate_random_park(0, 3, get_random_number(5), get_random_number(5), get_random_number(5), true, nullptr);
        const bool all_at_once = i % 2 == 0;
        PARK_LANDING_BOXES boxes;
        if (all_at_once)
        {
            compute_park_landing_boxes(park, &boxes);
            EXPECT_EQ(boxes.park, &park);
        }
        std::vector<int32_t> codes;
        for (int32_t code = -1; code <= PARK_BALL_LOCATION_SLOTS; code++)
            codes.push_back(code);
        for (int32_t k = 0; k < 40; k++)
            codes.push_back(get_random_number(PARK_LANDING_BOXES::CODES) - 1);
        for (size_t k = codes.size() - 1; k > 0; k--)
            std::swap(codes[k], codes[get_random_number(static_cast<int32_t>(k + 1)) - 1]);
        for (const int32_t code : codes)
        {
            seed_random_generator(77 + code);
            BALL_FLIGHT direct;
            direct.landing_x = 11;
            direct.landing_y = 13;
            const bool placed = place_batted_ball(park, code, &direct);
            const int32_t next_direct = random_numbers_impl::generator.next();
            seed_random_generator(77 + code);
            BALL_FLIGHT kept;
            kept.landing_x = 11;
            kept.landing_y = 13;
            EXPECT_EQ(place_batted_ball(park, code, &kept, &boxes), placed) << "code " << code;
            EXPECT_EQ(random_numbers_impl::generator.next(), next_direct) << "code " << code;
            EXPECT_EQ(kept.landing_x, direct.landing_x) << "code " << code;
            EXPECT_EQ(kept.landing_y, direct.landing_y) << "code " << code;
            EXPECT_EQ(kept.start_x, direct.start_x) << "code " << code;
            EXPECT_EQ(kept.start_y, direct.start_y) << "code " << code;
            EXPECT_EQ(kept.home_plate_x, direct.home_plate_x) << "code " << code;
        }
    }
}

// Boxes kept for one park are not used for another: balls placed after the park changed
// land by the new park's points.
TEST_F(FieldGeometry, KeptLandingBoxesOfAnotherParkAreDropped)
{
    PARK first;
    first.set_default_geometry(false);
    PARK second;
    second.set_default_geometry(true);
    for (int32_t code = 0; code < PARK_LANDING_BOXES::CODES; code++)
        second.ball_location_x[code] = static_cast<int16_t>(second.ball_location_x[code] + 40);
    PARK_LANDING_BOXES boxes;
    for (int32_t code = 0; code < PARK_LANDING_BOXES::CODES; code++)
    {
        BALL_FLIGHT on_first;
        place_batted_ball(first, code, &on_first, &boxes);
    }
    EXPECT_EQ(boxes.park, &first);
    for (int32_t code = 0; code < PARK_LANDING_BOXES::CODES; code++)
    {
        seed_random_generator(300 + code);
        BALL_FLIGHT direct;
        place_batted_ball(second, code, &direct);
        seed_random_generator(300 + code);
        BALL_FLIGHT kept;
        place_batted_ball(second, code, &kept, &boxes);
        EXPECT_EQ(kept.landing_x, direct.landing_x) << "code " << code;
        EXPECT_EQ(kept.landing_y, direct.landing_y) << "code " << code;
    }
    EXPECT_EQ(boxes.park, &second);
}

// A game's boxes start from those the park's earlier games worked out, and only while
// the park's points are the ones they came from: after the points moved, the next game
// in the park lands every ball by the new points.
TEST_F(FieldGeometry, KeptLandingBoxesFollowTheParksPoints)
{
    forget_kept_park_boxes();
    PARK park;
    park.set_default_geometry(false);
    auto play_game = [&park](int32_t seed) {
        PARK_LANDING_BOXES boxes; // a new game's
        for (int32_t code = 0; code < PARK_LANDING_BOXES::CODES; code++)
        {
            seed_random_generator(static_cast<uint32_t>(seed + code));
            BALL_FLIGHT direct;
            place_batted_ball(park, code, &direct);
            seed_random_generator(static_cast<uint32_t>(seed + code));
            BALL_FLIGHT kept;
            place_batted_ball(park, code, &kept, &boxes);
            EXPECT_EQ(kept.landing_x, direct.landing_x) << "code " << code;
            EXPECT_EQ(kept.landing_y, direct.landing_y) << "code " << code;
        }
        return boxes;
    };
    play_game(300);
    // The next game knows the boxes before its first ball of each code.
    PARK_LANDING_BOXES next;
    BALL_FLIGHT first;
    place_batted_ball(park, 0, &first, &next);
    EXPECT_EQ(next.known[0], ~uint64_t{0});
    for (int32_t code = 0; code < PARK_LANDING_BOXES::CODES; code++)
    {
        park.ball_location_x[code] = static_cast<int16_t>(park.ball_location_x[code] + 40);
        park.ball_location_y[code] = static_cast<int16_t>(park.ball_location_y[code] - 30);
    }
    play_game(500);
}

// Every park keeps its boxes, however many others are played in between (a day of the
// whole structure plays in more than a hundred): a park's next game starts with the
// boxes its last game worked out.
TEST_F(FieldGeometry, EveryParkOfAWholeStructureKeepsItsBoxes)
{
    forget_kept_park_boxes();
    std::vector<std::unique_ptr<PARK>> parks;
    for (int32_t i = 0; i < 250; ++i)
    {
        parks.push_back(std::make_unique<PARK>());
        parks.back()->set_default_geometry(false);
        PARK_LANDING_BOXES game; // one game in the park, a ball of code 1 in it
        BALL_FLIGHT flight;
        place_batted_ball(*parks.back(), 1, &flight, &game);
    }
    for (const std::unique_ptr<PARK>& park : parks)
    {
        PARK_LANDING_BOXES next; // the park's next game: a ball of code 0 first
        BALL_FLIGHT flight;
        place_batted_ball(*park, 0, &flight, &next);
        EXPECT_NE(find_known_landing_box(*park, 1, next), nullptr);
    }
    forget_kept_park_boxes();
}

// The boxes are kept in 16 bits: a box reaching past them (a point near the picture's
// 16-bit end, stepped below) is never kept, whether worked out at once or on its first
// ball, and every ball of its code still lands where the park's own points put it.
TEST_F(FieldGeometry, LandingBoxBeyondSixteenBitsIsWorkedOutEachBall)
{
    forget_kept_park_boxes();
    PARK park;
    park.set_default_geometry(false);
    park.ball_location_y[HL_3F] = 32700; // "3F" ends 130 below its point: 32,830
    for (const bool all_at_once : {false, true})
    {
        PARK_LANDING_BOXES boxes;
        if (all_at_once)
            compute_park_landing_boxes(park, &boxes);
        for (int32_t ball = 0; ball < 3; ball++)
        {
            const uint32_t seed = static_cast<uint32_t>(40 + ball);
            seed_random_generator(seed);
            BALL_FLIGHT direct;
            place_batted_ball(park, HL_3F, &direct);
            seed_random_generator(seed);
            BALL_FLIGHT kept;
            place_batted_ball(park, HL_3F, &kept, &boxes);
            EXPECT_EQ(kept.landing_x, direct.landing_x) << all_at_once << " ball " << ball;
            EXPECT_EQ(kept.landing_y, direct.landing_y) << all_at_once << " ball " << ball;
            EXPECT_EQ(find_known_landing_box(park, HL_3F, boxes), nullptr);
        }
        // A neighbour that fits is kept as ever (here only when all were worked out).
        EXPECT_EQ(find_known_landing_box(park, HL_3DF, boxes) != nullptr, all_at_once);
    }
}

TEST_F(FieldGeometry, LandingBoxesFollowTheirNeighbours)
{
    PARK park;
    park.set_default_geometry(false);
    // "23F": x from halfway to "2RF" to its own point, y from its point to 50 below.
    const int32_t px = park.ball_location_x[HL_23F];
    const int32_t py = park.ball_location_y[HL_23F];
    const int32_t x_from = px + (park.ball_location_x[HL_2RF] - px) / 2;
    script_random_draws({0, 0});
    BALL_FLIGHT low;
    place_batted_ball(park, HL_23F, &low);
    EXPECT_EQ(low.landing_x, px - x_from > 0 ? x_from + 1 : x_from);
    EXPECT_EQ(low.landing_y, py + 1);
    script_random_draws({RANDOM_DRAW_MAX, RANDOM_DRAW_MAX});
    BALL_FLIGHT high;
    place_batted_ball(park, HL_23F, &high);
    EXPECT_EQ(high.landing_y, py + 50);
    // The drawn ball starts 6 pixels up and left of home plate.
    EXPECT_EQ(high.home_plate_x, park.ball_location_x[HL_HP]);
    EXPECT_EQ(high.start_x, park.ball_location_x[HL_HP] - 6);
    EXPECT_EQ(high.start_y, park.ball_location_y[HL_HP] - 6);
}

TEST_F(FieldGeometry, HomePlateFencePointsAndUnknownCodes)
{
    PARK park;
    park.set_default_geometry(false);
    BALL_FLIGHT flight;
    ASSERT_TRUE(place_batted_ball(park, HL_W_C, &flight));
    EXPECT_EQ(flight.landing_x, 0);
    EXPECT_EQ(flight.landing_y, 0);
    EXPECT_EQ(flight.start_y, park.ball_location_y[HL_HP] - 6);
    // Beyond 90 the point is taken as it stands and the start keeps to the plate.
    park.ball_location_x[95] = 17;
    park.ball_location_y[95] = 19;
    EXPECT_FALSE(place_batted_ball(park, 95, &flight));
    EXPECT_EQ(flight.landing_x, 17);
    EXPECT_EQ(flight.landing_y, 19);
    EXPECT_EQ(flight.start_x, park.ball_location_x[HL_HP]);
    flight.landing_x = 123;
    EXPECT_FALSE(place_batted_ball(park, -1, &flight));
    EXPECT_EQ(flight.landing_x, 123);
}

// A home run to centre field lands on the fence line and is carried a pixels further:
// 2 plus a pixel for every 4 feet past the fence, truncated toward zero.
TEST_F(FieldGeometry, HomeRunsAreCarriedPastTheFence)
{
    PARK park;
    park.set_default_geometry(false);
    park.distances[3] = 400;
    struct CASE
    {
        int32_t distance;
        int32_t carry;
    };
    for (const CASE& c : {CASE{420, 7}, CASE{398, 2}, CASE{400, 2}, CASE{403, 2}, CASE{404, 3}, CASE{380, -3}})
    {
        script_random_draws({0});
        BALL_FLIGHT flight;
        ASSERT_TRUE(place_home_run(park, 3, c.distance, &flight));
        EXPECT_EQ(flight.landing_y, park.ball_location_y[HL_W_C] - c.carry) << c.distance;
        // Carried along the line from home plate: x moves toward the plate's side.
        const int32_t x0 = park.ball_location_x[HL_W_C] +
                           (park.ball_location_x[HL_W_LC] - park.ball_location_x[HL_W_C]) / 2 + 1;
        const double height = c.carry + park.ball_location_y[HL_HP] - park.ball_location_y[HL_W_C];
        EXPECT_EQ(flight.landing_x, x0 + round_to_long(c.carry * (park.ball_location_x[HL_HP] - x0) / height))
            << c.distance;
        EXPECT_EQ(flight.start_x, park.ball_location_x[HL_HP] - 6);
        reset_random_generator();
    }
}

TEST_F(FieldGeometry, HomeRunsInEverySectorLandBeyondTheFenceInsideThePicture)
{
    PARK park;
    park.set_default_geometry(false);
    for (int32_t sector = 0; sector < 7; sector++)
        for (int32_t raw : {0, RANDOM_DRAW_MAX})
        {
            reset_random_generator();
            script_random_draws({raw, raw});
            BALL_FLIGHT flight;
            ASSERT_TRUE(place_home_run(park, sector, park.distances[sector] + 40, &flight));
            EXPECT_GE(flight.landing_x, 0) << sector;
            EXPECT_LT(flight.landing_x, PICTURE_WIDTH) << sector;
            EXPECT_GE(flight.landing_y, 0) << sector;
            EXPECT_LT(flight.landing_y, park.ball_location_y[HL_HP]) << sector;
        }
}

TEST_F(FieldGeometry, HomeRunWithoutSectorLeavesTheLandingPointAlone)
{
    PARK park;
    park.set_default_geometry(false);
    BALL_FLIGHT flight;
    flight.landing_x = 11;
    flight.landing_y = 12;
    EXPECT_FALSE(place_home_run(park, 7, 450, &flight));
    EXPECT_FALSE(place_home_run(park, -1, 450, &flight));
    EXPECT_EQ(flight.landing_x, 11);
    EXPECT_EQ(flight.landing_y, 12);
    EXPECT_EQ(flight.start_x, park.ball_location_x[HL_HP]);
    EXPECT_EQ(flight.start_y, park.ball_location_y[HL_HP]);
}

TEST_F(FieldGeometry, ZoneFielders)
{
    const int32_t zone_ends[] = {3, 11, 21, 27, 37, 43, 56, 68, 77};
    int32_t code = 0;
    for (int32_t fielder = 1; fielder <= 9; fielder++)
        for (; code <= zone_ends[fielder - 1]; code++)
            EXPECT_EQ(get_location_zone_fielder(code), fielder) << code;
    EXPECT_EQ(get_location_zone_fielder(HL_2F), 2);
    for (int32_t outside : {-1, int32_t{HL_HP}, int32_t{HL_W_LL}, int32_t{HL_W_RL}, 87})
        EXPECT_EQ(get_location_zone_fielder(outside), 0) << outside;
}

TEST_F(FieldGeometry, GroundBallSinglesRollBehindTheInfielders)
{
    const int32_t through[][2] = {{0, 14}, {1, 14}, {4, 14}, {9, 14}, {10, 14}, {11, 14}, {15, 14}, {2, 30},
                                  {3, 30}, {7, 30}, {31, 30}, {37, 30}, {5, 16}, {20, 16}, {21, 16}, {6, 32},
                                  {8, 32}, {36, 32}, {26, 25}, {27, 25}, {42, 41}, {43, 39}, {12, 12}, {38, 38}};
    for (const auto& pair : through)
        EXPECT_EQ(get_ground_ball_through_location(pair[0]), pair[1]) << pair[0];
}

TEST_F(FieldGeometry, InfieldHitChance)
{
    EXPECT_EQ(get_infield_hit_chance(0, false), 10);
    EXPECT_EQ(get_infield_hit_chance(0, true), 40);
    EXPECT_EQ(get_infield_hit_chance(4, false), 10);
    EXPECT_EQ(get_infield_hit_chance(80, false), 160);
    EXPECT_EQ(get_infield_hit_chance(80, true), 200);
}

TEST_F(FieldGeometry, BuntFielderByDraw)
{
    struct CASE
    {
        int32_t r;
        int32_t fielder;
    };
    for (const CASE& c : {CASE{1, 1}, CASE{1036, 1}, CASE{1037, 2}, CASE{1272, 2}, CASE{1273, 3}, CASE{1526, 3},
                          CASE{1527, 4}, CASE{1556, 4}, CASE{1557, 5}, CASE{1906, 5}, CASE{1907, 6}, CASE{1936, 6}})
    {
        script_random_draws({raw_for(c.r, 1936), 0});
        const BUNT_PLACEMENT placement = draw_bunt_placement();
        EXPECT_EQ(placement.fielder, c.fielder) << c.r;
        EXPECT_EQ(get_location_zone_fielder(placement.code) <= 6, true) << c.r;
        EXPECT_EQ(count_scripted_random_draws(), 0);
    }
    script_random_draws({raw_for(1, 1936), raw_for(4, 4)});
    EXPECT_EQ(draw_bunt_placement().code, HL_15S);
}

TEST_F(FieldGeometry, SidesOfTheField)
{
    for (int32_t code = 0; code <= HIT_LOCATION_LAST_IN_PLAY; code++)
    {
        const bool around_plate = code >= HL_23 && code <= HL_2RF;
        EXPECT_NE(is_left_side_location(code), is_right_side_location(code) || around_plate) << code;
        // The mirror image lies on the other side.
        if (!around_plate && code > HL_15S)
        {
            EXPECT_EQ(is_left_side_location(mirror_hit_location(code)), is_right_side_location(code)) << code;
        }
    }
    int32_t foul = 0;
    for (int32_t code = 0; code < HIT_LOCATION_CODES; code++)
        foul += is_foul_location(code) ? 1 : 0;
    EXPECT_EQ(foul, 16);
}
} // namespace field_geometry_test
