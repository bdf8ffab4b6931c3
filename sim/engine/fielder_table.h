/*
 * Holds the rows that share a ball among fielders, with two smaller tables for range classes and
 * shifted infielders, all as compile-time constants. build_index turns the three lists into dense
 * arrays in lookup, so a query is an array read and not a search. find_fielder_row reads a row
 * number there and returns a pointer into fielder_rows, which draw_fielder turns into a fielder
 * number with at most one random draw. The range-class and shift look-ups read the same index and
 * draw nothing. The data is constant, so no set-up call is needed before a query.
 */
#pragma once
// Who plays a ball in play: the fielder rows by batter side, ball type and hit location,
// the alignment of the shifted infield, and the range classes (how far the fielder has
// to go: 0 right at him .. 4 far away) by fielder and location. A code without a row is
// played by the fielder of its zone.
//
// A row is a fixed fielder or a draw 1..N whose thresholds split the ball between the
// code's zone fielder and its neighbours: cumulative upper bounds, the first bound at
// least the draw names the fielder. Rows marked observed reproduce how often each fielder
// made such plays. The others are ours: deep in a zone the neighbours get a small share,
// in the gaps a large one, and on shallow pop-ups the infielders going out take many of
// the outfielders' balls. Where an observed rule draws twice (a draw that sends the ball
// to one fielder, then a second draw among the rest) the row folds both into one draw
// with exactly the same shares.
//
// Rows may depend on the situation: with the infield in, the infielders charge the balls
// around the mound and the plate; with the bases loaded, the catcher stays at the plate,
// so the pitcher takes the balls the catcher would have gone for. A row for both
// situations at once exists only where neither single one gives the right answer.
//
// A human manager may set any infield or outfield alignment, including the ones the
// computer manager never chooses ("Guard Lines", "Outfield Deep"), so nothing here
// assumes the computer's alignments only.
#include <cstdint>

#include "sim/engine/hit_location_vocabulary.h"
#include "sim/engine/play_chance.h"

// The values double as bit flags and as the last index of INDEX::rows. find_fielder_row ORs the
// situations that hold: infield in (1) with the bases loaded (2) gives 3, the combined value.
// Renumbering them one by one would break that sum.
enum FIELDER_SITUATION : int8_t
{
    // No bit set. This row is also the last fallback: a ground ball to HL_3 with the bases loaded
    // finds -1 in slot 2 and then uses slot 0. If slot 0 is empty too, the search ends in null.
    FIELDER_SITUATION_NORMAL = 0,
    // When both situations hold and there is no combined row, this one is tried before the
    // bases-loaded row. For a ground ball to HL_23, which has a row for each but none for both,
    // the infield-in row wins and B1 plays the ball without a draw.
    FIELDER_SITUATION_INFIELD_IN = 1, // infield_positioning 2: all four infielders in
    // A row for this situation replaces the normal one as a whole; shares are not merged. A
    // left-side batter's pop-up to HL_23F is normally split 70 to 30 between C and B1, but with
    // the bases loaded it goes to P without a draw.
    FIELDER_SITUATION_BASES_LOADED = 2,
    // Must stay the OR of the two values above. Only ground balls to HL_25 have such a row, one
    // for each batter side. It gives B3 and SS 1 draw in 20 each and P the other 18, with no share
    // for the catcher, who does have one in the infield-in row.
    FIELDER_SITUATION_INFIELD_IN_BASES_LOADED = 3,
};
// Size of the last dimension of INDEX::rows, so it must be one more than the highest situation
// value. A further situation used as a flag would take the value 4 and need 8 slots, and
// find_fielder_row would have to learn where it comes in the order of trial.
constexpr int32_t FIELDER_SITUATIONS = 4;
// The widest rows, the pop-ups to HL_13, fill all five places. Such a row has no closing 0, so
// count_fielder_row_shares also stops at this width; without that limit it would read past the
// array.
constexpr int32_t FIELDER_ROW_SHARES = 5;

// One way of sharing a ball. Bounds {10, 70, 100} with {B1, B2, RF} give B1 the draws 1 to 10, B2
// 11 to 70 and RF 71 to 100, which is 10, 60 and 30 percent. The table fills the fields by
// position, so their order here is part of the table's format.
struct FIELDER_ROW
{
    // First index of INDEX::rows. find_fielder_row uses 1 for a left-side batter and 0 otherwise,
    // so the numbers must agree with that choice or each batter would get the other side's rows.
    int8_t side;                          // 0 right-side batter, 1 left-side batter (batter_bats_left)
    // Second index of INDEX::rows, so it must lie in 0 to BALL_TYPES - 1. A ball type without rows
    // is not an error: its slots stay at -1 and the search returns null.
    int8_t ball_type;                     // BALL_TYPE
    // Third index of INDEX::rows. Since the index is built at compile time, a code above
    // HIT_LOCATION_LAST_IN_PLAY in the table stops the build and cannot write past the array at
    // run time.
    int8_t code;                          // HIT_LOCATION 0..77
    // Last index of INDEX::rows. Each row for a special situation in the table has a normal row
    // beside it for the same side, type and code, so losing the situation changes the shares but
    // still finds a row.
    int8_t situation;                     // FIELDER_SITUATION
    // Must rise from left to right, because draw_fielder stops at the first bound that is not
    // below the draw; a bound no higher than the one before it would never be chosen. The total
    // need not be 100: {252, 258} gives the first fielder 252 draws of 258 and the second 6. A row
    // with one fielder carries {1}, which is not read, since no draw is made.
    int32_t bounds[FIELDER_ROW_SHARES];   // on a draw 1..N, N the last bound in use
    // The first 0 ends the row and so also decides which bound is N. Places left out of a row's
    // braces are zero, which closes short rows by itself. {5, 34, 150} with three fielders counts
    // 3 shares, draws up to 150 and gives them 5, 29 and 116 draws. A bound without a fielder in
    // its place would be ignored.
    int8_t positions[FIELDER_ROW_SHARES]; // fielder 1..9 for each bound; 0 after the last
};

// One code of a fielder's range class.
struct RANGE_CLASS_ENTRY
{
    // A fielder number 1 to 9, used directly as an index. One code may be listed for several
    // fielders: HL_56 is class 2 for both B3 and SS.
    int8_t fielder;
    // The list uses 0 to 3 only; class 4 needs no entry because build_index fills it in
    // beforehand. In the table this value stands between the fielder and the code, so {P, 2,
    // HL_23} means class 2.
    int8_t range_class;
    // Must be a code in play. A fielder and code should be paired only once, since a later entry
    // silently replaces an earlier one.
    int8_t code;
};

// A run of codes a shifted infielder takes.
struct SHIFT_ENTRY
{
    // build_index subtracts 7 to get an index of 0 or 1, so another value here would fall outside
    // the array and stop the build. A further shifted alignment needs a larger array and a wider
    // range check in get_shift_fielder.
    int8_t positioning; // INFIELD_POSITIONING 7 "Shift Left" or 8 "Shift Right"
    // Must not be 0, which get_shift_fielder returns for a code that has no shifted fielder. The
    // table names only B1, B2, B3 and SS.
    int8_t fielder;
    // Runs follow the numeric order of the codes in the vocabulary header, not the look of their
    // names. Renumbering or inserting codes there can change which ones a run covers without any
    // edit here.
    int8_t first; // a run of codes, first..last
    // Inclusive, so a single code is written with the same first and last, as in {7, B1, HL_4S,
    // HL_4S}. A last below first would cover nothing and give no error.
    int8_t last;
};

