#pragma once
// Tabs, command ids and the fixed layout of the ballpark page: its tabs, the Action
// menu, the markers of the picture box and the rows of the profile editor. The page's
// code fills only what follows the park (its values, the park list, the picture).
#include <cstdint>

enum : int32_t
{
    PARK_PAGE_ID = 36,
    PARK_TAB_PROFILE = 1,
    PARK_TAB_PICTURES = 2,
    PARK_TAB_BALL_LOCATIONS = 3,
    PARK_TAB_WEATHER = 4,

    PARK_COMMAND_NAME = 10,
    PARK_COMMAND_SELECT_PARK = 11,
    PARK_COMMAND_TYPE = 12,
    PARK_COMMAND_SURFACE = 13,
    PARK_COMMAND_AVG_L = 14,
    PARK_COMMAND_AVG_R = 15,
    PARK_COMMAND_HR_L = 16,
    PARK_COMMAND_HR_R = 17,
    PARK_COMMAND_DOUBLES = 18,
    PARK_COMMAND_TRIPLES = 19,
    PARK_COMMAND_DISTANCE = 20,
    PARK_COMMAND_WALL_HEIGHT = 21,
    PARK_COMMAND_CAPACITY = 22,
    PARK_COMMAND_DAY_PICTURE = 25,
    PARK_COMMAND_NIGHT_PICTURE = 26,
    PARK_COMMAND_PICTURE_HELP = 27,
    PARK_COMMAND_LOAD_PICTURE = 28,
    PARK_COMMAND_MARKER_X = 29,
    PARK_COMMAND_MARKER_Y = 30,
    PARK_COMMAND_BALL_X = 31,
    PARK_COMMAND_BALL_Y = 32,
    PARK_COMMAND_ASK_COPY_COORDINATES = 33,
    PARK_COMMAND_COPY_COORDINATES = 34,
    PARK_COMMAND_ASK_RANDOMIZE = 35,
    PARK_COMMAND_RANDOMIZE = 36,
    PARK_COMMAND_ASK_NEUTRAL = 37,
    PARK_COMMAND_NEUTRAL = 38,
    PARK_COMMAND_TEMPERATURE = 39,
    PARK_COMMAND_RAIN = 40,
    PARK_COMMAND_WIND = 41,
    PARK_COMMAND_WIND_DIRECTION = 42,
    PARK_COMMAND_WEATHER_RECORD = 43,
    PARK_COMMAND_WEATHER_NATION = 44,
    PARK_COMMAND_ASK_REIMPORT = 45,
    PARK_COMMAND_REIMPORT = 46,
    PARK_COMMAND_ADD_PARK = 47,
    PARK_COMMAND_RESET_COORDINATES = 49,
    PARK_COMMAND_CANCEL = -5,

    // Marker drag ids: 1 to 9 the fielders, 10 the left-handed and 11 the right-handed
    // batter, 12 to 14 the runners on first to third.
    PARK_DRAG_LEFT_BATTER = 10,
    PARK_DRAG_RIGHT_BATTER = 11,
    PARK_DRAG_FIRST_RUNNER = 12,
    PARK_DRAG_FIRST_BALL_LOCATION = 100,

    // Coordinate row indexes of the X and Y fields.
    PARK_ROW_FIRST_RUNNER = 10,
    PARK_ROW_RIGHT_BATTER = 20,
    PARK_ROW_LEFT_BATTER = 21,
};

struct PARK_TAB_ENTRY
{
    const char* caption;
    int32_t id;
};
inline constexpr PARK_TAB_ENTRY park_tab_entries[4] = {
    {"Park Profile", PARK_TAB_PROFILE},
    {"Pictures & Coordinates", PARK_TAB_PICTURES},
    {"Ball Locations", PARK_TAB_BALL_LOCATIONS},
    {"Weather", PARK_TAB_WEATHER},
};

struct PARK_ACTION_ENTRY
{
    const char* caption;
    int32_t command;
    bool separator_before;
};
inline constexpr PARK_ACTION_ENTRY park_action_entries[5] = {
    {"Add new park", PARK_COMMAND_ADD_PARK, false},
    {"Assign coordinates & ball locations to all parks", PARK_COMMAND_ASK_COPY_COORDINATES, true},
    {"Reset coordinates & ball locations", PARK_COMMAND_RESET_COORDINATES, true},
    {"Assign neutral park factors to all parks", PARK_COMMAND_ASK_NEUTRAL, false},
    {"Randomize park factors of this park", PARK_COMMAND_ASK_RANDOMIZE, false},
};

