/*
 * Ties the numbers of the text categories to their uses in the engine. A pitch type from 1 to 12
 * indexes PITCH_DESCRIPTION_CATEGORIES directly, and the number found there is handed to the text
 * engine as the category to take a phrase from. GAME_TEXT_CATEGORIES lists the same numbers with a
 * label and the context objects that go with them, so a new constant needs a row there as well.
 * The pitch rows name the game alone, because the nested request for a description passes nothing
 * else.
 */
#pragma once
// The text categories the game engine asks for itself: the description of the pitch
// (a phrase the commentary's own sentence wraps) and the batter introductions. The
// text-file lint walks the table.
#include "util/text_category_table.h"

// These numbers do not follow the order of the pitch types: a slider is type 2 but category 318.
constexpr int32_t PITCH_TEXT_FASTBALL = 314;
// Absent from the table by pitch type; it is chosen in code when a type 1 pitch is faster than 95.
constexpr int32_t PITCH_TEXT_FAST_FASTBALL = 315;
constexpr int32_t PITCH_TEXT_CURVEBALL = 316;
constexpr int32_t PITCH_TEXT_CHANGEUP = 317;
constexpr int32_t PITCH_TEXT_SLIDER = 318;
constexpr int32_t PITCH_TEXT_SINKER = 319;
// Reached from pitch types 5 and 8, so a change to its texts shows for both.
constexpr int32_t PITCH_TEXT_SPLIT_FINGER = 320;
constexpr int32_t PITCH_TEXT_SCREWBALL = 321;
constexpr int32_t PITCH_TEXT_KNUCKLEBALL = 322;
constexpr int32_t PITCH_TEXT_CUTTER = 323;
constexpr int32_t PITCH_TEXT_CIRCLE_CHANGE = 324;
constexpr int32_t PITCH_TEXT_KNUCKLE_CURVE = 325;
constexpr int32_t INTRODUCTION_TEXT_STEPPING_IN = 193;
// The one category here that lists a person and a league besides the game.
constexpr int32_t INTRODUCTION_TEXT_ABOUT_BATTER = 364;

// Description category by pitch type 1..12 (0: none); a fastball above 95 miles per
// hour has its own. Forkball and splitter share one.
constexpr int32_t PITCH_DESCRIPTION_CATEGORIES[13] = {0,
                                                      PITCH_TEXT_FASTBALL,
                                                      PITCH_TEXT_SLIDER,
                                                      PITCH_TEXT_CURVEBALL,
                                                      PITCH_TEXT_SCREWBALL,
                                                      PITCH_TEXT_SPLIT_FINGER,
                                                      PITCH_TEXT_CHANGEUP,
                                                      PITCH_TEXT_SINKER,
                                                      PITCH_TEXT_SPLIT_FINGER,
                                                      PITCH_TEXT_KNUCKLEBALL,
                                                      PITCH_TEXT_CUTTER,
                                                      PITCH_TEXT_CIRCLE_CHANGE,
                                                      PITCH_TEXT_KNUCKLE_CURVE};

// One category a line.
// clang-format off
constexpr TEXT_CATEGORY_USE GAME_TEXT_CATEGORIES[] = {
    {PITCH_TEXT_FASTBALL, "pitch description", {text_slot::GAME}, text_slot::ONE_LINE},
    {PITCH_TEXT_FAST_FASTBALL, "pitch description", {text_slot::GAME}, text_slot::ONE_LINE},
    {PITCH_TEXT_CURVEBALL, "pitch description", {text_slot::GAME}, text_slot::ONE_LINE},
    {PITCH_TEXT_CHANGEUP, "pitch description", {text_slot::GAME}, text_slot::ONE_LINE},
    {PITCH_TEXT_SLIDER, "pitch description", {text_slot::GAME}, text_slot::ONE_LINE},
    {PITCH_TEXT_SINKER, "pitch description", {text_slot::GAME}, text_slot::ONE_LINE},
    {PITCH_TEXT_SPLIT_FINGER, "pitch description", {text_slot::GAME}, text_slot::ONE_LINE},
    {PITCH_TEXT_SCREWBALL, "pitch description", {text_slot::GAME}, text_slot::ONE_LINE},
    {PITCH_TEXT_KNUCKLEBALL, "pitch description", {text_slot::GAME}, text_slot::ONE_LINE},
    {PITCH_TEXT_CUTTER, "pitch description", {text_slot::GAME}, text_slot::ONE_LINE},
    {PITCH_TEXT_CIRCLE_CHANGE, "pitch description", {text_slot::GAME}, text_slot::ONE_LINE},
    {PITCH_TEXT_KNUCKLE_CURVE, "pitch description", {text_slot::GAME}, text_slot::ONE_LINE},
    {INTRODUCTION_TEXT_STEPPING_IN, "batter introduction", {text_slot::GAME}},
    {INTRODUCTION_TEXT_ABOUT_BATTER, "batter introduction", {text_slot::GAME, text_slot::PERSON, text_slot::LEAGUE}},
};
// clang-format on