namespace fielder_table_names
{
// These short names stay in this namespace. Only the three tables are brought out by the using
// declarations further down, so a file that includes this header does not get global names such as
// R, P or C.
constexpr int8_t R = 0;
constexpr int8_t L = 1;
// The ground-ball rows name no outfielder, even at the deeper codes: HL_34D is split 25 to 75
// between B1 and B2. Outfield codes such as HL_7M have no ground-ball row, so the search returns
// null for them.
constexpr int8_t GROUND = BALL_TYPE_GROUND_BALL;
// The two batter sides do not list the same codes. A right-side batter's line drive to HL_13 has a
// row, while a left-side batter's has none and comes back as null.
constexpr int8_t LINE = BALL_TYPE_LINE_DRIVE;
// Here too the sides differ: HL_4, HL_5L and HL_6 have a fly-ball row for a right-side batter
// only. A caller must therefore be ready for null on one side even where the other side has a row.
constexpr int8_t FLY = BALL_TYPE_FLY_BALL;
// Among pop-ups, only a left-side batter's have bases-loaded rows. A right-side batter's pop-up
// with the bases loaded falls back to the normal row, and the infield being in changes no pop-up
// at all.
constexpr int8_t POP = BALL_TYPE_POP_UP;
constexpr int8_t NORMAL = FIELDER_SITUATION_NORMAL;
// Used only on ground balls to HL_13, HL_15, HL_23 and HL_25, for both sides. Everywhere else the
// search passes over the empty slot, so the infield being in makes no difference to the fielder.
constexpr int8_t IN = FIELDER_SITUATION_INFIELD_IN;
// Ground balls to HL_23 and HL_25 have such a row for both sides; the rest of these rows, on
// ground balls and pop-ups, are a left-side batter's only.
constexpr int8_t LOADED = FIELDER_SITUATION_BASES_LOADED;
constexpr int8_t IN_LOADED = FIELDER_SITUATION_INFIELD_IN_BASES_LOADED;
// The fielders are numbered from 1 because 0 is taken: it closes the positions of a row, it is
// what draw_fielder returns for a null row, and it marks a code without a shifted fielder.
constexpr int8_t P = 1;
constexpr int8_t C = 2;
// The digit in B1, B2 and B3 is the base, not the fielder's number: B1 is 3, B2 is 4 and B3 is 5.
// Writing a bare 3 in a row would mean the first baseman.
constexpr int8_t B1 = 3;
constexpr int8_t B2 = 4;
constexpr int8_t B3 = 5;
constexpr int8_t SS = 6;
// The outfielders are 7 to 9 from left to right. They appear in the fielder rows and range classes
// but not among the shifted infielders.
constexpr int8_t LF = 7;
constexpr int8_t CF = 8;
constexpr int8_t RF = 9;

// clang-format off
inline constexpr FIELDER_ROW fielder_rows[] = {
    // A left-side batter's fly balls.
    {L, FLY, HL_34D, NORMAL, {10, 70, 100}, {B1, B2, RF}},
    {L, FLY, HL_3D, NORMAL, {50, 100}, {B1, RF}},
    {L, FLY, HL_3DF, NORMAL, {60, 100}, {B1, RF}},
    {L, FLY, HL_3F, NORMAL, {15, 100}, {C, B1}},
    {L, FLY, HL_3L, NORMAL, {70, 100}, {B1, RF}},
    {L, FLY, HL_4D, NORMAL, {55, 75, 100}, {B2, CF, RF}},
    {L, FLY, HL_4MD, NORMAL, {40, 60, 100}, {B2, SS, CF}},
    {L, FLY, HL_56D, NORMAL, {10, 70, 100}, {B3, SS, LF}},
    {L, FLY, HL_5D, NORMAL, {55, 100}, {B3, LF}},
    {L, FLY, HL_5DF, NORMAL, {60, 100}, {B3, LF}},
    {L, FLY, HL_5F, NORMAL, {15, 100}, {C, B3}},
    {L, FLY, HL_6D, NORMAL, {60, 85, 100}, {SS, LF, CF}},
    {L, FLY, HL_6MD, NORMAL, {20, 65, 100}, {B2, SS, CF}},
    {L, FLY, HL_78D, NORMAL, {467, 601}, {LF, CF}}, // observed
    {L, FLY, HL_78M, NORMAL, {45, 100}, {LF, CF}},
    {L, FLY, HL_78S, NORMAL, {10, 50, 100}, {SS, LF, CF}},
    {L, FLY, HL_78XD, NORMAL, {45, 100}, {LF, CF}},
    {L, FLY, HL_7D, NORMAL, {97, 100}, {LF, CF}},
    {L, FLY, HL_7LD, NORMAL, {1}, {LF}},
    {L, FLY, HL_7LDF, NORMAL, {1}, {LF}},
    {L, FLY, HL_7LM, NORMAL, {1}, {LF}},
    {L, FLY, HL_7LMF, NORMAL, {5, 100}, {B3, LF}},
    {L, FLY, HL_7LS, NORMAL, {12, 20, 100}, {B3, SS, LF}},
    {L, FLY, HL_7LSF, NORMAL, {30, 100}, {B3, LF}},
    {L, FLY, HL_7M, NORMAL, {877, 878}, {LF, CF}}, // observed
    {L, FLY, HL_7S, NORMAL, {5, 15, 100}, {B3, SS, LF}},
    {L, FLY, HL_89D, NORMAL, {25, 100}, {CF, RF}},
    {L, FLY, HL_89M, NORMAL, {50, 100}, {CF, RF}},
    {L, FLY, HL_89S, NORMAL, {10, 50, 100}, {B2, CF, RF}},
    {L, FLY, HL_89XD, NORMAL, {45, 100}, {CF, RF}},
    {L, FLY, HL_8LD, NORMAL, {3, 100}, {LF, CF}},
    {L, FLY, HL_8LM, NORMAL, {3, 100}, {LF, CF}},
    {L, FLY, HL_8LS, NORMAL, {8, 12, 100}, {SS, LF, CF}},
    {L, FLY, HL_8LXD, NORMAL, {5, 100}, {LF, CF}},
    {L, FLY, HL_8RD, NORMAL, {97, 100}, {CF, RF}},
    {L, FLY, HL_8RM, NORMAL, {97, 100}, {CF, RF}},
    {L, FLY, HL_8RS, NORMAL, {3, 96, 100}, {B2, CF, RF}},
    {L, FLY, HL_8RXD, NORMAL, {95, 100}, {CF, RF}},
    {L, FLY, HL_9D, NORMAL, {3, 100}, {CF, RF}},
    {L, FLY, HL_9LD, NORMAL, {1}, {RF}},
    {L, FLY, HL_9LDF, NORMAL, {1}, {RF}},
    {L, FLY, HL_9LM, NORMAL, {1}, {RF}},
    {L, FLY, HL_9LMF, NORMAL, {5, 100}, {B1, RF}},
    {L, FLY, HL_9LS, NORMAL, {12, 20, 100}, {B1, B2, RF}},
    {L, FLY, HL_9LSF, NORMAL, {30, 100}, {B1, RF}},
    {L, FLY, HL_9M, NORMAL, {2, 100}, {CF, RF}},
    {L, FLY, HL_9S, NORMAL, {2, 12, 100}, {B1, B2, RF}},

    // A left-side batter's line drives.
    {L, LINE, HL_15, NORMAL, {75, 85, 100}, {P, B3, SS}},
    {L, LINE, HL_3, NORMAL, {1}, {B1}},
    {L, LINE, HL_34, NORMAL, {45, 100}, {B1, B2}},
    {L, LINE, HL_34D, NORMAL, {10, 35, 100}, {B1, B2, RF}},
    {L, LINE, HL_34S, NORMAL, {10, 70, 100}, {P, B1, B2}},
    {L, LINE, HL_3D, NORMAL, {10, 100}, {B1, RF}},
    {L, LINE, HL_3L, NORMAL, {95, 100}, {B1, RF}},
    {L, LINE, HL_3S, NORMAL, {15, 100}, {P, B1}},
    {L, LINE, HL_4, NORMAL, {5, 95, 100}, {B1, B2, SS}},
    {L, LINE, HL_4D, NORMAL, {30, 60, 100}, {B2, CF, RF}},
    {L, LINE, HL_4M, NORMAL, {5, 70, 100}, {P, B2, SS}},
    {L, LINE, HL_4MD, NORMAL, {25, 40, 100}, {B2, SS, CF}},
    {L, LINE, HL_4S, NORMAL, {10, 25, 100}, {P, B1, B2}},
    {L, LINE, HL_5, NORMAL, {97, 100}, {B3, SS}},
    {L, LINE, HL_56, NORMAL, {70, 100}, {B3, SS}},
    {L, LINE, HL_56D, NORMAL, {10, 40, 100}, {B3, SS, LF}},
    {L, LINE, HL_56S, NORMAL, {60, 100}, {B3, SS}},
    {L, LINE, HL_5D, NORMAL, {15, 100}, {B3, LF}},
    {L, LINE, HL_5L, NORMAL, {90, 100}, {B3, LF}},
    {L, LINE, HL_5S, NORMAL, {10, 100}, {P, B3}},
    {L, LINE, HL_6, NORMAL, {5, 10, 100}, {B2, B3, SS}},
    {L, LINE, HL_6D, NORMAL, {30, 70, 100}, {SS, LF, CF}},
    {L, LINE, HL_6M, NORMAL, {5, 35, 100}, {P, B2, SS}},
    {L, LINE, HL_6MD, NORMAL, {15, 40, 100}, {B2, SS, CF}},
    {L, LINE, HL_6S, NORMAL, {10, 25, 100}, {P, B3, SS}},
    {L, LINE, HL_78D, NORMAL, {85, 100}, {LF, CF}},
    {L, LINE, HL_78M, NORMAL, {55, 100}, {LF, CF}},
    {L, LINE, HL_78S, NORMAL, {5, 55, 100}, {SS, LF, CF}},
    {L, LINE, HL_78XD, NORMAL, {50, 100}, {LF, CF}},
    {L, LINE, HL_7D, NORMAL, {1}, {LF}},
    {L, LINE, HL_7LD, NORMAL, {1}, {LF}},
    {L, LINE, HL_7LDF, NORMAL, {1}, {LF}},
    {L, LINE, HL_7LM, NORMAL, {1}, {LF}},
    {L, LINE, HL_7LMF, NORMAL, {1}, {LF}},
    {L, LINE, HL_7LS, NORMAL, {5, 100}, {B3, LF}},
    {L, LINE, HL_7LSF, NORMAL, {10, 100}, {B3, LF}},
    {L, LINE, HL_7M, NORMAL, {1}, {LF}},
    {L, LINE, HL_7S, NORMAL, {5, 100}, {SS, LF}},
    {L, LINE, HL_89D, NORMAL, {20, 100}, {CF, RF}},
    {L, LINE, HL_89M, NORMAL, {45, 100}, {CF, RF}},
    {L, LINE, HL_89S, NORMAL, {5, 50, 100}, {B2, CF, RF}},
    {L, LINE, HL_89XD, NORMAL, {50, 100}, {CF, RF}},
    {L, LINE, HL_8LD, NORMAL, {5, 100}, {LF, CF}},
    {L, LINE, HL_8LM, NORMAL, {3, 100}, {LF, CF}},
    {L, LINE, HL_8LS, NORMAL, {5, 100}, {SS, CF}},
    {L, LINE, HL_8LXD, NORMAL, {5, 100}, {LF, CF}},
    {L, LINE, HL_8RD, NORMAL, {95, 100}, {CF, RF}},
    {L, LINE, HL_8RM, NORMAL, {97, 100}, {CF, RF}},
    {L, LINE, HL_8RS, NORMAL, {5, 100}, {B2, CF}},
    {L, LINE, HL_8RXD, NORMAL, {95, 100}, {CF, RF}},
    {L, LINE, HL_9D, NORMAL, {1}, {RF}},
    {L, LINE, HL_9LD, NORMAL, {1}, {RF}},
    {L, LINE, HL_9LDF, NORMAL, {1}, {RF}},
    {L, LINE, HL_9LM, NORMAL, {1}, {RF}},
    {L, LINE, HL_9LMF, NORMAL, {1}, {RF}},
    {L, LINE, HL_9LS, NORMAL, {5, 100}, {B1, RF}},
    {L, LINE, HL_9LSF, NORMAL, {10, 100}, {B1, RF}},
    {L, LINE, HL_9M, NORMAL, {1}, {RF}},
    {L, LINE, HL_9S, NORMAL, {5, 100}, {B2, RF}},

    // A left-side batter's pop-ups.
    {L, POP, HL_13, NORMAL, {15, 70, 85, 95, 100}, {P, B1, B2, B3, SS}},
    {L, POP, HL_13S, NORMAL, {18, 20, 24, 29}, {P, C, B1, B3}}, // observed
    {L, POP, HL_13S, LOADED, {1}, {P}}, // observed
    {L, POP, HL_15, NORMAL, {10, 15, 75, 100}, {P, B1, B3, SS}},
    {L, POP, HL_15S, NORMAL, {45, 55, 60, 100}, {P, C, B1, B3}},
    {L, POP, HL_23, NORMAL, {10, 70, 100}, {P, C, B1}},
    {L, POP, HL_23F, NORMAL, {70, 100}, {C, B1}},
    {L, POP, HL_23F, LOADED, {1}, {P}}, // observed
    {L, POP, HL_25, NORMAL, {10, 70, 100}, {P, C, B3}},
    {L, POP, HL_25, LOADED, {1}, {P}}, // observed
    {L, POP, HL_25F, NORMAL, {70, 100}, {C, B3}},
    {L, POP, HL_2L, NORMAL, {5, 90, 100}, {P, C, B3}},
    {L, POP, HL_2L, LOADED, {16, 25}, {B1, B3}}, // observed
    {L, POP, HL_2LF, NORMAL, {90, 100}, {C, B3}},
    {L, POP, HL_2LF, LOADED, {1}, {P}}, // observed
    {L, POP, HL_2R, NORMAL, {5, 90, 100}, {P, C, B1}},
    {L, POP, HL_2R, LOADED, {1}, {P}}, // observed
    {L, POP, HL_2RF, NORMAL, {90, 100}, {C, B1}},
    {L, POP, HL_3, NORMAL, {90, 100}, {B1, B2}},
    {L, POP, HL_34, NORMAL, {45, 95, 100}, {B1, B2, RF}},
    {L, POP, HL_34D, NORMAL, {5, 75, 100}, {B1, B2, RF}},
    {L, POP, HL_3DF, NORMAL, {75, 85, 100}, {B1, B2, RF}},
    {L, POP, HL_3F, NORMAL, {20, 100}, {C, B1}},
    {L, POP, HL_3S, NORMAL, {15, 30, 100}, {P, C, B1}},
    {L, POP, HL_3SF, NORMAL, {40, 100}, {C, B1}},
    {L, POP, HL_4, NORMAL, {5, 90, 100}, {B1, B2, SS}},
    {L, POP, HL_5, NORMAL, {85, 100}, {B3, SS}},
    {L, POP, HL_56, NORMAL, {40, 100}, {B3, SS}},
    {L, POP, HL_5DF, NORMAL, {75, 85, 100}, {B3, SS, LF}},
    {L, POP, HL_5F, NORMAL, {20, 100}, {C, B3}},
    {L, POP, HL_5S, NORMAL, {15, 30, 100}, {P, C, B3}},
    {L, POP, HL_5SF, NORMAL, {40, 100}, {C, B3}},
    {L, POP, HL_6, NORMAL, {10, 15, 100}, {B2, B3, SS}},
    {L, POP, HL_78D, NORMAL, {60, 100}, {LF, CF}},
    {L, POP, HL_78M, NORMAL, {5, 50, 100}, {SS, LF, CF}},
    {L, POP, HL_78S, NORMAL, {50, 75, 100}, {SS, LF, CF}},
    {L, POP, HL_78XD, NORMAL, {50, 100}, {LF, CF}},
    {L, POP, HL_7D, NORMAL, {1}, {LF}},
    {L, POP, HL_7LD, NORMAL, {1}, {LF}},
    {L, POP, HL_7LDF, NORMAL, {1}, {LF}},
    {L, POP, HL_7LM, NORMAL, {1}, {LF}},
    {L, POP, HL_7LMF, NORMAL, {20, 100}, {B3, LF}},
    {L, POP, HL_7LS, NORMAL, {35, 55, 100}, {B3, SS, LF}},
    {L, POP, HL_7LSF, NORMAL, {60, 100}, {B3, LF}},
    {L, POP, HL_7M, NORMAL, {5, 100}, {SS, LF}},
    {L, POP, HL_7S, NORMAL, {15, 55, 100}, {B3, SS, LF}},
    {L, POP, HL_89D, NORMAL, {40, 100}, {CF, RF}},
    {L, POP, HL_89M, NORMAL, {5, 50, 100}, {B2, CF, RF}},
    {L, POP, HL_89S, NORMAL, {50, 70, 100}, {B2, CF, RF}},
    {L, POP, HL_89XD, NORMAL, {50, 100}, {CF, RF}},
    {L, POP, HL_8LD, NORMAL, {1}, {CF}},
    {L, POP, HL_8LM, NORMAL, {5, 100}, {SS, CF}},
    {L, POP, HL_8LS, NORMAL, {15, 60, 100}, {B2, SS, CF}},
    {L, POP, HL_8LXD, NORMAL, {1}, {CF}},
    {L, POP, HL_8RD, NORMAL, {1}, {CF}},
    {L, POP, HL_8RM, NORMAL, {5, 100}, {B2, CF}},
    {L, POP, HL_8RS, NORMAL, {45, 60, 100}, {B2, SS, CF}},
    {L, POP, HL_8RXD, NORMAL, {1}, {CF}},
    {L, POP, HL_9D, NORMAL, {1}, {RF}},
    {L, POP, HL_9LD, NORMAL, {1}, {RF}},
    {L, POP, HL_9LDF, NORMAL, {1}, {RF}},
    {L, POP, HL_9LM, NORMAL, {1}, {RF}},
    {L, POP, HL_9LMF, NORMAL, {20, 100}, {B1, RF}},
    {L, POP, HL_9LS, NORMAL, {35, 55, 100}, {B1, B2, RF}},
    {L, POP, HL_9LSF, NORMAL, {60, 100}, {B1, RF}},
    {L, POP, HL_9M, NORMAL, {5, 100}, {B2, RF}},
    {L, POP, HL_9S, NORMAL, {15, 55, 100}, {B1, B2, RF}},

    // A left-side batter's ground balls.
    {L, GROUND, HL_13, NORMAL, {1, 3}, {B2, P}}, // observed
    {L, GROUND, HL_13, IN, {1}, {B2}}, // observed
    {L, GROUND, HL_13S, NORMAL, {252, 258}, {P, C}}, // observed
    {L, GROUND, HL_13S, LOADED, {1}, {P}}, // observed
    {L, GROUND, HL_15, NORMAL, {1}, {P}}, // observed
    {L, GROUND, HL_15, IN, {10, 11, 20}, {SS, B3, P}}, // observed
    {L, GROUND, HL_15S, NORMAL, {80, 85, 100}, {P, C, B3}},
    {L, GROUND, HL_15S, LOADED, {1}, {P}}, // observed
    {L, GROUND, HL_23, NORMAL, {5, 34, 150}, {B1, C, P}}, // observed
    {L, GROUND, HL_23, IN, {1}, {B1}}, // observed
    {L, GROUND, HL_23, LOADED, {1, 30}, {B1, P}}, // observed
    {L, GROUND, HL_25, NORMAL, {1, 5}, {C, P}}, // observed
    {L, GROUND, HL_25, IN, {5, 10, 28, 100}, {B3, SS, C, P}}, // observed
    {L, GROUND, HL_25, LOADED, {1}, {P}}, // observed
    {L, GROUND, HL_25, IN_LOADED, {1, 2, 20}, {B3, SS, P}}, // observed
    {L, GROUND, HL_2L, NORMAL, {35, 95, 100}, {P, C, B3}},
    {L, GROUND, HL_2R, NORMAL, {35, 95, 100}, {P, C, B1}},
    {L, GROUND, HL_3, NORMAL, {98, 100}, {B1, B2}},
    {L, GROUND, HL_34, NORMAL, {1104, 2486}, {B1, B2}}, // observed
    {L, GROUND, HL_34D, NORMAL, {25, 100}, {B1, B2}},
    {L, GROUND, HL_34S, NORMAL, {15, 60, 100}, {P, B1, B2}},
    {L, GROUND, HL_3D, NORMAL, {97, 100}, {B1, B2}},
    {L, GROUND, HL_3F, NORMAL, {3, 100}, {C, B1}},
    {L, GROUND, HL_3L, NORMAL, {99, 100}, {B1, B2}},
    {L, GROUND, HL_3S, NORMAL, {25, 30, 100}, {P, C, B1}},
    {L, GROUND, HL_4, NORMAL, {3, 98, 100}, {B1, B2, SS}},
    {L, GROUND, HL_4D, NORMAL, {4, 100}, {B1, B2}},
    {L, GROUND, HL_4M, NORMAL, {70, 100}, {B2, SS}},
    {L, GROUND, HL_4MD, NORMAL, {65, 100}, {B2, SS}},
    {L, GROUND, HL_4MS, NORMAL, {20, 85, 100}, {P, B2, SS}},
    {L, GROUND, HL_4S, NORMAL, {15, 35, 100}, {P, B1, B2}},
    {L, GROUND, HL_5, NORMAL, {98, 100}, {B3, SS}},
    {L, GROUND, HL_56, NORMAL, {75, 100}, {B3, SS}},
    {L, GROUND, HL_56D, NORMAL, {25, 100}, {B3, SS}},
    {L, GROUND, HL_56S, NORMAL, {10, 65, 100}, {P, B3, SS}},
    {L, GROUND, HL_5F, NORMAL, {3, 100}, {C, B3}},
    {L, GROUND, HL_5L, NORMAL, {99, 100}, {B3, SS}},
    {L, GROUND, HL_5S, NORMAL, {25, 30, 100}, {P, C, B3}},
    {L, GROUND, HL_6, NORMAL, {2, 4, 100}, {B2, B3, SS}},
    {L, GROUND, HL_6D, NORMAL, {2, 5, 100}, {B2, B3, SS}},
    {L, GROUND, HL_6M, NORMAL, {30, 100}, {B2, SS}},
    {L, GROUND, HL_6MD, NORMAL, {35, 100}, {B2, SS}},
    {L, GROUND, HL_6MS, NORMAL, {20, 35, 100}, {P, B2, SS}},
    {L, GROUND, HL_6S, NORMAL, {10, 30, 100}, {P, B3, SS}},

    // A right-side batter's fly balls.
    {R, FLY, HL_34D, NORMAL, {10, 70, 100}, {B1, B2, RF}},
    {R, FLY, HL_3D, NORMAL, {50, 100}, {B1, RF}},
    {R, FLY, HL_3DF, NORMAL, {60, 100}, {B1, RF}},
    {R, FLY, HL_3F, NORMAL, {15, 100}, {C, B1}},
    {R, FLY, HL_3L, NORMAL, {70, 100}, {B1, RF}},
    {R, FLY, HL_4, NORMAL, {1}, {B2}},
    {R, FLY, HL_4D, NORMAL, {55, 75, 100}, {B2, CF, RF}},
    {R, FLY, HL_4MD, NORMAL, {40, 60, 100}, {B2, SS, CF}},
    {R, FLY, HL_56D, NORMAL, {10, 70, 100}, {B3, SS, LF}},
    {R, FLY, HL_5D, NORMAL, {55, 100}, {B3, LF}},
    {R, FLY, HL_5DF, NORMAL, {60, 100}, {B3, LF}},
    {R, FLY, HL_5F, NORMAL, {15, 100}, {C, B3}},
    {R, FLY, HL_5L, NORMAL, {70, 100}, {B3, LF}},
    {R, FLY, HL_6, NORMAL, {1}, {SS}},
    {R, FLY, HL_6D, NORMAL, {60, 85, 100}, {SS, LF, CF}},
    {R, FLY, HL_6MD, NORMAL, {20, 65, 100}, {B2, SS, CF}},
    {R, FLY, HL_78D, NORMAL, {518, 659}, {LF, CF}}, // observed
    {R, FLY, HL_78M, NORMAL, {45, 100}, {LF, CF}},
    {R, FLY, HL_78S, NORMAL, {10, 50, 100}, {SS, LF, CF}},
    {R, FLY, HL_78XD, NORMAL, {45, 100}, {LF, CF}},
    {R, FLY, HL_7D, NORMAL, {686, 688}, {LF, CF}}, // observed
    {R, FLY, HL_7LD, NORMAL, {1}, {LF}},
    {R, FLY, HL_7LDF, NORMAL, {1}, {LF}},
    {R, FLY, HL_7LM, NORMAL, {1}, {LF}},
    {R, FLY, HL_7LMF, NORMAL, {5, 100}, {B3, LF}},
    {R, FLY, HL_7LS, NORMAL, {12, 20, 100}, {B3, SS, LF}},
    {R, FLY, HL_7LSF, NORMAL, {30, 100}, {B3, LF}},
    {R, FLY, HL_7M, NORMAL, {98, 100}, {LF, CF}},
    {R, FLY, HL_7S, NORMAL, {5, 15, 100}, {B3, SS, LF}},
    {R, FLY, HL_89D, NORMAL, {173, 935}, {CF, RF}}, // observed
    {R, FLY, HL_89M, NORMAL, {50, 100}, {CF, RF}},
    {R, FLY, HL_89S, NORMAL, {10, 50, 100}, {B2, CF, RF}},
    {R, FLY, HL_89XD, NORMAL, {45, 100}, {CF, RF}},
    {R, FLY, HL_8LD, NORMAL, {16, 835}, {LF, CF}}, // observed
    {R, FLY, HL_8LM, NORMAL, {3, 100}, {LF, CF}},
    {R, FLY, HL_8LS, NORMAL, {8, 12, 100}, {SS, LF, CF}},
    {R, FLY, HL_8LXD, NORMAL, {5, 100}, {LF, CF}},
    {R, FLY, HL_8RD, NORMAL, {97, 100}, {CF, RF}},
    {R, FLY, HL_8RM, NORMAL, {97, 100}, {CF, RF}},
    {R, FLY, HL_8RS, NORMAL, {2, 270, 280}, {B2, CF, RF}}, // observed
    {R, FLY, HL_8RXD, NORMAL, {95, 100}, {CF, RF}},
    {R, FLY, HL_9D, NORMAL, {3, 100}, {CF, RF}},
    {R, FLY, HL_9LD, NORMAL, {1}, {RF}},
    {R, FLY, HL_9LDF, NORMAL, {1}, {RF}},
    {R, FLY, HL_9LM, NORMAL, {1}, {RF}},
    {R, FLY, HL_9LMF, NORMAL, {5, 100}, {B1, RF}},
    {R, FLY, HL_9LS, NORMAL, {12, 20, 100}, {B1, B2, RF}},
    {R, FLY, HL_9LSF, NORMAL, {30, 100}, {B1, RF}},
    {R, FLY, HL_9M, NORMAL, {2, 100}, {CF, RF}},
    {R, FLY, HL_9S, NORMAL, {4, 445}, {B2, RF}}, // observed

    // A right-side batter's line drives.
    {R, LINE, HL_13, NORMAL, {75, 85, 100}, {P, B1, B2}},
    {R, LINE, HL_15, NORMAL, {75, 85, 100}, {P, B3, SS}},
    {R, LINE, HL_3, NORMAL, {1}, {B1}},
    {R, LINE, HL_34, NORMAL, {45, 100}, {B1, B2}},
    {R, LINE, HL_34D, NORMAL, {10, 35, 100}, {B1, B2, RF}},
    {R, LINE, HL_34S, NORMAL, {10, 70, 100}, {P, B1, B2}},
    {R, LINE, HL_3D, NORMAL, {1}, {RF}}, // observed
    {R, LINE, HL_3L, NORMAL, {95, 100}, {B1, RF}},
    {R, LINE, HL_3S, NORMAL, {15, 100}, {P, B1}},
    {R, LINE, HL_4, NORMAL, {5, 95, 100}, {B1, B2, SS}},
    {R, LINE, HL_4D, NORMAL, {30, 60, 100}, {B2, CF, RF}},
    {R, LINE, HL_4M, NORMAL, {5, 70, 100}, {P, B2, SS}},
    {R, LINE, HL_4MD, NORMAL, {25, 40, 100}, {B2, SS, CF}},
    {R, LINE, HL_4S, NORMAL, {10, 25, 100}, {P, B1, B2}},
    {R, LINE, HL_5, NORMAL, {97, 100}, {B3, SS}},
    {R, LINE, HL_56, NORMAL, {124, 162}, {B3, SS}}, // observed
    {R, LINE, HL_56D, NORMAL, {10, 40, 100}, {B3, SS, LF}},
    {R, LINE, HL_56S, NORMAL, {60, 100}, {B3, SS}},
    {R, LINE, HL_5D, NORMAL, {15, 100}, {B3, LF}},
    {R, LINE, HL_5L, NORMAL, {90, 100}, {B3, LF}},
    {R, LINE, HL_5S, NORMAL, {10, 100}, {P, B3}},
    {R, LINE, HL_6, NORMAL, {5, 10, 100}, {B2, B3, SS}},
    {R, LINE, HL_6D, NORMAL, {30, 70, 100}, {SS, LF, CF}},
    {R, LINE, HL_6M, NORMAL, {5, 35, 100}, {P, B2, SS}},
    {R, LINE, HL_6MD, NORMAL, {15, 40, 100}, {B2, SS, CF}},
    {R, LINE, HL_6S, NORMAL, {10, 25, 100}, {P, B3, SS}},
    {R, LINE, HL_78D, NORMAL, {93, 107}, {LF, CF}}, // observed
    {R, LINE, HL_78M, NORMAL, {55, 100}, {LF, CF}},
    {R, LINE, HL_78S, NORMAL, {5, 55, 100}, {SS, LF, CF}},
    {R, LINE, HL_78XD, NORMAL, {50, 100}, {LF, CF}},
    {R, LINE, HL_7D, NORMAL, {1}, {LF}},
    {R, LINE, HL_7LD, NORMAL, {1}, {LF}},
    {R, LINE, HL_7LDF, NORMAL, {1}, {LF}},
    {R, LINE, HL_7LM, NORMAL, {1}, {LF}},
    {R, LINE, HL_7LMF, NORMAL, {1}, {LF}},
    {R, LINE, HL_7LS, NORMAL, {5, 100}, {B3, LF}},
    {R, LINE, HL_7LSF, NORMAL, {10, 100}, {B3, LF}},
    {R, LINE, HL_7M, NORMAL, {1}, {LF}},
    {R, LINE, HL_7S, NORMAL, {5, 100}, {SS, LF}},
    {R, LINE, HL_89D, NORMAL, {20, 100}, {CF, RF}},
    {R, LINE, HL_89M, NORMAL, {45, 100}, {CF, RF}},
    {R, LINE, HL_89S, NORMAL, {5, 50, 100}, {B2, CF, RF}},
    {R, LINE, HL_89XD, NORMAL, {50, 100}, {CF, RF}},
    {R, LINE, HL_8LD, NORMAL, {5, 100}, {LF, CF}},
    {R, LINE, HL_8LM, NORMAL, {3, 100}, {LF, CF}},
    {R, LINE, HL_8LS, NORMAL, {5, 100}, {SS, CF}},
    {R, LINE, HL_8LXD, NORMAL, {5, 100}, {LF, CF}},
    {R, LINE, HL_8RD, NORMAL, {95, 100}, {CF, RF}},
    {R, LINE, HL_8RM, NORMAL, {97, 100}, {CF, RF}},
    {R, LINE, HL_8RS, NORMAL, {5, 100}, {B2, CF}},
    {R, LINE, HL_8RXD, NORMAL, {95, 100}, {CF, RF}},
    {R, LINE, HL_9D, NORMAL, {1}, {RF}},
    {R, LINE, HL_9LD, NORMAL, {1}, {RF}},
    {R, LINE, HL_9LDF, NORMAL, {1}, {RF}},
    {R, LINE, HL_9LM, NORMAL, {1}, {RF}},
    {R, LINE, HL_9LMF, NORMAL, {1}, {RF}},
    {R, LINE, HL_9LS, NORMAL, {5, 100}, {B1, RF}},
    {R, LINE, HL_9LSF, NORMAL, {10, 100}, {B1, RF}},
    {R, LINE, HL_9M, NORMAL, {1}, {RF}},
    {R, LINE, HL_9S, NORMAL, {5, 100}, {B2, RF}},

    // A right-side batter's pop-ups.
    {R, POP, HL_13, NORMAL, {6, 48, 57, 61, 62}, {P, B1, B2, B3, SS}}, // observed
    {R, POP, HL_13S, NORMAL, {55, 65, 90, 100}, {P, C, B1, B3}},
    {R, POP, HL_15, NORMAL, {10, 15, 75, 100}, {P, B1, B3, SS}},
    {R, POP, HL_15S, NORMAL, {45, 55, 60, 100}, {P, C, B1, B3}},
    {R, POP, HL_23, NORMAL, {10, 70, 100}, {P, C, B1}},
    {R, POP, HL_23F, NORMAL, {70, 100}, {C, B1}},
    {R, POP, HL_25, NORMAL, {10, 70, 100}, {P, C, B3}},
    {R, POP, HL_25F, NORMAL, {70, 100}, {C, B3}},
    {R, POP, HL_2L, NORMAL, {5, 90, 100}, {P, C, B3}},
    {R, POP, HL_2LF, NORMAL, {90, 100}, {C, B3}},
    {R, POP, HL_2R, NORMAL, {5, 90, 100}, {P, C, B1}},
    {R, POP, HL_2RF, NORMAL, {90, 100}, {C, B1}},
    {R, POP, HL_3, NORMAL, {90, 100}, {B1, B2}},
    {R, POP, HL_34, NORMAL, {45, 95, 100}, {B1, B2, RF}},
    {R, POP, HL_34D, NORMAL, {8, 238, 316}, {B1, B2, RF}}, // observed
    {R, POP, HL_3DF, NORMAL, {75, 85, 100}, {B1, B2, RF}},
    {R, POP, HL_3F, NORMAL, {20, 100}, {C, B1}},
    {R, POP, HL_3S, NORMAL, {15, 30, 100}, {P, C, B1}},
    {R, POP, HL_3SF, NORMAL, {40, 100}, {C, B1}},
    {R, POP, HL_4, NORMAL, {5, 90, 100}, {B1, B2, SS}},
    {R, POP, HL_5, NORMAL, {85, 100}, {B3, SS}},
    {R, POP, HL_56, NORMAL, {40, 100}, {B3, SS}},
    {R, POP, HL_5DF, NORMAL, {75, 85, 100}, {B3, SS, LF}},
    {R, POP, HL_5F, NORMAL, {20, 100}, {C, B3}},
    {R, POP, HL_5S, NORMAL, {15, 30, 100}, {P, C, B3}},
    {R, POP, HL_5SF, NORMAL, {40, 100}, {C, B3}},
    {R, POP, HL_6, NORMAL, {10, 15, 100}, {B2, B3, SS}},
    {R, POP, HL_6S, NORMAL, {15, 40, 100}, {P, B3, SS}},
    {R, POP, HL_78D, NORMAL, {60, 100}, {LF, CF}},
    {R, POP, HL_78M, NORMAL, {5, 50, 100}, {SS, LF, CF}},
    {R, POP, HL_78S, NORMAL, {50, 75, 100}, {SS, LF, CF}},
    {R, POP, HL_78XD, NORMAL, {50, 100}, {LF, CF}},
    {R, POP, HL_7D, NORMAL, {1}, {LF}},
    {R, POP, HL_7LD, NORMAL, {1}, {LF}},
    {R, POP, HL_7LDF, NORMAL, {1}, {LF}},
    {R, POP, HL_7LM, NORMAL, {1}, {LF}},
    {R, POP, HL_7LMF, NORMAL, {20, 100}, {B3, LF}},
    {R, POP, HL_7LS, NORMAL, {35, 55, 100}, {B3, SS, LF}},
    {R, POP, HL_7LSF, NORMAL, {60, 100}, {B3, LF}},
    {R, POP, HL_7M, NORMAL, {5, 100}, {SS, LF}},
    {R, POP, HL_7S, NORMAL, {15, 55, 100}, {B3, SS, LF}},
    {R, POP, HL_89D, NORMAL, {40, 100}, {CF, RF}},
    {R, POP, HL_89M, NORMAL, {5, 50, 100}, {B2, CF, RF}},
    {R, POP, HL_89S, NORMAL, {50, 70, 100}, {B2, CF, RF}},
    {R, POP, HL_89XD, NORMAL, {50, 100}, {CF, RF}},
    {R, POP, HL_8LD, NORMAL, {1}, {CF}},
    {R, POP, HL_8LM, NORMAL, {5, 100}, {SS, CF}},
    {R, POP, HL_8LS, NORMAL, {15, 60, 100}, {B2, SS, CF}},
    {R, POP, HL_8LXD, NORMAL, {1}, {CF}},
    {R, POP, HL_8RD, NORMAL, {1}, {CF}},
    {R, POP, HL_8RM, NORMAL, {5, 100}, {B2, CF}},
    {R, POP, HL_8RS, NORMAL, {45, 60, 100}, {B2, SS, CF}},
    {R, POP, HL_8RXD, NORMAL, {1}, {CF}},
    {R, POP, HL_9D, NORMAL, {1}, {RF}},
    {R, POP, HL_9LD, NORMAL, {1}, {RF}},
    {R, POP, HL_9LDF, NORMAL, {1}, {RF}},
    {R, POP, HL_9LM, NORMAL, {1}, {RF}},
    {R, POP, HL_9LMF, NORMAL, {20, 100}, {B1, RF}},
    {R, POP, HL_9LS, NORMAL, {35, 55, 100}, {B1, B2, RF}},
    {R, POP, HL_9LSF, NORMAL, {60, 100}, {B1, RF}},
    {R, POP, HL_9M, NORMAL, {5, 100}, {B2, RF}},
    {R, POP, HL_9S, NORMAL, {15, 55, 100}, {B1, B2, RF}},

    // A right-side batter's ground balls.
    {R, GROUND, HL_13, NORMAL, {1, 3}, {B2, P}}, // observed
    {R, GROUND, HL_13, IN, {1}, {B2}}, // observed
    {R, GROUND, HL_13S, NORMAL, {252, 258}, {P, C}}, // observed
    {R, GROUND, HL_15, NORMAL, {1}, {P}}, // observed
    {R, GROUND, HL_15, IN, {10, 11, 20}, {SS, B3, P}}, // observed
    {R, GROUND, HL_15S, NORMAL, {80, 85, 100}, {P, C, B3}},
    {R, GROUND, HL_23, NORMAL, {4, 33, 120}, {B1, C, P}}, // observed
    {R, GROUND, HL_23, IN, {1}, {B1}}, // observed
    {R, GROUND, HL_23, LOADED, {1, 30}, {B1, P}}, // observed
    {R, GROUND, HL_25, NORMAL, {1, 2}, {C, P}}, // observed
    {R, GROUND, HL_25, IN, {1, 2, 11, 20}, {B3, SS, C, P}}, // observed
    {R, GROUND, HL_25, LOADED, {1}, {P}}, // observed
    {R, GROUND, HL_25, IN_LOADED, {1, 2, 20}, {B3, SS, P}}, // observed
    {R, GROUND, HL_2L, NORMAL, {35, 95, 100}, {P, C, B3}},
    {R, GROUND, HL_2R, NORMAL, {35, 95, 100}, {P, C, B1}},
    {R, GROUND, HL_3, NORMAL, {98, 100}, {B1, B2}},
    {R, GROUND, HL_34, NORMAL, {392, 783}, {B1, B2}}, // observed
    {R, GROUND, HL_34D, NORMAL, {25, 100}, {B1, B2}},
    {R, GROUND, HL_34S, NORMAL, {15, 60, 100}, {P, B1, B2}},
    {R, GROUND, HL_3F, NORMAL, {3, 100}, {C, B1}},
    {R, GROUND, HL_3L, NORMAL, {99, 100}, {B1, B2}},
    {R, GROUND, HL_3S, NORMAL, {25, 30, 100}, {P, C, B1}},
    {R, GROUND, HL_4, NORMAL, {3, 98, 100}, {B1, B2, SS}},
    {R, GROUND, HL_4D, NORMAL, {4, 100}, {B1, B2}},
    {R, GROUND, HL_4M, NORMAL, {70, 100}, {B2, SS}},
    {R, GROUND, HL_4MD, NORMAL, {65, 100}, {B2, SS}},
    {R, GROUND, HL_4MS, NORMAL, {20, 85, 100}, {P, B2, SS}},
    {R, GROUND, HL_4S, NORMAL, {15, 35, 100}, {P, B1, B2}},
    {R, GROUND, HL_5, NORMAL, {98, 100}, {B3, SS}},
    {R, GROUND, HL_56, NORMAL, {2206, 2753}, {B3, SS}}, // observed
    {R, GROUND, HL_56D, NORMAL, {25, 100}, {B3, SS}},
    {R, GROUND, HL_56S, NORMAL, {10, 65, 100}, {P, B3, SS}},
    {R, GROUND, HL_5F, NORMAL, {3, 100}, {C, B3}},
    {R, GROUND, HL_5L, NORMAL, {99, 100}, {B3, SS}},
    {R, GROUND, HL_5S, NORMAL, {25, 30, 100}, {P, C, B3}},
    {R, GROUND, HL_6, NORMAL, {67, 5038}, {B3, SS}}, // observed
    {R, GROUND, HL_6D, NORMAL, {2, 5, 100}, {B2, B3, SS}},
    {R, GROUND, HL_6M, NORMAL, {30, 100}, {B2, SS}},
    {R, GROUND, HL_6MD, NORMAL, {35, 100}, {B2, SS}},
    {R, GROUND, HL_6MS, NORMAL, {20, 35, 100}, {P, B2, SS}},
    {R, GROUND, HL_6S, NORMAL, {10, 30, 100}, {P, B3, SS}},
};
// clang-format on

// --- Range classes ----------------------------------------------------------------------

// Every fielder and code not listed is class 4.
// clang-format off
inline constexpr RANGE_CLASS_ENTRY range_class_entries[] = {
    {P, 0, HL_13}, {P, 0, HL_15}, {P, 1, HL_13S}, {P, 1, HL_15S}, {P, 2, HL_23}, {P, 2, HL_25},
    {P, 3, HL_2L}, {P, 3, HL_2R}, {P, 3, HL_34S},
    {C, 1, HL_2L}, {C, 1, HL_2R}, {C, 2, HL_2LF}, {C, 2, HL_2RF},
    {C, 3, HL_23}, {C, 3, HL_23F}, {C, 3, HL_25}, {C, 3, HL_25F},
    {B1, 0, HL_3}, {B1, 1, HL_3S}, {B1, 2, HL_3F}, {B1, 2, HL_3L}, {B1, 2, HL_3SF},
    {B1, 3, HL_34}, {B1, 3, HL_3D}, {B1, 3, HL_3DF},
    {B2, 0, HL_4}, {B2, 2, HL_34}, {B2, 2, HL_4S}, {B2, 3, HL_34S}, {B2, 3, HL_4D}, {B2, 3, HL_4M}, {B2, 3, HL_4MS},
    {B3, 0, HL_5}, {B3, 1, HL_5F}, {B3, 1, HL_5S}, {B3, 2, HL_56}, {B3, 2, HL_56S}, {B3, 2, HL_5D},
    {B3, 2, HL_5L}, {B3, 2, HL_5SF}, {B3, 3, HL_5DF},
    {SS, 0, HL_6}, {SS, 1, HL_6D}, {SS, 1, HL_6MS}, {SS, 1, HL_6S}, {SS, 2, HL_56}, {SS, 2, HL_6M},
    {SS, 3, HL_56S}, {SS, 3, HL_6MD},
    {LF, 0, HL_7M}, {LF, 1, HL_78S}, {LF, 1, HL_7S}, {LF, 2, HL_78M}, {LF, 2, HL_7D}, {LF, 2, HL_7LM},
    {LF, 2, HL_7LMF}, {LF, 3, HL_7LD}, {LF, 3, HL_7LS},
    {CF, 0, HL_8LM}, {CF, 0, HL_8RM}, {CF, 1, HL_8LS}, {CF, 1, HL_8RS}, {CF, 2, HL_78M}, {CF, 2, HL_78S},
    {CF, 2, HL_89M}, {CF, 2, HL_8LD}, {CF, 2, HL_8RD}, {CF, 3, HL_78D}, {CF, 3, HL_89D}, {CF, 3, HL_89S},
    {CF, 3, HL_8LXD}, {CF, 3, HL_8RXD},
    {RF, 0, HL_9M}, {RF, 1, HL_89S}, {RF, 1, HL_9S}, {RF, 2, HL_89M}, {RF, 2, HL_9D}, {RF, 2, HL_9LM},
    {RF, 2, HL_9LMF}, {RF, 3, HL_9LD}, {RF, 3, HL_9LS},
};
// clang-format on

// --- The shifted infield ----------------------------------------------------------------

// Codes not listed are left to the fielder rows.
// clang-format off
inline constexpr SHIFT_ENTRY shift_entries[] = {
    {7, B1, HL_3, HL_4D}, {7, B1, HL_4S, HL_4S}, {7, B1, HL_89S, HL_89S}, {7, B1, HL_9LS, HL_9LSF},
    {7, B1, HL_9S, HL_9S},
    {7, B2, HL_4M, HL_4MS}, {7, B2, HL_6M, HL_6MS}, {7, B2, HL_8LS, HL_8LS}, {7, B2, HL_8RS, HL_8RS},
    {7, SS, HL_5, HL_5D}, {7, SS, HL_6, HL_6D}, {7, SS, HL_6S, HL_6S}, {7, SS, HL_78S, HL_78S},
    {7, SS, HL_7LS, HL_7LSF}, {7, SS, HL_7S, HL_7S},
    {7, B3, HL_5DF, HL_5SF},
    {8, B1, HL_3, HL_3}, {8, B1, HL_3D, HL_3SF}, {8, B1, HL_9LS, HL_9LSF}, {8, B1, HL_9S, HL_9S},
    {8, B2, HL_34, HL_34S}, {8, B2, HL_4, HL_4D}, {8, B2, HL_4S, HL_4S}, {8, B2, HL_89S, HL_89S},
    {8, B2, HL_8RS, HL_8RS},
    {8, SS, HL_4M, HL_4MS}, {8, SS, HL_6M, HL_6S}, {8, SS, HL_8LS, HL_8LS},
    {8, B3, HL_5, HL_6D}, {8, B3, HL_78S, HL_78S}, {8, B3, HL_7LS, HL_7LSF}, {8, B3, HL_7S, HL_7S},
};
// clang-format on
} // namespace fielder_table_names

