#pragma once
// A ballpark: its name, type, surface and capacity, the eight park factors, fence
// distances and wall heights in seven directions, twelve months of climate with the
// wind, the day and night pictures, and the coordinate set that places batters,
// runners, fielders and every batted-ball location on the picture.
//
// The game database owns every park in its parks array; a team refers to its park by
// its park_id. Parks are stored as records of parks.dat and inside world templates.
//
// A factor of 1.0 is neutral; above 1.0 the park helps batters in that respect. The
// overall factors come from the side factors with left-handed batters weighing 35
// percent: avg = 0.35 avg_l + 0.65 avg_r, hr = 0.35 hr_l + 0.65 hr_r.
#include <cstdint>

#include "platform/data_device_client.h"
#include "platform/image.h"
#include "platform/kwel_string.h"

class SQL_COLUMN_SETTER;

class DATA_DEVICE;
class DATABASE;

// The parks data version this program writes (parks.dat). Version 3 added the ball
// locations; older records get the default table of their surface.
constexpr int32_t PARK_DATA_VERSION = 3;
// The data version of the parks being read (from parks.dat's header or the world's
// version list); the loader sets it before reading. Writers ignore it.
extern int32_t park_data_version;
// Back to PARK_DATA_VERSION (tests, and a new or closed game).
void reset_park_data_version();

// PARK_TYPE
constexpr int16_t PARK_TYPE_OPEN = 0;
constexpr int16_t PARK_TYPE_DOME = 1;
constexpr int16_t PARK_TYPE_RETRACTABLE_ROOF = 2;

// WIND_DIRECTION codes 0 to 7.
constexpr int16_t WIND_OUT_TO_LEFT = 0;
constexpr int16_t WIND_OUT_TO_CENTER = 1;
constexpr int16_t WIND_OUT_TO_RIGHT = 2;
constexpr int16_t WIND_LEFT_TO_RIGHT = 3;
constexpr int16_t WIND_IN_FROM_LEFT = 4;
constexpr int16_t WIND_IN_FROM_CENTER = 5;
constexpr int16_t WIND_IN_FROM_RIGHT = 6;
constexpr int16_t WIND_RIGHT_TO_LEFT = 7;
constexpr int32_t WIND_DIRECTION_COUNT = 8;

// Fence directions of distances and wall_heights.
constexpr int32_t PARK_LEFT_LINE = 0;
constexpr int32_t PARK_LEFT_FIELD = 1;
constexpr int32_t PARK_LEFT_CENTER = 2;
constexpr int32_t PARK_CENTER_FIELD = 3;
constexpr int32_t PARK_RIGHT_CENTER = 4;
constexpr int32_t PARK_RIGHT_FIELD = 5;
constexpr int32_t PARK_RIGHT_LINE = 6;
constexpr int32_t PARK_DIRECTIONS = 7;

constexpr int32_t PARK_MONTHS = 12;
constexpr int32_t PARK_BASES = 3;          // runners on first, second, third
constexpr int32_t PARK_POSITION_SLOTS = 10; // fielders by PLAYER_POSITION 1..9; 0 unused
// HIT_LOCATION codes 0..86 are used; the stored arrays hold 100 entries.
constexpr int32_t PARK_HIT_LOCATIONS = 87;
constexpr int32_t PARK_BALL_LOCATION_SLOTS = 100;
// The point a stored park falls back to when its last ball location was saved as 0.
constexpr int32_t PARK_HIT_LOCATION_FALLBACK = 86;
constexpr int32_t PARK_RESERVED_BYTES = 100;
// Seats of a park whose team or league gives no capacity.
constexpr int32_t PARK_DEFAULT_CAPACITY = 42000;

// PARK_FACTOR_CLASS: 3 strongly favours hitters .. -3 strongly favours pitchers.
constexpr int32_t PARK_FACTOR_CLASS_MIN = -3;
constexpr int32_t PARK_FACTOR_CLASS_MAX = 3;

class PARK final : public DATA_DEVICE_CLIENT
{
  public:
    // Everything zero, three empty strings, an empty picture.
    PARK();
    // Not virtual: nothing derives from a park, and parks are deleted as PARK.
    ~PARK() = default;
    PARK(const PARK&) = delete;
    PARK& operator=(const PARK&) = delete;

    // One stored record. Reading follows park_data_version: below 3 the ball locations
    // are absent and come from the default table of the park's surface; from 3 on they
    // are read, and a code-86 location stored with x 0 is set to its default. False at
    // the first failed read; the fields read so far stay.
    bool get_from_data_device(DATA_DEVICE* device) override;
    // Always the newest layout. False at the first failed write.
    bool put_to_data_device(DATA_DEVICE* device) override;
    // One row of the dump's parks table; false, with an error box, without a table.
    bool sqldb_copy_values_into_table_object(SQL_COLUMN_SETTER* table) const;
    // get_from_data_device under a given data version (loaders and tests).
    bool read_record(DATA_DEVICE* device, int32_t version);

