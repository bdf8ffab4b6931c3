#include "sim/engine/field_geometry.h"

#include <cstring>
#include <unordered_map>

#include "model/world/park.h"
#include "sim/engine/hit_location_vocabulary.h"
#include "sim/engine/landing_boxes.h"
#include "sim/engine/play_chance.h"
#include "util/random_numbers.h"

int32_t get_location_zone_fielder(int32_t code)
{
    // The first code of each fielder's zone, pitcher to right fielder.
    constexpr int32_t zone_starts[9] = {HL_13, HL_23, HL_3, HL_4, HL_5, HL_6, HL_78D, HL_89D, HL_9D};
    if (code == HL_2F)
        return 2;
    if (code < 0 || code > HIT_LOCATION_LAST_IN_PLAY)
        return 0;
    int32_t fielder = 1;
    while (fielder < 9 && code >= zone_starts[fielder])
        fielder++;
    return fielder;
}

int32_t get_location_depth_class(int32_t code)
{
    if (code < 0 || code >= HIT_LOCATION_CODES)
        return 0;
    const int32_t depth = hit_location_info[code].depth_class;
    if (depth == DEPTH_CLASS_DEEP_OR_FENCE)
        return draw_play_number(4) == 1 ? 3 : 4;
    return depth;
}

bool is_foul_location(int32_t code)
{
    return code >= 0 && code < HIT_LOCATION_CODES && hit_location_info[code].foul;
}

bool is_left_side_location(int32_t code)
{
    return code == HL_15 || code == HL_15S || (code >= HL_5 && code <= HL_7S) || (code >= HL_8LD && code <= HL_8LXD);
}

bool is_right_side_location(int32_t code)
{
    return code == HL_13 || code == HL_13S || (code >= HL_3 && code <= HL_4S) || (code >= HL_89D && code <= HL_89XD) ||
           (code >= HL_8RD && code <= HL_9S);
}

int32_t get_ground_ball_through_location(int32_t code)
{
    switch (code)
    {
    case HL_13:
    case HL_13S:
    case HL_23:
    case HL_2LF:
    case HL_2R:
    case HL_2RF:
    case HL_34S:
        return HL_34D;
    case HL_15:
    case HL_15S:
    case HL_25F:
    case HL_56S:
    case HL_5SF:
        return HL_56D;
    case HL_23F:
    case HL_3S:
    case HL_3SF:
        return HL_3D;
    case HL_25:
    case HL_2L:
    case HL_5S:
        return HL_5D;
    case HL_4MS:
    case HL_4S:
        return HL_4MD;
    case HL_6MS:
        return HL_6MD;
    case HL_6S:
        return HL_6D;
    default:
        return code;
    }
}

int32_t get_infield_hit_chance(int32_t speed, bool batter_bats_left)
{
    const int32_t chance = 2 * speed + (batter_bats_left ? 40 : 0);
    return chance < 10 ? 10 : chance;
}

BUNT_PLACEMENT draw_bunt_placement()
{
    struct BUNT_ROW
    {
        int32_t fielder;
        int32_t count;
        int32_t codes[4];
    };
    constexpr BUNT_ROW pitcher = {1, 4, {HL_13, HL_13S, HL_15, HL_15S}};
    constexpr BUNT_ROW catcher = {2, 4, {HL_23, HL_25, HL_2L, HL_2R}};
    constexpr BUNT_ROW first_base = {3, 3, {HL_34S, HL_3L, HL_3S}};
    constexpr BUNT_ROW second_base = {4, 3, {HL_4MS, HL_4S, HL_34S}};
    constexpr BUNT_ROW shortstop = {6, 3, {HL_56S, HL_6MS, HL_6S}};
    constexpr BUNT_ROW third_base = {5, 3, {HL_56S, HL_5L, HL_5S}};
    const int32_t r = draw_play_number(1936);
    const BUNT_ROW* row = &third_base;
    if (r < 1037)
        row = &pitcher;
    else if (r < 1273)
        row = &catcher;
    else if (r < 1527)
        row = &first_base;
    else if (r < 1557)
        row = &second_base;
    else if (r > 1906)
        row = &shortstop;
    BUNT_PLACEMENT placement;
    placement.fielder = row->fielder;
    placement.code = row->codes[draw_play_number(row->count) - 1];
    return placement;
}

