#pragma once
// Ratings are kept on one internal scale (1 to 200, 0 meaning no rating) but shown on
// the display scale the open game chooses. These functions turn an internal rating
// into its display number and text, band a display number into a grade for the grid
// styles, turn league-relative 20 to 80 grades into stars, and hold the fastball
// velocity table and the names of the rating sets.
//
// The world keeps the four display scales and the cut-off flag in its settings and
// copies them into the program-wide values below whenever a world is loaded or the
// setting changes. Main thread only.
#include <cstdint>

class KWEL_STRING;
class TEMP_STRING_RING;

// Display scales of ratings (stored as a byte in the world settings).
enum RATING_SCALE : int32_t
{
    RATING_SCALE_NONE = 0, // "None displayed": no number, text "-"
    RATING_SCALE_1_TO_5 = 1,
    RATING_SCALE_1_TO_10 = 2,
    RATING_SCALE_2_TO_8 = 3,
    RATING_SCALE_1_TO_20 = 4,
    RATING_SCALE_20_TO_80 = 5, // in steps of 5
    RATING_SCALE_1_TO_100 = 6,
};

// Grades of a display value; callers map them to grid styles.
enum RATING_GRADE : int32_t
{
    RATING_GRADE_NONE = 0,      // rating 0: "GRID_ENTRY"
    RATING_GRADE_VERY_HIGH = 2, // "GRID_ENTRY_VERY_HIGH_VALUE"
    RATING_GRADE_HIGH = 4,      // "GRID_ENTRY_HIGH_VALUE"
    RATING_GRADE_AVERAGE = 8,   // "GRID_ENTRY_MEDIUM_VALUE"
    RATING_GRADE_LOW = 16,      // "GRID_ENTRY_LOW_VALUE"
    RATING_GRADE_VERY_LOW = 32, // "GRID_ENTRY_VERY_LOW_VALUE"
};

// The world's display settings as mirrored for the whole program. The world copies
// its settings in when it is loaded and when the user changes them.
struct RATING_DISPLAY_SETTINGS
{
    int32_t player_actual_scale = RATING_SCALE_1_TO_20;    // "Player Actual Ratings Scale"
    int32_t player_potential_scale = RATING_SCALE_1_TO_20; // "Player Potential Ratings Scale"
    int32_t other_player_scale = RATING_SCALE_1_TO_20;     // "Other Player Ratings Scale"
    int32_t coach_scout_scale = RATING_SCALE_1_TO_20;      // "Coach/Scout Ratings Scale"
    // "Show Ratings > Max": set for "No, cut off", clear for "YES". Honoured only
    // while a game is open; with no open game nothing is cut off.
    bool cut_off_at_max = true;
};
extern RATING_DISPLAY_SETTINGS rating_display_settings;

// Every scale back to 4 (1 to 20) and the cut-off flag set, as before any world is
// loaded (tests, and the world when it closes).
void reset_rating_display_settings();

// The one ring that holds the rating texts of the whole program.
TEMP_STRING_RING& get_rating_text_ring();

// The display number of an internal rating: 0 for a rating of 0 or a scale outside
// 1 to 6, otherwise at least 1.
int32_t get_rating_scale_value(int16_t rating, int32_t scale);
// The display text: the number as "%d", or the constant "-" for a rating of 0 and a
// scale outside 1 to 6. Numbers below 256 are constant texts; a larger one (a rating
// above 200 with no cut-off) lies in a buffer of the ring (null: the shared rating
// ring). On the 20 to 80 scale the text divides by 3.33 where the number divides by
// 3.3, so the two may differ by one step of 5.
const char* get_rating_scale_string(int16_t rating, int32_t scale, TEMP_STRING_RING* ring);
// The number get_rating_scale_string writes (0 where it writes "-"), without the text.
int32_t get_rating_scale_shown_value(int16_t rating, int32_t scale);
// The rating as text on the coach and scout scale, in the shared rating ring.
const char* get_rating_string(int16_t rating);

// The grade of a value already on the display scale: 0 for 0, 8 for a bad scale.
int32_t get_rating_grade(int16_t display_value, int32_t scale);
// The grid style name of a grade ("GRID_ENTRY" for 0 and any other value).
const char* get_rating_grade_style_name(int32_t grade);

int32_t get_rating_scale_min(int32_t scale);
int32_t get_rating_scale_max(int32_t scale);

// Stars (0.5 to 5 in halves) of a league-relative grade from 20 to 80.
double get_stars_from_rating(int32_t grade_20_to_80);
// The top of a fastball velocity class's range in miles per hour (102 for any class
// outside 0 to 19).
int32_t get_velocity_mph(int32_t velocity_class);
// The translated name of a ratings set: 0 "Basic", 1 "Expanded", 2 "Expanded 2",
// 3 "Opponent", otherwise an error text.
KWEL_STRING get_ratings_set_string(int32_t set);