using fielder_table_names::fielder_rows;
using fielder_table_names::range_class_entries;
using fielder_table_names::shift_entries;

// Taken from the array itself, so adding a row needs no second edit. The index keeps row numbers
// in 16 bits, which limits the table to 32768 rows.
constexpr int32_t FIELDER_ROW_COUNT = sizeof(fielder_rows) / sizeof(fielder_rows[0]);

// --- Look-ups ---------------------------------------------------------------------------

namespace fielder_table_impl
{
// Each array has its own mark for an entry that was not listed: -1 in rows, 4 in range_classes and
// 0 in shift_fielders. The readers rely on these, so a new reader must test for the right one.
struct INDEX
{
    // Row number by side, ball type, code and situation; -1 none.
    int16_t rows[2][BALL_TYPES][HIT_LOCATION_LAST_IN_PLAY + 1][FIELDER_SITUATIONS];
    // Ten rows so that fielder numbers 1 to 9 index directly. Row 0 belongs to nobody; it is
    // filled with 4 like the rest, and get_table_range_class turns fielder 0 away before reaching
    // it.
    int8_t range_classes[10][HIT_LOCATION_LAST_IN_PLAY + 1];
    // The first index is the positioning less 7: 0 for the left shift and 1 for the right. Codes
    // outside every run keep the 0 they were created with.
    int8_t shift_fielders[2][HIT_LOCATION_LAST_IN_PLAY + 1];
};

// Runs at compile time, because its result initializes a constexpr object. A table entry whose
// fielder, code or positioning lies outside its array is then a compile error. Defaults are
// written before the entries in each array, and that order must stay.
constexpr INDEX build_index()
{
    // The braces set everything to zero. shift_fielders depends on it, as it gets no default of
    // its own below; the other two arrays need a different default and are filled again.
    INDEX index{};
    // Zero cannot mean an empty slot, because it is the number of the first row, a left-side
    // batter's fly ball to HL_34D. Without this fill each ball lacking a row would be shared by
    // that one.
    for (auto& side : index.rows)
        for (auto& type : side)
            for (auto& code : type)
                for (int16_t& row : code)
                    row = -1;
    // The rows may stand in any order, since each goes to the slot its own four keys name. If two
    // rows had the same side, type, code and situation, the later one would win without a warning.
    for (int32_t i = 0; i < FIELDER_ROW_COUNT; i++)
    {
        const FIELDER_ROW& row = fielder_rows[i];
        // Stores the row's number, not a copy of it. The first row, {L, FLY, HL_34D, NORMAL}, puts
        // 0 in rows[1][FLY][HL_34D][0], and find_fielder_row later returns the address of
        // fielder_rows[0].
        index.rows[row.side][row.ball_type][row.code][row.situation] = static_cast<int16_t>(i);
    }
    // Must run before the entries are applied, or it would wipe them out. It gives far away as the
    // answer for each pair the list leaves out.
    for (auto& fielder : index.range_classes)
        for (int8_t& range_class : fielder)
            range_class = 4;
    // {P, 2, HL_23} sets range_classes[1][HL_23] to 2 and {C, 3, HL_23} sets
    // range_classes[2][HL_23] to 3. The other fielders keep class 4 at that code.
    for (const RANGE_CLASS_ENTRY& entry : range_class_entries)
        index.range_classes[entry.fielder][entry.code] = entry.range_class;
    // Spreads each run over its codes, both ends included: {7, B2, HL_4M, HL_4MS} writes 4 into
    // shift_fielders[0] from HL_4M through HL_4MS. Where two runs of one positioning overlap, the
    // later entry wins.
    for (const SHIFT_ENTRY& entry : shift_entries)
        for (int32_t code = entry.first; code <= entry.last; code++)
            index.shift_fielders[entry.positioning - 7][code] = entry.fielder;
    return index;
}

// Inline, so the files that include this header share one object. It must stand after the three
// tables and build_index, which the compiler needs complete in order to work it out.
inline constexpr INDEX lookup = build_index();
} // namespace fielder_table_impl

