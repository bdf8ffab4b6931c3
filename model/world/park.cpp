/*
 * Moves a ballpark between memory and its stored record and supplies the picture coordinates a
 * record may lack. read_record and put_to_data_device walk the same fields in the same order, so a
 * change to one needs the same change in the other, plus a version test on the reading side for
 * older records. Default coordinates come from constant tables, the ball locations by code and
 * surface. load_picture fills picture_image separately, from a file name that has passed
 * is_safe_picture_name.
 */
#include "model/world/park.h"

#include <cstring>

#include "platform/data_device.h"
#include "platform/folder.h"

// One value shared by the whole program: get_from_data_device hands it to read_record, so it must
// match the data before the first park is read. With a wrong value the reader skips or expects the
// ball locations wrongly, and everything after them is read from the wrong place.
int32_t park_data_version = PARK_DATA_VERSION;

void reset_park_data_version() { park_data_version = PARK_DATA_VERSION; }

namespace park_impl
{
// The batted-ball locations of the two default pictures (grass and turf differ a
// little), with the labels the ballpark editor shows for each code.
struct PARK_HIT_LOCATION_DEFAULT
{
    const char* label;
    int16_t grass_x;
    int16_t grass_y;
    int16_t turf_x;
    int16_t turf_y;
};

// The row index is the HIT_LOCATION code, and saved parks use the same index, so moving or
// inserting a row would give stored coordinates another meaning. Code 3, "15S", lies at x 300 on
// grass and 308 on turf.
constexpr PARK_HIT_LOCATION_DEFAULT hit_location_defaults[PARK_HIT_LOCATIONS] = {
    {"13", 356, 342, 356, 342}, // 0
    {"13S", 344, 359, 344, 359}, // 1
    {"15", 283, 343, 283, 343}, // 2
    {"15S", 300, 359, 308, 359}, // 3
    {"23", 364, 378, 364, 378}, // 4
    {"23F", 421, 384, 421, 384}, // 5
    {"25", 279, 376, 284, 375}, // 6
    {"25F", 227, 386, 239, 383}, // 7
    {"2L", 306, 397, 309, 391}, // 8
    {"2LF", 271, 407, 269, 400}, // 9
    {"2R", 340, 397, 344, 392}, // 10
    {"2RF", 371, 406, 371, 406}, // 11
    {"3", 481, 301, 481, 301}, // 12
    {"34", 439, 292, 441, 294}, // 13
    {"34D", 474, 269, 464, 273}, // 14
    {"34S", 406, 321, 401, 316}, // 15
    {"3D", 512, 288, 506, 287}, // 16
    {"3DF", 545, 311, 546, 308}, // 17
    {"3F", 525, 336, 522, 328}, // 18
    {"3L", 504, 319, 497, 315}, // 19
    {"3S", 429, 343, 425, 335}, // 20
    {"3SF", 462, 360, 462, 360}, // 21
    {"4", 409, 273, 406, 277}, // 22
    {"4D", 428, 244, 420, 257}, // 23
    {"4M", 338, 267, 338, 267}, // 24
    {"4MD", 335, 238, 338, 248}, // 25
    {"4MS", 337, 299, 337, 299}, // 26
    {"4S", 380, 302, 380, 302}, // 27
    {"5", 170, 311, 182, 303}, // 28
    {"56", 204, 296, 211, 291}, // 29
    {"56D", 170, 266, 170, 266}, // 30
    {"56S", 227, 319, 227, 319}, // 31
    {"5D", 127, 293, 156, 291}, // 32
    {"5DF", 72, 320, 105, 311}, // 33
    {"5F", 120, 347, 133, 325}, // 34
    {"5L", 143, 332, 170, 320}, // 35
    {"5S", 207, 340, 207, 340}, // 36
    {"5SF", 180, 366, 183, 353}, // 37
    {"6", 244, 277, 247, 276}, // 38
    {"6D", 220, 250, 227, 259}, // 39
    {"6M", 296, 268, 296, 268}, // 40
    {"6MD", 295, 236, 293, 248}, // 41
    {"6MS", 295, 300, 295, 300}, // 42
    {"6S", 267, 307, 267, 307}, // 43
    {"78D", 178, 192, 186, 211}, // 44
    {"78M", 191, 208, 193, 228}, // 45
    {"78S", 203, 223, 211, 245}, // 46
    {"78XD", 161, 179, 175, 198}, // 47
    {"7D", 67, 204, 85, 224}, // 48
    {"7LD", 0, 243, 13, 245}, // 49
    {"7LDF", 5, 278, 7, 269}, // 50
    {"7LM", 38, 251, 58, 266}, // 51
    {"7LMF", 26, 291, 33, 285}, // 52
    {"7LS", 72, 277, 100, 282}, // 53
    {"7LSF", 48, 304, 62, 300}, // 54
    {"7M", 89, 221, 108, 239}, // 55
    {"7S", 120, 242, 136, 261}, // 56
    {"89D", 444, 188, 428, 210}, // 57
    {"89M", 432, 202, 415, 226}, // 58
    {"89S", 417, 220, 398, 242}, // 59
    {"89XD", 454, 175, 442, 199}, // 60
    {"8LD", 294, 181, 290, 204}, // 61
    {"8LM", 301, 199, 293, 216}, // 62
    {"8LS", 304, 213, 295, 231}, // 63
    {"8LXD", 279, 168, 277, 190}, // 64
    {"8RD", 351, 180, 358, 201}, // 65
    {"8RM", 347, 196, 349, 216}, // 66
    {"8RS", 345, 213, 347, 233}, // 67
    {"8RXD", 357, 168, 365, 191}, // 68
    {"9D", 568, 194, 539, 218}, // 69
    {"9LD", 624, 221, 624, 221}, // 70
    {"9LDF", 626, 261, 626, 261}, // 71
    {"9LM", 595, 245, 595, 245}, // 72
    {"9LMF", 612, 272, 606, 271}, // 73
    {"9LS", 564, 262, 564, 266}, // 74
    {"9LSF", 598, 285, 583, 285}, // 75
    {"9M", 544, 211, 514, 235}, // 76
    {"9S", 523, 232, 493, 251}, // 77
    {"HP", 327, 420, 335, 404}, // 78
    {"W LL", 1, 260, 1, 234}, // 79
    {"W L", 55, 196, 61, 208}, // 80
    {"W LC", 155, 171, 173, 191}, // 81
    {"W C", 317, 159, 326, 186}, // 82
    {"W RC", 466, 163, 454, 192}, // 83
    {"W R", 579, 180, 554, 205}, // 84
    {"W RL", 635, 233, 635, 233}, // 85
    {"2F", 332, 448, 332, 448}, // 86
};

// Default positions of the batters, runners and fielders on either picture.
constexpr int16_t batter_left[2] = {350, 376};
constexpr int16_t batter_right[2] = {167, 376};
constexpr int16_t base_positions[PARK_BASES][2] = {{456, 327}, {229, 275}, {79, 320}};
// By PLAYER_POSITION 1..9; index 0 is not used and keeps its value.
constexpr int16_t fielder_positions[PARK_POSITION_SLOTS][2] = {
    {0, 0}, {272, 332}, {276, 430}, {435, 291}, {354, 240}, {50, 282}, {169, 238}, {37, 181}, {258, 162}, {453, 198}};

// Reads x before y and stops at the first failure, so after false x may already hold the new
// value.
bool read_pair(DATA_DEVICE* device, int16_t* x, int16_t* y) { return device->read_short(x) && device->read_short(y); }

bool write_pair(DATA_DEVICE* device, int16_t x, int16_t y)
{
    return device->write_short(static_cast<uint16_t>(x)) && device->write_short(static_cast<uint16_t>(y));
}
} // namespace park_impl