struct PARK_QUESTION
{
    int32_t ask;
    int32_t ok;
    const char* text;
};
inline constexpr PARK_QUESTION park_questions[4] = {
    {PARK_COMMAND_ASK_REIMPORT, PARK_COMMAND_REIMPORT,
     "ARE YOU SURE? This will import the complete weather database from the file \\data\\database\\weather.txt, "
     "and assign the proper weather data to all ballparks."},
    {PARK_COMMAND_ASK_COPY_COORDINATES, PARK_COMMAND_COPY_COORDINATES,
     "ARE YOU SURE? This will assign the current coordinates & ball locations to all ballparks in the database."},
    {PARK_COMMAND_ASK_RANDOMIZE, PARK_COMMAND_RANDOMIZE,
     "ARE YOU SURE? This will assign random park factors and dimensions to this ballpark."},
    {PARK_COMMAND_ASK_NEUTRAL, PARK_COMMAND_NEUTRAL,
     "ARE YOU SURE? This will assign neutral park factors to all ballparks in the database."},
};

// The picture box: the 640 x 480 picture and the 171 x 53 markers on it.
inline constexpr int16_t PARK_PICTURE_WIDTH = 640;
inline constexpr int16_t PARK_PICTURE_HEIGHT = 480;
inline constexpr int16_t PARK_MARKER_WIDTH = 171;
inline constexpr int16_t PARK_MARKER_HEIGHT = 53;
// Marker coordinates are held inside the picture.
inline constexpr int16_t PARK_MAX_X = 639;
inline constexpr int16_t PARK_MAX_Y = 479;

// The attacking markers in drawing order: kind -2 left-handed batter, -1 right-handed,
// 0 to 2 the runners; their coordinate row index and caption.
struct PARK_ATTACKER_ROW
{
    int32_t kind;
    int32_t row;
    const char* caption;
};
inline constexpr PARK_ATTACKER_ROW park_attackers[5] = {
    {-2, PARK_ROW_LEFT_BATTER, "Lefty Batter"},  {-1, PARK_ROW_RIGHT_BATTER, "Righty Batter"},
    {0, PARK_ROW_FIRST_RUNNER, "Runner on 1st"}, {1, PARK_ROW_FIRST_RUNNER + 1, "Runner on 2nd"},
    {2, PARK_ROW_FIRST_RUNNER + 2, "Runner on 3rd"},
};
// The coordinate rows after the nine fielders, in grid order.
inline constexpr int32_t park_other_rows[5] = {PARK_ROW_FIRST_RUNNER, PARK_ROW_FIRST_RUNNER + 1,
                                              PARK_ROW_FIRST_RUNNER + 2, PARK_ROW_RIGHT_BATTER,
                                              PARK_ROW_LEFT_BATTER};

struct PARK_CHOICE
{
    const char* caption;
    int32_t value;
};
inline constexpr PARK_CHOICE park_types[3] = {{"Open Ballpark", 0}, {"Retractable Roof", 2}, {"Dome", 1}};
inline constexpr PARK_CHOICE park_surfaces[2] = {{"Grass", 0}, {"Artificial Turf", 1}};
inline constexpr const char* park_directions[7] = {"Left Line",    "Left Field",  "Left-Center", "Center Field",
                                                   "Right-Center", "Right Field", "Right Line"};
// Weather values are held to what they mean.
inline constexpr int32_t PARK_MIN_TEMPERATURE = -60;
inline constexpr int32_t PARK_MAX_TEMPERATURE = 130;
inline constexpr int32_t PARK_MAX_RAIN = 100;
inline constexpr int32_t PARK_MAX_WIND = 99;
inline constexpr int32_t PARK_DEFAULT_WEATHER_NATION = 206;
inline constexpr const char* PARK_NEW_NAME = "New Ballpark";
inline constexpr const char* PARK_ADDED_TEXT = "Added the park, it is named 'New Ballpark' by default.";
