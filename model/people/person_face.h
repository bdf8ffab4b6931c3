#pragma once
// The parameters from which the face generator builds a person's portrait. The database
// keeps every face in its face list; the person only points at its face.
//
// Stored form (faces.dat, data version 3): reserved int32, person_type uint8, person_id
// int32, age int16, team_id int32, bmi_factor double (a 4-byte float up to version 2),
// weight int16, ears_out int8, hair_color int16, hair_style int16, beard int16,
// byte_order uint8 (up to version 2: 50 unused bytes instead, byte_order 255), an int32
// coordinate count (0 or 300) and the coordinate bytes.
#include <cstdint>
#include <vector>

#include "platform/data_device_client.h"

class DATA_DEVICE;

// Newest faces.dat layout; the writer always writes it.
constexpr int32_t PERSON_FACE_DATA_VERSION = 3;
constexpr int32_t PERSON_FACE_COORDINATE_COUNT = 300;

class PERSON_FACE final : public DATA_DEVICE_CLIENT
{
  public:
    PERSON_FACE(int32_t owner_id, uint8_t owner_type);
    ~PERSON_FACE() = default;

    // Reads with the data version of the file (its header); the plain operation takes
    // the newest.
    bool get_from_data_device_version(DATA_DEVICE* device, int32_t version);
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;

    void set_deleted(bool flag) { deleted = flag ? 1 : 0; }
    bool is_deleted() const { return deleted != 0; }

    uint8_t person_type = 0;
    int32_t person_id = 0;
    std::vector<uint8_t> coordinates;
    uint8_t byte_order = 0;   // 255 for faces from version 2 or older
    uint8_t needs_update = 0; // not stored
    int16_t age = -1;
    int32_t team_id = -1;
    double bmi_factor = 0;
    uint8_t ears_out = 0;
    int16_t weight = 0;
    int32_t hair_color = 0; // 1..5, 5 grey; stored as int16
    int16_t hair_style = 1;
    int16_t beard = 0;
    int32_t reserved = 0;
    uint8_t deleted = 0; // not stored
};