PARK::PARK() = default;

// The text is a constant of the table above, so the pointer stays valid and must not be freed.
const char* PARK::get_hit_location_label(int32_t code)
{
    if (code < 0 || code >= PARK_HIT_LOCATIONS)
        return "";
    return park_impl::hit_location_defaults[code].label;
}

bool PARK::get_default_ball_location(int32_t code, bool on_turf, int16_t* x, int16_t* y)
{
    if (code < 0 || code >= PARK_HIT_LOCATIONS || x == nullptr || y == nullptr)
        return false;
    const park_impl::PARK_HIT_LOCATION_DEFAULT& entry = park_impl::hit_location_defaults[code];
    *x = on_turf ? entry.turf_x : entry.grass_x;
    *y = on_turf ? entry.turf_y : entry.grass_y;
    return true;
}

void PARK::set_default_geometry(bool ball_locations_only)
{
    using namespace park_impl;
    if (!ball_locations_only)
    {
        batter_left_x = batter_left[0];
        batter_left_y = batter_left[1];
        batter_right_x = batter_right[0];
        batter_right_y = batter_right[1];
        for (int32_t base = 0; base < PARK_BASES; base++)
        {
            bases_x[base] = base_positions[base][0];
            bases_y[base] = base_positions[base][1];
        }
        // Starts at 1 because slot 0 stands for no fielder; its value is left alone, though the
        // record carries that slot too.
        for (int32_t position = 1; position < PARK_POSITION_SLOTS; position++)
        {
            positions_x[position] = fielder_positions[position][0];
            positions_y[position] = fielder_positions[position][1];
        }
    }
    // Uses the turf member, so the surface must be set before this call. Codes stay below 87 and
    // the pointers are real, so the answer needs no test; slots 87 to 99 have no default and keep
    // their values.
    for (int32_t code = 0; code < PARK_HIT_LOCATIONS; code++)
        get_default_ball_location(code, turf, &ball_location_x[code], &ball_location_y[code]);
}