namespace field_geometry_impl
{
void start_at_home_plate(const PARK& park, BALL_FLIGHT* flight)
{
    flight->home_plate_x = park.ball_location_x[HL_HP];
    flight->home_plate_y = park.ball_location_y[HL_HP];
    flight->start_x = flight->home_plate_x;
    flight->start_y = flight->home_plate_y;
}

int32_t fence_x(const PARK& park, int32_t k)
{
    return park.ball_location_x[HL_W_LL + k];
}

int32_t fence_y(const PARK& park, int32_t k)
{
    return park.ball_location_y[HL_W_LL + k];
}

// Halfway from fence point a to fence point b, on the x axis.
int32_t fence_halfway_x(const PARK& park, int32_t a, int32_t b)
{
    return fence_x(park, a) + (fence_x(park, b) - fence_x(park, a)) / 2;
}
} // namespace field_geometry_impl

bool place_home_run(const PARK& park, int32_t sector, int32_t ball_distance, BALL_FLIGHT* flight)
{
    using namespace field_geometry_impl;
    start_at_home_plate(park, flight);
    if (sector < 0 || sector > 6)
        return false;
    // The fence stretch of the sector: from halfway to the fence point on its left to
    // halfway to the one on its right (the lines end at their own fence points), and
    // from the higher of the neighbouring fence points down to the lower.
    const int32_t x_from = sector == 0 ? fence_x(park, 0) : fence_halfway_x(park, sector, sector - 1);
    const int32_t x_to = sector == 6 ? fence_x(park, 6) : fence_halfway_x(park, sector, sector + 1);
    int32_t y_from = 0;
    int32_t y_extent = 0;
    switch (sector)
    {
    case 0:
        y_from = fence_y(park, 1);
        break;
    case 1:
    case 2:
        y_from = fence_y(park, sector + 1);
        y_extent = fence_y(park, sector) - fence_y(park, sector + 1);
        break;
    case 3:
        y_from = fence_y(park, 3);
        break;
    case 4:
    case 5:
        y_from = fence_y(park, sector - 1);
        y_extent = fence_y(park, sector) - fence_y(park, sector - 1);
        break;
    default:
        y_from = fence_y(park, 5);
        break;
    }
    int32_t landing_x = x_from + draw_play_number(x_to - x_from);
    int32_t landing_y = y_from + draw_play_number(y_extent);

    // Carried past the fence: 2 pixels for a ball that just cleared it, a pixel more for
    // every 4 feet beyond, along the line from home plate.
    const int32_t a = (ball_distance - park.distances[sector]) / 4 + 2;
    const double height = static_cast<double>(a) + flight->home_plate_y - landing_y;
    const double d = height == 0.0 ? 0.0 : static_cast<double>(a) * (flight->home_plate_x - landing_x) / height;
    landing_x += round_play_value(d);
    landing_y -= a;
    flight->landing_x = static_cast<int16_t>(landing_x);
    flight->landing_y = static_cast<int16_t>(landing_y);
    lift_start(flight);
    return true;
}

