#pragma once
// A climate record for one nation, one region of a nation, or one city: the average
// temperature and chance of rain of each month and an average wind speed. A ballpark
// takes its climate from the record that best fits its team's city and nation. A
// record with both city and region empty is the nation's default climate.
#include <cstdint>

#include "platform/data_device_client.h"
#include "platform/kwel_string.h"

class FOLDER;
class PTRARRAY;

constexpr int32_t WEATHER_MONTHS = 12;
// Comma-separated fields of one weather.txt line.
constexpr int32_t WEATHER_TEXT_FIELDS = 28;

class WEATHER final : public DATA_DEVICE_CLIENT
{
  public:
    int16_t temperature[WEATHER_MONTHS] = {}; // degrees Fahrenheit, January first
    int16_t rain[WEATHER_MONTHS] = {};        // chance of rain, percent
    int16_t wind = 0;                         // miles per hour
    int32_t nation_id = 0;
    bool deleted = false; // the slot may be reused by the next record added
    KWEL_STRING city;     // empty for a region's or a nation's record
    KWEL_STRING region;   // empty for a nation's record or a city without region
    int32_t weather_id = 0;

    WEATHER() = default;
    ~WEATHER() = default;

    bool is_nation_default() const { return city.length() == 0 && region.length() == 0; }

    // Fills the record from one weather.txt line (nation id, city, region, wind, twelve
    // temperatures, twelve chances of rain). False, with the record unchanged, for a
    // comment line (first field empty or starting with "/") or a line of fewer than 28
    // fields.
    bool set_from_text_line(const char* line);

    // Reads a weather.txt file of folder, appending one new record per accepted line to
    // records (WEATHER*, then owned by the caller). Answers the number of records added,
    // or -1 when the file cannot be opened (records untouched).
    static int32_t read_text_file(const FOLDER& folder, const char* file_name, PTRARRAY* records);

    // The stored record of weather.dat and world templates.
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;
};