int32_t PARK::get_park_factor_class() const
{
    const double m = (avg + hr) * 0.5;
    // Each side is tested from its outer limit inwards, so the first match is the strongest class.
    // With avg 1.04 and hr 1.20 the mean is 1.12, which fails 1.15 but passes 1.08 and gives 2;
    // 0.90 and 0.94 give 0.92 and so -2. The limits are strict, and a mean between 0.98 and 1.03
    // falls through to 0.
    if (m > 1.15)
        return 3;
    if (m > 1.08)
        return 2;
    if (m > 1.03)
        return 1;
    if (m < 0.88)
        return -3;
    if (m < 0.93)
        return -2;
    if (m < 0.98)
        return -1;
    return 0;
}

bool PARK::get_from_data_device(DATA_DEVICE* device) { return read_record(device, park_data_version); }

bool PARK::read_record(DATA_DEVICE* device, int32_t version)
{
    using namespace park_impl;
    if (device == nullptr)
        return false;
    uint8_t deleted_byte = 0;
    if (!device->read_long(&park_id) || !device->read_byte(&deleted_byte) || !device->read_long(&gender))
        return false;
    // Folds a non-zero byte of whatever value into 1, the same form the writer uses.
    deleted = deleted_byte != 0 ? 1 : 0;
    if (!read_pair(device, &dimensions_x, &dimensions_y) || !read_pair(device, &batter_left_x, &batter_left_y) ||
        !read_pair(device, &batter_right_x, &batter_right_y))
        return false;
    for (int32_t base = 0; base < PARK_BASES; base++)
        if (!read_pair(device, &bases_x[base], &bases_y[base]))
            return false;
    for (int32_t position = 0; position < PARK_POSITION_SLOTS; position++)
        if (!read_pair(device, &positions_x[position], &positions_y[position]))
            return false;
    // This is the order of the record, with hr_r ahead of hr_l, and it must match the list in
    // put_to_data_device. Swapping two entries would still read without an error but exchange the
    // factors.
    double* const factors[] = {&avg, &avg_l, &avg_r, &d, &t, &hr, &hr_r, &hr_l};
    for (double* factor : factors)
        if (!device->read_double(factor))
            return false;
    // Temperature and rain alternate month by month, not one whole array after the other.
    for (int32_t month = 0; month < PARK_MONTHS; month++)
        if (!read_pair(device, &temperature[month], &rain[month]))
            return false;
    if (!device->read_short(&wind) || !device->read_short(&wind_direction))
        return false;
    for (int32_t direction = 0; direction < PARK_DIRECTIONS; direction++)
        if (!read_pair(device, &distances[direction], &wall_heights[direction]))
            return false;
    // turf has to be read by here, since the branch for older records below picks its default
    // table from it.
    if (!name.get_from_data_device(device) || !picture.get_from_data_device(device) ||
        !picture_night.get_from_data_device(device) || !device->read_long(&nation_id) ||
        !device->read_long(&capacity) || !device->read_short(&type) || !device->read_short(&foul_ground) ||
        !device->read_byte(&turf))
        return false;
    if (version < 3)
    {
        // Older files carry no ball locations: the default picture of the surface fits.
        set_default_geometry(true);
    }
    else
    {
        // All 100 slots are read, not just the 87 codes in use, so that the reserved bytes start
        // at the right place.
        for (int32_t code = 0; code < PARK_BALL_LOCATION_SLOTS; code++)
            if (!read_pair(device, &ball_location_x[code], &ball_location_y[code]))
                return false;
        // Only this code treats x 0 as absent; elsewhere 0 can be real, as for code 49 on grass,
        // whose default x is 0. Both x and y are replaced. Passing false for the surface makes no
        // difference, because row 86 holds 332, 448 for both.
        if (ball_location_x[PARK_HIT_LOCATION_FALLBACK] == 0)
            get_default_ball_location(PARK_HIT_LOCATION_FALLBACK, false, &ball_location_x[PARK_HIT_LOCATION_FALLBACK],
                                      &ball_location_y[PARK_HIT_LOCATION_FALLBACK]);
    }
    // The content is dropped, but the bytes must be consumed or the next read would start 100
    // bytes early.
    for (int32_t i = 0; i < PARK_RESERVED_BYTES; i++)
    {
        uint8_t reserved = 0;
        if (!device->read_byte(&reserved))
            return false;
    }
    return true;
}

