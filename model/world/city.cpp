/*
 * Measures distances between cities with the haversine formula and reads or writes a city as a
 * fixed sequence of fields. The reader and writer must keep the same field order, or a stored city
 * no longer loads.
 */
#include "model/world/city.h"

#include <cmath>

#include "platform/data_device.h"

int32_t CITY::distance_to(const CITY* other) const
{
    // Single precision throughout, as the distances of every saved game were made, so
    // that a scouting trip costs the same whichever build computes it.
    const float lat1_deg = static_cast<float>(latitude);
    const float lon1_deg = static_cast<float>(longitude);
    // A null city becomes 0/0 and so takes the unknown-distance exit below.
    const float lat2_deg = other ? static_cast<float>(other->latitude) : 0.0f;
    const float lon2_deg = other ? static_cast<float>(other->longitude) : 0.0f;
    if ((lat1_deg == 0.0f && lon1_deg == 0.0f) || (lat2_deg == 0.0f && lon2_deg == 0.0f))
        return CITY_UNKNOWN_DISTANCE;

    constexpr float pi = 3.142f;
    const float lat1 = lat1_deg * pi / 180.0f;
    const float lat2 = lat2_deg * pi / 180.0f;
    const float lon1 = lon1_deg * pi / 180.0f;
    const float lon2 = lon2_deg * pi / 180.0f;
    const float half_lat = std::sin((lat2 - lat1) / 2.0f);
    const float half_lon = std::sin((lon2 - lon1) / 2.0f);
    const float a = half_lat * half_lat + std::cos(lat1) * std::cos(lat2) * half_lon * half_lon;
    float s = std::sqrt(a);
    // Rounding can lift s just above 1, where asin gives NaN and the cast to int32_t would be
    // undefined.
    if (s > 1.0f)
        s = 1.0f;
    // 3956 is the Earth's radius in miles. One degree of latitude apart on one meridian gives
    // about 0.01746 * 3956 = 69.05, cut to 69.
    const double miles = 2.0 * std::asin(static_cast<double>(s)) * 3956.0;
    return static_cast<int32_t>(miles);
}

bool CITY::get_from_data_device(DATA_DEVICE* device)
{
    if (device == nullptr)
        return false;
    // Stops at the first failed read, leaving the fields before it already overwritten.
    return device->read_long(&city_id) && name.get_from_data_device(device) &&
           region.get_from_data_device(device) && device->read_double(&latitude) &&
           device->read_double(&longitude) && device->read_long(&population);
}

bool CITY::put_to_data_device(DATA_DEVICE* device)
{
    if (device == nullptr)
        return false;
    return device->write_long(static_cast<uint32_t>(city_id)) && name.put_to_data_device(device) &&
           region.put_to_data_device(device) && device->write_double(latitude) &&
           device->write_double(longitude) && device->write_long(static_cast<uint32_t>(population));
}