namespace field_geometry_impl
{
// The box of a code with one (a ball in play or the foul pop) on the park's picture.
PARK_LANDING_BOXES::BOUNDS get_landing_box_bounds(const PARK& park, int32_t code)
{
    const int32_t px = park.ball_location_x[code];
    const int32_t py = park.ball_location_y[code];
    const LANDING_BOX& box = landing_boxes[code];
    auto neighbour_x = [&](const BOX_EDGE& edge) {
        return box_edge_names_code(edge.kind) ? park.ball_location_x[edge.value] : 0;
    };
    auto neighbour_y = [&](const BOX_EDGE& edge) {
        return box_edge_names_code(edge.kind) ? park.ball_location_y[edge.value] : 0;
    };
    PARK_LANDING_BOXES::BOUNDS bounds;
    bounds.x_from = resolve_box_edge(box.x_from, px, neighbour_x(box.x_from));
    bounds.x_to = resolve_box_edge(box.x_to, px, neighbour_x(box.x_to));
    bounds.y_from = resolve_box_edge(box.y_from, py, neighbour_y(box.y_from));
    bounds.y_to = resolve_box_edge(box.y_to, py, neighbour_y(box.y_to));
    return bounds;
}

constexpr bool has_landing_box(int32_t code)
{
    return code <= HIT_LOCATION_LAST_IN_PLAY || code == HL_2F;
}

// The header's bits of the codes with a box are these codes'.
constexpr bool boxed_bits_match()
{
    for (int32_t code = 0; code < PARK_LANDING_BOXES::CODES; ++code)
        if (((PARK_LANDING_BOXES::BOXED[code >> 6] >> (code & 63) & 1) != 0) != has_landing_box(code))
            return false;
    return (PARK_LANDING_BOXES::BOXED[1] >> (PARK_LANDING_BOXES::CODES - 64)) == 0;
}
static_assert(boxed_bits_match());

template <typename BOUNDS_OF> bool place_ball(const PARK& park, int32_t code, BALL_FLIGHT* flight, BOUNDS_OF bounds_of)
{
    start_at_home_plate(park, flight);
    if (code < 0 || code >= PARK_BALL_LOCATION_SLOTS)
        return false;
    flight->landing_x = park.ball_location_x[code];
    flight->landing_y = park.ball_location_y[code];
    if (code > 90)
        return false;
    if (!has_landing_box(code))
    {
        flight->landing_x = 0;
        flight->landing_y = 0;
        lift_start(flight);
    }
    else
        land_in_box(bounds_of(code), flight->home_plate_x, flight->home_plate_y, flight);
    return true;
}
} // namespace field_geometry_impl

bool place_batted_ball(const PARK& park, int32_t code, BALL_FLIGHT* flight)
{
    using namespace field_geometry_impl;
    return place_ball(park, code, flight, [&park](int32_t c) { return get_landing_box_bounds(park, c); });
}

void compute_park_landing_boxes(const PARK& park, PARK_LANDING_BOXES* boxes)
{
    using namespace field_geometry_impl;
    static_assert(PARK_LANDING_BOXES::CODES == 91 && PARK_LANDING_BOXES::CODES <= PARK_BALL_LOCATION_SLOTS);
    static_assert(PARK_LANDING_BOXES::CODES <= 128);
    boxes->park = &park;
    boxes->known[0] = ~uint64_t{0};
    boxes->known[1] = ~uint64_t{0};
    for (int32_t code = 0; code < PARK_LANDING_BOXES::CODES; ++code)
    {
        const PARK_LANDING_BOXES::BOUNDS bounds =
            has_landing_box(code) ? get_landing_box_bounds(park, code) : PARK_LANDING_BOXES::BOUNDS{};
        if (PARK_LANDING_BOXES::fits_kept(bounds))
            boxes->bounds[code] = PARK_LANDING_BOXES::to_kept(bounds);
        else
            boxes->known[code >> 6] &= ~(uint64_t{1} << (code & 63));
    }
}