    // The operations that look at teams, leagues, cities and weather work on the open
    // game (db) unless a database is given (world creation passes the game it builds).
    //
    // Neutral values for the team with that id (0: the park without team, "Field of
    // Dreams"). Capacity from the team's league attendance, else 42000 seats.
    void init_default_park(int32_t team_id, DATABASE* database = nullptr);
    // Random factors, distances and wall heights, and for a park without a name yet a
    // type, surface, pictures, wind direction and name. The levels are small integers,
    // 1 to 5 with 3 the middle (0 is taken as is).
    void generate_random_park(int32_t team_id, int32_t capacity_level, int32_t hitting_level,
                              int32_t size_level, int32_t wall_level, bool set_coordinates,
                              DATABASE* database = nullptr);
    // The default coordinate set (turf or grass table for the ball locations); with
    // ball_locations_only the batters, runners and fielders stay.
    void set_default_geometry(bool ball_locations_only);
    // Climate from the weather records that best fit the city and nation of the team
    // that plays here; a dome gets a fixed indoor climate.
    void assign_weather(DATABASE* database = nullptr);
    // Loads picture_night (night) or picture from the ballparks folder of $MYCUSTDATA
    // into picture_image. Only a plain file name is accepted (no folder part, not "." or
    // ".."); a missing, refused or unreadable picture leaves picture_image as it was.
    // Answers whether a picture was loaded.
    bool load_picture(bool night);
    // PARK_FACTOR_CLASS from the mean of avg and hr.
    int32_t get_park_factor_class() const;

    // The label of a HIT_LOCATION code ("13", "W LC", ...); "" outside 0..86.
    static const char* get_hit_location_label(int32_t code);
    // Default picture coordinates of a HIT_LOCATION code for a surface; false outside
    // 0..86.
    static bool get_default_ball_location(int32_t code, bool turf, int16_t* x, int16_t* y);
    // True when a picture name from data may be opened: a plain file name, not empty,
    // without "/" or "\", not "." or "..", and not starting with ".".
    static bool is_safe_picture_name(const char* name);

    // --- fields, in declaration order ---
    int16_t dimensions_x = 0; // stored and copied with the coordinates only
    int16_t dimensions_y = 0;
    int16_t batter_left_x = 0;
    int16_t batter_left_y = 0;
    int16_t batter_right_x = 0;
    int16_t batter_right_y = 0;
    int16_t bases_x[PARK_BASES] = {};
    int16_t bases_y[PARK_BASES] = {};
    int16_t positions_x[PARK_POSITION_SLOTS] = {};
    int16_t positions_y[PARK_POSITION_SLOTS] = {};
    int16_t ball_location_x[PARK_BALL_LOCATION_SLOTS] = {};
    int16_t ball_location_y[PARK_BALL_LOCATION_SLOTS] = {};
    double avg = 0.0;   // batting average, overall
    double avg_l = 0.0; // batting average, left-handed batters
    double avg_r = 0.0; // batting average, right-handed batters
    double d = 0.0;     // doubles
    double t = 0.0;     // triples
    double hr = 0.0;    // home runs, overall
    double hr_r = 0.0;  // home runs, right-handed batters (stored before hr_l)
    double hr_l = 0.0;  // home runs, left-handed batters
    int16_t temperature[PARK_MONTHS] = {}; // degrees Fahrenheit, January first
    int16_t rain[PARK_MONTHS] = {};        // chance of rain, percent
    int16_t wind = 0;                      // miles per hour
    int16_t wind_direction = 0;            // WIND_DIRECTION
    int16_t distances[PARK_DIRECTIONS] = {};    // feet, left line to right line
    int16_t wall_heights[PARK_DIRECTIONS] = {}; // feet
    KWEL_STRING name;
    KWEL_STRING picture;       // day picture in $MYCUSTDATA/ballparks
    KWEL_STRING picture_night; // night picture, same folder
    int32_t nation_id = 0;     // 0 for the park without team
    int32_t capacity = 0;      // seats
    int16_t type = 0;          // PARK_TYPE
    int16_t foul_ground = 0;   // stored only
    bool turf = false;         // artificial turf; false for grass
    int32_t gender = 0;        // stored only
    IMAGE picture_image;       // last picture loaded; not stored
    int32_t park_id = 0;       // slot in the parks array + 1
    uint8_t deleted = 0;       // the slot may be reused by the next park added
};
