// The GAME's side of the field geometry: the classifiers of the current ball's code,
// the infield-hit decision, the bunt's fielder and spot, and the landing point.
#include "model/players/player.h"
#include "model/world/park.h"
#include "sim/engine/field_geometry.h"
#include "sim/engine/game.h"
#include "sim/engine/hit_location_vocabulary.h"
#include "sim/engine/play_chance.h"
#include "util/random_numbers.h"

void GAME::turn_location_to_pull_side()
{
    const bool away = batter_bats_left ? is_left_side_location(hit_location) : is_right_side_location(hit_location);
    if (away)
        hit_location = mirror_hit_location(hit_location);
}

void GAME::turn_location_to_opposite_field()
{
    const bool pulled = batter_bats_left ? is_right_side_location(hit_location) : is_left_side_location(hit_location);
    if (pulled)
        hit_location = mirror_hit_location(hit_location);
}

int32_t GAME::get_depth_class() const
{
    return get_location_depth_class(hit_location);
}

void GAME::set_infield_lane_and_depth()
{
    if (hit_location < 0 || hit_location >= HIT_LOCATION_CODES)
    {
        infield_lane = 0;
        infield_depth = 2;
        return;
    }
    infield_lane = hit_location_info[hit_location].lane;
    infield_depth = hit_location_info[hit_location].infield_depth;
}

bool GAME::is_foul_location() const
{
    return ::is_foul_location(hit_location);
}

int32_t GAME::get_location_zone_fielder() const
{
    return ::get_location_zone_fielder(hit_location);
}

bool GAME::decide_infield_hit()
{
    const int32_t speed = current_batter != nullptr ? current_batter->running_ratings.speed : 0;
    const int32_t chance = get_infield_hit_chance(speed, batter_bats_left != 0);
    ball_stays_infield = draw_play_number(2000) < chance ? 1 : 0;
    // Around the plate and the mound nobody gets to the ball before the batter is safe.
    if (hit_location >= HL_13 && hit_location <= HL_2RF)
        ball_stays_infield = 1;
    return ball_stays_infield != 0;
}

void GAME::send_ground_ball_through()
{
    hit_location = get_ground_ball_through_location(hit_location);
    range_class = 4;
}

void GAME::choose_bunt_fielder_and_location()
{
    const BUNT_PLACEMENT placement = draw_bunt_placement();
    fielder = placement.fielder;
    hit_location = placement.code;
    ball_speed = 0;
    ball_type = BALL_TYPE_GROUND_BALL;
    compute_landing_point(false, 0);
}

namespace game_field_geometry_impl
{
// The landing point the long way: a home run over its fence stretch, or a code whose box
// the game does not know yet (or one without a box), through the flight's points.
[[gnu::noinline]] void place_ball_otherwise(GAME& game, bool home_run, int32_t code)
{
    BALL_FLIGHT flight;
    flight.landing_x = game.landing_x;
    flight.landing_y = game.landing_y;
    if (home_run)
        place_home_run(*game.park, game.ball_sector, game.ball_distance, &flight);
    else
        place_batted_ball(*game.park, code, &flight, &game.park_landing_boxes);
    game.home_plate_x = flight.home_plate_x;
    game.home_plate_y = flight.home_plate_y;
    game.ball_start_x = flight.start_x;
    game.ball_start_y = flight.start_y;
    game.landing_x = flight.landing_x;
    game.landing_y = flight.landing_y;
}
} // namespace game_field_geometry_impl

void GAME::compute_landing_point(bool use_given_code, int32_t code)
{
    if (park == nullptr)
        return;
    const bool home_run = pa_outcome == PA_HOME_RUN && !use_given_code;
    const int32_t c = use_given_code ? code : hit_location;
    // Nearly every ball lands in a box the game has met before: its points are written
    // straight to the game, as land_in_box would write them to a flight.
    if (const PARK_LANDING_BOXES::KEPT_BOUNDS* box = find_known_landing_box(*park, c, park_landing_boxes);
        box != nullptr && !home_run) [[likely]]
    {
        home_plate_x = park->ball_location_x[HL_HP];
        home_plate_y = park->ball_location_y[HL_HP];
        ball_start_x = static_cast<int16_t>(home_plate_x - 6);
        ball_start_y = static_cast<int16_t>(home_plate_y - 6);
        landing_x = static_cast<int16_t>(box->x_from + draw_play_number(box->x_to - box->x_from));
        landing_y = static_cast<int16_t>(box->y_from + draw_play_number(box->y_to - box->y_from));
        return;
    }
    game_field_geometry_impl::place_ball_otherwise(*this, home_run, c);
}
