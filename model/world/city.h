#pragma once
// A city of a nation: a birthplace for people and a home for teams. Its coordinates
// give the distances used for scouting trips and for how attractive a team's city is
// to a player.
#include <cstdint>

#include "platform/data_device_client.h"
#include "platform/kwel_string.h"

class SQL_COLUMN_SETTER;

// What distance_to answers when either city has no coordinates (a middling distance,
// so a city without coordinates is neither near nor far).
constexpr int32_t CITY_UNKNOWN_DISTANCE = 1099;

class CITY : public DATA_DEVICE_CLIENT
{
  public:
    KWEL_STRING name;
    KWEL_STRING region;     // state or province; may be empty
    double latitude = 0.0;  // degrees
    double longitude = 0.0; // degrees; latitude and longitude both 0 = no coordinates
    int32_t population = 0;
    int32_t city_id = 0;
    int32_t nation_id = 0; // not stored: the nation list that owns the city says it

    CITY() = default;
    virtual ~CITY() = default;

    bool has_coordinates() const { return latitude != 0.0 || longitude != 0.0; }

    // Great-circle distance in whole miles; other may be null (no coordinates).
    int32_t distance_to(const CITY* other) const;

    // city_id, name, region, latitude, longitude (doubles), population.
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;
    // One row of the dump's cities table but its nation_id, which the list owner sets;
    // false, with an error box, without a table.
    bool sqldb_copy_values_into_table_object(SQL_COLUMN_SETTER* table) const;
};
