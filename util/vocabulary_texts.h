#pragma once
// Fixed English texts of the baseball world's coded values, used by pages, reports,
// news and game commentary: positions, pitcher roles, hands, hitter types, wind,
// fastball velocity, popularity, reputation, market size, fan loyalty, staff jobs,
// scouting preferences, ordinals and durations in days. Each returns a new string the
// caller owns; codes outside the range give the fallback named with the function.
// The texts are not translated.
#include <cstdint>

#include "platform/kwel_string.h"

// 0 "-" / "----" (or "All Players" with all_players), 1 "P" / "Pitcher" .. 13 "CL" /
// "Closer", 14 "-" / "All Batters"; any other code "-".
KWEL_STRING get_position_string(uint8_t position, bool long_form, bool all_players = false);
// 11 "SP" / "Starter", 12 "MR" / "Reliever", 13 "CL" / "Closer"; otherwise "-".
KWEL_STRING get_pitcher_role_string(uint8_t role, bool long_form);
// 1 "R" / "Right", 2 "L" / "Left", 3 "S" / "Switch"; otherwise "-".
KWEL_STRING get_hand_string(uint8_t hand, bool long_form);
// 0 "Normal", 1 "Spray Hitter", 2 "Pull Hitter"; otherwise "-".
KWEL_STRING get_hitter_type_string(int32_t type);
// 0 "out to left" / "Out to Left" .. 7 "right to left" / "Right to Left"; otherwise "-".
KWEL_STRING get_wind_direction_string(uint8_t direction, bool capitalised);
// 0 "< 75 Mph" .. 19 "99-101 Mph"; otherwise "101+ Mph".
KWEL_STRING get_velocity_string(int32_t velocity_class);
// The same ranges without the unit, for sentences: 0 "less than 75" .. otherwise "101+".
KWEL_STRING get_velocity_range_text(int32_t velocity_class);
// 0 "Unknown" .. 7 "Disliked"; otherwise " ".
KWEL_STRING get_popularity_string(uint32_t level);
// 0 "Greenhorn" .. 10 "Living Legend"; otherwise "".
KWEL_STRING get_gm_reputation_string(int32_t level);
// 0 "Nonexistent" .. 10 "HUGE", above 10 "ASTRONOMICAL"; negative "".
KWEL_STRING get_market_size_string(int32_t level);
// 0 "Nonexistent" .. 10 "EXTREME Loyalty"; otherwise "".
KWEL_STRING get_fan_loyalty_string(int32_t level);
// 1 "General Manager" .. 13 "Owner" (7 to 11 "Scout"); otherwise "-".
KWEL_STRING get_staff_job_string(uint8_t job);
// 0 "Highly Favor Ability" .. 4 "Highly Favor Tools"; otherwise "-".
KWEL_STRING get_ability_tools_preference_string(uint8_t preference);
// 0 "Highly Favor Stats" .. 4 "Highly Favor Scouting"; otherwise "-".
KWEL_STRING get_stats_scouting_preference_string(uint8_t preference);
// "1st", "2nd", "3rd", "11th", "111th", "-1th".
KWEL_STRING get_ordinal_number_string(int32_t number);
// A number of days in the rough words of scouting and injury reports: "No Days",
// "1 Day", "One Week", "2-3 Weeks", "12 Months" (lower case without capitalised).
KWEL_STRING get_duration_string(int32_t days, bool capitalised);
// get_hand_string's text itself, for a writer that copies it in place.
const char* get_hand_text(uint8_t hand, bool long_form);
