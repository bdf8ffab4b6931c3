#pragma once
// Where a ball comes down on the park picture: each code of a ball in play (0 to 77, and
// the foul pop "2F") lands at a random spot of a box around the code's own point P, so
// that balls to the same code do not all fall on one pixel. On each axis the box starts
// and ends a fraction of the way from P toward a neighbouring code's point (as a rule
// halfway; a third across the gaps, where the neighbours lie far apart; 1 / 1.5 toward
// the centre for the deep and medium codes beside centre field), at P itself, at the
// neighbour's point, or a fixed number of pixels below P where nothing lies below (the
// foul lines and behind the plate). x grows to the right and y downward; a box's "from"
// edges are its left and top ones. The boxes only shape the field view and the replay.
//
// The box of "2RF" ends at home plate, which on the default pictures lies left of where
// it starts; such a box has no width and its balls land on its left edge.
#include <cstdint>

#include "sim/engine/hit_location_vocabulary.h"

enum BOX_EDGE_KIND : int8_t
{
    BOX_EDGE_POINT = 0,      // P itself
    BOX_EDGE_HALF = 1,       // halfway from P to the neighbour's point
    BOX_EDGE_THIRD = 2,      // a third of the way
    BOX_EDGE_TWO_THIRDS = 3, // 1 / 1.5 of the way, in floating point, truncated
    BOX_EDGE_AT = 4,         // the neighbour's point
    BOX_EDGE_BELOW = 5,      // value pixels below P (y axis only)
    BOX_EDGE_HALF_TO_Y = 6,  // halfway from P to the picture row value (y axis only)
};

struct BOX_EDGE
{
    int8_t kind;
    int16_t value; // the neighbour's code, or pixels for BELOW and HALF_TO_Y
};

struct LANDING_BOX
{
    BOX_EDGE x_from;
    BOX_EDGE x_to;
    BOX_EDGE y_from;
    BOX_EDGE y_to;
};

// True for the kinds that name a neighbouring code.
constexpr bool box_edge_names_code(int8_t kind)
{
    return kind == BOX_EDGE_HALF || kind == BOX_EDGE_THIRD || kind == BOX_EDGE_TWO_THIRDS ||
           kind == BOX_EDGE_AT;
}

// The edge's coordinate from P's coordinate p on the same axis and the neighbour's q
// (q is not read for the kinds that name no code). Integer steps truncate toward zero.
constexpr int32_t resolve_box_edge(const BOX_EDGE& edge, int32_t p, int32_t q)
{
    switch (edge.kind)
    {
    case BOX_EDGE_HALF:
        return p + (q - p) / 2;
    case BOX_EDGE_THIRD:
        return p + (q - p) / 3;
    case BOX_EDGE_TWO_THIRDS:
        return static_cast<int32_t>(p + (q - p) / 1.5);
    case BOX_EDGE_AT:
        return q;
    case BOX_EDGE_BELOW:
        return p + edge.value;
    case BOX_EDGE_HALF_TO_Y:
        return p + (edge.value - p) / 2;
    default:
        return p;
    }
}

namespace landing_box_edges
{
constexpr BOX_EDGE point()
{
    return {BOX_EDGE_POINT, 0};
}
constexpr BOX_EDGE half(int32_t code)
{
    return {BOX_EDGE_HALF, static_cast<int16_t>(code)};
}
constexpr BOX_EDGE third(int32_t code)
{
    return {BOX_EDGE_THIRD, static_cast<int16_t>(code)};
}
constexpr BOX_EDGE two_thirds(int32_t code)
{
    return {BOX_EDGE_TWO_THIRDS, static_cast<int16_t>(code)};
}
constexpr BOX_EDGE at(int32_t code)
{
    return {BOX_EDGE_AT, static_cast<int16_t>(code)};
}
constexpr BOX_EDGE below(int32_t pixels)
{
    return {BOX_EDGE_BELOW, static_cast<int16_t>(pixels)};
}
constexpr BOX_EDGE half_to_y(int32_t row)
{
    return {BOX_EDGE_HALF_TO_Y, static_cast<int16_t>(row)};
}
} // namespace landing_box_edges

