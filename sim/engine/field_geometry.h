#pragma once
// What the engine derives from a hit-location code without the game around it: the
// fielder whose zone holds the code, its depth class, its foul flag and field side, the
// spot behind the infielders a ground-ball single rolls to, a bunt's fielder and spot,
// and the landing point of a ball on the park picture. The game's operations
// (game_field_geometry.cpp) read and write their fields through these.
#include <cstdint>

#include "sim/engine/play_chance.h"
#include "util/random_numbers.h"

class PARK;

// The fielder (1..9) whose zone the code lies in; 0 for codes outside 0..77 and 86.
int32_t get_location_zone_fielder(int32_t code);
// The depth class of a code, drawing 3 (1 in 4) or 4 for the codes that may be either.
int32_t get_location_depth_class(int32_t code);
// One of the sixteen foul codes.
bool is_foul_location(int32_t code);
// The halves of the field a batter pulls to or hits away from: the left side holds the
// third-base and left-field codes, the right side the first-base and right-field codes.
// Codes around the plate and the mound (4 to 11) and above 77 belong to neither.
bool is_left_side_location(int32_t code);
bool is_right_side_location(int32_t code);
// Where a ground-ball single that does not stay in the infield rolls to: the spot behind
// the infielders in its line; codes already past them stay.
int32_t get_ground_ball_through_location(int32_t code);
// Out of 2000: the chance that a ground-ball single stays in the infield, from the
// batter's speed; a batter on the left side starts a step nearer first base.
int32_t get_infield_hit_chance(int32_t speed, bool batter_bats_left);

// A bunt put in play: its fielder (1..6) and location, one draw 1..1936 and one more to
// pick the spot among the fielder's three or four.
struct BUNT_PLACEMENT
{
    int32_t fielder = 0;
    int32_t code = 0;
};
BUNT_PLACEMENT draw_bunt_placement();

// The points of a ball on the park picture (x to the right, y downward).
struct BALL_FLIGHT
{
    int16_t home_plate_x = 0;
    int16_t home_plate_y = 0;
    int16_t start_x = 0; // where the drawn ball starts
    int16_t start_y = 0;
    int16_t landing_x = 0; // where it comes down
    int16_t landing_y = 0;
};

// The drawn ball leaves the bat a little up and to the left of the plate's point.
inline void lift_start(BALL_FLIGHT* flight)
{
    flight->start_x = static_cast<int16_t>(flight->start_x - 6);
    flight->start_y = static_cast<int16_t>(flight->start_y - 6);
}

// A home run: lands at a random spot of the fence stretch of its sector and is carried
// past it by the feet it cleared the fence by. False (and only home plate and the start
// point set) for a sector outside 0..6.
bool place_home_run(const PARK& park, int32_t sector, int32_t ball_distance, BALL_FLIGHT* flight);
// Any other ball: lands at a random spot of the box around its code's point. False for
// a code the picture has no point for (below 0 or above 90): the landing point is then
// left as it was. Home plate, the fence points and the unused codes 87 to 90 land at
// (0, 0).
bool place_batted_ball(const PARK& park, int32_t code, BALL_FLIGHT* flight);

// The landing boxes of one park, each worked out the first time a ball of its code is
// placed: a game places some hundred and fifty balls on the same park but meets only
// part of its codes, and the box of a code reads up to four points of the picture and
// divides toward them.
struct PARK_LANDING_BOXES
{
    struct BOUNDS
    {
        int32_t x_from = 0;
        int32_t x_to = 0;
        int32_t y_from = 0;
        int32_t y_to = 0;
    };
    static constexpr int32_t CODES = 91; // 0 .. 90, the codes the picture has points for
    // One bit a code that has a box: the balls in play (0 .. 77) and the foul pop (86);
    // the other codes land at (0, 0) without a draw.
    static constexpr uint64_t BOXED[2] = {~uint64_t{0}, ((uint64_t{1} << 14) - 1) | uint64_t{1} << 22};
    // A box as kept: in 16 bits, which hold every box of a picture whose points lie inside
    // 16 bits less the largest step below a point (130 pixels), so that a game's first
    // ball copies half as much. A box that does not fit is never kept (its code stays
    // unknown and is worked out on each ball), so the kept bounds are the computed ones.
    struct KEPT_BOUNDS
    {
        int16_t x_from = 0;
        int16_t x_to = 0;
        int16_t y_from = 0;
        int16_t y_to = 0;
    };
    static constexpr bool fits_kept(const BOUNDS& b)
    {
        auto fits = [](int32_t v) { return v >= INT16_MIN && v <= INT16_MAX; };
        return fits(b.x_from) && fits(b.x_to) && fits(b.y_from) && fits(b.y_to);
    }
    static constexpr KEPT_BOUNDS to_kept(const BOUNDS& b)
    {
        return {static_cast<int16_t>(b.x_from), static_cast<int16_t>(b.x_to), static_cast<int16_t>(b.y_from),
                static_cast<int16_t>(b.y_to)};
    }
    static constexpr BOUNDS from_kept(const KEPT_BOUNDS& b) { return {b.x_from, b.x_to, b.y_from, b.y_to}; }
    const PARK* park = nullptr; // the park the boxes are of, null before the first
    uint64_t known[2] = {};     // one bit a code: its box is worked out and kept
    KEPT_BOUNDS bounds[CODES];
};
// The box of a code that has one when the boxes are the park's and know it already, else
// null (place_batted_ball then works it out): the game's landing point of a code met
// before in its park is drawn in line, without a call.
inline const PARK_LANDING_BOXES::KEPT_BOUNDS* find_known_landing_box(const PARK& park, int32_t code,
                                                                     const PARK_LANDING_BOXES& boxes)
{
    if (boxes.park != &park || code < 0 || code >= PARK_LANDING_BOXES::CODES)
        return nullptr;
    const uint64_t bit = uint64_t{1} << (code & 63);
    if ((boxes.known[code >> 6] & PARK_LANDING_BOXES::BOXED[code >> 6] & bit) == 0)
        return nullptr;
    return &boxes.bounds[code];
}
// A ball landing in its box: a random spot of it, x drawn first (an axis without width
// or height draws nothing), the ball starting 6 pixels up and left of home plate.
inline void land_in_box(const PARK_LANDING_BOXES::BOUNDS& bounds, int16_t home_plate_x, int16_t home_plate_y,
                        BALL_FLIGHT* flight)
{
    flight->home_plate_x = flight->start_x = home_plate_x;
    flight->home_plate_y = flight->start_y = home_plate_y;
    flight->landing_x = static_cast<int16_t>(bounds.x_from + draw_play_number(bounds.x_to - bounds.x_from));
    flight->landing_y = static_cast<int16_t>(bounds.y_from + draw_play_number(bounds.y_to - bounds.y_from));
    lift_start(flight);
}
// Fills every box for the park.
void compute_park_landing_boxes(const PARK& park, PARK_LANDING_BOXES* boxes);
// place_batted_ball through the boxes kept for the park, working out the box of the code
// when it is not yet known (boxes kept for another park are dropped first): the same
// landing point from the same draws.
// A game's boxes start from those its park's earlier games worked out, kept while the
// park's points stay as they were.
bool place_batted_ball(const PARK& park, int32_t code, BALL_FLIGHT* flight, PARK_LANDING_BOXES* boxes);
// Forgets the boxes kept from earlier games (a park freed and another made in its place
// is told apart by its points anyway).
void forget_kept_park_boxes();