// Takes no account of park_data_version: a park read from a version 2 record is written with its
// ball locations, so it has to be read back as version 3.
bool PARK::put_to_data_device(DATA_DEVICE* device)
{
    using namespace park_impl;
    if (device == nullptr)
        return false;
    if (!device->write_long(static_cast<uint32_t>(park_id)) || !device->write_byte(deleted != 0 ? 1 : 0) ||
        !device->write_long(static_cast<uint32_t>(gender)))
        return false;
    if (!write_pair(device, dimensions_x, dimensions_y) || !write_pair(device, batter_left_x, batter_left_y) ||
        !write_pair(device, batter_right_x, batter_right_y))
        return false;
    for (int32_t base = 0; base < PARK_BASES; base++)
        if (!write_pair(device, bases_x[base], bases_y[base]))
            return false;
    for (int32_t position = 0; position < PARK_POSITION_SLOTS; position++)
        if (!write_pair(device, positions_x[position], positions_y[position]))
            return false;
    const double factors[] = {avg, avg_l, avg_r, d, t, hr, hr_r, hr_l};
    for (double factor : factors)
        if (!device->write_double(factor))
            return false;
    for (int32_t month = 0; month < PARK_MONTHS; month++)
        if (!write_pair(device, temperature[month], rain[month]))
            return false;
    if (!device->write_short(static_cast<uint16_t>(wind)) ||
        !device->write_short(static_cast<uint16_t>(wind_direction)))
        return false;
    for (int32_t direction = 0; direction < PARK_DIRECTIONS; direction++)
        if (!write_pair(device, distances[direction], wall_heights[direction]))
            return false;
    if (!name.put_to_data_device(device) || !picture.put_to_data_device(device) ||
        !picture_night.put_to_data_device(device) || !device->write_long(static_cast<uint32_t>(nation_id)) ||
        !device->write_long(static_cast<uint32_t>(capacity)) || !device->write_short(static_cast<uint16_t>(type)) ||
        !device->write_short(static_cast<uint16_t>(foul_ground)) || !device->write_byte(turf ? 1 : 0))
        return false;
    for (int32_t code = 0; code < PARK_BALL_LOCATION_SLOTS; code++)
        if (!write_pair(device, ball_location_x[code], ball_location_y[code]))
            return false;
    // Zeros keep the layout the reader expects; bytes found there on reading are not carried over.
    for (int32_t i = 0; i < PARK_RESERVED_BYTES; i++)
        if (!device->write_byte(0))
            return false;
    return true;
}

// A leading dot refuses ".", ".." and names such as "../x.jpg" at once; "a/b.jpg" passes that test
// and is refused for its slash. Both kinds of slash count on every platform. Null and empty names
// answer false, so a park without a picture simply loads nothing.
bool PARK::is_safe_picture_name(const char* file_name)
{
    if (file_name == nullptr || file_name[0] == '\0' || file_name[0] == '.')
        return false;
    // Picture names come from data files and templates that other people made: only a
    // plain name inside the ballparks folder is ever opened.
    return std::strchr(file_name, '/') == nullptr && std::strchr(file_name, '\\') == nullptr;
}

bool PARK::load_picture(bool night)
{
    const KWEL_STRING& file_name = night ? picture_night : picture;
    if (!is_safe_picture_name(file_name.c_str()))
        return false;
    FOLDER folder("$MYCUSTDATA");
    if (!folder.enter("ballparks", true))
        return false;
    // Decoded aside first, so a damaged file never leaves half a picture behind.
    IMAGE loaded;
    if (!loaded.load_jpeg_file(&folder, file_name.c_str()))
        return false;
    // Reached only after a successful load; each earlier return leaves picture_image alone. Day
    // and night share this one image, so loading one replaces the other.
    picture_image.copy_from(loaded);
    return true;
}
