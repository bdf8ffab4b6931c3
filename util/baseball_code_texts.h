#pragma once
// Texts of the baseball world's codes for pages, lists, filters and reports: league
// levels, months, statistics splits, fielding positions, staff roles, hand splits and
// pitch types, the option lists of the split and ratings-set choosers and a team's
// display name. Each returns a new string the caller owns. Texts are English; only the
// hand splits and pitch types pass through the translation table.
#include <cstdint>

#include "platform/kwel_string.h"

class TEAM;

// 1 "ML" / "Major League Level" .. 10 "HS" / "High School"; 0 and any code above 10
// "All" / "All Levels".
KWEL_STRING get_league_level_string(uint32_t level, bool long_form);
// 1 "Jan" / "January" .. 12 "Dec" / "December"; any other code "-".
KWEL_STRING get_month_string(uint8_t month, bool long_form);
// 1 "Overall" .. 63 "Ahead in Count"; 0 and any code above 63 "Overall".
KWEL_STRING get_stats_split_string(uint8_t split);
// The statistics column sets: 0 "Basic", 1 "Expanded", 2 "Expanded 2", 3 "Opponent";
// any other number "#ERROR - No text found for set!" (translated).
KWEL_STRING get_stats_set_string(int32_t set);
// The <option> elements of a statistics page's set chooser: sets 0 and 1 with
// two_sets, else 0 to 3; the selected one marked selected="1".
KWEL_STRING get_stats_set_options_string(int16_t selected, bool two_sets);
// The <option> elements of a statistics page's split chooser: 1 to 63 with
// all_splits, else 1 to 30.
KWEL_STRING get_stats_split_options_string(int16_t selected, bool all_splits);
// 1 "P" .. 12 "PR"; 0 and any code above 12 "-".
KWEL_STRING get_position_short_string(uint8_t position);
// The same text where it stands, for a writer that appends it itself.
const char* get_position_short_text(uint8_t position);
// "pitcher", "First Basemen", "closers" ...; any other code "".
KWEL_STRING get_position_name_string(uint32_t position, bool capitalised, bool plural);
// 0 "All" / "All Coaches" .. 9 "OW" / "Owner"; any other code "-".
KWEL_STRING get_coach_role_string(uint8_t role, bool long_form);
// "RHP", "LHP", "RHB" or "LHB", translated.
KWEL_STRING get_hand_split_string(bool right_handed, bool pitcher);
// 1 "fastball" / "Fastball" .. 12 "knuckle curve" / "Knuckle Curve", translated; any
// other code "-".
KWEL_STRING get_pitch_type_string(uint32_t pitch, bool capitalised);

// The <option> elements of the split chooser: splits 1 to 30, or 1 to 63 with
// all_splits; the one equal to selected is marked selected="1".
KWEL_STRING get_split_options_html(int16_t selected, bool all_splits);
// The <option> elements of the ratings-set chooser: sets 0 to 3, or 0 and 1 with two_sets.
KWEL_STRING get_ratings_set_options_html(int16_t selected, bool two_sets);

// The team records live in the model layer, which installs its name reader at start-up.
// The reader answers " " (one blank) for a team without a name; otherwise the name, and
// with with_nickname a blank and the nickname when the team has one.
typedef KWEL_STRING (*TEAM_NAME_READER)(TEAM* team, bool with_nickname);
// Installs the reader (null restores the default, which answers " "); answers the one
// installed before.
TEAM_NAME_READER install_team_name_reader(TEAM_NAME_READER reader);

// A team's display name through the installed reader; " " for a null team.
KWEL_STRING get_team_name_string(TEAM* team, bool with_nickname);
