#pragma once
// The scouting reports of one owner that are not kept inside an organisation: a team's
// (owner = its id) or the scouting body's (owner -1). Stored in scouting.dat.
#include <cstdint>

#include "platform/data_device_client.h"
#include "platform/ptrarray.h"

class SCOUTING_REPORT;

// More reports than this in one set is corruption.
constexpr int32_t SCOUTING_SET_MAX_STORED_REPORTS = 10000000;

class SCOUTING_SET final : public DATA_DEVICE_CLIENT
{
  public:
    int32_t owner_id = 0;
    uint8_t deleted = 0;
    PTRARRAY reports{10}; // SCOUTING_REPORT*, owned

    SCOUTING_SET() = default;
    // Not virtual: sets are deleted as SCOUTING_SET.
    ~SCOUTING_SET();
    SCOUTING_SET(const SCOUTING_SET&) = delete;
    SCOUTING_SET& operator=(const SCOUTING_SET&) = delete;

    SCOUTING_REPORT* get_report(int32_t index) const;

    // owner (int32), deleted (byte), report count (int32), then each report's record.
    // Reading appends; a report that fails to read is discarded and the answer is false.
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;
};