// Indexed by code: x from, x to, y from, y to. Home plate and the fence points (78 to 85)
// have no box; the engine places those balls itself.
namespace landing_box_table
{
using namespace landing_box_edges;

// clang-format off
inline constexpr LANDING_BOX landing_boxes[HIT_LOCATION_CODES] = {
    {half(HL_15), half(HL_3S), half(HL_34S), half(HL_13S)}, // 0 "13"
    {half(HL_15S), half(HL_13), half(HL_13), half(HL_2R)}, // 1 "13S"
    {half(HL_25), half(HL_15S), half(HL_6MS), half(HL_25)}, // 2 "15"
    {half(HL_15), half(HL_13S), half(HL_15), half(HL_2L)}, // 3 "15S"
    {half(HL_13S), half(HL_2RF), half(HL_13), half(HL_2RF)}, // 4 "23"
    {half(HL_2RF), point(), point(), below(50)}, // 5 "23F"
    {third(HL_5S), half(HL_15S), half(HL_15S), point()}, // 6 "25"
    {half(HL_5SF), half(HL_25), half(HL_56S), below(40)}, // 7 "25F"
    {half(HL_2LF), half(HL_2R), half(HL_15S), half(HL_2LF)}, // 8 "2L"
    {half(HL_25F), half(HL_2L), half(HL_25), below(40)}, // 9 "2LF"
    {half(HL_2L), half(HL_2RF), half(HL_13S), half(HL_2RF)}, // 10 "2R"
    {half(HL_2R), at(HL_HP), half(HL_23F), below(50)}, // 11 "2RF"
    {half(HL_34), half(HL_3D), half(HL_34D), half(HL_3L)}, // 12 "3"
    {half(HL_4), half(HL_3), half(HL_4D), half(HL_3S)}, // 13 "34"
    {half(HL_4), half(HL_3), half(HL_4D), half(HL_3)}, // 14 "34D"
    {half(HL_4S), half(HL_3S), half(HL_4), half(HL_3S)}, // 15 "34S"
    {half(HL_3), half(HL_3DF), half(HL_9S), half(HL_3L)}, // 16 "3D"
    {half(HL_3L), half(HL_9LSF), half(HL_9LS), below(40)}, // 17 "3DF"
    {half(HL_3L), half(HL_3DF), half(HL_3DF), below(130)}, // 18 "3F"
    {half(HL_3), half(HL_3F), half(HL_3D), half(HL_3F)}, // 19 "3L"
    {half(HL_34S), half(HL_3SF), half(HL_34S), half(HL_23F)}, // 20 "3S"
    {half(HL_3S), half(HL_3F), point(), below(90)}, // 21 "3SF"
    {half(HL_4M), half(HL_34), half(HL_4D), half(HL_34S)}, // 22 "4"
    {half(HL_89S), half(HL_34D), half(HL_89S), half(HL_4)}, // 23 "4D"
    {half(HL_6M), half(HL_4), half(HL_4MD), half(HL_4MS)}, // 24 "4M"
    {half(HL_6MD), half(HL_8RS), half(HL_8RS), half(HL_4M)}, // 25 "4MD"
    {half(HL_6MS), half(HL_4S), half(HL_4M), half(HL_13S)}, // 26 "4MS"
    {half(HL_4MS), half(HL_34S), half(HL_4), half(HL_34S)}, // 27 "4S"
    {half(HL_5L), half(HL_56), half(HL_56D), half(HL_5L)}, // 28 "5"
    {half(HL_5), half(HL_56S), half(HL_78S), half(HL_5S)}, // 29 "56"
    {half(HL_5D), half(HL_6D), half(HL_78D), half(HL_5)}, // 30 "56D"
    {half(HL_5S), half(HL_6S), half(HL_56), half(HL_5S)}, // 31 "56S"
    {half(HL_7LS), half(HL_5), half(HL_7S), half(HL_5F)}, // 32 "5D"
    {half(HL_7LSF), half(HL_5L), half(HL_7LS), below(40)}, // 33 "5DF"
    {half(HL_5DF), half(HL_5SF), half(HL_5L), below(100)}, // 34 "5F"
    {half(HL_5F), half(HL_5), half(HL_5D), half(HL_5F)}, // 35 "5L"
    {half(HL_5SF), half(HL_56S), half(HL_56), half(HL_5SF)}, // 36 "5S"
    {half(HL_5F), half(HL_5S), half(HL_5), below(40)}, // 37 "5SF"
    {half(HL_56), half(HL_6M), half(HL_6D), half(HL_56S)}, // 38 "6"
    {half(HL_78S), half(HL_6), half(HL_78S), half(HL_6)}, // 39 "6D"
    {half(HL_6), half(HL_4M), half(HL_6MD), half(HL_6MS)}, // 40 "6M"
    {half(HL_6D), half(HL_4MD), half(HL_8LS), half(HL_6M)}, // 41 "6MD"
    {half(HL_6S), half(HL_4MS), half(HL_6M), half(HL_6S)}, // 42 "6MS"
    {half(HL_56S), half(HL_6MS), half(HL_6MS), half(HL_15)}, // 43 "6S"
    {third(HL_7D), third(HL_8LD), half(HL_78XD), half(HL_78M)}, // 44 "78D"
    {third(HL_78D), third(HL_78S), half(HL_78D), half(HL_78S)}, // 45 "78M"
    {third(HL_78M), third(HL_6D), half(HL_78M), half(HL_6D)}, // 46 "78S"
    {point(), third(HL_78D), half(HL_W_LC), half(HL_78D)}, // 47 "78XD"
    {half(HL_7LD), two_thirds(HL_78D), half(HL_W_L), half(HL_7M)}, // 48 "7D"
    {point(), half(HL_7LM), half(HL_W_L), point()}, // 49 "7LD"
    {point(), half(HL_7LMF), point(), below(30)}, // 50 "7LDF"
    {half(HL_7LD), half(HL_7LS), half(HL_7LD), half(HL_7LMF)}, // 51 "7LM"
    {half(HL_7LDF), half(HL_7LSF), half(HL_7LDF), below(50)}, // 52 "7LMF"
    {half(HL_7LDF), half(HL_5D), half(HL_7D), half(HL_5DF)}, // 53 "7LS"
    {half(HL_7LMF), half(HL_5DF), half(HL_7LMF), below(50)}, // 54 "7LSF"
    {half(HL_7D), two_thirds(HL_7S), half(HL_7D), half(HL_7S)}, // 55 "7M"
    {half(HL_7M), half(HL_56D), half(HL_7M), half(HL_5D)}, // 56 "7S"
    {third(HL_89M), third(HL_89XD), half(HL_89XD), half(HL_89M)}, // 57 "89D"
    {third(HL_89S), third(HL_89D), half(HL_89D), half(HL_89S)}, // 58 "89M"
    {third(HL_8RS), third(HL_89M), half(HL_89M), half(HL_4D)}, // 59 "89S"
    {third(HL_89D), point(), half(HL_W_RC), half(HL_89D)}, // 60 "89XD"
    {two_thirds(HL_8LXD), two_thirds(HL_8LM), half(HL_8LXD), half(HL_8LM)}, // 61 "8LD"
    {two_thirds(HL_8LD), two_thirds(HL_8LS), half(HL_8LD), half(HL_8LS)}, // 62 "8LM"
    {half(HL_8LM), half(HL_8RS), half(HL_8LM), half(HL_6MD)}, // 63 "8LS"
    {point(), half(HL_8LD), half(HL_W_C), half(HL_8LD)}, // 64 "8LXD"
    {two_thirds(HL_8RM), two_thirds(HL_8RXD), half(HL_8RXD), half(HL_8RM)}, // 65 "8RD"
    {two_thirds(HL_8LM), two_thirds(HL_8RD), half(HL_8RD), half(HL_8RS)}, // 66 "8RM"
    {half(HL_8LS), half(HL_8RD), half(HL_8RM), half(HL_4MD)}, // 67 "8RS"
    {half(HL_8RD), half(HL_89XD), half(HL_W_C), half(HL_8RD)}, // 68 "8RXD"
    {two_thirds(HL_9M), point(), half(HL_W_R), half(HL_9M)}, // 69 "9D"
    {half(HL_9LM), point(), half(HL_W_R), point()}, // 70 "9LD"
    {half(HL_9LM), point(), point(), below(120)}, // 71 "9LDF"
    {half(HL_9LS), half(HL_9LDF), half(HL_9LD), half(HL_9LSF)}, // 72 "9LM"
    {half(HL_9LSF), point(), point(), below(80)}, // 73 "9LMF"
    {half(HL_9S), half(HL_9LDF), half(HL_9D), half(HL_3DF)}, // 74 "9LS"
    {half(HL_9LS), half(HL_9LMF), half(HL_9LMF), below(50)}, // 75 "9LSF"
    {two_thirds(HL_9S), half(HL_9D), half(HL_9D), half(HL_9S)}, // 76 "9M"
    {half(HL_4D), half(HL_9M), half(HL_9M), half(HL_3D)}, // 77 "9S"
    {point(), point(), point(), point()}, // 78 "HP"
    {point(), point(), point(), point()}, // 79 "W LL"
    {point(), point(), point(), point()}, // 80 "W L"
    {point(), point(), point(), point()}, // 81 "W LC"
    {point(), point(), point(), point()}, // 82 "W C"
    {point(), point(), point(), point()}, // 83 "W RC"
    {point(), point(), point(), point()}, // 84 "W R"
    {point(), point(), point(), point()}, // 85 "W RL"
    {half(HL_2LF), half(HL_2RF), point(), half_to_y(480)}, // 86 "2F"
};
// clang-format on
} // namespace landing_box_table
using landing_box_table::landing_boxes;