// The row for a ball; the most particular one the situation allows: both situations,
// then the infield in, then the bases loaded, then the normal row. Null when the code
// has no row (its zone fielder plays it) or the arguments lie outside the tables.
const FIELDER_ROW* find_fielder_row(bool batter_bats_left, int32_t ball_type, int32_t code, bool infield_in,
                                    bool bases_loaded);
// The fielder of a row: the fixed one without a draw, else one get_random_number(N)
// against the bounds; 0 for a null row.
int32_t draw_fielder(const FIELDER_ROW* row);
// How many fielders a row names.
int32_t count_fielder_row_shares(const FIELDER_ROW& row);

// Range class of a fielder (1..9) at a code; 4 for every pair not listed.
constexpr int32_t get_table_range_class(int32_t fielder, int32_t code)
{
    // Codes beyond those in play, such as the foul pop 86, are answered with the farthest class
    // and not treated as errors. So a 4 does not tell the caller whether the arguments were valid.
    if (fielder < 1 || fielder > 9 || code < 0 || code > HIT_LOCATION_LAST_IN_PLAY)
        return 4;
    // For example, fielder 2 at HL_2L gives 1 and fielder 1 there gives 3, while fielder 7 is not
    // listed for that code and gives 4.
    return fielder_table_impl::lookup.range_classes[fielder][code];
}

// The fielder a shifted infield (positioning 7 or 8) sends to a code; 0 when the code is
// left to the fielder rows.
constexpr int32_t get_shift_fielder(int32_t positioning, int32_t code)
{
    // Any positioning may be passed in. One that is not a shift gives 0, the same answer as a code
    // the shift leaves alone, so the caller goes on to the fielder rows in both cases without
    // testing for a shift first.
    if (positioning < 7 || positioning > 8 || code < 0 || code > HIT_LOCATION_LAST_IN_PLAY)
        return 0;
    // At HL_5, positioning 7 gives 6, the shortstop, and positioning 8 gives 5, the third baseman.
    // The answer is fixed: batter side, ball type and situation play no part, and no random number
    // is used up.
    return fielder_table_impl::lookup.shift_fielders[positioning - 7][code];
}
