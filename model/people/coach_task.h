#pragma once
// A scouting task of a staff member: the one he works on, one of his queued tasks or
// the task he falls back to when his queue is used up. Queued copies keep the task's
// full duration in days_left.
#include <cstdint>

#include "platform/data_device_client.h"

class DATA_DEVICE;

// Bytes of the stored task (coaches.dat and team files alike).
constexpr int32_t COACH_TASK_STORED_SIZE = 14;

class COACH_TASK final : public DATA_DEVICE_CLIENT
{
  public:
    // busy uint8, send_report uint8, type int32, data int32, days_left int32. Both stop
    // at the first failed field.
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;

    uint8_t busy = 0;
    uint8_t send_report = 1; // "Send Report"
    int32_t type = 0;        // SCOUTING_TASK_KIND
    int32_t data = 0;        // the target's id (player, team, league or nation); 0 for kind 10
    int32_t days_left = 0;
};