namespace field_geometry_impl
{
// The boxes worked out in the parks played in, with the points they were worked out
// from: a game in one of them starts with the boxes of the games before it there, as
// long as the park's points are still the ones they came from. Every park of the world
// keeps its own: a day of the whole structure plays in a hundred parks and more, and
// boxes kept for a few dozen of them only would be dropped before their park's next
// game, which would then work every box out again.
struct KEPT_PARK_BOXES
{
    int16_t points_x[PARK_BALL_LOCATION_SLOTS] = {};
    int16_t points_y[PARK_BALL_LOCATION_SLOTS] = {};
    PARK_LANDING_BOXES boxes;
};
// Parks freed and made anew (other games opened in a long session) leave their boxes
// behind under addresses nobody plays at: past this many the kept boxes start over.
constexpr size_t MOST_KEPT_PARKS = 4096;
thread_local std::unordered_map<const PARK*, KEPT_PARK_BOXES> kept_park_boxes;

bool has_points_of(const KEPT_PARK_BOXES& kept, const PARK& park)
{
    return std::memcmp(kept.points_x, park.ball_location_x, sizeof kept.points_x) == 0 &&
           std::memcmp(kept.points_y, park.ball_location_y, sizeof kept.points_y) == 0;
}

KEPT_PARK_BOXES* find_kept_park_boxes(const PARK& park)
{
    const auto found = kept_park_boxes.find(&park);
    return found != kept_park_boxes.end() ? &found->second : nullptr;
}

// A game's first ball in a park: its boxes start as those kept for the park, or empty
// when none are kept or the park's points moved since (the park's boxes then start
// over).
[[gnu::noinline]] void start_park_boxes(const PARK& park, PARK_LANDING_BOXES* boxes)
{
    if (kept_park_boxes.size() >= MOST_KEPT_PARKS && kept_park_boxes.find(&park) == kept_park_boxes.end())
        kept_park_boxes.clear();
    KEPT_PARK_BOXES& kept = kept_park_boxes[&park];
    if (kept.boxes.park != &park || !has_points_of(kept, park))
    {
        std::memcpy(kept.points_x, park.ball_location_x, sizeof kept.points_x);
        std::memcpy(kept.points_y, park.ball_location_y, sizeof kept.points_y);
        kept.boxes.park = &park;
        kept.boxes.known[0] = 0;
        kept.boxes.known[1] = 0;
    }
    *boxes = kept.boxes;
}

// A box worked out during a game goes to the park's kept boxes as well.
[[gnu::noinline]] void learn_park_box(const PARK& park, int32_t code,
                                      const PARK_LANDING_BOXES::KEPT_BOUNDS& bounds)
{
    if (KEPT_PARK_BOXES* kept = find_kept_park_boxes(park); kept != nullptr)
    {
        kept->boxes.bounds[code] = bounds;
        kept->boxes.known[code >> 6] |= uint64_t{1} << (code & 63);
    }
}
} // namespace field_geometry_impl

void forget_kept_park_boxes()
{
    field_geometry_impl::kept_park_boxes.clear();
}

bool place_batted_ball(const PARK& park, int32_t code, BALL_FLIGHT* flight, PARK_LANDING_BOXES* boxes)
{
    using namespace field_geometry_impl;
    if (boxes->park != &park) [[unlikely]]
        start_park_boxes(park, boxes);
    // place_ball asks for a box only for a code of 0 .. 90 that has one.
    return place_ball(park, code, flight,
                      [&park, boxes](int32_t c) -> PARK_LANDING_BOXES::BOUNDS
                      {
                          uint64_t& word = boxes->known[c >> 6];
                          const uint64_t bit = uint64_t{1} << (c & 63);
                          if ((word & bit) == 0) [[unlikely]]
                          {
                              const PARK_LANDING_BOXES::BOUNDS bounds = get_landing_box_bounds(park, c);
                              if (PARK_LANDING_BOXES::fits_kept(bounds))
                              {
                                  boxes->bounds[c] = PARK_LANDING_BOXES::to_kept(bounds);
                                  word |= bit;
                                  learn_park_box(park, c, boxes->bounds[c]);
                              }
                              return bounds;
                          }
                          return PARK_LANDING_BOXES::from_kept(boxes->bounds[c]);
                      });
}
